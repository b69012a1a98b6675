#pragma once
// The game files live in the working directory. The game writes their names
// in varying letter case, so they are looked up without regard to it.
#include "platform/base/StringList.h"

#include <QString>
#include <string>
#include <vector>

// The two game files the import reads, named as the user is told.
inline const QString GoodsFileName = QStringLiteral("Goods.ini.txt");
inline const QString MarketFileName = QStringLiteral("market_commodities.ini.txt");

// The path of the file named fileName in the working directory: an exact
// match first, else the first name in sorted order that matches ignoring
// ASCII letter case; empty when there is none.
QString findGameFile(const QString& fileName);

// The first line of a text file: up to the first LF, the end of the file or
// a character of code 26, with its CR characters removed.
// FileError::open when the file cannot be read.
std::string readFirstLine(const QString& path);

// A game file still in its compressed form starts with "BINI" (case counts).
bool isCompressedGameFile(const QString& path);

// Stops with PlatformError, naming every one of fileNames that findGameFile
// does not find and the working directory's full path:
// Cannot import: "Goods.ini.txt" is not in the working directory (/home/me).
void requireGameFiles(const std::vector<QString>& fileNames);

// Loads the game file fileName into lines. Returns false, changing nothing,
// when the file is still compressed, after showing compressedMessage.
// PlatformError (requireGameFiles) when it is absent.
bool loadGameFile(const QString& fileName, const std::string& compressedMessage, StringList& lines);
