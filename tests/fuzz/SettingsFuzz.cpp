// ORV.Ini edited by hand: the main window's restore reads whatever the file
// holds without an error (values it cannot take are skipped), keeps every
// control within its bounds, and the settings file reads back the same after
// it has been written.
#include "platform/Chooser.h"
#include "platform/IniFile.h"
#include "platform/NumericEntry.h"
#include "routes/MainWindow.h"
#include "tests/fuzz/FuzzSupport.h"

#include <array>

namespace {

TradeTable table;

// The state of a first start, so that each input restores onto the same window.
constexpr char firstStartSettings[] =
    "[Settings]\r\nCargo_Value=0\r\nMoney_Value=0\r\nStartSingle_Checked=True\r\nDestSingle_Checked=True\r\n"
    "JvComboBox1_ItemIndex=-1\r\nJvComboBox2_ItemIndex=-1\r\nReputations=\r\nLongReps=\r\n";

const std::array<const char*, 21> settingsKeys = {
    "FormVersion", "Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos", "NormPos", "Visible",
    "Cargo_Value", "Money_Value", "StartSingle_Checked", "StartSystem_Checked", "StartTerritory_Checked",
    "StartAnywhere_Checked", "DestSingle_Checked", "DestSystem_Checked", "DestTerritory_Checked",
    "DestAnywhere_Checked", "JvComboBox1_ItemIndex", "JvComboBox2_ItemIndex", "Reputations", "LongReps"};

void restoreFrom(const uint8_t* data, size_t size)
{
    writeInputFile("ORV.Ini", data, size);
    fuzzCheck(endsInPlatformErrorAtWorst([] { fMain->formStorage().restore(); }), "the restore raised an error");
}

void expectWithinBounds(const Chooser& chooser, const NumericEntry& entry)
{
    fuzzCheck(chooser.itemIndex() >= -1 && chooser.itemIndex() < chooser.entryCount(), "chooser index out of range");
    fuzzCheck(entry.value() >= 0 && entry.value() <= 999999999, "entry value out of range");
}

void expectSameAfterSave()
{
    const IniFile read(settingsFilePath(), settingsFileDisplayName());
    if (!endsInPlatformErrorAtWorst([&] { read.save(); }))
        return;
    const IniFile reread(settingsFilePath(), settingsFileDisplayName());
    for (const char* key : settingsKeys)
        fuzzCheck(read.read("Settings", key) == reread.read("Settings", key), "a value changed through save and read");
    fuzzCheck(read.hasSection("Settings") == reread.hasSection("Settings"), "a section changed through save and read");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initFuzzProcess(argc, argv);
    static TfMain window(table);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    restoreFrom(reinterpret_cast<const uint8_t*>(firstStartSettings), sizeof firstStartSettings - 1);
    restoreFrom(data, size);
    expectWithinBounds(*fMain->JvComboBox1, *fMain->Money);
    expectWithinBounds(*fMain->JvComboBox2, *fMain->Cargo);
    expectSameAfterSave();
    return 0;
}
