#pragma once
// Reading and writing one field of the trade table at one cell (a location
// and a commodity), as the Edit Value window does. No widget involved.
#include "core/TradeTable.h"
#include "platform/base/Errors.h"

#include <cstdint>
#include <string>

enum class EditField { Location, System, Territory, OwnedBy, ShipsSold, Commodity, Price, Sells };

// The field's name as its button shows it ("Owned By", "Ships Sold", ...).
const char* editFieldCaption(EditField field);

// True for the fields that store the text itself; the price is converted.
inline bool isTextField(EditField field) { return field != EditField::Price; }

// The part of the text a field keeps: its first character for "Sells", the
// whole text for the others.
std::string keptText(EditField field, const std::string& text);

// The field's value at the cell as text: names as they stand, the price in
// plain decimal, the sells flag as its one character or empty. A name index
// outside its list throws ListIndexError, a table index RangeError.
std::string editFieldValue(const TradeTable& table, EditField field, int32_t location, int32_t commodity);

// The error for a text the data file cannot hold, naming the field by caption;
// the text as typed, in any characters.
PlatformError unstorableTextError(const QString& text, EditField field);

// Writes text into the field at the cell and sets DataChanged. An empty text
// writes nothing unless the field is "Sells" (an empty flag: not sold). A
// text field refuses a comma, CR, LF or NUL (unstorableTextError); the price
// is read by StrToInt (ConvertError); a location keeps its place among the
// sorted names or is refused (renameLocation). Nothing is written and
// DataChanged is left alone when it throws.
void applyEditFieldValue(TradeTable& table, EditField field, int32_t location, int32_t commodity,
                         const std::string& text);

// Renames a location in place. The new name must keep the location at its
// place in the sorted Locations and repeat no other location's name (both as
// that list compares, letter case ignored), since a location's place is its
// index in every per-location list and table; else PlatformError.
void renameLocation(TradeTable& table, int32_t location, const std::string& name);
