/*
 * Recognises the command line switch for the text dumps and writes them, pairing each file name
 * with a pointer to its list so that one loop saves them all.
 */
#include "core/Dumps.h"

#include "platform/base/StringUtils.h"

#include <QDir>
#include <utility>

bool wantsDumps(const QStringList& arguments)
{
    // The size test comes first because arguments[1] may not be read when only the program's name
    // was given.
    return arguments.size() >= 2 && sameIgnoringAsciiCase(arguments[1], u"makefiles");
}

void writeDumps(const TradeTable& table)
{
    const std::pair<const char*, const StringList*> dumps[] = {
        {"Locations.txt", &table.Locations},
        {"OwnedBy.txt", &table.OwnedBy},
        {"ShortOwnedBy.txt", &table.ShortOwnedBy},
        {"System.txt", &table.Systems},
        {"Territory.txt", &table.Territory},
        {"ShortSystem.txt", &table.ShortSystems},
        {"ShortTerritory.txt", &table.ShortTerritory},
        {"Ships.txt", &table.Ships},
        {"Commodities.txt", &table.Commodities},
        {"Data.txt", &table.Data},
    };
    for (const auto& [fileName, list] : dumps)
        list->saveToFile(QDir::current().absoluteFilePath(QString::fromLatin1(fileName)));
}
