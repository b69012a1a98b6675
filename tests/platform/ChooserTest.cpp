/*
 * Types, clicks and sets text in a Chooser, an editable combo box that completes typed text to one
 * of its entries, and checks three things that must agree: the text, the selected index and the
 * number of changedByUser signals. Typing completes and leaves the added tail selected, so the
 * next key replaces it. Deleting never completes but can select an entry once the text equals it.
 * The same changes made from code must raise no signal, which is why the tests can prepare a state
 * with setText() or setItemIndex() and still count exactly.
 */
#include "platform/widgets/Chooser.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Types Latin-1 text, which QTest::keyClicks takes in ASCII only.
void typeLatin1(QWidget* widget, const QString& text)
{
    // For Latin-1 letters the Qt key code equals the code of the capital letter, while the text
    // passed beside it keeps the case that was typed.
    for (const QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

class ChooserTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        chooser = new Chooser(&window);
        other = new QLineEdit(&window);
        layout->addWidget(chooser);
        layout->addWidget(other);
        // Two entries start with "alpha" in different letter case, so the tests can tell the first
        // match from a later one.
        chooser->setEntries({"Alpha Base", "Beta Outpost", "alphabet Station", "L\xFC" "beck Border Station"});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        chooser->setFocus();
        // Created last, so that signals from the setup are not counted.
        spy = std::make_unique<QSignalSpy>(chooser, &Chooser::changedByUser);
    }

    QString selectedText() const { return chooser->lineEdit()->selectedText(); }

    // Declared before spy and therefore destroyed after it. The window is the parent of chooser
    // and other and deletes them.
    QWidget window;
    Chooser* chooser = nullptr;
    QLineEdit* other = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(ChooserTest, TypedTextCompletesToTheFirstEntryWithThatPrefixIgnoringCase)
{
    // The text takes the spelling of the entry, so "ALPHA" turns into "Alpha" plus the selected
    // tail. Five keys give five signals, although the chosen entry stays the same after the first.
    QTest::keyClicks(chooser, "ALPHA");
    EXPECT_EQ(chooser->text(), "Alpha Base");
    EXPECT_EQ(chooser->itemIndex(), 0);
    EXPECT_EQ(selectedText(), QStringLiteral(" Base"));
    EXPECT_EQ(spy->count(), 5);

    // Typing on replaces the completed tail and completes again.
    QTest::keyClicks(chooser, "b");
    EXPECT_EQ(chooser->text(), "alphabet Station");
    EXPECT_EQ(chooser->itemIndex(), 2);
    EXPECT_EQ(selectedText(), QStringLiteral("et Station"));
}

TEST_F(ChooserTest, NonAsciiLettersCompleteOnlyInTheirOwnCase)
{
    // "l" matches "L" because ASCII letters ignore case, and the small u umlaut matches the entry
    // exactly.
    typeLatin1(chooser, QString::fromUtf8("l\xC3\xBC"));
    EXPECT_EQ(chooser->text(), "L\xFC" "beck Border Station");
    EXPECT_EQ(chooser->itemIndex(), 3);

    // Empties the field, so that the next letters start a new text instead of being added to the
    // completed one.
    chooser->setText("");
    // "L" alone completes again; the capital umlaut then replaces the selected tail, matches no
    // entry and leaves just the two typed letters.
    typeLatin1(chooser, QString::fromUtf8("L\xC3\x9C"));
    EXPECT_EQ(chooser->text(), "L\xDC");
    EXPECT_EQ(chooser->itemIndex(), -1);
}

TEST_F(ChooserTest, TextThatIsNoEntrySelectsNothingAndStaysAsTyped)
{
    QTest::keyClicks(chooser, "Gamma");
    EXPECT_EQ(chooser->text(), "Gamma");
    EXPECT_EQ(chooser->itemIndex(), -1);
    EXPECT_EQ(spy->count(), 5);
}

TEST_F(ChooserTest, BackspaceRemovesTheCompletedTailWithoutCompletingAgain)
{
    // Typing "Be" leaves "ta Outpost" selected. The first Backspace deletes just that tail;
    // completing again at this point would bring it straight back and make deleting impossible.
    // The second Backspace then removes a typed letter.
    QTest::keyClicks(chooser, "Be");
    ASSERT_EQ(chooser->text(), "Beta Outpost");
    spy->clear();

    QTest::keyClick(chooser, Qt::Key_Backspace);
    EXPECT_EQ(chooser->text(), "Be");
    EXPECT_EQ(chooser->itemIndex(), -1);
    EXPECT_EQ(spy->count(), 1);

    QTest::keyClick(chooser, Qt::Key_Backspace);
    EXPECT_EQ(chooser->text(), "B");
    EXPECT_EQ(chooser->itemIndex(), -1);
}

TEST_F(ChooserTest, DeletingDownToAWholeEntrySelectsIt)
{
    // The final "s" makes the text longer than any entry and drops the selection. Removing it
    // restores a full match, which selects the entry even though deleting never completes a
    // prefix.
    QTest::keyClicks(chooser, "Beta Outposts");
    ASSERT_EQ(chooser->itemIndex(), -1);
    QTest::keyClick(chooser, Qt::Key_Backspace);
    EXPECT_EQ(chooser->text(), "Beta Outpost");
    EXPECT_EQ(chooser->itemIndex(), 1);
}

TEST_F(ChooserTest, PickFromTheListIsAUserChange)
{
    // The popup has to be open before its row rectangle is read and clicked.
    chooser->showPopup();
    QAbstractItemView* list = chooser->view();
    const QRect row = list->visualRect(chooser->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(chooser->itemIndex(), 1);
    EXPECT_EQ(chooser->text(), "Beta Outpost");
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(ChooserTest, ArrowKeyPickIsAUserChange)
{
    // Selecting from code raises no signal, so the single one counted below belongs to the arrow
    // key.
    chooser->setItemIndex(0);
    QTest::keyClick(chooser, Qt::Key_Down);
    EXPECT_EQ(chooser->itemIndex(), 1);
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(ChooserTest, ChangesFromCodeAreNoUserChange)
{
    chooser->setItemIndex(2);
    EXPECT_EQ(chooser->text(), "alphabet Station");
    // "Beta" starts an entry but is not completed: completion belongs to typing.
    chooser->setText("Beta");
    EXPECT_EQ(chooser->itemIndex(), -1);
    chooser->setItemIndex(1);
    chooser->setEntries({"One", "Two"});
    chooser->setText("");
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(ChooserTest, ReplacingEntriesKeepsTheTextAndSelectsNothing)
{
    // The old text outlives the entry it came from, and the index must not move on to "Two", which
    // now has that position.
    chooser->setItemIndex(1);
    chooser->setEntries({"One", "Two", "Three"});
    EXPECT_EQ(chooser->text(), "Beta Outpost");
    EXPECT_EQ(chooser->itemIndex(), -1);
    EXPECT_EQ(chooser->entryCount(), 3);

    chooser->setEntries({});
    EXPECT_EQ(chooser->text(), "Beta Outpost");
    EXPECT_EQ(chooser->itemIndex(), -1);
}

TEST_F(ChooserTest, SelectingNothingOrNoEntryKeepsTheText)
{
    // 4 is the first index past the four entries. Index 0 is selected again on each pass, so the
    // result cannot be left over from the pass before.
    for (const int index : {-1, 4, 1000, -7}) {
        chooser->setItemIndex(0);
        chooser->setItemIndex(index);
        EXPECT_EQ(chooser->itemIndex(), -1) << index;
        EXPECT_EQ(chooser->text(), "Alpha Base") << index;
    }
}

TEST_F(ChooserTest, SettingTextKeepsTheSelectionOnlyWhenItIsThatEntrysText)
{
    // The text equals the entry that is already selected, so the index stays. Without such a
    // selection, setText() with a matching text leaves the index at -1, as the next test shows.
    chooser->setItemIndex(1);
    chooser->setText("Beta Outpost");
    EXPECT_EQ(chooser->itemIndex(), 1);
    chooser->setText("");
    EXPECT_EQ(chooser->itemIndex(), -1);
    EXPECT_EQ(chooser->text(), "");
}

// Leaving the field or pressing Enter is no pick: text matching an entry
// from code stays unselected and no change is reported.
TEST_F(ChooserTest, LeavingTheFieldOrEnterPicksNothing)
{
    chooser->setText("Beta Outpost");
    QTest::keyClick(chooser, Qt::Key_Return);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(chooser->itemIndex(), -1);
    EXPECT_EQ(chooser->text(), "Beta Outpost");
    EXPECT_EQ(spy->count(), 0);
}

// A combo box that is made editable gets a completer from Qt, which would compete with the
// completion of the Chooser itself. NoInsert keeps Enter from adding typed text as a new entry.
TEST(ChooserSetupTest, OpensTwentyFiveLinesAndHasNoBuiltInCompleter)
{
    Chooser chooser;
    EXPECT_TRUE(chooser.isEditable());
    EXPECT_EQ(chooser.maxVisibleItems(), 25);
    EXPECT_EQ(chooser.completer(), nullptr);
    EXPECT_EQ(chooser.insertPolicy(), QComboBox::NoInsert);
}

} // namespace
