#include "platform/Dialogs.h"

#include "platform/Encoding.h"

#include <QApplication>
#include <QMessageBox>
#include <stdexcept>

namespace {

// The real message boxes, parented to the active window so they stay on top
// of it.
class MessageBoxes : public DialogService {
public:
    void message(const std::string& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title(), toQt(text), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    bool askYesNo(const std::string& text) override
    {
        QMessageBox box(QMessageBox::Warning, title(), toQt(text), QMessageBox::Yes | QMessageBox::No,
            QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Yes);
        // Escape (or closing the box) answers No.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    void error(const std::string& text) override
    {
        QMessageBox box(QMessageBox::Critical, title(), toQt(text), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

private:
    static QString title() { return QStringLiteral("Orvanel"); }
};

DialogService* installed = nullptr;

} // namespace

DialogService& dialogs()
{
    static MessageBoxes real;
    return installed ? *installed : real;
}

void setDialogs(DialogService* service)
{
    installed = service;
}

ScriptedDialogs::ScriptedDialogs()
{
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(nullptr);
}

std::vector<std::string> ScriptedDialogs::texts(Kind kind) const
{
    std::vector<std::string> result;
    for (const Shown& box : shown_) {
        if (box.kind == kind)
            result.push_back(box.text);
    }
    return result;
}

void ScriptedDialogs::message(const std::string& text)
{
    shown_.push_back({Kind::Message, text});
}

bool ScriptedDialogs::askYesNo(const std::string& text)
{
    shown_.push_back({Kind::Question, text});
    if (answers_.empty())
        throw std::logic_error("No answer queued for the question: " + text);
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void ScriptedDialogs::error(const std::string& text)
{
    shown_.push_back({Kind::Error, text});
}
