#pragma once
// The game names each base by its own nickname ("li01_01_base"); the trade
// table knows the location by its name. This table bridges the two.
#include "core/TradeTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct BaseNameEntry {
    std::string_view key;  // base nickname, small letters
    std::string_view name; // location name in the master data's encoding
};

constexpr int BaseNameCount = 179;

// In the order the lookup compares them; no key occurs twice.
extern const std::array<BaseNameEntry, BaseNameCount> BaseNames;

// Replaces s by the name of the entry whose key equals s with its ASCII
// letters made small, or by "Unknown". Nothing is trimmed.
void ConvertBaseName(std::string& s);

// The Location index of the location named like the nickname's entry
// (compared byte for byte), or -1.
int32_t FindBaseLocation(const TradeTable& table, std::string nickname);
