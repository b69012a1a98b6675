#include "windows/SecondaryWindow.h"

#include "platform/base/HandlerGuard.h"
#include "platform/widgets/FormPlacement.h"

#include <QShowEvent>

SecondaryWindow::SecondaryWindow(QAnyStringView name, const QString& caption, QSize designSize, QSize minimumSize,
                                 const std::string& placementSection, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(caption);
    resize(designSize);
    if (minimumSize.isValid())
        setMinimumSize(minimumSize);
    if (!placementSection.empty())
        placement_ = std::make_unique<FormPlacement>(this, placementSection);
}

SecondaryWindow::~SecondaryWindow()
{
    clearInstance_();
}

void SecondaryWindow::toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window system's own show events (a restore from minimised) are no
    // show of the window and load nothing.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}
