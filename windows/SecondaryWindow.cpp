#include "windows/SecondaryWindow.h"

#include "platform/FormPlacement.h"

SecondaryWindow::SecondaryWindow(const QString& caption, QSize designSize, QSize minimumSize,
                                 const std::string& placementSection, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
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
