#include "platform/base/Dialogs.h"

#include <cstdio>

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

DialogService* installed = nullptr;

} // namespace

DialogService& dialogs()
{
    static StandardErrorDialogs fallback;
    return installed ? *installed : fallback;
}

DialogService* setDialogs(DialogService* service)
{
    DialogService* previous = installed;
    installed = service;
    return previous;
}
