#pragma once
// Number text as the program reads and writes it.
#include <cstdint>
#include <string>
#include <string_view>

// Integer text: optional leading blanks, an optional "+" or "-", then decimal
// digits within the signed 32-bit range, or a hexadecimal number introduced by
// "$", "0x" or a lone "x" (any 32-bit pattern, so "$FFFFFFFF" is -1); nothing
// may follow, not even a blank. Anything else throws ConvertError::integer
// with the text.
int32_t StrToInt(std::string_view text);

// Like StrToInt, but gives fallback instead of throwing.
int32_t StrToIntDef(std::string_view text, int32_t fallback);

// Plain decimal: a minus sign only when negative, no blanks, no separators.
std::string IntToStr(int64_t value);

// Decimal text: blanks before and after, an optional sign, digits with the
// given decimal separator, an optional exponent. Anything else, and a number
// too large for a double, throws ConvertError::floating with the text; a
// number too small for one reads as zero.
double StrToFloat(std::string_view text, char decimalSeparator);

// The decimal separator of the user's locale (QLocale::system()).
char localeDecimalSeparator();
