// The About window through its real widgets: the values a show reads from a
// scripted system, the layout at the design and the minimum size, the
// built-in help, the link's cursor and mail target, and the ways it hides.
#include "windows/AboutWindow.h"

#include "platform/base/IniFile.h"
#include "platform/base/SystemQuery.h"
#include "platform/base/WholeFile.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/HintRouter.h"
#include "platform/widgets/UrlLink.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The window is built on a reference to this object, so a test scripts the system by assigning to
// the fields. A change is expected to reach the labels at the next show, not before.
struct ScriptedSystem : SystemQuery {
    QString programVersion() const override { return version; }
    QString userName() const override { return user; }
    QString networkUserName() const override { return networkUser; }
    MemoryStatus memoryStatus() const override { return memory; }

    QString version = QStringLiteral("1.0.0.0");
    QString user = QStringLiteral("pilot");
    QString networkUser = QStringLiteral("login");
    // The total is in kilobytes and the second number is the percentage in use: 524288 / 1024 =
    // 512, which the window shows as "512 MB / 37% Used".
    MemoryStatus memory{524288, 37};
};

class AboutWindowTest : public testing::Test {
protected:
    // A tooltip belongs to the application, not to the window. One left open would still be
    // visible to the next test in the same process.
    ~AboutWindowTest() override { QToolTip::hideText(); }

    // Tests that move the mouse or measure the frame need the window really on the screen, hence
    // the wait. A failed ASSERT here returns from this helper only.
    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Hides the window and lets the window system take it off the screen,
    // so that the next show waits until it is back.
    void hideWindow()
    {
        window.hide();
        QApplication::processEvents();
    }

    // The window system moving the frame, as it does when the user drags
    // the window by its title bar.
    void dragFrameTo(QPoint to)
    {
        // Goes through the native window instead of QWidget::move, because the window treats the
        // two differently: a move from outside may end on a screen edge, while the program's own
        // move stays where it was put. The native handle exists only once the window has been
        // shown, so call showWindow first.
        window.windowHandle()->setFramePosition(to);
        QApplication::processEvents();
    }

    QRect area() const { return window.screen()->availableGeometry(); }

    void moveOnto(QWidget* widget, QPoint at)
    {
        QTest::mouseMove(widget, at);
        QApplication::processEvents();
    }

    static bool handCursorShown()
    {
        // Qt keeps override cursors for the whole application and returns null when none is set,
        // so null has to count as no hand.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::PointingHandCursor;
    }

    // The order of these members matters. The window is declared last, so it is built after the
    // system it refers to and destroyed before the system and the boxes.
    ScriptedDialogs boxes;
    ScriptedSystem system;
    TfAbout window{system};
};

TEST(ScaleMemorySize, DividesWhileAboveOneUnit)
{
    struct Case { std::uint64_t in, out; const char* unit; };
    // The size is divided by 1024 only while it is above 1024, and each division drops the
    // remainder. So 1024 stays in KB, while 1025 becomes 1 MB. 4 * 1048576 - 1 gives 4095 MB and
    // then 3 GB, not 4. TB is the last unit: 1 << 50 is divided three times and stays at 1048576
    // TB, although that is still above 1024.
    const Case cases[] = {
        {0, 0, " KB"},
        {1024, 1024, " KB"},
        {1025, 1, " MB"},
        {1048576, 1024, " MB"},
        {1024 * 1025, 1, " GB"},
        {4 * 1048576 - 1, 3, " GB"},
        {4294967295u, 3, " TB"},
        // Beyond 32 bits: a machine with 8 TB keeps its size.
        {8ull << 30, 8, " TB"},
        {1ull << 50, 1048576, " TB"},
    };
    for (const Case& c : cases) {
        std::uint64_t value = c.in;
        // Starting from a wrong unit shows that the function sets it even when nothing is divided,
        // as for 0 and 1024.
        QString unit = QStringLiteral("stale");
        ScaleMemorySize(value, unit);
        EXPECT_EQ(value, c.out) << c.in;
        EXPECT_EQ(unit, QString::fromLatin1(c.unit)) << c.in;
    }
}

