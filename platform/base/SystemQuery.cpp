/*
 * Answers each query straight from the host and keeps no state between calls. A failed lookup
 * yields an empty string or a zero MemoryStatus instead of an exception. memoryStatus only fetches
 * the text; parseMemInfo does the arithmetic and so works on any text passed to it.
 */
#include "platform/base/SystemQuery.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// The value in kB of one "Name:   1234 kB" line of /proc/meminfo.
std::optional<std::uint64_t> memInfoField(const QList<QByteArray>& lines, const QByteArray& name)
{
    // The colon keeps a name from matching a longer one that begins with it.
    const QByteArray prefix = name + ':';
    for (const QByteArray& line : lines) {
        if (!line.startsWith(prefix))
            continue;
        const QList<QByteArray> words = line.mid(prefix.size()).simplified().split(' ');
        bool ok = false;
        const std::uint64_t value = words.value(0).toULongLong(&ok);
        if (ok)
            return value;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

MemoryStatus parseMemInfo(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    const std::optional<std::uint64_t> total = memInfoField(lines, "MemTotal");
    // The total is the divisor below, so zero must leave here.
    if (!total || *total == 0)
        return {};
    std::optional<std::uint64_t> available = memInfoField(lines, "MemAvailable");
    if (!available)
        available = memInfoField(lines, "MemFree");
    // Capped at the total so the unsigned subtraction cannot wrap; with neither field readable,
    // free is 0 and the load 100 percent.
    const std::uint64_t free = std::min(available.value_or(0), *total);
    const double used = static_cast<double>(*total - free) / static_cast<double>(*total);
    // With 16000 kB in total and 4000 available, used is 0.75 and the load 75.
    return {*total, static_cast<int>(std::lround(used * 100))};
}

QString HostSystemQuery::programVersion() const
{
    return QStringLiteral(ORVANEL_VERSION);
}

QString HostSystemQuery::userName() const
{
    // The buffer grows until the account's entry fits in it.
    std::vector<char> buffer;
    for (size_t size = 1024; size <= 1024 * 1024; size *= 2) {
        buffer.resize(size);
        passwd entry{};
        passwd* found = nullptr;
        const int result = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small; it doubles from 1 KB up to 1 MB before the lookup
        // gives up.
        if (result == ERANGE)
            continue;
        // A result of 0 with found still null means the account has no entry.
        if (result != 0 || !found)
            return {};
        // pw_name points into buffer, so the text is converted before the buffer goes.
        return QString::fromLocal8Bit(found->pw_name);
    }
    return {};
}

QString HostSystemQuery::networkUserName() const
{
    char name[256] = {};
    if (getlogin_r(name, sizeof name) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

MemoryStatus HostSystemQuery::memoryStatus() const
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseMemInfo(file.readAll());
}
