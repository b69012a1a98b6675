/*
 * Checks that a FormStorage moves a window's place, its registered properties and its named stored
 * values between the window and one section of ORV.Ini. Properties are reached through a pair of
 * callbacks for reading and applying text, while stored values live in the storage object itself.
 * The fixture logs the applied properties and the restore event, so the tests can compare the
 * order of steps as well as the results. Properties and stored values must be registered before
 * restore() or save() is called.
 */
#include "platform/widgets/FormStorage.h"

#include "platform/base/Errors.h"
#include "platform/base/IniFile.h"
#include "platform/base/WholeFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// NormPos gives 712 - 120 = 592 by 365 - 80 = 285, the size the fixture sets, so a restore shows
// up as a move only. The dot of a property name is an underscore in its key. The section in front
// has a NormPos of its own, which must be neither used nor changed.
const char* const storedSettings =
    "[Reputation]\r\n"
    "NormPos=1,2,3,4\r\n"
    "\r\n"
    "[Settings]\r\n"
    "FormVersion=0\r\n"
    "Flags=0\r\n"
    "ShowCmd=1\r\n"
    "PixelsPerInch=96\r\n"
    "MinMaxPos=-1,-1,-1,-1\r\n"
    "NormPos=120,80,712,365\r\n"
    "Visible=0\r\n"
    "Cargo_Value=50\r\n"
    "Money_Value=5000\r\n"
    "StartSystem_Checked=True\r\n"
    "Reputations=0101\r\n"
    "LongReps=0110\r\n";

// A window with three properties and two stored values whose every step
// is written into one log, in order.
class FormStorageTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(0, 0, 592, 285);
        for (const char* name : {"Cargo.Value", "Money.Value", "StartSystem.Checked"}) {
            // The callbacks run long after this loop has ended, so each captures its own copy of
            // the key.
            const std::string key = name;
            current[key] = "initial";
            storage.addProperty(
                key, [this, key] { return current[key]; },
                [this, key](const std::string& text) {
                    // The window's x goes into the log to prove that the placement was restored
                    // before the property was applied.
                    log.push_back(key + "=" + text + " at " + std::to_string(window.x()));
                    current[key] = text;
                });
        }
        storage.addStoredValue("Reputations");
        storage.addStoredValue("LongReps");
        // Reading the stored values here shows that they are already loaded when the event fires.
        storage.onRestorePlacement = [this] {
            log.push_back("restored " + storage.storedValue("Reputations") + " " + storage.storedValue("LongReps"));
        };
    }

    QWidget window;
    // Declared after window, so it is destroyed first and its window outlives it.
    FormStorage storage{&window, "Settings"};
    std::map<std::string, std::string> current;
    std::vector<std::string> log;
};

TEST_F(FormStorageTest, RestoresPlacementThenPropertiesInOrderThenValuesThenTheRestoreEvent)
{
    writeBytes("ORV.Ini", storedSettings);
    storage.restore();
    EXPECT_EQ(window.geometry(), QRect(120, 80, 592, 285));
    EXPECT_EQ(log, (std::vector<std::string>{"Cargo.Value=50 at 120", "Money.Value=5000 at 120",
                                             "StartSystem.Checked=True at 120", "restored 0101 0110"}));
}

TEST_F(FormStorageTest, WithoutASettingsFileNothingChangesAndTheWindowIsCentred)
{
    // LongReps is given no value and reads as empty, which is why the logged text "restored 11 "
    // ends in a blank.
    storage.setStoredValue("Reputations", "11");
    storage.restore();
    EXPECT_EQ(log, (std::vector<std::string>{"restored 11 "}));
    EXPECT_EQ(window.size(), QSize(592, 285));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(window.geometry().center().x() - screen.center().x()), 1);
}

TEST_F(FormStorageTest, MissingKeysLeaveTheirControlsAndValuesUnchanged)
{
    // Section and key names are matched without regard to letter case. There is no NormPos, so the
    // expected text takes x from the window after the restore.
    writeBytes("ORV.Ini", "[settings]\r\nmoney_value=70\r\nLONGREPS=1\r\n");
    storage.setStoredValue("Reputations", "kept");
    storage.restore();
    EXPECT_EQ(log, (std::vector<std::string>{"Money.Value=70 at " + std::to_string(window.x()), "restored kept 1"}));
    EXPECT_EQ(current["Cargo.Value"], "initial");
}

