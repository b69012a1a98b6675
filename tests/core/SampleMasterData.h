#pragma once
// A small, regular master data file for the reader and writer tests: 161
// locations in name order, 38 commodities, every price distinct.
#include "core/TradeTable.h"

#include <string>
#include <vector>

int samplePrice(int location, int commodity);
char sampleFlag(int location, int commodity);
std::string sampleCaption(int commodity);

// Header and 161 location lines, without line ends.
std::vector<std::string> sampleMasterDataLines();

// The lines joined, each ended by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// Field `field` of `line` replaced by `text` (fields split at ",").
std::string withField(const std::string& line, int field, const std::string& text);

// The first `count` fields of `line`.
std::string firstFields(const std::string& line, int count);

// A trade table whose MasterDataFile holds exactly `bytes`.
TradeTable tableWithMasterData(const std::string& bytes);

