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

// The service in use: the real message boxes unless a test installed another.
DialogService& dialogs();
// Installs service (not owned); nullptr goes back to the real message boxes.
void setDialogs(DialogService* service);

// A test double: records every box and answers questions from a queue.
// A question with no queued answer fails the test run (it throws
// std::logic_error, which the handler guard reports as an error box).
class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, Question, Error };
    struct Shown { Kind kind; std::string text; };

    ScriptedDialogs();  // installs itself
    ~ScriptedDialogs() override;  // restores the real boxes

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
    std::deque<bool> answers_;
    std::vector<Shown> shown_;
};