TEST_F(FormStorageTest, APropertyWhoseApplyThrowsIsSkippedAndTheRestGoesOn)
{
    FormStorage failing(&window, "Settings");
    std::vector<std::string> applied;
    // This apply fails for whatever text it gets. The error must stay inside restore(), and both
    // the next property and the stored value must still be read.
    failing.addProperty("Cargo.Value", [] { return std::string(); },
                        [](const std::string& text) { throw ConvertError::integer(text); });
    failing.addProperty("Money.Value", [] { return std::string(); },
                        [&](const std::string& text) { applied.push_back(text); });
    failing.addStoredValue("Reputations");
    writeBytes("ORV.Ini", storedSettings);
    ASSERT_NO_THROW(failing.restore());
    EXPECT_EQ(applied, (std::vector<std::string>{"5000"}));
    EXPECT_EQ(failing.storedValue("Reputations"), "0101");
}

TEST_F(FormStorageTest, SaveWritesTheKeysInOrderAndKeepsOtherSections)
{
    writeBytes("ORV.Ini", storedSettings);
    // Saved as 30,40,630,340, because right is 30 + 600 and bottom is 40 + 300.
    window.setGeometry(30, 40, 600, 300);
    current["Cargo.Value"] = "25";
    current["Money.Value"] = "100";
    current["StartSystem.Checked"] = "False";
    storage.setStoredValue("Reputations", "111");
    // An empty value is still written, as a key with nothing after the equals sign. Leaving the
    // key out would make the next restore keep whatever value is in memory.
    storage.setStoredValue("LongReps", "");
    storage.save(false);

    // Compared as a whole, so that key order, line ends and the untouched other section are
    // checked along with the values.
    EXPECT_EQ(readWholeFile("ORV.Ini"),
              "[Reputation]\r\n"
              "NormPos=1,2,3,4\r\n"
              "\r\n"
              "[Settings]\r\n"
              "FormVersion=0\r\n"
              "Flags=0\r\n"
              "ShowCmd=1\r\n"
              "PixelsPerInch=96\r\n"
              "MinMaxPos=-1,-1,-1,-1\r\n"
              "NormPos=30,40,630,340\r\n"
              "Visible=0\r\n"
              "Cargo_Value=25\r\n"
              "Money_Value=100\r\n"
              "StartSystem_Checked=False\r\n"
              "Reputations=111\r\n"
              "LongReps=\r\n");
}

TEST_F(FormStorageTest, SaveIntoAFreshFileThenRestoreGivesEverythingBack)
{
    window.setGeometry(33, 44, 600, 300);
    current["Money.Value"] = "5000";
    storage.setStoredValue("LongReps", "1010");
    storage.save(true);
    EXPECT_EQ(openSettingsFile().readString("Settings", "Visible", ""), "1");

    // The second window and storage share nothing with the first but the file, so what they get
    // back must have been written there. Keys in the file that were not registered here, such as
    // Cargo_Value, do no harm.
    QWidget reopened;
    FormStorage restored(&reopened, "Settings");
    std::string money;
    restored.addProperty("Money.Value", [] { return std::string(); },
                         [&](const std::string& text) { money = text; });
    restored.addStoredValue("LongReps");
    restored.restore();
    EXPECT_EQ(reopened.geometry(), QRect(33, 44, 600, 300));
    EXPECT_EQ(money, "5000");
    EXPECT_EQ(restored.storedValue("LongReps"), "1010");
}

TEST_F(FormStorageTest, AnUnwritableFileFailsWithTheProgramsMessage)
{
    // A directory under the file's name makes the write fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ORV.Ini")));
    expectError<IniWriteError>([&] { storage.save(false); }, "Unable to write to .\\ORV.Ini");
}

TEST_F(FormStorageTest, UnknownStoredValueNamesAreAProgrammingError)
{
    // Only names passed to addStoredValue are known. Reading or setting another name throws
    // instead of quietly adding an entry that save() would write.
    EXPECT_THROW(storage.storedValue("Nothing"), std::logic_error);
    EXPECT_THROW(storage.setStoredValue("Nothing", "x"), std::logic_error);
}

} // namespace
