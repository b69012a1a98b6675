/*
 * Tests conversions between numbers and text through tables of accepted and refused input. Refused
 * text must raise ConvertError with the input quoted unchanged, while StrToIntDef must return its
 * default for the same text. The float reader gets its separator as an argument, so its results do
 * not depend on the user's locale.
 */
#include "platform/base/Convert.h"
#include "platform/base/Errors.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(StrToInt, ReadsDecimalAndHexadecimalText)
{
    // Leading blanks come first, then one sign, then a hexadecimal prefix. Hexadecimal digits fill
    // a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is the lowest value, which negation
    // leaves as it is. Leading zeros do not count towards the eight digits.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"0", 0},
        {"270", 270},
        {"  42", 42},
        {"+7", 7},
        {"-37", -37},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"$10", 16},
        {"0x1f", 31},
        {"0X1F", 31},
        {"x10", 16},
        {"X10", 16},
        {"-$10", -16},
        {"+0x10", 16},
        {"  $ff", 255},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", std::numeric_limits<int32_t>::min()},
        {"$FFFFFFFF", -1},
        {"$000000001", 1},
        {"-$80000000", std::numeric_limits<int32_t>::min()},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StrToInt(text), value) << text;
        // 99 is none of the expected values, so a default returned for valid text is noticed.
        EXPECT_EQ(StrToIntDef(text, 99), value) << text;
    }
}

TEST(StrToInt, RefusesEverythingElseWithTheText)
{
    // Trailing blanks and a leading tab are refused, unlike leading blanks. $100000000 needs 33
    // bits. The length given for "1\0" keeps the NUL in the string, so it tests that reading does
    // not stop there.
    const std::vector<std::string> invalid = {
        "", " ", "+", "-", "$", "0x", "x", "--1", "+-1", "12 ", "1 2", "1.5", "1,5", "12a", "a12",
        "\t12", "2147483648", "-2147483649", "99999999999999999999", "$100000000", "$FG", "0x 1",
        "- 1", std::string("1\0", 2), "\xB9",
    };
    for (const std::string& text : invalid) {
        expectError<ConvertError>([&] { StrToInt(text); }, "'" + text + "' is not a valid integer value");
        EXPECT_EQ(StrToIntDef(text, 99), 99) << text;
    }
}

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-37), "-37");
    // The lowest 64-bit value has no positive counterpart, so writing it by negating first would
    // overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(StrToFloat, ReadsDecimalTextWithTheGivenSeparator)
{
    struct Case { std::string text; char separator; double value; };
    // Blanks are accepted at both ends here, while StrToInt refuses them at the end. Digits may be
    // absent on one side of the separator.
    const std::vector<Case> cases = {
        {"1.5", '.', 1.5},
        {"1,5", ',', 1.5},
        {"  -1.5  ", '.', -1.5},
        {"+2", '.', 2},
        {"0", '.', 0},
        {".5", '.', 0.5},
        {"3.", '.', 3},
        {"1e3", '.', 1000},
        {"1,5E-2", ',', 0.015},
        {"2e+2", '.', 200},
        {"0.7", '.', 0.7},
        {"1e-400", '.', 0}, // too small for a double: zero
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StrToFloat(c.text, c.separator), c.value) << c.text;
}

TEST(StrToFloat, RefusesOtherTextWithTheText)
{
    // The separator that was not given is refused, not skipped. A lone separator, an exponent
    // without digits and names such as "inf" are no numbers. 1e400 is refused as too large,
    // whereas 1e-400 above becomes zero.
    struct Case { std::string text; char separator; };
    const std::vector<Case> invalid = {
        {"", '.'}, {"  ", '.'}, {"1.5", ','}, {"1,5", '.'}, {"1e", '.'}, {"1e+", '.'}, {"e5", '.'},
        {".", '.'}, {"-", '.'}, {"inf", '.'}, {"nan", '.'}, {"0x10", '.'}, {"$10", '.'}, {"1.5.", '.'},
        {"1 5", '.'}, {"--1", '.'}, {"1e400", '.'}, {"-1e400", '.'}, {"1.5x", '.'},
    };
    for (const Case& c : invalid) {
        expectError<ConvertError>([&] { StrToFloat(c.text, c.separator); },
                                  "'" + c.text + "' is not a valid floating point value");
    }
}

TEST(StrToFloat, LocaleSeparatorIsOneOfTheUsualOnes)
{
    // The value depends on the machine running the test, so both usual separators must pass.
    const char separator = localeDecimalSeparator();
    EXPECT_TRUE(separator == '.' || separator == ',') << separator;
}

} // namespace
