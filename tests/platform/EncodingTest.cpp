#include "platform/base/Encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Encoding, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const QString text = toQt(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(fromQt(text), all);
}

TEST(Encoding, MapsWindows1252ToUnicode)
{
    EXPECT_EQ(toQt("L\xFC" "beck"), QString::fromUtf8("L\u00FCbeck"));
    EXPECT_EQ(toQt("\x80\x8A\x9F\x99\x85"), QString::fromUtf8("\u20AC\u0160\u0178\u2122\u2026"));
    // The bytes the code page leaves undefined become C1 controls of the same value.
    EXPECT_EQ(toQt("\x81\x8D\x8F\x90\x9D"), QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(fromQt(QString::fromUtf8("\u20AC \u201Cx\u201D \u00E9")), "\x80 \x93x\x94 \xE9");
}

TEST(Encoding, UnmappableCharactersBecomeQuestionMarks)
{
    // One "?" per character, also for a character beyond 16 bits.
    EXPECT_EQ(fromQt(QString::fromUtf8("a\u0100b\u4E2D\U0001F600c")), "a?b??c");
    // C1 controls that stand for a defined Windows-1252 character have no byte.
    EXPECT_EQ(fromQt(QString(QChar(0x80)) + QChar(0x9F)), "??");
    EXPECT_EQ(fromQt(QString(QChar(0xD800))), "?");
    EXPECT_EQ(fromQt(QString()), "");
}

TEST(Encoding, TellsWhetherEveryCharacterHasAByte)
{
    EXPECT_TRUE(fitsWindows1252(QString()));
    EXPECT_TRUE(fitsWindows1252(QString::fromUtf8("L\u00FCbeck \u20AC? \u0081")));
    EXPECT_FALSE(fitsWindows1252(QString::fromUtf8("Gold \u2126")));
    EXPECT_FALSE(fitsWindows1252(QString::fromUtf8("\U0001F600")));
    EXPECT_FALSE(fitsWindows1252(QString(QChar(0x80))));
}

} // namespace
