#pragma once
// The one way the program shows a message box, so tests can answer them.
// All boxes carry the application title "Orvanel"; texts are Windows-1252.
#include <deque>
#include <string>
#include <vector>

class DialogService {
public:
    virtual ~DialogService() = default;
    // Plain message box with an OK button.
    virtual void message(const std::string& text) = 0;
    // Warning box with Yes and No; true only for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // The error box of a failed handler.
    virtual void error(const std::string& text) = 0;
};

// The service in use: the one installed last. Before any is installed the
// boxes go to standard error and every question is answered No, so nothing
// without a window system can hang on one.
DialogService& dialogs();
// Installs service (not owned) and returns the one it replaces; nullptr goes
// back to standard error.
DialogService* setDialogs(DialogService* service);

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
