/*
 * Finds the game's files in the working directory whatever the letter case of their names, and
 * loads them as lines. requireGameFiles lets a caller report all absent files at once, while
 * loadGameFile does its own lookup and turns away compressed files before reading them in full.
 */
#include "gameimport/GameFileLookup.h"

#include "platform/base/Dialogs.h"
#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/base/FullPath.h"
#include "platform/base/StringUtils.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

// Cannot import: "a" is not in the working directory (DIR), or "a" and "b"
// are, for names already quoted.
PlatformError notInWorkingDirectory(const std::vector<std::string>& quotedNames)
{
    std::string names = quotedNames.front();
    // The last name is joined by "and", those before it by commas: "a", "b" and "c" become "a",
    // "b" and "c" with a comma only after the first.
    for (size_t i = 1; i < quotedNames.size(); ++i)
        names += (i + 1 == quotedNames.size() ? " and " : ", ") + quotedNames[i];
    return PlatformError("Cannot import: " + names + (quotedNames.size() == 1 ? " is" : " are")
                         + " not in the working directory ("
                         + fromQt(QDir::toNativeSeparators(QDir::currentPath())) + ").");
}

std::string quoted(const QString& fileName)
{
    return "\"" + fromQt(fileName) + "\"";
}

} // namespace

QString findGameFile(const QString& fileName)
{
    const QDir dir = QDir::current();
    QStringList names = dir.entryList(QDir::Files);
    if (names.contains(fileName))
        return dir.filePath(fileName);
    // Several files may differ only in letter case; sorting makes the choice among them
    // independent of the directory's order. An exact match has already won above.
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        if (sameIgnoringAsciiCase(name, fileName))
            return dir.filePath(name);
    }
    return {};
}

std::string readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::open(fullPathForMessage(path), fromQt(file.errorString()));
    const QByteArray raw = file.readLine();
    std::string line;
    for (const char c : raw) {
        // The line ends at LF or at the character 0x1A, whichever comes first; neither is kept,
        // and CR is dropped wherever it stands.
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
    // Collected in full before throwing, so one message names every absent file.
    std::vector<std::string> missing;
    for (const QString& fileName : fileNames) {
        if (findGameFile(fileName).isEmpty())
            missing.push_back(quoted(fileName));
    }
    if (!missing.empty())
        throw notInWorkingDirectory(missing);
}

bool loadGameFile(const QString& fileName, const std::string& compressedMessage, StringList& lines)
{
    const QString path = findGameFile(fileName);
    if (path.isEmpty())
        throw notInWorkingDirectory({quoted(fileName)});
    // Tested before loading, so lines stays untouched when the result is false. False means the
    // user was told the file is compressed; an absent file throws instead.
    if (isCompressedGameFile(path)) {
        dialogs().message(compressedMessage);
        return false;
    }
    lines.loadFromFile(path);
    return true;
}
