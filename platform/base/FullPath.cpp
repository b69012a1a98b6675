/*
 * Builds an absolute path as text; the file need not exist.
 */
#include "platform/base/FullPath.h"

#include "platform/base/Encoding.h"

#include <QDir>
#include <QFileInfo>

std::string fullPathForMessage(const QString& path)
{
    return fromQt(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}
