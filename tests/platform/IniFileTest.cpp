/*
 * Checks reading, changing and saving of a settings file, using real files named relative to the
 * current directory. A test usually puts raw bytes on disk through settingsFrom, asks the
 * resulting IniFile for values, then calls write and save and compares the whole file byte for
 * byte. A save that cannot finish must throw IniWriteError and leave the bytes that were there
 * before.
 */
#include "platform/base/Errors.h"
#include "platform/base/IniFile.h"
#include "platform/base/WholeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

IniFile settingsFrom(const std::string& bytes)
{
    // The file has to exist before the IniFile is built from it; a file left by an earlier call is
    // replaced.
    writeBytes("ORV.Ini", bytes);
    return IniFile("ORV.Ini", settingsFileDisplayName());
}

TEST(IniFile, ReadsKeysOfSectionsWithoutRegardToLetterCase)
{
    // The sample mixes three line ends on purpose: CR LF, a lone LF after 5000 and a lone CR after
    // " 50 ". Each must end its line, or the next key would be taken into the value before it.
    const IniFile ini = settingsFrom("; note\r\n[Settings]\r\nMoney_Value=5000\n  Cargo_Value = 50 \r"
                                     "LongReps=a=b\r\nEmpty=\r\n[ Reputation ]\r\nNormPos=1,2,3,4\r\n"
                                     "Money_Value=other\r\n");
    EXPECT_EQ(ini.read("settings", "MONEY_VALUE"), "5000");
    // Blanks around the key go, the value is kept as it stands after the first "=".
    EXPECT_EQ(ini.read("Settings", "Cargo_Value"), " 50 ");
    EXPECT_EQ(ini.read("Settings", "LongReps"), "a=b");
    EXPECT_EQ(ini.read("Settings", "Empty"), "");
    EXPECT_EQ(ini.read("Reputation", "normpos"), "1,2,3,4");
    EXPECT_EQ(ini.read("Reputation", "Money_Value"), "other");
    // A key is looked up in the named section alone, and a missing one gives nullopt, unlike
    // "Empty=", which is present and gives an empty string.
    EXPECT_EQ(ini.read("Settings", "NormPos"), std::nullopt);
    EXPECT_EQ(ini.read("Nowhere", "Money_Value"), std::nullopt);
    EXPECT_EQ(ini.readString("Settings", "Missing", "fallback"), "fallback");
    EXPECT_TRUE(ini.hasSection("REPUTATION"));
    EXPECT_FALSE(ini.hasSection("Edit"));
}

TEST(IniFile, WriteReplacesInPlaceAppendsAndKeepsWhatItDoesNotKnow)
{
    IniFile ini = settingsFrom("; kept comment\n[Other]\nunknown line\nx=1\n[Settings]\nMoney_Value=1\nFlags=0\n");
    ini.write("SETTINGS", "money_value", "5000");
    // The literal is split because a hex escape takes in every hex digit after it: "\xFC10" would
    // be one escape, too large for a char.
    ini.write("Settings", "Reputations", "\xFC" "10");
    ini.write("Location", "Visible", "0");
    ini.save();
    // Saving ends every line with CR LF and puts one blank line before a section that follows
    // other text, though the input had neither. The replaced key keeps its own spelling and place,
    // and the new section goes last.
    EXPECT_EQ(readWholeFile("ORV.Ini"), "; kept comment\r\n"
                                    "\r\n[Other]\r\nunknown line\r\nx=1\r\n"
                                    "\r\n[Settings]\r\nMoney_Value=5000\r\nFlags=0\r\nReputations=\xFC" "10\r\n"
                                    "\r\n[Location]\r\nVisible=0\r\n");

    const IniFile reread("ORV.Ini", settingsFileDisplayName());
    EXPECT_EQ(reread.read("Settings", "Reputations"), "\xFC" "10");
    EXPECT_EQ(reread.read("Other", "x"), "1");
}

