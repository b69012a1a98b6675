// The Edit Value window through its real widgets: the show that always
// opens on the price, the load handlers of the eight field buttons, every
// kind of apply, OK, Cancel, the close box and the placement they keep.
#include "windows/EditValueWindow.h"

#include "core/ExternalDataFile.h"
#include "core/MasterData.h"
#include "core/TradeTable.h"
#include "platform/widgets/ModeButton.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Indices into the table's locations and commodities. The expected texts and prices below belong
// to this cell, so both must match the built-in data's order.
constexpr int PlanetCambridge = 109;
constexpr int Gold = 14;

using FieldButton = ModeButton* TfEditValue::*;

// The built-in data and the editor, open on Gold at Planet Cambridge
// (price 543, sold there).
struct Editor {
    // The body runs after the members are built, so the window exists before the table is filled.
    // That works because values are loaded at a show, not at construction.
    Editor() { readMasterData(table); }

    // openEditValue takes no window, yet it is this fixture's window that must appear. A failed
    // ASSERT leaves only this helper, and the test goes on. The function has to return void for
    // ASSERT to compile.
    void open(int location = PlanetCambridge, int commodity = Gold)
    {
        openEditValue(location, commodity);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The member pointer is resolved against this fixture's window, so a case table can name its
    // buttons before any window exists.
    void choose(FieldButton button) { QTest::mouseClick(window.*button, Qt::LeftButton); }
    // Replaces the text box's text as the user would: select all, then type
    // or paste (a line break or a NUL cannot be typed).
    void enter(const QString& text)
    {
        // The Delete matters for the empty cases: pasting an empty text inserts nothing, so
        // without it the loaded value would stay in the box. The clipboard's former content is
        // lost.
        QTest::keyClick(window.Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.Edit1, Qt::Key_Delete);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(window.Edit1, Qt::Key_V, Qt::ControlModifier);
    }
    std::string shownText() const { return window.Edit1->text().toStdString(); }
    std::string panelText() const { return window.Panel1->text().toStdString(); }
    // Reads the table, not the widgets, and stays on Gold at Planet Cambridge even when the window
    // is open on another cell. A price comes back as decimal text.
    std::string stored(EditField field) const { return editFieldValue(table, field, PlanetCambridge, Gold); }

    // Declaration order counts: the window is built on the table, so the table must come before
    // it, and destruction in reverse order takes the window down first.
    ScriptedDialogs boxes;
    TradeTable table;
    TfEditValue window{table};
};

TEST(EditValueWindow, EveryShowOpensOnThePriceOfTheNewCell)
{
    Editor editor;
    editor.open();
    EXPECT_TRUE(editor.window.Price->isOn());
    EXPECT_EQ(editor.shownText(), "543");
    // The number in the caption is part of the commodity's text and not the price of this cell,
    // which is 543.
    EXPECT_EQ(editor.panelText(), "Gold (425)");

    // Leaves another field chosen, so that the second show has to switch back to Price by itself
    // as well as move to the new cell.
    editor.choose(&TfEditValue::Sells);
    editor.open(0, 2);  // Basic Alloys at Aberdeen Border Station, while still open
    EXPECT_TRUE(editor.window.Price->isOn());
    EXPECT_FALSE(editor.window.Sells->isOn());
    EXPECT_EQ(editor.shownText(), "40");
    EXPECT_EQ(editor.panelText(), "Basic Alloys (40)");
    EXPECT_TRUE(editor.boxes.shown().empty());
}

TEST(EditValueWindow, EachFieldButtonLoadsItsValueOverWhatWasTyped)
{
    // The order of the cases matters. The window opens with Price chosen, and a click on the
    // chosen button loads nothing, so Price must not come first and no button may follow itself.
    const struct {
        FieldButton button;
        const char* value;
    } cases[] = {
        {&TfEditValue::Location, "Planet Cambridge"},
        {&TfEditValue::Systems, "Cambridge"},
        {&TfEditValue::Territory, "Bretonia"},
        {&TfEditValue::OwnedBy, "Police"},
        {&TfEditValue::ShipsSold, "Cavalier:Clydesdale:Piranha"},
        {&TfEditValue::Commodity, "Gold (425)"},
        {&TfEditValue::Sells, "Y"},
        {&TfEditValue::Price, "543"},
    };
    Editor editor;
    editor.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Without a load this text would stay in the box, so the comparison below cannot pass on a
        // leftover value.
        editor.enter("typed, not applied");
        editor.choose(c.button);
        EXPECT_TRUE((editor.window.*c.button)->isOn());
        EXPECT_EQ(editor.shownText(), c.value);
    }
    EXPECT_EQ(editor.panelText(), "Gold (425)");
    // Eight loads over typed text leave the table unmarked: changing the field drops the text
    // without applying it.
    EXPECT_FALSE(editor.table.DataChanged);

