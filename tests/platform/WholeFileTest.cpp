// The one writer of whole files: every byte reaches the file or the old file
// stays exactly as it was, and the error names the path and the reason. The
// one reader: a regular file only, so that a pipe or a device in the place
// of a file never holds the program up.
#include "platform/base/Errors.h"
#include "platform/base/WholeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    EXPECT_EQ(readWholeFile("out.txt"), "new\r\n");
    writeWholeFile("empty.txt", "");
    EXPECT_TRUE(QFile::exists("empty.txt"));
    EXPECT_EQ(readWholeFile("empty.txt"), "");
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
        const std::string onDisk = readWholeFile("ORV.Ini");
        EXPECT_TRUE(onDisk == old) << "the old file was replaced by " << onDisk.size() << " bytes";
        EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"ORV.Ini"}) << "the temporary file stayed";
    }
}

// A named pipe with a writer that hands over bytes to the first reader and
// then closes it, so that a read which should never have opened the pipe
// shows as bytes read, not as a test that hangs. Few bytes: the writer must
// not wait for the pipe to drain.
class FeedingPipe {
public:
    FeedingPipe(const QString& path, std::string bytes)
        : path_(QFile::encodeName(path))
        , bytes_(std::move(bytes))
    {
        if (mkfifo(path_.constData(), 0600) != 0)
            return;
        created_ = true;
        writer_ = std::thread([this] {
            // Waits for a reader.
            const int fd = open(path_.constData(), O_WRONLY);
            if (fd < 0)
                return;
            [[maybe_unused]] const ssize_t written = write(fd, bytes_.data(), bytes_.size());
            close(fd);
        });
    }
    ~FeedingPipe()
    {
        if (!created_)
            return;
        // A reader of its own lets a writer still waiting for one go on.
        const int reader = open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (reader >= 0)
            close(reader);
    }

    bool created() const { return created_; }

private:
    QByteArray path_;
    std::string bytes_;
    bool created_ = false;
    std::thread writer_;
};

TEST(WholeFile, ReadsARegularFileOnlyLinkedOrNot)
{
    const struct {
        const char* what;
        QString pipe;
        QString read;
    } cases[] = {
        {"a pipe", "ORV.Ini", "ORV.Ini"},
        {"a link to a pipe", "settings.pipe", "link.ini"},
    };
    ASSERT_TRUE(QFile::link("settings.pipe", "link.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FeedingPipe pipe(c.pipe, "[Settings]\r\nMoney_Value=5000\r\n");
        ASSERT_TRUE(pipe.created());
        EXPECT_EQ(readWholeFile(c.read), "");
    }
    QFile::remove("ORV.Ini");
    writeBytes("kept.ini", std::string("a\0b\r\n", 5));
    ASSERT_TRUE(QFile::link("kept.ini", "ORV.Ini"));
    EXPECT_EQ(readWholeFile("ORV.Ini"), std::string("a\0b\r\n", 5));
}

// The file a pipe or a link to one stood for: a regular file at that path,
// the pipe left alone; a write that fails leaves the link as it was. A link
// to a regular file is written through.
TEST(WholeFile, WritingOverAPipeOrALinkToOneLeavesARegularFile)
{
    ASSERT_EQ(mkfifo("ORV.Ini", 0600), 0);
    writeWholeFile("ORV.Ini", "over the pipe\r\n");
    EXPECT_TRUE(QFileInfo("ORV.Ini").isFile());
    EXPECT_EQ(readWholeFile("ORV.Ini"), "over the pipe\r\n");

    ASSERT_EQ(mkfifo("elsewhere.pipe", 0600), 0);
    ASSERT_TRUE(QFile::link("elsewhere.pipe", "link.ini"));
    std::string message;
    {
        const FileSizeLimit limit(0);
        try {
            writeWholeFile("link.ini", "over the link\r\n");
        } catch (const FileError& error) {
            message = error.what();
        }
    }
    EXPECT_EQ(message, "Cannot create file \"" + QDir::current().absoluteFilePath("link.ini").toStdString()
                           + "\". File too large");
    EXPECT_TRUE(QFileInfo("link.ini").isSymLink());
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"elsewhere.pipe", "link.ini", "ORV.Ini"}))
        << "the temporary file stayed";

    writeWholeFile("link.ini", "over the link\r\n");
    EXPECT_FALSE(QFileInfo("link.ini").isSymLink());
    EXPECT_EQ(readWholeFile("link.ini"), "over the link\r\n");
    struct stat pipe {};
    ASSERT_EQ(lstat("elsewhere.pipe", &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));

    writeBytes("kept.ini", "old");
    ASSERT_TRUE(QFile::link("kept.ini", "through.ini"));
    writeWholeFile("through.ini", "new");
    EXPECT_TRUE(QFileInfo("through.ini").isSymLink());
    EXPECT_EQ(readWholeFile("kept.ini"), "new");
}

} // namespace
