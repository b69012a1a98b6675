/*
 * Checks how a game file is found, tested for compression and loaded from the working directory.
 * findGameFile accepts other letter cases, readFirstLine feeds the compression test, and
 * loadGameFile combines these steps and fills the caller's list only if the file is usable. A
 * missing file raises an error, while a compressed one shows a message box and gives false.
 */
#include "gameimport/GameFileLookup.h"
#include "tests/gameimport/GameImportTestData.h"

#include "platform/base/Errors.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString foundName(const QString& fileName)
{
    // Only the name is returned, so that a test can see which spelling was picked; an empty path
    // stays an empty string.
    const QString path = findGameFile(fileName);
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

TEST(GameFileLookup, FindsTheFileWhateverItsLetterCase)
{
    EXPECT_TRUE(findGameFile(QStringLiteral("Goods.ini.txt")).isEmpty());

    // These names differ only in case and must exist side by side, which needs a case-sensitive
    // file system. Without an exact match the capital spelling is expected, which comes first in
    // byte order; once the exact name exists, it wins.
    writeWorkFile(QStringLiteral("GOODS.INI.TXT"), "x");
    writeWorkFile(QStringLiteral("goods.ini.txt"), "x");
    QDir::current().mkdir(QStringLiteral("Goods.Ini.Txt"));  // a folder is no game file
    writeWorkFile(QStringLiteral("Goods.ini.txt.bak"), "x");
    EXPECT_EQ(foundName(QStringLiteral("Goods.ini.txt")), QStringLiteral("GOODS.INI.TXT"));

    writeWorkFile(QStringLiteral("Goods.ini.txt"), "x");
    EXPECT_EQ(foundName(QStringLiteral("Goods.ini.txt")), QStringLiteral("Goods.ini.txt"));
}

TEST(GameFileLookup, ReadsTheFirstLineForTheCompressionTest)
{
    // The file counts as compressed if its first line starts with BINI in capitals. A lone CR is
    // dropped without ending the line, so "BI\rNI" still reads as BINI, while LF and the byte 1A
    // end it. The first case states its length because the text would otherwise stop at the zero
    // byte.
    const struct {
        std::string bytes;
        std::string firstLine;
        bool compressed;
    } cases[] = {
        {std::string("BINI\x01\x00\xFF", 7), std::string("BINI\x01\x00\xFF", 7), true},
        {"BINIx\r\nrest", "BINIx", true},
        {"BI\rNI\n", "BINI", true},
        {"bini\r\n", "bini", false},
        {" BINI\r\n", " BINI", false},
        {"BIN\nI", "BIN", false},
        {"BIN\x1AI", "BIN", false},
        {"", "", false},
    };
    const QString path = QDir::current().filePath(QStringLiteral("game.txt"));
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(readFirstLine(path), c.firstLine) << c.bytes;
        EXPECT_EQ(isCompressedGameFile(path), c.compressed) << c.bytes;
    }
}

TEST(GameFileLookup, AFileThatCannotBeReadIsNamedByItsFullPath)
{
    const std::string named = "Cannot open file \""
        + QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("game.txt"))).toStdString() + "\". ";
    // The file does not exist here. A relative name goes in, yet the message must start with the
    // absolute path; what follows that start is not compared.
    const std::string error = errorMessage<FileError>([] { readFirstLine(QStringLiteral("game.txt")); });
    EXPECT_EQ(error.rfind(named, 0), 0u) << error;
}

TEST(GameFileLookup, LoadsOnlyAPresentUncompressedFile)
{
    ScriptedDialogs boxes;
    StringList lines;
    // This entry shows whether a failed load touches the list: it must survive the refused file
    // and be replaced by the lines of the good one.
    lines.add("kept");
    expectError<PlatformError>([&] { loadGameFile(QStringLiteral("game.txt"), "compressed", lines); },
                               "Cannot import: \"game.txt\" is not in the working directory ("
                                   + QDir::toNativeSeparators(QDir::currentPath()).toStdString() + ").");
    writeWorkFile(QStringLiteral("GAME.TXT"), "BINI\r\nsecond\r\n");
    EXPECT_FALSE(loadGameFile(QStringLiteral("game.txt"), "compressed", lines));
    EXPECT_EQ(lines.items(), std::vector<std::string>{"kept"});
    EXPECT_EQ(boxes.messages(), std::vector<std::string>{"compressed"});

    // Here a lone CR ends a line, unlike in readFirstLine, which skips it.
    writeWorkFile(QStringLiteral("GAME.TXT"), "first\rsecond\nthird");
    EXPECT_TRUE(loadGameFile(QStringLiteral("game.txt"), "compressed", lines));
    EXPECT_EQ(lines.items(), (std::vector<std::string>{"first", "second", "third"}));
}

// The import names every game file that is missing, and none that is there
// in another letter case.
TEST(GameFileLookup, RequireGameFilesNamesEachMissingFile)
{
    const std::string dir = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    // Present in capitals only, so the goods file must be left out of the error below, which joins
    // the two missing names.
    writeWorkFile(QStringLiteral("GOODS.INI.TXT"), "x");
    EXPECT_NO_THROW(requireGameFiles({GoodsFileName}));
    expectError<PlatformError>([] { requireGameFiles({GoodsFileName, MarketFileName, QStringLiteral("third.txt")}); },
                               "Cannot import: \"market_commodities.ini.txt\" and \"third.txt\" are not in the "
                               "working directory (" + dir + ").");
}

} // namespace
