#include "platform/widgets/FormPlacement.h"

#include "tests/support/ScriptedDialogs.h"
#include "platform/base/Errors.h"
#include "platform/base/IniFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A window that notes where it stands when its own show handling runs.
class RecordingWindow : public QWidget {
public:
    QRect geometryAtShow;

protected:
    void showEvent(QShowEvent* event) override
    {
        geometryAtShow = geometry();
        QWidget::showEvent(event);
    }
};

IniFile settings()
{
    return IniFile(settingsFilePath(), settingsFileDisplayName());
}

void storePlacement(const std::string& section, const char* normPos)
{
    IniFile ini = settings();
    ini.write(section, "PixelsPerInch", "96");
    ini.write(section, "ShowCmd", "1");
    ini.write(section, "NormPos", normPos);
    ini.save();
}

void showAndWait(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

class FormPlacementTest : public testing::Test {
protected:
    void SetUp() override { window.setGeometry(0, 0, 303, 175); }

    RecordingWindow window;
    FormPlacement* placement = new FormPlacement(&window, "Reputation");
};

TEST_F(FormPlacementTest, EveryShowRestoresTheStoredPlaceBeforeTheWindowsOwnShowHandling)
{
    storePlacement("Reputation", "100,50,403,225");
    showAndWait(window);
    EXPECT_EQ(window.geometryAtShow, QRect(100, 50, 303, 175));
    EXPECT_TRUE(placement->shownThisRun());

    window.hide();
    storePlacement("Reputation", "200,60,600,360");
    showAndWait(window);
    EXPECT_EQ(window.geometryAtShow, QRect(200, 60, 400, 300));
}

TEST_F(FormPlacementTest, WithoutAStoredPlaceTheFirstShowIsCentredAndLaterShowsKeepThePlace)
{
    showAndWait(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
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
    window.hide();
    EXPECT_FALSE(QFile::exists(QStringLiteral("ORV.Ini")));
}

TEST_F(FormPlacementTest, TheCloseBoxWritesThePlaceIntoItsOwnSectionKeepingTheOthers)
{
    IniFile ini = settings();
    ini.write("Settings", "Money_Value", "5000");
    ini.save();
    showAndWait(window);
    window.setGeometry(40, 30, 350, 200);
    window.windowHandle()->close();
    EXPECT_FALSE(window.isVisible());

    const IniFile written = settings();
    EXPECT_EQ(written.readString("Reputation", "FormVersion", ""), "0");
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
        QWidget destroyed;
        new FormPlacement(&destroyed, "Location");
        showAndWait(destroyed);
    }
    showAndWait(window);
    window.hide();
    window.setGeometry(70, 80, 303, 175);
    FormPlacement::saveAllAtExit();

    const IniFile written = settings();
    EXPECT_EQ(written.readString("Reputation", "NormPos", ""), "70,80,373,255");
    EXPECT_EQ(written.readString("Reputation", "Visible", ""), "1");
    EXPECT_FALSE(written.hasSection("Edit"));
    EXPECT_FALSE(written.hasSection("Location"));
}

TEST_F(FormPlacementTest, AFailedWriteOnTheCloseBoxIsReportedAndTheWindowStillCloses)
{
    ScriptedDialogs dialogs;
    showAndWait(window);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ORV.Ini")));
    window.windowHandle()->close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.errors(), (std::vector<std::string>{"Unable to write to .\\ORV.Ini"}));
}

TEST_F(FormPlacementTest, AFailedWriteAtExitReachesTheCaller)
{
    showAndWait(window);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ORV.Ini")));
    EXPECT_THROW(FormPlacement::saveAllAtExit(), IniWriteError);
}

} // namespace
