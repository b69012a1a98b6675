// Number text from files and entries: the integer and decimal conversions
// give a value or their own error naming the text, never anything else.
#include "platform/base/Convert.h"
#include "platform/base/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <string>

namespace {

// The message as what() gives it: a NUL in the text ends the C string.
bool namesText(const PlatformError& error, const std::string& text, const char* rest)
{
    const std::string full = "'" + text + "' is not a valid " + rest;
    return std::string(error.what()) == full.substr(0, full.find('\0'));
}

void checkInteger(const std::string& text)
{
    try {
        const int32_t value = StrToInt(text);
        fuzzCheck(StrToInt(IntToStr(value)) == value, "an integer did not read back");
        fuzzCheck(StrToIntDef(text, value == 0 ? 1 : 0) == value, "StrToIntDef differs from StrToInt");
    } catch (const ConvertError& error) {
        fuzzCheck(namesText(error, text, "integer value"), "integer error without its text");
        fuzzCheck(StrToIntDef(text, 7) == 7, "StrToIntDef did not fall back");
    }
}

void checkDecimal(const std::string& text, char separator)
{
    try {
        fuzzCheck(std::isfinite(StrToFloat(text, separator)), "a decimal read as infinite or NaN");
    } catch (const ConvertError& error) {
        fuzzCheck(namesText(error, text, "floating point value"), "decimal error without its text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkInteger(text);
    checkDecimal(text, '.');
    checkDecimal(text, ',');
    return 0;
}
