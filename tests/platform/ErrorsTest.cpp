/*
 * Pins the exact wording of the platform error types by pairing the what() text of a freshly built
 * error with the literal text expected for it.
 */
#include "platform/base/Errors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(Errors, CarryTheTextsTheErrorBoxShows)
{
    // The texts are copied into strings while the temporary errors still live, so no pointer from
    // what() outlives its object. Rejected input must be quoted exactly as given, blanks included:
    // " 1.5 " comes back as ' 1.5 '.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {ListIndexError(161).what(), "List index out of bounds (161)"},
        {ListIndexError(-1).what(), "List index out of bounds (-1)"},
        {ConvertError::integer(std::string("12a")).what(), "'12a' is not a valid integer value"},
        {ConvertError::floating(" 1.5 ").what(), "' 1.5 ' is not a valid floating point value"},
        {RangeError().what(), "Range check error"},
        {IntOverflowError().what(), "Integer overflow"},
        {DivByZeroError().what(), "Division by zero"},
        {InvalidFloatOpError().what(), "Invalid floating point operation"},
        {SortedListError().what(), "Operation not allowed on sorted list"},
        {IniWriteError(".\\ORV.Ini").what(), "Unable to write to .\\ORV.Ini"},
        {FileError::create("/tmp/x/ORV.Dat", "Permission denied").what(),
            "Cannot create file \"/tmp/x/ORV.Dat\". Permission denied"},
        {FileError::open("/tmp/x/Goods.ini.txt", "No such file or directory").what(),
            "Cannot open file \"/tmp/x/Goods.ini.txt\". No such file or directory"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
