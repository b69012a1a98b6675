#include "platform/base/Dialogs.h"

#include <cstdio>

namespace {

// Used until a real service is installed: a process without windows (a
// dump run that fails, a fuzzer) reports on standard error instead.
class StandardErrorDialogs : public DialogService {
public:
    void showMessage(const QString& text) override { print("", text); }
    bool showQuestion(const QString& text) override
    {
        print("question (answered No): ", text);
        return false;
    }
    void showError(const QString& text) override { print("error: ", text); }

private:
    static void print(const char* kind, const QString& text)
    {
        std::fprintf(stderr, "Orvanel: %s%s\n", kind, boxText(text).toLocal8Bit().constData());
    }
};

DialogService* installed = nullptr;

} // namespace

QString boxText(QString text)
{
    return text.replace(QChar(u'\0'), QChar(0x2400));
}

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
