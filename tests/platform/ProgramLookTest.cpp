// The test process wears the program's look, so every layout, elision and fit
// the tests measure is the one the program shows.
#include "platform/widgets/ProgramLook.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(ProgramLook, TheTestsRunWithTheProgramsNameVersionAndFont)
{
    const QFont testFont = QApplication::font();
    const QString testName = QApplication::applicationName();
    const QString testVersion = QApplication::applicationVersion();

    // What the program sets over what a bare application would start with.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QApplication::setApplicationName(QStringLiteral("tests"));
    QApplication::setApplicationVersion(QString());
    applyProgramLook();

    EXPECT_EQ(QApplication::font(), testFont) << testFont.toString().toStdString();
    EXPECT_EQ(QApplication::applicationName(), testName);
    EXPECT_EQ(QApplication::applicationVersion(), testVersion);
}

TEST(ProgramLook, TheWindowFontIsOneOfItsOwnFamilies)
{
    // Without any of them installed the system's fallback, wider and taller,
    // would stand in, and the fixed layouts would no longer fit their text.
    const QFont font = programFont();
    const QString resolved = QFontInfo(font).family();
    EXPECT_TRUE(font.families().contains(resolved)) << resolved.toStdString();
}

} // namespace
