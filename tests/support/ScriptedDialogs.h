#pragma once
#include "platform/base/Dialogs.h"

#include <QString>
#include <deque>
#include <string>
#include <vector>

// A test double: records every box and answers questions from a queue.
// A question with no queued answer fails the test run (it throws
// std::logic_error, which the handler guard reports as an error box).
class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, Question, Error };
    // The text exactly as the box would get it, a NUL in it included.
    struct Shown { Kind kind; QString text; };

    ScriptedDialogs();  // installs itself
    ~ScriptedDialogs() override;  // puts back the service it replaced

    void answer(bool yes) { answers_.push_back(yes); }
    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of one kind in Windows-1252, as the program's own texts are
    // written. A text with a character Windows-1252 cannot hold throws
    // std::logic_error rather than compare as "?": read it with shownTexts.
    std::vector<std::string> texts(Kind kind) const;
    std::vector<std::string> errors() const { return texts(Kind::Error); }
    std::vector<std::string> messages() const { return texts(Kind::Message); }
    std::vector<std::string> questions() const { return texts(Kind::Question); }
    // The texts of one kind as shown, in any characters.
    std::vector<QString> shownTexts(Kind kind) const;
    void clear() { shown_.clear(); }

    void showMessage(const QString& text) override;
    bool showQuestion(const QString& text) override;
    void showError(const QString& text) override;

private:
    DialogService* previous_ = nullptr;
    std::deque<bool> answers_;
    std::vector<Shown> shown_;
};
