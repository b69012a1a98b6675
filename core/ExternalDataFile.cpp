/*
 * Checks for, reads and writes the user's master data file, working on its raw lines without
 * parsing them.
 */
#include "core/ExternalDataFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString externalDataFilePath() { return QDir::current().absoluteFilePath(externalDataFileName); }

} // namespace

bool externalDataFileExists()
{
    return QFileInfo(externalDataFileName).isFile();
}

void loadExternalDataFile(TradeTable& table)
{
    // Read into a local list, so a failed read never reaches the assignment.
    StringList lines;
    lines.loadFromFile(externalDataFilePath());
    table.MasterDataFile.assign(lines);
}

void writeExternalDataFile(const TradeTable& table)
{
    table.MasterDataFile.saveToFile(externalDataFilePath());
}
