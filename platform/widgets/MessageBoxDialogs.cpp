#include "platform/widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

QString title()
{
    return QStringLiteral("Orvanel");
}

// Room a window manager's title bar takes besides the title: the window
// menu or icon, minimize, maximize and close, and the margins between. A
// box asks for the close button only, but some window managers (openbox)
// draw minimize and maximize regardless.
constexpr int TitleBarButtonsWidth = 4 * 24 + 24;

// A box no narrower than its title needs in the window manager's title bar.
// The title bar's font is the window manager's; a bold title font is as
// near as the program can measure it.
int titleBarWidth(const QString& text)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(text) + TitleBarButtonsWidth;
}

// The message box fixes its own size from its layout when it shows, so the
// width it must keep goes into the layout, as an empty row that wide.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int run(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton)
{
    // A box has a fixed size and nothing to minimize, so its title bar offers
    // the close button only; without CustomizeWindowHint the window manager
    // is asked for every button.
    QMessageBox box(icon, title(), boxText(text), buttons, QApplication::activeWindow(),
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                        | Qt::WindowCloseButtonHint);
    // The text is shown as given: a name the user typed may hold "<b>" or
    // "&amp;", which a guessed rich text would render instead of showing.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(escapeButton);
    keepTitleWhole(box);
    return box.exec();
}

} // namespace

void MessageBoxDialogs::showMessage(const QString& text)
{
    run(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::showQuestion(const QString& text)
{
    // Escape (or closing the box) answers No.
    return run(QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No) ==
           QMessageBox::Yes;
}

void MessageBoxDialogs::showError(const QString& text)
{
    run(QMessageBox::Critical, text, QMessageBox::Ok);
}