TEST_F(AboutWindowTest, ShowFillsVersionMemoryAndUser)
{
    showWindow();
    EXPECT_EQ(window.JvLabel6->text(), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(window.JvLabel10->text(), QStringLiteral("512 MB / 37% Used"));
    EXPECT_EQ(window.JvLabel12->text(), QStringLiteral("pilot"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AboutWindowTest, MemoryTextScalesTheTotal)
{
    struct Case { MemoryStatus memory; const char* text; };
    const Case cases[] = {
        {{1024, 0}, "1024 KB / 0% Used"},
        {{1025, 100}, "1 MB / 100% Used"},
        {{4 * 1048576 - 1, 12}, "3 GB / 12% Used"},
        {{5ull << 30, 50}, "5 TB / 50% Used"},
    };
    for (const Case& c : cases) {
        system.memory = c.memory;
        // The labels are filled during the show call itself, so these loops need not wait for the
        // window to appear. The hide at the end of each round makes the next show a new one.
        window.show();
        EXPECT_EQ(window.JvLabel10->text(), QString::fromLatin1(c.text));
        window.hide();
    }
}

TEST_F(AboutWindowTest, UserNameFallsBackToTheNetworkName)
{
    struct Case { const char* user; const char* networkUser; const char* shown; };
    // The network name counts only when the user name is empty. With both empty the label stays
    // blank, and no substitute text appears.
    const Case cases[] = {
        {"pilot", "login", "pilot"},
        {"", "login", "login"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        system.user = QString::fromLatin1(c.user);
        system.networkUser = QString::fromLatin1(c.networkUser);
        window.show();
        EXPECT_EQ(window.JvLabel12->text(), QString::fromLatin1(c.shown)) << c.user << "/" << c.networkUser;
        window.hide();
    }
}

TEST_F(AboutWindowTest, EveryShowReadsTheSystemAgain)
{
    showWindow();
    window.hide();
    // Only the load changes, so the total must still read 512 MB beside the new percentage.
    system.memory.loadPercent = 81;
    system.user = QStringLiteral("trader");
    system.version.clear();
    window.show();
    EXPECT_EQ(window.JvLabel10->text(), QStringLiteral("512 MB / 81% Used"));
    EXPECT_EQ(window.JvLabel12->text(), QStringLiteral("trader"));
    // A program without a version shows none.
    EXPECT_EQ(window.JvLabel6->text(), QString());
}

TEST_F(AboutWindowTest, ControlsSitAtTheirPlacesAndTheHelpFollowsTheSize)
{
    showWindow();
    EXPECT_EQ(window.size(), QSize(380, 521));
    const std::pair<QWidget*, QRect> fixed[] = {
        {window.JvSpecialImage1, {4, 4, 136, 102}}, {window.JvLabel1, {144, 8, 221, 25}},
        {window.JvLabel5, {144, 38, 89, 13}},       {window.JvLabel6, {240, 38, 125, 13}},
        {window.JvLabel9, {144, 56, 89, 13}},       {window.JvLabel10, {240, 56, 125, 13}},
        {window.JvLabel11, {144, 74, 89, 13}},      {window.JvLabel12, {240, 74, 125, 13}},
        {window.JvLabel13, {144, 92, 89, 13}},      {window.URLLink1, {240, 92, 129, 13}},
    };
    for (const auto& [widget, place] : fixed)
        EXPECT_EQ(widget->geometry(), place) << widget->objectName().toStdString() << " at " << place.x() << "," << place.y();
    EXPECT_EQ(window.JvLabel1->text(), QStringLiteral("Orvanel"));
    EXPECT_EQ(window.JvLabel1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(window.JvLabel1->font().bold());
    EXPECT_EQ(window.JvLabel1->font().pixelSize(), 13);
    EXPECT_EQ(window.JvLabel5->font().pixelSize(), 11);
    EXPECT_EQ(window.JvLabel5->text(), QStringLiteral("Version: "));
    EXPECT_EQ(window.Button951->text(), QStringLiteral("&OK"));

    struct Case { QSize asked; QRect panel, button; };
    // The panel takes up the change in size: its width is the window's less 15 and its height the
    // window's less 188, so 500 x 600 gives 485 x 412. The button keeps its size, sits 65 pixels
    // above the bottom and is centred, rounded down: (500 - 71) / 2 = 214. At 380 wide the same
    // sum gives 154.
    const Case cases[] = {
        {{380, 521}, {4, 112, 365, 333}, {154, 456, 71, 21}},
        {{380, 255}, {4, 112, 365, 67}, {154, 190, 71, 21}},
        // Below the minimum the window stays at the minimum.
        {{200, 100}, {4, 112, 365, 67}, {154, 190, 71, 21}},
        {{500, 600}, {4, 112, 485, 412}, {214, 535, 71, 21}},
    };
    for (const Case& c : cases) {
        window.resize(c.asked);
        EXPECT_EQ(window.Panel1->geometry(), c.panel) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(window.JvxRichEdit1->geometry(), QRect(QPoint(0, 0), c.panel.size()));
        EXPECT_EQ(window.Button951->geometry(), c.button) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(window.JvxRichEdit1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
}

TEST_F(AboutWindowTest, HelpHoldsTheBuiltInTextAndScrolls)
{
    const QStringList headings = {
        "[File | Export Data]",
        "[File | Exit]",
        "[View | Miscellaneous Info]",
        "[View | Commodity Info]",
        "[View | Location Info]",
        "[Help | About]",
        "[Starting Location] (buttons)",
        "[Destination] (buttons)",
        "[Available Money]",
        "[Available Cargo]",
        "[Starting Location] (drop down box)",
        "[Destination] (drop down box)",
        "[Compute]",
        "[Swap]",
        "[Search Results Window]",
        "[# Possible Trades]",
        "[# Profitable Runs]",
        "[Edit Value]",
    };
    const QTextDocument* help = window.JvxRichEdit1->document();
    // A block number past the end gives an empty text instead of an error, so a missing line looks
    // like a blank one. That is why the block count is compared as well further down.
    const auto line = [help](int n) { return help->findBlockByNumber(n).text(); };
    EXPECT_EQ(line(0), QStringLiteral("Orvanel"));
    EXPECT_EQ(line(1), QString());
    // After the title and a blank line the help comes in groups of three: heading, one paragraph
    // of text, blank line. Heading i is thus at block 2 + 3 * i; the last one, i = 17, is at block
    // 53 with its text at 54.
    for (int i = 0; i < headings.size(); ++i) {
        EXPECT_EQ(line(2 + 3 * i), headings[i]) << i;
        EXPECT_FALSE(line(3 + 3 * i).isEmpty()) << i;
        EXPECT_EQ(line(4 + 3 * i), QString()) << i;
    }
    // Every paragraph of the help file, whole and in order, one a block.
    const std::string file = readWholeFile(QStringLiteral(ORVANEL_ABOUT_HELP));
    ASSERT_FALSE(file.empty());
    QStringList paragraphs = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())).split(QLatin1Char('\n'));
    // A newline at the end of the file makes split return one more, empty piece, which is no
    // paragraph of the help.
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    EXPECT_EQ(help->blockCount(), paragraphs.size());
    for (int i = 0; i < paragraphs.size(); ++i)
        EXPECT_EQ(line(i), paragraphs[i]) << "paragraph " << i;
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Version History\n1.0.0.0: the first version.")));
    EXPECT_FALSE(help->toPlainText().endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(window.JvxRichEdit1->isReadOnly());

    showWindow();
    for (const QSize size : {QSize(380, 521), QSize(380, 255)}) {
        window.resize(size);
        QApplication::processEvents();
        const QScrollBar* bar = window.JvxRichEdit1->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible()) << size.height();
        EXPECT_GT(bar->maximum(), 0) << size.height();
        EXPECT_FALSE(window.JvxRichEdit1->horizontalScrollBar()->isVisible()) << size.height();
    }

    // A resize keeps the reader's place in the help.
    window.JvxRichEdit1->verticalScrollBar()->setValue(40);
    // The scroll bar of a plain text edit counts lines, not pixels, and a wrapped paragraph takes
    // several of them. The block at the top can therefore have a number below 40. The check that
    // it is above 10 makes sure the text really scrolled, since a view still at the top would keep
    // its place trivially.
    const int topBlock = window.JvxRichEdit1->cursorForPosition(QPoint(0, 0)).blockNumber();
    ASSERT_GT(topBlock, 10);
    window.resize(380, 400);
    QApplication::processEvents();
    EXPECT_EQ(window.JvxRichEdit1->cursorForPosition(QPoint(0, 0)).blockNumber(), topBlock);
}

TEST_F(AboutWindowTest, HintsGoToTheStatusBarAndOnlyPictureAndLinkPopUp)
{
    QString shown;
    // The router writes into the local string through a reference, so the string is declared first
    // and outlives it.
    HintRouter router{[&shown](const QString& hint) { shown = hint; }};
    showWindow();
    const std::pair<QWidget*, const char*> hints[] = {
        {window.JvLabel1, "This is the current title of the software"},
        {window.JvLabel5, ""},
        {window.JvLabel6, "This is the current version of the software"},
        {window.JvLabel10, "Total Memory and %Used"},
        {window.JvLabel12, "This is the currently logged in  user"},
        {window.Button951, "Click here to close the About box"},
        {window.JvxRichEdit1->viewport(), ""},
        {window.JvSpecialImage1, "Picture: drawn for Orvanel"},
        {window.URLLink1, "Send mail to author"},
    };
    // The order of the rows counts. The label without a hint follows one that has a hint, so its
    // empty text proves that the old hint is cleared and not merely left alone. For the help, the
    // pointer goes to the viewport, the child widget that receives the mouse inside a text edit.
    for (const auto& [widget, hint] : hints) {
        moveOnto(widget, QPoint(2, 2));
        EXPECT_EQ(shown, QString::fromLatin1(hint));
    }

    const auto askForTip = [](QWidget* widget) {
        // Sending the event directly asks for the tip at once, without resting the pointer until
        // Qt's delay has passed.
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &tip);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The silent widgets are asked before the picture and the link: a tip already on the screen
    // would be reported as theirs.
    const std::vector<QWidget*> silent = {window.JvLabel1, window.JvLabel6, window.JvLabel12, window.Button951};
    for (QWidget* widget : silent)
        EXPECT_EQ(askForTip(widget), QString());
    EXPECT_EQ(askForTip(window.JvSpecialImage1), QStringLiteral("Picture: drawn for Orvanel"));
    EXPECT_EQ(askForTip(window.URLLink1), QStringLiteral("Send mail to author"));
}

TEST_F(AboutWindowTest, PointerOverTheLinkShowsTheHandCursorUntilItLeavesOrTheWindowHides)
{
    showWindow();
    moveOnto(window.URLLink1, QPoint(5, 5));
    EXPECT_TRUE(handCursorShown());
    // The second move inside the link matters because override cursors form a stack. If each move
    // pushed another hand, a single leave would take off only one of them and the hand would
    // remain.
    moveOnto(window.URLLink1, QPoint(6, 6));
    moveOnto(&window, QPoint(300, 20));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    moveOnto(window.URLLink1, QPoint(5, 5));
    ASSERT_TRUE(handCursorShown());
    // The pointer is still over the link here, so the hand has to go because of the hide alone.
    window.hide();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The desktop service calls the handler's slot by its name, which works only through Qt's
// meta-object. That needs Q_OBJECT, and for a class in a source file also the moc include at the
// end.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(AboutWindowTest, ClickOnTheLinkHandsTheMailTargetToTheDesktop)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
    showWindow();
    EXPECT_EQ(window.URLLink1->text(), QStringLiteral("orvanel@example.org"));
    QTest::mouseClick(window.URLLink1, Qt::LeftButton, {}, QPoint(5, 5));
    // The handler is registered for the whole process and points to a local object. It is removed
    // before the first ASSERT, which could otherwise leave the test with the registration still in
    // place.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    ASSERT_EQ(recorder.opened.size(), 1u);
    EXPECT_EQ(recorder.opened[0].toString(), QStringLiteral("mailto:orvanel@example.org?Subject=Orvanel"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AboutWindowTest, OkAndTheCloseBoxHideItAndNoPlacementIsKept)
{
    for (const bool byButton : {true, false}) {
        showWindow();
        if (byButton)
            QTest::mouseClick(window.Button951, Qt::LeftButton);
        else
            window.close();
        EXPECT_FALSE(window.isVisible()) << byButton;
    }
    // Runs the saving step of a program exit by hand. Each test starts in an empty working
    // directory, so a settings file found there could only come from this test.
    FormPlacement::saveAllAtExit();
    EXPECT_FALSE(QFile::exists(settingsFilePath()));
}

TEST_F(AboutWindowTest, OpensWithItsFrameCentredAtTheSamePlaceAtEveryShow)
{
    showWindow();
    const QRect first = window.frameGeometry();
    // Without a frame the outer and inner rectangles would be equal, and the test could not tell a
    // centred frame from a centred client area.
    ASSERT_GT(first.width(), window.width()) << "the platform gives the window no frame";
    // As far from the left edge as from the right one, and from the top as
    // from the bottom, give or take the odd pixel.
    EXPECT_LE(std::abs((first.left() - area().left()) - (area().right() - first.right())), 1);
    EXPECT_LE(std::abs((first.top() - area().top()) - (area().bottom() - first.bottom())), 1);

    const QPoint draggedTo[] = {{0, 0}, {area().left() + 40, area().top() + 30}, {area().right() - 100, area().bottom() - 80}};
    for (const QPoint to : draggedTo) {
        dragFrameTo(to);
        hideWindow();
        showWindow();
        // Each later show must match the first to the pixel; the tolerance above is only for an
        // odd amount of free space.
        EXPECT_EQ(window.frameGeometry(), first) << "after a drag to " << to.x() << "," << to.y();
    }
}

TEST_F(AboutWindowTest, AUsersMoveEndingNearAScreenEdgePutsItOnTheEdge)
{
    showWindow();
    window.resize(380, 255);
    const QSize frame = window.frameGeometry().size();
    // QRect::right() is the last pixel inside, hence the + 1. With an area ending at 799 and a
    // frame 400 wide, the left edge goes to 400 and the frame covers 400 to 799. The frame is
    // measured after the resize, so both limits fit the smaller window.
    const int farRight = area().right() - frame.width() + 1;
    const int farBottom = area().bottom() - frame.height() + 1;
    struct Case { QPoint movedTo, endsAt; };
    // An edge draws the frame from up to 10 pixels away, as the pair of 10 and 11 shows, and also
    // when the frame lies beyond it, as with -6 and + 4. The two directions are decided
    // separately: the first row changes only x, the third both x and y.
    const Case cases[] = {
        {{area().left() + 10, area().top() + 100}, {area().left(), area().top() + 100}},
        {{area().left() + 100, area().top() + 7}, {area().left() + 100, area().top()}},
        {{farRight - 9, farBottom - 3}, {farRight, farBottom}},
        {{area().left() - 6, farBottom + 4}, {area().left(), farBottom}},
        {{area().left() + 11, area().top() + 11}, {area().left() + 11, area().top() + 11}},
        {{farRight - 50, area().top() + 60}, {farRight - 50, area().top() + 60}},
    };
    for (const Case& c : cases) {
        dragFrameTo(c.movedTo);
        EXPECT_EQ(window.frameGeometry().topLeft(), c.endsAt) << c.movedTo.x() << "," << c.movedTo.y();
    }
}

TEST_F(AboutWindowTest, TheProgramsOwnMovesStayWhereTheyGoEvenNearAnEdge)
{
    showWindow();
    const QPoint nearCorner = area().topLeft() + QPoint(5, 4);
    window.move(nearCorner);
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().topLeft(), nearCorner);

    // So large that, centred, its frame is a few pixels off each edge: every
    // show leaves it centred, whether it was moved away before or not.
    const QSize frameAround = window.frameGeometry().size() - window.size();
    // The frame ends up 12 pixels narrower and 14 lower than the area, so centring leaves 6 and 7
    // pixels at the sides. Both are within the 10 pixels at which a user's move would go to the
    // edge, which makes this the case where the two kinds of move could be confused.
    window.resize(area().size() - frameAround - QSize(12, 14));
    const QPoint centred = area().topLeft() + QPoint(6, 7);
    // The first round shows the window again from where it was; the second has to bring it back
    // from somewhere else, so the show really moves it.
    for (const bool dragged : {false, true}) {
        if (dragged)
            dragFrameTo(QPoint(100, 50));
        hideWindow();
        showWindow();
        EXPECT_EQ(window.frameGeometry().topLeft(), centred) << "dragged away before: " << dragged;
    }

    // The user's move to the same place goes to the corner.
    dragFrameTo(nearCorner);
    EXPECT_EQ(window.frameGeometry().topLeft(), area().topLeft());
}

} // namespace

#include "AboutWindowTest.moc"
