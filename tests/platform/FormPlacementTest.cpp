/*
 * Checks how a FormPlacement attached to a window restores its place from a section of ORV.Ini
 * when the window is shown, and writes it back on the close box or in the exit step. The tests
 * seed the file, show real windows and wait until they are exposed, then look at the geometry
 * noted during the show or at the file. ORV.Ini in the working directory is shared by all
 * placements, and several tests need it to be absent when they start.
 */
#include "platform/widgets/FormPlacement.h"

#include "platform/base/Errors.h"
#include "platform/base/HandlerGuard.h"
#include "platform/base/IniFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

// A window that notes where it stands when its own show handling runs.
class RecordingWindow : public QWidget {
public:
    // Noted inside showEvent because geometry() read after the show could not tell whether the
    // place was restored before or after the window's own handling.
    QRect geometryAtShow;

protected:
    void showEvent(QShowEvent* event) override
    {
        geometryAtShow = geometry();
        QWidget::showEvent(event);
    }
};

// NormPos holds left, top, right and bottom, with the size as the difference: "100,50,403,225" is
// a window at (100, 50) that is 303 wide and 175 high.
void storePlacement(const std::string& section, const char* normPos)
{
    IniFile ini = openSettingsFile();
    ini.write(section, "PixelsPerInch", "96");
    ini.write(section, "ShowCmd", "1");
    ini.write(section, "NormPos", normPos);
    ini.save();
}

// A failed ASSERT returns from this helper only; the calling test is marked as failed but goes on.
void showAndWait(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

class FormPlacementTest : public testing::Test {
protected:
    void SetUp() override { window.setGeometry(0, 0, 303, 175); }

    RecordingWindow window;
    // Declared after window, whose address it takes, since members are initialised in the order of
    // their declaration.
    FormPlacement* placement = new FormPlacement(&window, "Reputation");
};

TEST_F(FormPlacementTest, EveryShowRestoresTheStoredPlaceBeforeTheWindowsOwnShowHandling)
{
    storePlacement("Reputation", "100,50,403,225");
    showAndWait(window);
    EXPECT_EQ(window.geometryAtShow, QRect(100, 50, 303, 175));
    EXPECT_TRUE(placement->shownThisRun());

    window.hide();
    // The place changes in the file between two shows, so the second show has to read it again:
    // 600 - 200 gives the width 400, 360 - 60 the height 300.
    storePlacement("Reputation", "200,60,600,360");
    showAndWait(window);
    EXPECT_EQ(window.geometryAtShow, QRect(200, 60, 400, 300));
}

TEST_F(FormPlacementTest, WithoutAStoredPlaceTheFirstShowIsCentredAndLaterShowsKeepThePlace)
{
    showAndWait(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels, so odd sizes can shift them by rounding; a difference of up to 2
    // is accepted.
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 2);
    EXPECT_EQ(window.geometryAtShow.size(), QSize(303, 175));

    window.hide();
    window.setGeometry(10, 20, 303, 175);
    showAndWait(window);
    EXPECT_EQ(window.geometryAtShow.topLeft(), QPoint(10, 20));
}

TEST_F(FormPlacementTest, HidingFromCodeWritesNothing)
{
    showAndWait(window);
    // hide() sends no close event, so it does not count as a press of the close box.
    window.hide();
    EXPECT_FALSE(QFile::exists(QStringLiteral("ORV.Ini")));
}

TEST_F(FormPlacementTest, TheCloseBoxWritesThePlaceIntoItsOwnSectionKeepingTheOthers)
{
    IniFile ini = openSettingsFile();
    ini.write("Settings", "Money_Value", "5000");
    ini.save();
    showAndWait(window);
    window.setGeometry(40, 30, 350, 200);
    // Closing the QWindow rather than the widget lets the close reach the widget like one from the
    // window system. This is how the tests press the close box.
    window.windowHandle()->close();
    EXPECT_FALSE(window.isVisible());

    const IniFile written = openSettingsFile();
    EXPECT_EQ(written.readString("Reputation", "FormVersion", ""), "0");
    // Right and bottom are position plus size: 40 + 350 = 390 and 30 + 200 = 230.
    EXPECT_EQ(written.readString("Reputation", "NormPos", ""), "40,30,390,230");
    EXPECT_EQ(written.readString("Reputation", "Visible", ""), "0");
    EXPECT_EQ(written.readString("Settings", "Money_Value", ""), "5000");

    // Opened again in the same place and size.
    RecordingWindow again;
    new FormPlacement(&again, "Reputation");
    showAndWait(again);
    EXPECT_EQ(again.geometryAtShow, QRect(40, 30, 350, 200));
}

TEST_F(FormPlacementTest, AWindowNeverShownWritesNothingOnCloseOrAtExit)
{
    window.close();
    FormPlacement::saveAllAtExit();
    EXPECT_FALSE(QFile::exists(QStringLiteral("ORV.Ini")));
}

TEST_F(FormPlacementTest, AtExitEveryWindowShownDuringTheRunWritesItsPlace)
{
    QWidget neverShown;
    new FormPlacement(&neverShown, "Edit");
    {
        // Shown during the run but gone before the exit step, so saveAllAtExit must no longer know
        // it and its section must not appear.
        QWidget destroyed;
        new FormPlacement(&destroyed, "Location");
        showAndWait(destroyed);
    }
    showAndWait(window);
    window.hide();
    window.setGeometry(70, 80, 303, 175);
    FormPlacement::saveAllAtExit();

    const IniFile written = openSettingsFile();
    EXPECT_EQ(written.readString("Reputation", "NormPos", ""), "70,80,373,255");
    // The exit step stores 1 although the window is hidden by now; a write from the close box
    // stores 0.
    EXPECT_EQ(written.readString("Reputation", "Visible", ""), "1");
    EXPECT_FALSE(written.hasSection("Edit"));
    EXPECT_FALSE(written.hasSection("Location"));
}

TEST_F(FormPlacementTest, AFailedWriteOnTheCloseBoxIsReportedAndTheWindowStillCloses)
{
    ScriptedDialogs dialogs;
    showAndWait(window);
    // A directory with the file's name blocks the write whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ORV.Ini")));
    window.windowHandle()->close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.errors(), (std::vector<std::string>{"Unable to write to .\\ORV.Ini"}));
}

