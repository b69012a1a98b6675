/*
 * Checks how a duration in milliseconds becomes text of the form hours, minutes, seconds and
 * milliseconds, and how the character between them is taken from a locale's short time format. The
 * two functions are tested apart, with the separator passed in by hand.
 */
#include "routes/ComputationTime.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int64_t msPerHour = 60LL * 60 * 1000;

TEST(ComputationTime, TwoDigitsEachAndThreeForTheMilliseconds)
{
    struct Case { int64_t ms; const char* text; };
    // Most rows sit on either side of a carry: 59'999 ms still shows 59 seconds, and one more
    // turns into a full minute.
    const Case cases[] = {
        {0, "00:00:00:000"},
        {7, "00:00:00:007"},
        {999, "00:00:00:999"},
        {1000, "00:00:01:000"},
        {59'999, "00:00:59:999"},
        {60'000, "00:01:00:000"},
        {msPerHour - 1, "00:59:59:999"},
        {3 * msPerHour + 25 * 60'000 + 7'000 + 42, "03:25:07:042"},
        {24 * msPerHour - 1, "23:59:59:999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatComputationTime(c.ms, ':'), c.text) << c.ms;
}

TEST(ComputationTime, HoursWrapAfterADay)
{
    // Whole days are dropped: 3 days and 2 hours are 74 hours, and 74 modulo 24 leaves 02.
    EXPECT_EQ(formatComputationTime(24 * msPerHour, ':'), "00:00:00:000");
    EXPECT_EQ(formatComputationTime(25 * msPerHour + 1, ':'), "01:00:00:001");
    EXPECT_EQ(formatComputationTime(3 * 24 * msPerHour + 2 * msPerHour + 30'000, ':'), "02:00:30:000");
}

TEST(ComputationTime, TheSeparatorStandsForEveryColon)
{
    EXPECT_EQ(formatComputationTime(3 * msPerHour + 25 * 60'000 + 7'000 + 42, '.'), "03.25.07.042");
}

TEST(ComputationTime, SeparatorIsWhatFollowsTheHoursOfTheLocalesTimeFormat)
{
    struct Case { const char* locale; char separator; };
    // Text in quotes and day-period marks before the hours must be skipped, and the colon is the
    // fallback when no single character follows. The formats come from Qt's locale data, so a
    // failure prints the one in use.
    const Case cases[] = {
        {"C", ':'},
        {"en_US", ':'},     // h:mm AP
        {"de_DE", ':'},     // HH:mm
        {"da_DK", '.'},     // HH.mm
        {"en_FI", '.'},     // H.mm
        {"as_IN", '.'},     // AP h.mm
        {"zh_TW", ':'},     // Bh:mm
        {"nds_DE", '.'},    // 'Kl'. H.mm: the quoted text comes first
        {"ee_GH", ':'},     // AP 'ga' h:mm
        {"fr_CA", ':'},     // HH 'h' mm: no single character between hours and minutes
    };
    for (const Case& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(timeSeparator(locale), c.separator)
            << c.locale << " " << locale.timeFormat(QLocale::ShortFormat).toStdString();
    }
}

} // namespace
