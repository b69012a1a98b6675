// The main window's settings in ORV.Ini: what a close writes and what the
// next start restores, in order.
#include "platform/base/IniFile.h"
#include "platform/base/WholeFile.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/StatusBar.h"
#include "tests/routes/ProgramFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// The default "<missing>" tells a key that is not in the file from one stored with an empty value,
// as Reputations and LongReps are.
std::string setting(const std::string& key)
{
    return openSettingsFile().readString("Settings", key, "<missing>");
}

} // namespace

// Every key the close writes, in the order it writes them, and nothing else:
// the placement, the twelve properties and the two stored values.
TEST(Settings, CloseWritesEveryKey)
{
    {
        // The program lives in its own block, so it is gone before the file is read.
        ProgramFixture program;
        program.show();
        program.main->Money->setValue(5000);
        program.main->Cargo->setValue(50);
        program.main->StartSystem->click();
        // The mode is set before the entry below, as position 3 is meant for the territory list.
        program.main->DestTerritory->click();
        program.main->JvComboBox2->setItemIndex(3);
        ASSERT_TRUE(program.close());
    }
    // Of these keys only the names and FormVersion are checked.
    const std::vector<std::string> placement = {"FormVersion", "Flags",   "ShowCmd", "PixelsPerInch",
                                                "MinMaxPos",   "NormPos", "Visible"};
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"Cargo_Value", "50"},
        {"Money_Value", "5000"},
        {"StartSingle_Checked", "False"},
        {"StartSystem_Checked", "True"},
        {"StartTerritory_Checked", "False"},
        {"StartAnywhere_Checked", "False"},
        {"DestSingle_Checked", "False"},
        {"DestSystem_Checked", "False"},
        {"DestTerritory_Checked", "True"},
        {"DestAnywhere_Checked", "False"},
        {"JvComboBox1_ItemIndex", "-1"},
        {"JvComboBox2_ItemIndex", "3"},
        {"Reputations", ""},
        {"LongReps", ""},
    };
    std::vector<std::string> keys = placement;
    for (const auto& [key, value] : stored)
        keys.push_back(key);
    // Comparing whole lists catches a missing key, an extra one and a changed order at once.
    EXPECT_EQ(openSettingsFile().keys("Settings"), keys);

    EXPECT_EQ(setting("FormVersion"), "0");
    for (const auto& [key, value] : stored)
        EXPECT_EQ(setting(key), value) << key;
}

TEST(Settings, NextStartRestoresWhatTheCloseWrote)
{
    QRect geometry;
    {
        ProgramFixture program;
        program.show();
        program.main->setGeometry(40, 50, 700, 400);
        // Read back from the window, so the second start is compared with what the window really
        // took on.
        geometry = program.main->geometry();
        program.main->Money->setValue(1234);
        program.main->Cargo->setValue(25);
        program.main->DestAnywhere->click();
        program.main->JvComboBox1->setItemIndex(124);
        ASSERT_TRUE(program.close());
    }
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    EXPECT_EQ(main.geometry(), geometry);
    // The box follows the width of the window: 700 - 311 = 389. This shows that the layout was
    // adjusted to the restored size.
    EXPECT_EQ(main.BestDeal->width(), 700 - 311);
    EXPECT_EQ(main.Money->value(), 1234);
    EXPECT_EQ(main.Cargo->value(), 25);
    EXPECT_TRUE(main.StartSingle->isOn());
    EXPECT_TRUE(main.DestAnywhere->isOn());
    EXPECT_FALSE(main.DestSingle->isOn());
    EXPECT_EQ(main.JvComboBox1->itemIndex(), 124);
    EXPECT_EQ(main.JvComboBox1->text(), "Planet Manhattan");
    // Restoring the Anywhere mode also empties its chooser, just as a click on it does.
    EXPECT_EQ(main.JvComboBox2->entryCount(), 0);
}