TEST_F(FormPlacementTest, AFailedWriteAtExitReachesTheCaller)
{
    showAndWait(window);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ORV.Ini")));
    // The error leaves saveAllAtExit, so showing it is up to the caller, as runToExit does with
    // runGuarded.
    EXPECT_THROW(FormPlacement::saveAllAtExit(), IniWriteError);
}

// The end of a run as the program's entry runs it: the main window closes,
// which ends the event loop; then the exit step, then the windows go.
void runToExit(std::vector<std::unique_ptr<QWidget>>& windows)
{
    QWidget main;
    main.show();
    // The timer fires only once exec() is running, so the close ends the loop instead of coming
    // before it.
    QTimer::singleShot(0, &main, [&main] { main.close(); });
    QApplication::exec();
    runGuarded([] { FormPlacement::saveAllAtExit(); });
    // The windows must live until the exit step has run, since it takes their places from them.
    windows.clear();
}

// Writes of ORV.Ini in the working directory: each puts a finished
// temporary file in place under that name, which creates the name or moves
// the file onto it.
class SettingsWrites {
public:
    // Non-blocking, so that read() fails on an empty queue and the loop in count() ends instead of
    // waiting for the next event.
    SettingsWrites() : fd_(inotify_init1(IN_NONBLOCK)) { inotify_add_watch(fd_, ".", IN_CREATE | IN_MOVED_TO); }
    ~SettingsWrites() { close(fd_); }
    // Reading removes the events from the queue, so a call counts the writes since the previous
    // call: 2 after the exit run, then 1 for the later close box.
    int count() const
    {
        int writes = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && std::string_view(event->name) == "ORV.Ini")
                    ++writes;
                // Events vary in length: the name follows the fixed part, and len includes the
                // padding after the name. Both must be added to reach the next event.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return writes;
    }

private:
    int fd_;
};

std::unique_ptr<QWidget> shownSecondaryWindow(const std::string& section)
{
    auto window = std::make_unique<QWidget>();
    // Without this attribute a window that is still visible does not keep the program running, so
    // closing the main window alone ends the event loop.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    new FormPlacement(window.get(), section);
    showAndWait(*window);
    return window;
}

// The closes of the quit are no close box; a close box once the event loop
// runs again writes as before.
TEST(FormPlacementAtExit, EachShownWindowWritesItsPlaceOnce)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(shownSecondaryWindow("Reputation"));
    windows.push_back(shownSecondaryWindow("Location"));
    const SettingsWrites writes;
    runToExit(windows);
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(openSettingsFile().readString("Reputation", "Visible", ""), "1");
    EXPECT_EQ(openSettingsFile().readString("Location", "Visible", ""), "1");

    auto window = shownSecondaryWindow("Edit");
    QApplication::processEvents();
    window->windowHandle()->close();
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(openSettingsFile().readString("Edit", "Visible", ""), "0");
}

// A full disk: one box for the exit step, none when the windows go.
TEST(FormPlacementAtExit, AFullDiskIsToldOnce)
{
    ScriptedDialogs dialogs;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(shownSecondaryWindow("Reputation"));
    windows.push_back(shownSecondaryWindow("Location"));
    {
        const FileSizeLimit full(0);
        runToExit(windows);
    }
    EXPECT_EQ(dialogs.errors(), (std::vector<std::string>{"Unable to write to .\\ORV.Ini"}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("ORV.Ini")));
}

// Each shown window's write is tried, also after one that failed: here the
// first window's section does not fit the file size limit, the second's does.
TEST(FormPlacementAtExit, AFailedWriteKeepsNoOtherWindowFromWritingItsPlace)
{
    // The name alone is longer than the limit of 300 set below, so the first window's write must
    // fail while the short "Edit" section fits. The error reaches the caller even though the
    // second write succeeds.
    const std::string longName(400, 'L');
    QWidget first;
    QWidget second;
    new FormPlacement(&first, longName);
    new FormPlacement(&second, "Edit");
    showAndWait(first);
    showAndWait(second);
    {
        const FileSizeLimit limit(300);
        EXPECT_THROW(FormPlacement::saveAllAtExit(), IniWriteError);
    }
    const IniFile written = openSettingsFile();
    EXPECT_FALSE(written.hasSection(longName));
    EXPECT_EQ(written.readString("Edit", "Visible", ""), "1");
}

} // namespace
