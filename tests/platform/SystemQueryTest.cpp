/*
 * Checks the parsing of Linux memory text on fixed samples, then the live query on the machine
 * that runs the test. The samples pin exact figures, while the live values can only be held to
 * ranges.
 */
#include "platform/base/SystemQuery.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(MemInfo, TotalAndTheShareNotAvailable)
{
    struct Case { const char* text; std::uint64_t total; int load; };
    // The load is the share not available, as a whole percentage: 16303132 - 10271284 = 6031848 kB
    // is 36.998 percent and gives 37, and 5 of 1000 kB, half a percent, gives 1. More available
    // than the total gives 0, not a negative load. Without a readable total both figures are 0, so
    // nothing is divided by zero.
    const Case cases[] = {
        {"MemTotal:       16303132 kB\nMemFree:         1021520 kB\nMemAvailable:   10271284 kB\n", 16303132, 37},
        // Older kernels give no MemAvailable: the free memory counts instead.
        {"MemTotal: 1000 kB\nMemFree: 250 kB\n", 1000, 75},
        {"MemTotal: 1000 kB\nMemAvailable: 1000 kB\n", 1000, 0},
        {"MemTotal: 1000 kB\nMemAvailable: 0 kB\n", 1000, 100},
        {"MemTotal: 1000 kB\nMemAvailable: 1005 kB\n", 1000, 0},
        {"MemTotal: 1000 kB\nMemAvailable: 995 kB\n", 1000, 1},
        // More than 4 TB keeps its size.
        {"MemTotal: 8589934592 kB\nMemAvailable: 4294967296 kB\n", 8589934592ull, 50},
        {"MemAvailable: 100 kB\n", 0, 0},
        {"MemTotal: lots kB\n", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const MemoryStatus status = parseMemInfo(QByteArray(c.text));
        EXPECT_EQ(status.totalKB, c.total) << c.text;
        EXPECT_EQ(status.loadPercent, c.load) << c.text;
    }
}

TEST(HostSystemQuery, GivesTheBuildsVersionAndThisMachinesMemory)
{
    const HostSystemQuery host;
    // The project's version, as four decimal numbers joined by ".".
    EXPECT_EQ(host.programVersion(), QStringLiteral(ORVANEL_VERSION));
    // Both anchors are needed, since a pattern without them would also match a version with text
    // around the numbers.
    const QRegularExpression fourNumbers(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    EXPECT_TRUE(fourNumbers.match(host.programVersion()).hasMatch()) << host.programVersion().toStdString();
    const MemoryStatus memory = host.memoryStatus();
    EXPECT_GT(memory.totalKB, 0u);
    EXPECT_GE(memory.loadPercent, 0);
    EXPECT_LE(memory.loadPercent, 100);
    EXPECT_FALSE(host.userName().isEmpty());
}

} // namespace
