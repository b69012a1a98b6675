#pragma once
#include "platform/base/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

// A test double: records every box and answers questions from a queue.
// A question with no queued answer fails the test run (it throws
// std::logic_error, which the handler guard reports as an error box).
class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, Question, Error };
    struct Shown { Kind kind; std::string text; };

    ScriptedDialogs();  // installs itself
    ~ScriptedDialogs() override;  // puts back the service it replaced

    void answer(bool yes) { answers_.push_back(yes); }
    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> texts(Kind kind) const;
    std::vector<std::string> errors() const { return texts(Kind::Error); }
    std::vector<std::string> messages() const { return texts(Kind::Message); }
    std::vector<std::string> questions() const { return texts(Kind::Question); }
    void clear() { shown_.clear(); }

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void error(const std::string& text) override;

private:
    DialogService* previous_ = nullptr;
    std::deque<bool> answers_;
    std::vector<Shown> shown_;
};
