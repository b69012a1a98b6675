/*
 * Tests the two dialog services: ScriptedDialogs, which stands in for dialogs() during its
 * lifetime, records the boxes and gives prepared answers; and MessageBoxDialogs, which shows real
 * modal boxes. A modal box blocks its caller until it is closed, so the real ones are tested
 * through a timer: answerWith() arms it, opens the box, and the timer callback reads the box and
 * closes it from within its event loop. What was read is copied to a SeenBox, which outlives the
 * box.
 */
#include "platform/widgets/MessageBoxDialogs.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using Kind = ScriptedDialogs::Kind;

TEST(ScriptedDialogs, RecordsEveryBoxAndAnswersInOrder)
{
    {
        // The inner block ends the life of the service, so that the last check can see that
        // dialogs() no longer returns it.
        ScriptedDialogs boxes;
        EXPECT_EQ(&dialogs(), &boxes);
        boxes.answer(true);
        boxes.answer(false);
        dialogs().message("This may take some time.  Please wait.");
        EXPECT_TRUE(dialogs().askYesNo("first?"));
        EXPECT_FALSE(dialogs().askYesNo("second?"));
        dialogs().error("Range check error");
        // Both prepared answers are used up, so a third question throws instead of guessing. It is
        // still recorded, which makes five boxes in all, with the error at index 3.
        EXPECT_THROW(dialogs().askYesNo("third?"), std::logic_error);
        ASSERT_EQ(boxes.shown().size(), 5u);
        EXPECT_EQ(boxes.shown()[0].kind, Kind::Message);
        EXPECT_EQ(boxes.shown()[3].kind, Kind::Error);
        EXPECT_EQ(boxes.messages(), std::vector<std::string>{"This may take some time.  Please wait."});
        EXPECT_EQ(boxes.questions(), (std::vector<std::string>{"first?", "second?", "third?"}));
        EXPECT_EQ(boxes.errors(), std::vector<std::string>{"Range check error"});
        boxes.clear();
        EXPECT_TRUE(boxes.shown().empty());
    }
    EXPECT_EQ(dynamic_cast<ScriptedDialogs*>(&dialogs()), nullptr);
}

// A test compares a text in any characters as shown; as Windows-1252 it
// would compare as "?", so that reading fails instead.
TEST(ScriptedDialogs, KeepsTextsInAnyCharactersWhole)
{
    // The typed digits are full-width ones, which have no Windows-1252 form. shownTexts() returns
    // them whole, while errors() throws although the second text could be converted.
    ScriptedDialogs boxes;
    const QString typed = QString::fromUtf8("'\uFF11\uFF12' is not a valid integer value");
    dialogs().showError(typed);
    dialogs().error("Range check error");
    EXPECT_EQ(boxes.shownTexts(Kind::Error), (std::vector<QString>{typed, QStringLiteral("Range check error")}));
    EXPECT_THROW(boxes.errors(), std::logic_error);
}

TEST(ScriptedDialogs, PutsBackTheServiceItReplaced)
{
    // Services nest like a stack: the end of the inner one brings back the outer one, not the
    // default.
    ScriptedDialogs outer;
    {
        ScriptedDialogs inner;
        EXPECT_EQ(&dialogs(), &inner);
    }
    EXPECT_EQ(&dialogs(), &outer);
}

TEST(DialogsFallback, AnswersNoWithoutAnInstalledService)
{
    // With nobody to ask, the answer is No, so code that saves on Yes does nothing.
    EXPECT_FALSE(dialogs().askYesNo("Would you like to save your changes to the data?"));
}

// Acts on the next message box once it runs its own event loop.
void whenBoxShows(const std::function<void(QMessageBox&)>& act)
{
    // On the heap, because this function returns before the box opens. The timer fires again and
    // again until a message box is the active modal widget, then removes itself.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so that events handled while the box closes cannot call act
            // a second time. deleteLater() is needed because this lambda belongs to the timer that
            // is calling it.
            poll->stop();
            poll->deleteLater();
            act(*box);
        }
    });
    poll->start(0);
}

// Holds copies of what a box showed, as the box may be gone once the call that opened it returns.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    int width = 0;
};

// The timer must be armed before show(), which does not return until the box is closed. That
// blocking also keeps the references to seen and answer valid while the lambda runs. The
// properties are read before the box is answered, since the answer closes it.
SeenBox answerWith(const std::function<void(QMessageBox&)>& answer, const std::function<void()>& show)
{
    SeenBox seen;
    whenBoxShows([&](QMessageBox& box) {
        seen = {box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
            box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton, box.width()};
        answer(box);
    });
    show();
    return seen;
}

void pressEscape(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }

TEST(MessageBoxes, QuestionIsAWarningWithYesAndNo)
{
    MessageBoxDialogs boxes;
    // Starts as true, so that the false expected below must come from the box: Escape counts as
    // No, although Yes is the default button.
    bool answer = true;
    const SeenBox seen = answerWith(pressEscape, [&] { answer = boxes.askYesNo("Save L\xFC" "beck?"); });
    EXPECT_FALSE(answer);
    EXPECT_EQ(seen.title, "Orvanel");
    EXPECT_EQ(seen.text, QString::fromUtf8("Save L\u00FCbeck?"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);

    // Clicks Yes after an Escape test, which shows that both results come from the button and not
    // from a fixed return value.
    const auto clickYes = [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); };
    answerWith(clickYes, [&] { answer = boxes.askYesNo("Again?"); });
    EXPECT_TRUE(answer);
}

