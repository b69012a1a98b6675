#include "platform/base/WholeFile.h"

#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/base/FullPath.h"

#include <QSaveFile>

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw FileError::create(fullPathForMessage(path), fromQt(reason));
}

} // namespace

void writeWholeFile(const QString& path, std::string_view bytes)
{
    // Unbuffered: a buffered QSaveFile whose content fits its buffer meets a
    // full disk only in the flush inside commit(), and commit() then still
    // renames the empty temporary file over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(path, file.errorString());
    // A short write (the disk fills up, a file size limit) reports no error;
    // writing the rest again then fails with the system's reason.
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            // Leaving without commit() discards the temporary file.
            fail(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                            : QStringLiteral("Not all data could be written"));
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (!file.commit())
        fail(path, file.errorString());
}
