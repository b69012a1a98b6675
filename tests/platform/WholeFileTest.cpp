// The one writer of whole files: every byte reaches the file or the old file
// stays exactly as it was, and the error names the path and the reason.
#include "platform/base/Errors.h"
#include "platform/base/WholeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Qt writes through a buffer of 16 KB: a file that fits it reaches the disk
// only when the buffer is flushed, a larger one already while it is written.
constexpr size_t SmallerThanTheBuffer = 7000;
constexpr size_t LargerThanTheBuffer = 40000;

std::string content(size_t size, char fill)
{
    std::string bytes(size, fill);
    for (size_t at = 80; at < size; at += 80)
        bytes[at] = '\n';
    return bytes;
}

TEST(WholeFile, ReplacesTheWholeContent)
{
    writeBytes("out.txt", content(LargerThanTheBuffer, 'o'));
    writeWholeFile("out.txt", "new\r\n");
    EXPECT_EQ(readBytes("out.txt"), "new\r\n");
    writeWholeFile("empty.txt", "");
    EXPECT_TRUE(QFile::exists("empty.txt"));
    EXPECT_EQ(readBytes("empty.txt"), "");
}

// A limit inside the new file gives a short write, a limit at its start a
// write that fails at once; both for a file that fits Qt's buffer and one
// that does not.
TEST(WholeFile, AShortOrFailedWriteKeepsTheOldFileAndTellsWhy)
{
    const struct {
        const char* what;
        size_t size;
        rlim_t limit;
    } cases[] = {
        {"small file, short write", SmallerThanTheBuffer, SmallerThanTheBuffer / 2},
        {"small file, no byte written", SmallerThanTheBuffer, 0},
        {"large file, short write", LargerThanTheBuffer, LargerThanTheBuffer / 2},
        {"large file, no byte written", LargerThanTheBuffer, 0},
    };
    const std::string old = content(300, 'o');
    const std::string expected =
        "Cannot create file \"" + QDir::current().absoluteFilePath("ORV.Ini").toStdString() + "\". File too large";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("ORV.Ini", old);
        {
            const FileSizeLimit limit(c.limit);
            expectError<FileError>([&] { writeWholeFile("ORV.Ini", content(c.size, 'n')); }, expected);
        }
        const std::string onDisk = readBytes("ORV.Ini");
        EXPECT_TRUE(onDisk == old) << "the old file was replaced by " << onDisk.size() << " bytes";
        EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"ORV.Ini"}) << "the temporary file stayed";
    }
}

} // namespace
