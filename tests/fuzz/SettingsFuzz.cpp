// ORV.Ini edited by hand: the main window's restore reads whatever the file
// holds without an error (values it cannot take are skipped), keeps every
// control within its bounds, and the settings file read and written back
// without a change keeps every line it held and reports every section, key
// and value as before.
#include "platform/base/IniFile.h"
#include "platform/base/StringList.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/NumericEntry.h"
#include "routes/MainWindow.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string_view>

namespace {

TradeTable table;

// The state of a first start, so that each input restores onto the same window.
constexpr char firstStartSettings[] =
    "[Settings]\r\nCargo_Value=0\r\nMoney_Value=0\r\nStartSingle_Checked=True\r\nDestSingle_Checked=True\r\n"
    "JvComboBox1_ItemIndex=-1\r\nJvComboBox2_ItemIndex=-1\r\nReputations=\r\nLongReps=\r\n";

// Lines that hold more than blanks: the reader keeps each of them, as a
// section, a key or a line it does not know.
size_t linesWithText(std::string_view bytes)
{
    size_t count = 0;
    for (const std::string& line : splitLines(bytes)) {
        if (line.find_first_not_of(" \t") != std::string::npos)
            ++count;
    }
    return count;
}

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

void expectNothingLostThroughSave(const uint8_t* data, size_t size)
{
    const IniFile read = openSettingsFile();
    fuzzCheck(linesWithText(read.text()) == linesWithText({reinterpret_cast<const char*>(data), size}),
              "the reader dropped a line");
    if (!endsInPlatformErrorAtWorst([&] { read.save(); }))
        return;
    const IniFile reread = openSettingsFile();
    fuzzCheck(reread.sectionNames() == read.sectionNames(), "a section changed through save and read");
    for (const std::string& section : read.sectionNames()) {
        fuzzCheck(reread.keys(section) == read.keys(section), "a key changed through save and read");
        for (const std::string& key : read.keys(section))
            fuzzCheck(reread.read(section, key) == read.read(section, key), "a value changed through save and read");
    }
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
    expectNothingLostThroughSave(data, size);
    return 0;
}