// A NUL byte ends no text here: the line holding it and every line after it
// are read, and written back as they were.
TEST(IniFile, KeepsTheLinesWithAndAfterANulByte)
{
    // The length, 55, is given because a string built from the literal alone would stop at the
    // first NUL.
    const std::string bytes("[Settings]\r\nfoo=bar\0baz\r\n\0 note\r\n\r\n[After]\r\nkey=value\r\n", 55);
    IniFile ini = settingsFrom(bytes);
    EXPECT_EQ(ini.read("Settings", "foo"), std::string("bar\0baz", 7));
    EXPECT_EQ(ini.read("After", "key"), "value");
    ini.write("Settings", "Money_Value", "5");
    ini.save();
    // The new key goes before the blank line that parts the sections, and that line is not
    // doubled.
    EXPECT_EQ(readWholeFile("ORV.Ini"), std::string("[Settings]\r\nfoo=bar\0baz\r\n\0 note\r\nMoney_Value=5\r\n"
                                                 "\r\n[After]\r\nkey=value\r\n", 70));
}

TEST(IniFile, MissingDirectoryOrBinaryFileReadsWithoutFault)
{
    EXPECT_FALSE(IniFile("absent.ini", "absent.ini").hasSection("Settings"));
    ASSERT_TRUE(QDir().mkdir("folder.ini"));
    EXPECT_FALSE(IniFile("folder.ini", "folder.ini").hasSection("Settings"));

    // 31 is odd, so i * 31 % 256 runs through all 256 byte values in every 256 steps, 16 times in
    // all; NUL, CR and LF are among them.
    std::string binary = "[Settings]\r\nKey=";
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(i * 31 % 256);
    const IniFile ini = settingsFrom(binary);
    EXPECT_TRUE(ini.hasSection("Settings"));
    EXPECT_TRUE(ini.read("Settings", "Key").has_value());
}

TEST(IniFile, FailedSaveNamesTheSettingsFile)
{
    ASSERT_TRUE(QDir().mkdir("taken"));
    IniFile intoDirectory("taken", settingsFileDisplayName());
    intoDirectory.write("Settings", "Flags", "0");
    // The message carries the display name given to the constructor, not the path "taken" that was
    // really used.
    expectError<IniWriteError>([&] { intoDirectory.save(); }, "Unable to write to .\\ORV.Ini");

    writeBytes("plain", "keep");
    IniFile underFile("plain/ORV.Ini", settingsFileDisplayName());
    underFile.write("Settings", "Flags", "0");
    EXPECT_THROW(underFile.save(), IniWriteError);
    EXPECT_EQ(readWholeFile("plain"), "keep");
}

TEST(IniFile, AWriteCutShortKeepsTheOldFile)
{
    const std::string old = "[Settings]\r\nMoney_Value=1\r\n";
    IniFile ini = settingsFrom(old);
    // The old file is 27 bytes and fits the limit of 100; the 7000 bytes of the new value do not,
    // so the save fails part way.
    ini.write("Other", "Long", std::string(7000, 'x'));
    {
        const FileSizeLimit limit(100);
        expectError<IniWriteError>([&] { ini.save(); }, "Unable to write to .\\ORV.Ini");
    }
    EXPECT_EQ(readWholeFile("ORV.Ini"), old);
}

TEST(IniFile, SettingsFileLivesInTheCurrentWorkingDirectory)
{
    EXPECT_EQ(settingsFilePath(), QDir::current().absoluteFilePath("ORV.Ini"));
    QTemporaryDir other;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(other.path()));
    EXPECT_EQ(settingsFilePath(), QDir(other.path()).absoluteFilePath("ORV.Ini"));
    // Go back before the temporary directory is removed at the end of the test, and so that later
    // tests find their relative files.
    QDir::setCurrent(previous);
    EXPECT_STREQ(settingsFileDisplayName(), ".\\ORV.Ini");
}

} // namespace
