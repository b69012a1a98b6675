#include "routes/ComputationTime.h"

#include <QLocale>

#include <cstdio>

namespace {

// The first character of the locale's short time format that is no field letter.
char localeTimeSeparator()
{
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    for (const QChar ch : format) {
        if (!ch.isLetter() && ch != QLatin1Char(' ') && ch.unicode() < 128)
            return static_cast<char>(ch.unicode());
    }
    return ':';
}

} // namespace

std::string formatComputationTime(int64_t elapsedMs)
{
    constexpr int64_t msPerDay = 24LL * 60 * 60 * 1000;
    int64_t ms = elapsedMs % msPerDay;
    if (ms < 0)
        ms += msPerDay;
    const int hours = static_cast<int>(ms / 3600000);
    const int minutes = static_cast<int>(ms / 60000 % 60);
    const int seconds = static_cast<int>(ms / 1000 % 60);
    const int millis = static_cast<int>(ms % 1000);
    const char sep = localeTimeSeparator();
    char text[32];
    std::snprintf(text, sizeof text, "%02d%c%02d%c%02d%c%03d", hours, sep, minutes, sep, seconds, sep, millis);
    return text;
}
