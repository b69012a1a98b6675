/*
 * Routes each message, question and error to one process-wide service. Callers go through
 * dialogs(), which falls back to standard error while nothing is installed. ScriptedDialogs
 * installs itself on construction, records what it is shown and restores its predecessor on
 * destruction.
 */
#include "platform/Dialogs.h"

#include <cstdio>
#include <stdexcept>

namespace {

// Used until a real service is installed: a process without windows (a
// dump run that fails, a fuzzer) reports on standard error instead.
class StandardErrorDialogs : public DialogService {
public:
    void message(const std::string& text) override { print("", text); }
    bool askYesNo(const std::string& text) override
    {
        print("question (answered No): ", text);
        return false;
    }
    void error(const std::string& text) override { print("error: ", text); }

private:
    static void print(const char* kind, const std::string& text)
    {
        std::fprintf(stderr, "Orvanel: %s%s\n", kind, text.c_str());
    }
};

// Not owned: a service must stay alive while installed here. Null selects the fallback.
DialogService* installed = nullptr;

} // namespace

DialogService& dialogs()
{
    // Built on first use, so dialogs() works even during static initialisation.
    static StandardErrorDialogs fallback;
    return installed ? *installed : fallback;
}

DialogService* setDialogs(DialogService* service)
{
    DialogService* previous = installed;
    installed = service;
    return previous;
}

ScriptedDialogs::ScriptedDialogs()
    : previous_(setDialogs(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Nested doubles must end in reverse order of creation, because each puts back the service it
    // found.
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
    // Recorded before the queue is checked, so a question without an answer still appears in
    // questions().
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
