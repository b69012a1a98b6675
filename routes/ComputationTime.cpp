/*
 * Shows an elapsed time in the clock style of a locale: one function finds the separator in the
 * locale's short time format, and the caller hands that character to the other, which splits the
 * milliseconds into fixed-width fields.
 */
#include "routes/ComputationTime.h"

#include <QLocale>

#include <cstdio>

namespace {

bool isHourLetter(QChar ch)
{
    return ch == QLatin1Char('h') || ch == QLatin1Char('H');
}

} // namespace

char timeSeparator(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    // Text in quotes is literal, so an 'h' in it is no hour field.
    qsizetype i = 0;
    bool quoted = false;
    while (i < format.size() && (quoted || !isHourLetter(format.at(i)))) {
        // A doubled quote inside quoted text flips the flag twice and so changes nothing.
        if (format.at(i) == QLatin1Char('\''))
            quoted = !quoted;
        ++i;
    }
    while (i < format.size() && isHourLetter(format.at(i)))
        ++i;
    if (i < format.size()) {
        const QChar next = format.at(i);
        if (next.unicode() < 128 && next.isPunct() && next != QLatin1Char('\''))
            return static_cast<char>(next.unicode());
    }
    return ':';
}

std::string formatComputationTime(int64_t elapsedMs, char separator)
{
    constexpr int64_t msPerDay = 24LL * 60 * 60 * 1000;
    int64_t ms = elapsedMs % msPerDay;
    // The remainder keeps the sign of the dividend, so -1 ms becomes 86399999 and shows as
    // 23:59:59:999.
    if (ms < 0)
        ms += msPerDay;
    const int hours = static_cast<int>(ms / 3600000);
    const int minutes = static_cast<int>(ms / 60000 % 60);
    const int seconds = static_cast<int>(ms / 1000 % 60);
    const int millis = static_cast<int>(ms % 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%02d%c%02d%c%02d%c%03d", hours, separator, minutes, separator, seconds,
                  separator, millis);
    return text;
}
