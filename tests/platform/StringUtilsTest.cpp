/*
 * Checks the byte-string helpers against tables of input and expected result, the in-place ones on
 * a copy that is compared afterwards. The common rule is that text is a row of single bytes in
 * which only A-Z and a-z have a case. The comparison that ignores case has one form for these
 * bytes and one for Qt strings, and both run through the same table so that they cannot drift
 * apart.
 */
#include "platform/base/StringUtils.h"

#include <QString>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(StringUtils, LeftAndRightClampTheirCount)
{
    const long long huge = std::numeric_limits<long long>::max();
    const long long tiny = std::numeric_limits<long long>::min();
    EXPECT_EQ(Left("abcdef", 2), "ab");
    EXPECT_EQ(Left("abc", 3), "abc");
    EXPECT_EQ(Left("abc", huge), "abc");
    EXPECT_EQ(Left("abc", 0), "");
    EXPECT_EQ(Left("abc", tiny), "");
    EXPECT_EQ(Right("abcdef", 2), "ef");
    EXPECT_EQ(Right("abc", huge), "abc");
    EXPECT_EQ(Right("abc", -1), "");
    EXPECT_EQ(Right("", 5), "");
    // Dropping the first K characters the way the goods reader does.
    const std::string line = "nickname = commodity_gold";
    // The line has 25 characters, so Right is asked for 4. The size is cast before the subtraction
    // because an unsigned one would wrap to a huge count on a short line; signed, 5 - 21 is -16
    // and gives nothing.
    EXPECT_EQ(Right(line, static_cast<long long>(line.size()) - 21), "gold");
    EXPECT_EQ(Right("short", 5 - 21), "");
}

TEST(StringUtils, ReplaceCharReplacesEveryOccurrence)
{
    std::string name = "high_temp__alloys_";
    ReplaceChar(name, '_', ' ');
    EXPECT_EQ(name, "high temp  alloys ");
}

TEST(StringUtils, ProperCaseStartsWordsAfterCodesBelow48)
{
    // Space, tab, ', -, ., /, ( and ! lie below 48 and start a word; digits and the underscore
    // (95) do not. A byte such as C9 must be compared as unsigned, or it would count as negative
    // and start one. Literals are split after a hex escape because B, E or C would be read as part
    // of it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"h fuel", "H Fuel"},
        {"MOX FUEL", "Mox Fuel"},
        {"high temp alloys", "High Temp Alloys"},
        {"Alien Artifacts", "Alien Artifacts"},
        {"o'neil x-ray 2nd", "O'Neil X-Ray 2nd"},
        {"a.b/c(d!e", "A.B/C(D!E"},
        {"under_score 9lives", "Under_score 9lives"},
        {"l\xFC" "BECK \xE9TOILE", "L\xFC" "beck \xE9toile"},
        {"\xC9" "A", "\xC9" "a"},
        {"x\ty", "X\tY"},
        {"", ""},
    };
    for (const auto& [before, after] : cases) {
        std::string text = before;
        ProperCase(text);
        EXPECT_EQ(text, after) << before;
    }
}

TEST(StringUtils, CaseConversionTouchesOnlyAsciiLetters)
{
    EXPECT_EQ(lowerAscii("MarketGood_\xC4\xDC@[Z"), "marketgood_\xC4\xDC@[z");
}

// The same comparison for the program's bytes and for Qt's text: only A-Z
// and a-z meet their other case; the neighbours of the letters, accented
// letters and letter-like signs stay themselves.
TEST(StringUtils, SameIgnoringAsciiCaseMatchesOnlyAsciiLetterCase)
{
    const struct {
        std::string a;
        std::string b;
        bool same;
    } cases[] = {
        {"MarketGood", "marketgood", true},
        {"GOODS.INI.TXT", "goods.ini.txt", true},
        {"", "", true},
        {"base", "bas", false},
        {"bas", "base", false},
        {"@[", "`{", false},
        {"`{", "@[", false},
        {"L\xFC" "beck", "L\xDC" "beck", false},
        {"L\xFC" "beck", "l\xFC" "BECK", true},
        {std::string("a\0b", 3), std::string("a\0B", 3), true},
        {std::string("a\0b", 3), "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;
        // Latin-1 maps each byte to the character of the same number, and the explicit length
        // carries the embedded zero byte across.
        const QString a = QString::fromLatin1(c.a.data(), static_cast<qsizetype>(c.a.size()));
        const QString b = QString::fromLatin1(c.b.data(), static_cast<qsizetype>(c.b.size()));
        EXPECT_EQ(sameIgnoringAsciiCase(a, b), c.same) << c.a << " / " << c.b;
    }
    // U+212A is the Kelvin sign, which Unicode case folding turns into k; Qt's own
    // case-insensitive comparison would call these equal.
    EXPECT_FALSE(sameIgnoringAsciiCase(u"MAKEFILES", QString::fromUtf8("MA\u212AEFILES")));
    EXPECT_FALSE(sameIgnoringAsciiCase(u"makefiles", QString::fromUtf8("ma\u212Aefiles")));
}

} // namespace