TEST(MessageBoxes, MessageAndErrorCarryTheTitleAndAnOkButton)
{
    // The two kinds share title and button and differ in the icon: a message has none, an error
    // has the critical one.
    MessageBoxDialogs boxes;
    const auto clickOk = [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); };
    const SeenBox message = answerWith(clickOk, [&] { boxes.message("Complete."); });
    EXPECT_EQ(message.title, "Orvanel");
    EXPECT_EQ(message.text, "Complete.");
    EXPECT_EQ(message.icon, QMessageBox::NoIcon);
    EXPECT_EQ(message.buttons, QMessageBox::Ok);

    const SeenBox error = answerWith(clickOk, [&] { boxes.error("Integer overflow"); });
    EXPECT_EQ(error.title, "Orvanel");
    EXPECT_EQ(error.text, "Integer overflow");
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.buttons, QMessageBox::Ok);
}

// Markup in a text the user typed is shown, not rendered: Qt would take
// "<b>5</b>" for rich text and show a bold 5.
TEST(MessageBoxes, EveryBoxShowsItsTextAsPlainCharacters)
{
    MessageBoxDialogs boxes;
    const QString typed = QStringLiteral("'<b>5</b>' is not a valid integer value");
    // Checks the format twice, on the box and on the label that draws the text, since the label is
    // what the user sees.
    const auto readAndClose = [&](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), typed);
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text() == typed;
        });
        ASSERT_NE(shown, labels.end());
        EXPECT_EQ((*shown)->textFormat(), Qt::PlainText);
        // Closes the box by result code, so one callback serves for boxes with an Ok button and
        // for the question alike.
        box.done(QMessageBox::No);
    };
    answerWith(readAndClose, [&] { boxes.message(typed.toStdString()); });
    answerWith(readAndClose, [&] { boxes.error(typed.toStdString()); });
    answerWith(readAndClose, [&] { boxes.askYesNo(typed.toStdString()); });
}

// A NUL would end the text on screen and hide the rest of the message.
TEST(MessageBoxes, ANulShowsAsItsSymbolAndTheRestOfTheTextStays)
{
    MessageBoxDialogs boxes;
    const auto clickOk = [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); };
    // U+2400, the visible symbol for NUL, takes the place of the character. Both ways in are
    // covered: a QString through showError() and a std::string through message(), whose explicit
    // length of 5 keeps the text from ending at the NUL.
    const QString text = QStringLiteral("Cannot store \"Ab") + QChar(u'\0') + QStringLiteral("cd\" as the System.");
    EXPECT_EQ(answerWith(clickOk, [&] { boxes.showError(text); }).text,
              QString::fromUtf8("Cannot store \"Ab\u2400cd\" as the System."));
    EXPECT_EQ(answerWith(clickOk, [&] { boxes.message(std::string("Ab\0cd", 5)); }).text,
              QString::fromUtf8("Ab\u2400cd"));
}

// A box has a fixed size: its title bar offers the close button, and no
// minimize or maximize button that the window manager would add unasked.
TEST(MessageBoxes, EveryBoxOffersOnlyTheCloseButton)
{
    MessageBoxDialogs boxes;
    const auto readAndClose = [](QMessageBox& box) {
        // CustomizeWindowHint switches off the default set of title-bar buttons, so that just the
        // hints named explicitly apply. The type bits are masked out first, because they share the
        // same value with the hints.
        const Qt::WindowFlags flags = box.windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        box.done(QMessageBox::No);
    };
    answerWith(readAndClose, [&] { boxes.message("Complete."); });
    answerWith(readAndClose, [&] { boxes.error("Integer overflow"); });
    answerWith(readAndClose, [&] { boxes.askYesNo("Save?"); });
}

// A window manager shows the title in bold beside three or four title-bar
// buttons of some 20 pixels each; a box as narrow as "Complete." needs it
// shows the title cut short, or not at all.
TEST(MessageBoxes, EveryBoxIsWideEnoughForItsTitleBar)
{
    // The needed width is estimated from the system's title font in bold plus four buttons of 20
    // pixels, so it follows the fonts of the machine instead of being a fixed number.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleBar = QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("Orvanel")) + 4 * 20;

    MessageBoxDialogs boxes;
    const auto clickOk = [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); };
    // The widths are read while the boxes are on screen, after their layout. The question is
    // closed with Escape because it has no Ok button to click.
    const int widths[] = {answerWith(clickOk, [&] { boxes.message("Complete."); }).width,
                          answerWith(clickOk, [&] { boxes.error("Error"); }).width,
                          answerWith(pressEscape, [&] { boxes.askYesNo("Save?"); }).width};
    for (const int width : widths)
        EXPECT_GE(width, titleBar);
}

} // namespace