    // A cell without a seller has no flag character, which loads as an empty text and not as "N".
    editor.open(0, Gold);  // Aberdeen Border Station does not sell gold
    editor.choose(&TfEditValue::Sells);
    EXPECT_EQ(editor.shownText(), "");
}

TEST(EditValueWindow, AClickOnTheChosenButtonReloadsNothing)
{
    Editor editor;
    editor.open();
    // The window opened on Price, so the click that follows meets a button that is already on. The
    // typed 999 has to survive it, where a reload would bring back 543.
    editor.enter("999");
    editor.choose(&TfEditValue::Price);
    EXPECT_EQ(editor.shownText(), "999");
    EXPECT_EQ(editor.stored(EditField::Price), "543");
}

TEST(EditValueWindow, ApplyWritesTheChosenFieldOrNothing)
{
    // An empty text is skipped without a message for Price and System, but for Sells it clears the
    // flag and counts as a change. Sells keeps just the first character, so " sold" stores a
    // blank. A price may have leading blanks or a $ for hexadecimal ($1F is 1 * 16 + 15 = 31), but
    // no trailing blank. Applying the unchanged 543 still marks the table as changed.
    const struct {
        FieldButton button;
        EditField field;
        const char* text;
        const char* stored;
        bool changed;
        const char* error;
    } cases[] = {
        {&TfEditValue::Price, EditField::Price, "", "543", false, nullptr},
        {&TfEditValue::Systems, EditField::System, "", "Cambridge", false, nullptr},
        {&TfEditValue::Sells, EditField::Sells, "", "", true, nullptr},
        {&TfEditValue::Sells, EditField::Sells, "N", "N", true, nullptr},  // any flag is "sold", "N" too
        {&TfEditValue::Sells, EditField::Sells, " sold", " ", true, nullptr},
        {&TfEditValue::Price, EditField::Price, "  42", "42", true, nullptr},
        {&TfEditValue::Price, EditField::Price, "-7", "-7", true, nullptr},
        {&TfEditValue::Price, EditField::Price, "0", "0", true, nullptr},
        {&TfEditValue::Price, EditField::Price, "$1F", "31", true, nullptr},
        {&TfEditValue::Price, EditField::Price, "543", "543", true, nullptr},
        {&TfEditValue::Price, EditField::Price, "42 ", "543", false, "'42 ' is not a valid integer value"},
        {&TfEditValue::Price, EditField::Price, "4.5", "543", false, "'4.5' is not a valid integer value"},
        {&TfEditValue::Price, EditField::Price, "cheap", "543", false, "'cheap' is not a valid integer value"},
        {&TfEditValue::Systems, EditField::System, "New Cambridge", "New Cambridge", true, nullptr},
        {&TfEditValue::Territory, EditField::Territory, " Bretonia ", " Bretonia ", true, nullptr},
        {&TfEditValue::OwnedBy, EditField::OwnedBy, "Zoners", "Zoners", true, nullptr},
        {&TfEditValue::ShipsSold, EditField::ShipsSold, "no ships here", "no ships here", true, nullptr},
        {&TfEditValue::Commodity, EditField::Commodity, "Gold Bars", "Gold Bars", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(editFieldCaption(c.field)) + " \"" + c.text + "\"");
        // A new fixture for every case: DataChanged has to start out false, and a name or price
        // stored by one case must not reach the next.
        Editor editor;
        editor.open();
        editor.choose(c.button);
        editor.enter(QString::fromLatin1(c.text));
        QTest::mouseClick(editor.window.Apply, Qt::LeftButton);
        EXPECT_EQ(editor.stored(c.field), c.stored);
        EXPECT_EQ(editor.table.DataChanged, c.changed);
        // The whole list is compared, so a message shown twice fails as surely as a missing or
        // unexpected one.
        EXPECT_EQ(editor.boxes.errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        EXPECT_TRUE(editor.window.isVisible());
        // Apply leaves the typed text alone and does not normalize it: after "$1F" the box still
        // reads "$1F" although 31 is stored.
        EXPECT_EQ(editor.shownText(), c.text);
    }
}

// The text box sets no length of its own: a long text is applied and
// exported whole, and the next load reads it back.
TEST(EditValueWindow, ALongTextIsAppliedAndExportedWhole)
{
    // 39,990 letters and the 10 characters of " Cambridge" make 40,000. That is beyond the 32,767
    // characters a QLineEdit accepts by default, so the test fails if the window leaves that limit
    // in place.
    const std::string system = std::string(39'990, 'S') + " Cambridge";
    Editor editor;
    editor.open();
    editor.choose(&TfEditValue::Systems);
    editor.enter(QString::fromStdString(system));
    EXPECT_EQ(editor.window.Edit1->text().size(), 40'000);
    QTest::mouseClick(editor.window.Apply, Qt::LeftButton);
    EXPECT_TRUE(editor.boxes.errors().empty());
    // Compared whole, reported by length: a failure prints no 40,000 letters.
    const std::string stored = editor.stored(EditField::System);
    EXPECT_EQ(stored.size(), system.size());
    EXPECT_TRUE(stored == system);

    // The steps depend on each other: the file content is built from the edited table before it is
    // written, and the second table loads the file before readMasterData fills it. Reading into a
    // separate table proves that the text came through the file.
    buildMasterDataFile(editor.table);
    writeExternalDataFile(editor.table);
    TradeTable exported;
    loadExternalDataFile(exported);
    readMasterData(exported);
    const std::string readBack = exported.Systems[PlanetCambridge];
    EXPECT_EQ(readBack.size(), system.size());
    EXPECT_TRUE(readBack == system);
}

TEST(EditValueWindow, TheRenamedCaptionReachesThePanelOnlyWhenLoadedAgain)
{
    Editor editor;
    editor.open();
    editor.choose(&TfEditValue::Commodity);
    // The new caption goes into the table at once, while the panel keeps the text it got when the
    // cell was loaded.
    editor.enter("Gold Bars (425)");
    QTest::mouseClick(editor.window.Apply, Qt::LeftButton);
    EXPECT_EQ(editor.panelText(), "Gold (425)");

    // The detour over Price is needed, because Commodity is still the chosen button and a click on
    // it would load nothing.
    editor.choose(&TfEditValue::Price);
    editor.choose(&TfEditValue::Commodity);
    EXPECT_EQ(editor.panelText(), "Gold Bars (425)");
}

TEST(EditValueWindow, OkAppliesThenHidesUnlessTheApplyFails)
{
    Editor editor;
    editor.open();
    // A text that fails as a price must stop OK before it hides the window, so that the user can
    // correct what was typed.
    editor.enter("12x");
    QTest::mouseClick(editor.window.Button1, Qt::LeftButton);
    EXPECT_TRUE(editor.window.isVisible());
    EXPECT_EQ(editor.shownText(), "12x");
    EXPECT_EQ(editor.boxes.errors(), std::vector<std::string>{"'12x' is not a valid integer value"});
    EXPECT_FALSE(editor.table.DataChanged);

    editor.enter("120");
    QTest::mouseClick(editor.window.Button1, Qt::LeftButton);
    EXPECT_FALSE(editor.window.isVisible());
    // Reads the number straight from the table, so the check does not depend on the conversion to
    // text in editFieldValue.
    EXPECT_EQ(editor.table.PriceTable[PlanetCambridge][Gold], 120);
    EXPECT_TRUE(editor.table.DataChanged);
}

TEST(EditValueWindow, CancelWritesNothingAndKeepsWhatApplyWrote)
{
    Editor editor;
    editor.open();
    // 100 is applied and 200 is only typed. Cancel must drop the 200 without taking back the 100,
    // so the table stays marked as changed.
    editor.enter("100");
    QTest::mouseClick(editor.window.Apply, Qt::LeftButton);
    editor.enter("200");
    QTest::mouseClick(editor.window.Button2, Qt::LeftButton);
    EXPECT_FALSE(editor.window.isVisible());
    EXPECT_EQ(editor.table.PriceTable[PlanetCambridge][Gold], 100);
    EXPECT_TRUE(editor.table.DataChanged);
}

TEST(EditValueWindow, EnterAndEscapePressNoButton)
{
    Editor editor;
    editor.open();
    // A pending valid price makes a stray press visible: OK or Apply would store 100 in place of
    // 543, and OK or Cancel would hide the window.
    editor.enter("100");
    // Four widgets with three keys each, twelve presses in all. The buttons are included because
    // Enter could press a focused button even where it does nothing in the text box.
    for (QWidget* focus : std::vector<QWidget*>{editor.window.Edit1, editor.window.Button1, editor.window.Button2,
                                                editor.window.Apply}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(focus, key);
    }
    EXPECT_TRUE(editor.window.isVisible());
    EXPECT_EQ(editor.table.PriceTable[PlanetCambridge][Gold], 543);
    EXPECT_FALSE(editor.table.DataChanged);
    // In a Qt dialog either property lets Enter press the button, so both have to be off.
    EXPECT_FALSE(editor.window.Button1->isDefault() || editor.window.Button1->autoDefault());
}

TEST(EditValueWindow, TabGoesFromTheFieldButtonsToTheTextBoxAndTheThreeButtons)
{
    Editor editor;
    editor.open();
    // QApplication::focusWidget() reports the focus of the active window, so the window must be
    // active before the focus is set and followed.
    QApplication::setActiveWindow(&editor.window);
    // Starts on a field button that is not the chosen one. A single Tab from it must leave the
    // whole group, not step to the next field button.
    editor.window.Sells->setFocus();
    const std::vector<QWidget*> order = {editor.window.Edit1, editor.window.Button1, editor.window.Button2,
                                         editor.window.Apply};
    // Every Tab goes to the widget that has the focus at that moment, so one wrong step also shows
    // in the steps after it.
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, next) << "Tab went to " << (focus ? focus->objectName().toStdString() : "nothing")
                               << " in place of " << next->objectName().toStdString();
    }
    editor.window.Edit1->setFocus();
    QTest::keyClick(editor.window.Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
    // Any field button will do. The cast gives null for another kind of widget and also when
    // nothing has the focus.
    EXPECT_NE(qobject_cast<ModeButton*>(QApplication::focusWidget()), nullptr);
}

TEST(EditValueWindow, ArrowKeysChooseTheNextFieldAndLoadItAsAClickDoes)
{
    Editor editor;
    editor.open();
    QApplication::setActiveWindow(&editor.window);
    editor.enter("typed");
    editor.window.Price->setFocus();

    // The arrow key moves the choice and loads the value in one step, so the text typed above is
    // replaced by the Sells flag.
    QTest::keyClick(editor.window.Price, Qt::Key_Right);
    EXPECT_TRUE(editor.window.Sells->isOn());
    EXPECT_FALSE(editor.window.Price->isOn());
    EXPECT_EQ(editor.shownText(), "Y");

    // Round the end of the group, from "Sells" to "Location".
    QTest::keyClick(editor.window.Sells, Qt::Key_Down);
    EXPECT_TRUE(editor.window.Location->isOn());
    EXPECT_EQ(editor.shownText(), "Planet Cambridge");
    EXPECT_FALSE(editor.table.DataChanged);
}

TEST(EditValueWindow, OkAndCancelKeepTheStoredPlaceAndTheCloseBoxStoresTheNewOne)
{
    Editor editor;
    editor.open();
    // close() is what the close box triggers. It stores this position, and the two hiding buttons
    // below must leave it as it is.
    editor.window.move(200, 150);
    editor.window.close();
    EXPECT_FALSE(editor.window.isVisible());

    // The window is moved before each button hides it. The position after OK is checked by the
    // next pass, the one after Cancel by the last open. OK does hide here, because the loaded
    // price 543 is a valid text to apply.
    for (QPushButton* hidingButton : {editor.window.Button1, editor.window.Button2}) {
        editor.open();
        EXPECT_EQ(editor.window.pos(), QPoint(200, 150));
        editor.window.move(300, 250);
        QTest::mouseClick(hidingButton, Qt::LeftButton);
        EXPECT_FALSE(editor.window.isVisible());
    }
    editor.open();
    EXPECT_EQ(editor.window.pos(), QPoint(200, 150));
}

TEST(EditValueWindow, ALocationIsRenamedOnlyWhereItStaysInOrderAndUnique)
{
    // The %s is filled in by hand for each case below; it is not passed to a formatting function.
    const char* const refused = "Cannot rename \"Planet Cambridge\" to \"%s\": location names must stay "
                                "unique and in alphabetical order.";
    // A new name must fall between the two neighbours, Planet California Minor and Planet Crete,
    // with letter case ignored. "Planet Cambridgeshire" fits since "Cam" sorts after "Cal" and
    // before "Cr", while "Planet Cairo" fails because "Cai" sorts before "Cal". A change of letter
    // case alone is allowed.
    const struct {
        const char* name;
        bool renamed;
    } cases[] = {
        {"planet cambridge", true},
        {"Planet Cambridge II", true},
        {"Planet Cambridgeshire", true},
        {"Planet Crete", false},            // the next location's name
        {"PLANET CRETE", false},            // the same, letter case ignored
        {"Planet California Minor", false}, // the location before
        {"Planet Cairo", false},            // would sort before the location before
        {"Aberdeen", false},
        {"Zeta", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        // Copies the whole list, so that the comparison below also catches a rename that moves or
        // alters another location.
        const std::vector<std::string> before = editor.table.Locations.items();
        editor.open();
        editor.choose(&TfEditValue::Location);
        editor.enter(QString::fromLatin1(c.name));
        QTest::mouseClick(editor.window.Apply, Qt::LeftButton);

        std::vector<std::string> expected = before;
        if (c.renamed)
            expected[PlanetCambridge] = c.name;
        EXPECT_EQ(editor.table.Locations.items(), expected);
        EXPECT_EQ(editor.table.DataChanged, c.renamed);
        std::string error = refused;
        // The 2 is the length of "%s". The message is completed for every case but expected only
        // for the refused ones.
        error.replace(error.find("%s"), 2, c.name);
        EXPECT_EQ(editor.boxes.errors(), c.renamed ? std::vector<std::string>{} : std::vector<std::string>{error});
    }
}

TEST(EditValueWindow, TextTheDataFileCannotHoldIsRefused)
{
    // For Sells only the first character counts, as it is the one stored: ",Y" is refused, while
    // "Y" followed by a check mark is accepted as "Y". In Windows-1252 the euro sign is the byte
    // 80 and the u with two dots the byte FC, both hexadecimal, so that name can be stored.
    const struct {
        FieldButton button;
        EditField field;
        QString text;
        const char* stored; // nullptr: refused, the message showing the text as typed
    } cases[] = {
        {&TfEditValue::Location, EditField::Location, QStringLiteral("Planet Cambridge, Ring"), nullptr},
        {&TfEditValue::Systems, EditField::System, QStringLiteral("Cam,bridge"), nullptr},
        {&TfEditValue::Territory, EditField::Territory, QStringLiteral("Line\nBreak"), nullptr},
        {&TfEditValue::OwnedBy, EditField::OwnedBy, QStringLiteral("Carriage\rReturn"), nullptr},
        {&TfEditValue::ShipsSold, EditField::ShipsSold, QString::fromUtf8("Piranha \u2126"), nullptr},
        {&TfEditValue::Commodity, EditField::Commodity, QString::fromUtf8("Gold \U0001F947"), nullptr},
        {&TfEditValue::Sells, EditField::Sells, QStringLiteral(",Y"), nullptr},
        {&TfEditValue::Sells, EditField::Sells, QString::fromUtf8("\u2713"), nullptr},
        {&TfEditValue::Sells, EditField::Sells, QString::fromUtf8("Y\u2713"), "Y"},
        {&TfEditValue::Systems, EditField::System, QString::fromUtf8("Cambridge \u20AC \u00FC"), "Cambridge \x80 \xFC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(editFieldCaption(c.field) + (" " + c.text.toStdString()));
        Editor editor;
        editor.open();
        editor.choose(c.button);
        // Read after the window opens but before the apply, since the fields differ from case to
        // case and a refusal must leave this value in place.
        const std::string old = editor.stored(c.field);
        editor.enter(c.text);
        // Makes sure the paste brought line breaks and unusual characters through unchanged.
        // Otherwise the apply would be tested on a different text.
        ASSERT_EQ(editor.window.Edit1->text(), c.text);
        QTest::mouseClick(editor.window.Apply, Qt::LeftButton);
        if (!c.stored) {
            EXPECT_EQ(editor.boxes.shownTexts(ScriptedDialogs::Kind::Error),
                      std::vector<QString>{QStringLiteral("Cannot store \"") + c.text + QStringLiteral("\" as the ")
                                           + QLatin1String(editFieldCaption(c.field))
                                           + QStringLiteral(": the data file cannot hold a comma, a line break, "
                                                            "a NUL or a character outside Windows-1252.")});
            EXPECT_EQ(editor.stored(c.field), old);
            EXPECT_FALSE(editor.table.DataChanged);
        } else {
            // No dialog of any kind may appear, not just no error.
            EXPECT_TRUE(editor.boxes.shown().empty());
            EXPECT_EQ(editor.stored(c.field), c.stored);
            EXPECT_TRUE(editor.table.DataChanged);
        }
    }
}

// A refusal is shown, not stored: it quotes the text as typed, a character
// Windows-1252 lacks and a NUL included, and the reason after it.
TEST(EditValueWindow, ARefusalShowsTheTextAsTyped)
{
    // The wide digits one and two are digits in Unicode but not a valid price. The NUL is added as
    // a QChar between two literals, so the string keeps its full length and the "cd" after it must
    // show up in the message.
    const struct {
        FieldButton button;
        QString text;
        QString error;
    } cases[] = {
        {&TfEditValue::Systems, QString::fromUtf8("\u03A9mega"),
         QString::fromUtf8("Cannot store \"\u03A9mega\" as the System: the data file cannot hold a comma, a line "
                           "break, a NUL or a character outside Windows-1252.")},
        {&TfEditValue::Price, QString::fromUtf8("\uFF11\uFF12"),
         QString::fromUtf8("'\uFF11\uFF12' is not a valid integer value")},
        {&TfEditValue::Systems, QStringLiteral("Ab") + QChar(u'\0') + QStringLiteral("cd"),
         QStringLiteral("Cannot store \"Ab") + QChar(u'\0')
             + QStringLiteral("cd\" as the System: the data file cannot hold a comma, a line break, a NUL or a "
                              "character outside Windows-1252.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        Editor editor;
        editor.open();
        editor.choose(c.button);
        editor.enter(c.text);
        ASSERT_EQ(editor.window.Edit1->text(), c.text);
        QTest::mouseClick(editor.window.Apply, Qt::LeftButton);
        // Compared as QString, so that characters without a Windows-1252 form and the text after a
        // NUL take part in the comparison.
        EXPECT_EQ(editor.boxes.shownTexts(ScriptedDialogs::Kind::Error), std::vector<QString>{c.error});
        // Both fields are checked in every case, so a refused text that lands in the other field
        // is noticed too.
        EXPECT_EQ(editor.stored(EditField::System), "Cambridge");
        EXPECT_EQ(editor.stored(EditField::Price), "543");
        EXPECT_FALSE(editor.table.DataChanged);
    }
}

} // namespace
