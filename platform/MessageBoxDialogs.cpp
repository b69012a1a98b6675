/*
 * Shows each kind of dialog as a modal Qt message box over the active window and returns once the
 * user has closed it.
 */
#include "platform/MessageBoxDialogs.h"

#include "platform/Encoding.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString title()
{
    return QStringLiteral("Orvanel");
}

} // namespace

void MessageBoxDialogs::message(const std::string& text)
{
    // With no active window the parent is null and the box stands alone.
    QMessageBox box(QMessageBox::NoIcon, title(), toQt(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool MessageBoxDialogs::askYesNo(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, title(), toQt(text), QMessageBox::Yes | QMessageBox::No,
        QApplication::activeWindow());
    // Enter therefore answers Yes, while Escape answers No.
    box.setDefaultButton(QMessageBox::Yes);
    // Escape (or closing the box) answers No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::error(const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, title(), toQt(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