TEST(Settings, StoredSystemModeRunsItsHandlerBeforeThePositionIsRestored)
{
    // The position only makes sense once the System mode has filled the chooser with its 43
    // systems. In the other order the refill would drop the entry.
    writeBytes("ORV.Ini", "[Settings]\r\nStartSingle_Checked=False\r\nStartSystem_Checked=True\r\n"
                          "JvComboBox1_ItemIndex=3\r\n");
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    EXPECT_TRUE(main.StartSystem->isOn());
    EXPECT_FALSE(main.StartSingle->isOn());
    ASSERT_EQ(main.JvComboBox1->entryCount(), 43);
    EXPECT_EQ(main.JvComboBox1->itemIndex(), 3);
    EXPECT_EQ(main.JvComboBox1->text(), program.table.ShortSystems[3]);
    // The count dates from the change of mode, when no system was chosen yet; restoring the
    // position does not count again.
    EXPECT_EQ(main.ProStatusBar1->text(1), "0 Possible Trades");
}

TEST(Settings, StoredMoneyAndCargoLeaveTheBestDealEmpty)
{
    writeBytes("ORV.Ini", "[Settings]\r\nMoney_Value=5000\r\nCargo_Value=50\r\n");
    ProgramFixture program;
    program.show();
    EXPECT_EQ(program.main->Money->text(), "5000");
    EXPECT_EQ(program.main->Cargo->text(), "50");
    // There are no rows after a start, so restored money and cargo have nothing to pick a deal
    // from.
    EXPECT_TRUE(program.main->BestDeal->text().isEmpty());
}

TEST(Settings, ValuesThatCannotBeAppliedAreSkippedSilently)
{
    // Holds text that is no number, a number too large for the entry, a position past the end of
    // the 161 locations and a section the program does not use.
    writeBytes("ORV.Ini", "[Settings]\r\nMoney_Value=lots\r\nCargo_Value=2000000000\r\n"
                          "JvComboBox1_ItemIndex=999\r\nJvComboBox2_ItemIndex=5\r\n[Other]\r\nKeep=me\r\n");
    {
        ProgramFixture program;
        program.show();
        EXPECT_TRUE(program.dialogs.shown().empty());
        EXPECT_EQ(program.main->Money->value(), 0);
        // The value read from the file is brought down to 999999999, whereas the unreadable money
        // leaves 0.
        EXPECT_EQ(program.main->Cargo->value(), 999999999);
        EXPECT_EQ(program.main->JvComboBox1->itemIndex(), -1);
        EXPECT_EQ(program.main->JvComboBox2->itemIndex(), 5);
        ASSERT_TRUE(program.close());
    }
    // The close rewrites its own section and must leave the others as they were.
    EXPECT_EQ(openSettingsFile().readString("Other", "Keep", ""), "me");
}

TEST(Settings, AnUnwritableSettingsFileIsReportedAndTheCloseGoesOn)
{
    // A directory with the name of the settings file makes writing fail.
    QDir().mkdir("ORV.Ini");
    ProgramFixture program;
    program.show();
    // A failed write must not keep the window open, so close still succeeds.
    EXPECT_TRUE(program.close());
    EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{"Unable to write to .\\ORV.Ini"});
}

// A nearly full disk: the settings do not fit, the user is told at the close
// and again when the window is destroyed, and the old file stays whole.
TEST(Settings, AWriteThatDoesNotFitIsToldTwiceAndKeepsTheOldFile)
{
    std::string old = "[Settings]\r\nMoney_Value=5000\r\nCargo_Value=50\r\n\r\n[Kept]\r\n";
    // Using the present length as part of the key makes each key different, as the text grows with
    // every round.
    while (old.size() < 7000)
        old += "Key" + std::to_string(old.size()) + "=some value the program does not know\r\n";
    writeBytes("ORV.Ini", old);
    ProgramFixture program;
    program.show();
    EXPECT_EQ(program.main->Money->value(), 5000);
    {
        // The limit of 4000 bytes is well below the 7000 or more that the file needs. The block
        // ends it before the file is read again.
        const FileSizeLimit limit(4000);
        EXPECT_TRUE(program.close());
        EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{"Unable to write to .\\ORV.Ini"});
        // Must happen inside the block, since the second attempt to write has to meet the limit
        // too.
        program.destroyWindows();
    }
    EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>(2, "Unable to write to .\\ORV.Ini"));
    // Compared inside EXPECT_TRUE so that a failure prints the size and not the whole content.
    EXPECT_TRUE(readWholeFile("ORV.Ini") == old) << "ORV.Ini is now " << readWholeFile("ORV.Ini").size() << " bytes";
}
