#include "platform/base/WholeFile.h"

#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/base/FullPath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw FileError::create(fullPathForMessage(path), fromQt(reason));
}

// Writes every byte, or fails naming path. A short write (the disk fills up,
// a file size limit) reports no error; writing the rest again then fails
// with the system's reason.
void writeAll(QFileDevice& file, const QString& path, std::string_view bytes)
{
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            fail(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                            : QStringLiteral("Not all data could be written"));
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// A link to something that exists and is neither a regular file nor a folder.
bool isLinkToSpecialFile(const QFileInfo& info)
{
    return info.isSymLink() && info.exists() && !info.isFile() && !info.isDir();
}

// QSaveFile writes through a link, into a temporary file beside the target
// that it then renames over the target: for a link to a device that would
// replace the device. Here the temporary file beside the link replaces the
// link itself.
void replaceLink(const QString& path, std::string_view bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        fail(path, file.errorString());
    writeAll(file, path, bytes);
    if (!file.flush())
        fail(path, file.errorString());
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
}

} // namespace

std::string readWholeFile(const QString& path)
{
    // Checked before the open, which for a pipe would already wait.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void writeWholeFile(const QString& path, std::string_view bytes)
{
    if (isLinkToSpecialFile(QFileInfo(path))) {
        replaceLink(path, bytes);
        return;
    }
    // Unbuffered: a buffered QSaveFile whose content fits its buffer meets a
    // full disk only in the flush inside commit(), and commit() then still
    // renames the empty temporary file over the old one. A pipe or a device
    // at path is never opened: the temporary file is renamed over it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(path, file.errorString());
    // Leaving without commit() discards the temporary file.
    writeAll(file, path, bytes);
    if (!file.commit())
        fail(path, file.errorString());
}
