/*
 * Stands in as the dialog service while the object lives, so the code under test runs on without
 * waiting for a user.
 */
#include "tests/support/ScriptedDialogs.h"

#include "platform/base/Encoding.h"

#include <stdexcept>

ScriptedDialogs::ScriptedDialogs()
    : previous_(setDialogs(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Nested objects must go in reverse order, or a destroyed one is put back.
    setDialogs(previous_);
}

std::vector<std::string> ScriptedDialogs::texts(Kind kind) const
{
    std::vector<std::string> result;
    for (const QString& text : shownTexts(kind)) {
        if (!fitsWindows1252(text))
            throw std::logic_error("Not a Windows-1252 text, read it with shownTexts: " + text.toStdString());
        result.push_back(fromQt(text));
    }
    return result;
}

std::vector<QString> ScriptedDialogs::shownTexts(Kind kind) const
{
    std::vector<QString> result;
    for (const Shown& box : shown_) {
        if (box.kind == kind)
            result.push_back(box.text);
    }
    return result;
}

void ScriptedDialogs::showMessage(const QString& text)
{
    shown_.push_back({Kind::Message, text});
}

bool ScriptedDialogs::showQuestion(const QString& text)
{
    shown_.push_back({Kind::Question, text});
    // The question is recorded before this throw, so a test can still see which one had no answer.
    // Answers are used up in the order they were queued.
    if (answers_.empty())
        throw std::logic_error("No answer queued for the question: " + fromQt(text));
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void ScriptedDialogs::showError(const QString& text)
{
    shown_.push_back({Kind::Error, text});
}
