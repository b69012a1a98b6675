/*
 * Builds master data text by formula, so that a test can work out any price, flag or caption from
 * its indexes instead of keeping a data file. The other helpers cut or alter single lines and put
 * the text into a table, which the caller then loads with readMasterData.
 */
#include "tests/core/SampleMasterData.h"

#include "core/MasterData.h"

// Runs row by row from 1 to 6118 (1 + 160 * 38 + 37), so a value in the wrong cell shows up.
int samplePrice(int location, int commodity) { return 1 + location * CommodityCount + commodity; }

char sampleFlag(int location, int commodity) { return (location + commodity) % 7 == 0 ? 'Y' : '\0'; }

std::string sampleCaption(int commodity)
{
    return "Good " + std::to_string(100 + commodity) + " (" + std::to_string(10 * commodity + 5) + ")";
}

std::vector<std::string> sampleMasterDataLines()
{
    static const char* const owners[] = {"Police", "Ageira", "police"};
    std::vector<std::string> lines;
    std::string header = "Locations,Owned By,System,Territory,Ships Sold,";
    for (int c = 0; c < CommodityCount; ++c)
        header += sampleCaption(c) + ",Sells,";
    lines.push_back(header);
    for (int l = 0; l < LocationCount; ++l) {
        std::string number = std::to_string(l);
        // Padding to three digits makes text order equal number order: "Station 010" comes after
        // "Station 002", while "Station 10" would come before "Station 2".
        std::string line = "Station " + std::string(3 - number.size(), '0') + number + ',' + owners[l % 3]
                           + ",System " + std::to_string(l % 10) + ',' + (l % 2 ? "Rheinland" : "Bretonia")
                           + ',' + (l % 5 == 0 ? "Cavalier:Piranha" : "None") + ',';
        for (int c = 0; c < CommodityCount; ++c) {
            line += std::to_string(samplePrice(l, c)) + ',';
            // No flag is '\0', which must leave the field empty rather than put a NUL byte in the
            // text.
            if (const char flag = sampleFlag(l, c))
                line += flag;
            // The line ends in a comma too, so splitting it gives 5 + 2 * 38 fields and an empty
            // last one.
            line += ',';
        }
        lines.push_back(line);
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Field 1 of "a,b,c" set to "x" gives "a,x,c"; an index outside the line changes nothing.
std::string withField(const std::string& line, int field, const std::string& text)
{
    StringList fields;
    SplitString(line, ',', fields);
    std::string result;
    for (int k = 0; k < fields.count(); ++k)
        result += (k == 0 ? "" : ",") + (k == field ? text : fields[k]);
    return result;
}

std::string firstFields(const std::string& line, int count)
{
    StringList fields;
    SplitString(line, ',', fields);
    std::string result;
    for (int k = 0; k < count && k < fields.count(); ++k)
        result += (k == 0 ? "" : ",") + fields[k];
    return result;
}

TradeTable tableWithMasterData(const std::string& bytes)
{
    TradeTable table;
    // A new table already holds the built-in data.
    table.MasterDataFile.clear();
    table.MasterDataFile.setText(bytes);
    return table;
}
