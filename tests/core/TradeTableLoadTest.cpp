// The start-up load without the main window: which data it reads, when it
// tells the caller that ORV.Dat replaced the built-in data, and that it
// clears DataChanged. The main window's part is in the start-up tests.
#include "core/MasterData.h"
#include "core/TradeTableLoad.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(TradeTableLoad, ReadsTheDataThereIsAndClearsDataChanged)
{
    std::string external = builtInMasterData();
    const std::string from = "Planet Cambridge,Police,";
    external.replace(external.find(from), from.size(), "Planet Cambridge,Zoners,");
    const struct {
        const char* name;
        bool withExternalData;
        const char* ownerOfCambridge;
    } cases[] = {
        {"built-in data", false, "Police"},
        {"ORV.Dat", true, "Zoners"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withExternalData)
            writeBytes("ORV.Dat", external);
        TradeTable table;
        table.DataChanged = true;
        int marks = 0;
        loadTradeTable(table, {}, [&] { ++marks; });
        EXPECT_EQ(marks, c.withExternalData ? 1 : 0);
        EXPECT_FALSE(table.DataChanged);
        EXPECT_EQ(table.OwnedBy[109], c.ownerOfCambridge);
        EXPECT_EQ(table.Data.count(), LocationCount);
    }
}

} // namespace
