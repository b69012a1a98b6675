#include "tests/support/ScriptedDialogs.h"

#include <stdexcept>

ScriptedDialogs::ScriptedDialogs()
    : previous_(setDialogs(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(previous_);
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
