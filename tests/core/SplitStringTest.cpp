/*
 * Pins down how SplitString cuts a line at a separator, and that it starts its result list afresh
 * on each call.
 */
#include "core/MasterData.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    std::string line;
    char separator;
    std::vector<std::string> fields;
};

TEST(SplitString, KeepsEveryFieldAsItStands)
{
    // A line with n separators gives n + 1 fields, so an empty line still gives one. Blanks stay,
    // and quotes do not protect a comma. The literal is split after \xFC because "bec" would be
    // read as further hex digits.
    const SplitCase cases[] = {
        {"270,,100,", ',', {"270", "", "100", ""}},
        {"", ',', {""}},
        {",", ',', {"", ""}},
        {" a , b ", ',', {" a ", " b "}},
        {"no separator", ',', {"no separator"}},
        {"a,b;c", ';', {"a,b", "c"}},
        {"Gold (425),Sells,", ',', {"Gold (425)", "Sells", ""}},
        {"L\xFC" "beck,\"q,uoted\"", ',', {"L\xFC" "beck", "\"q", "uoted\""}},
    };
    for (const SplitCase& split : cases) {
        StringList fields;
        SplitString(split.line, split.separator, fields);
        EXPECT_EQ(fields.items(), split.fields) << split.line;
    }
}

TEST(SplitString, ReplacesTheFieldsOfTheLastCall)
{
    StringList fields;
    SplitString("a,b,c,d", ',', fields);
    // Fewer fields than before, so any left over from the first call would show.
    SplitString("x", ',', fields);
    EXPECT_EQ(fields.items(), std::vector<std::string>{"x"});
}

} // namespace
