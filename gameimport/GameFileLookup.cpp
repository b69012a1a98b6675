#include "gameimport/GameFileLookup.h"

#include "platform/Dialogs.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

QChar lowerAsciiChar(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + ('a' - 'A')) : c;
}

bool equalIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lowerAsciiChar(a[i]) != lowerAsciiChar(b[i]))
            return false;
    }
    return true;
}

} // namespace

QString findGameFile(const QString& fileName)
{
    const QDir dir = QDir::current();
    QStringList names = dir.entryList(QDir::Files);
    if (names.contains(fileName))
        return dir.filePath(fileName);
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        if (equalIgnoringAsciiCase(name, fileName))
            return dir.filePath(name);
    }
    return {};
}

std::string readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::open(fromQt(QFileInfo(path).absoluteFilePath()), fromQt(file.errorString()));
    const QByteArray raw = file.readLine();
    std::string line;
    for (const char c : raw) {
        if (c == '\n' || c == '\x1A')
            break;
        if (c != '\r')
            line += c;
    }
    return line;
}

bool isCompressedGameFile(const QString& path)
{
    return readFirstLine(path).starts_with("BINI");
}

void requireGameFiles(const std::vector<QString>& fileNames)
{
    std::vector<std::string> missing;
    for (const QString& fileName : fileNames) {
        if (findGameFile(fileName).isEmpty())
            missing.push_back("\"" + fromQt(fileName) + "\"");
    }
    if (missing.empty())
        return;
    std::string names = missing.front();
    for (size_t i = 1; i < missing.size(); ++i)
        names += (i + 1 == missing.size() ? " and " : ", ") + missing[i];
    throw PlatformError("Cannot import: " + names + (missing.size() == 1 ? " is" : " are")
                        + " not in the working directory ("
                        + fromQt(QDir::toNativeSeparators(QDir::currentPath())) + ").");
}

bool loadGameFile(const QString& fileName, const std::string& compressedMessage, StringList& lines)
{
    const QString path = findGameFile(fileName);
    if (path.isEmpty())
        requireGameFiles({fileName}); // throws: the file is not there
    if (isCompressedGameFile(path)) {
        dialogs().message(compressedMessage);
        return false;
    }
    lines.loadFromFile(path);
    return true;
}
