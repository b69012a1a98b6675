#pragma once
// What the About window asks of the system: the program's version, the
// user's names and the physical memory. Behind an interface so that tests
// can give any answers.
#include <QByteArray>
#include <QString>
#include <cstdint>

struct MemoryStatus {
    // Total physical memory in KB; 64 bits, so no real machine wraps it.
    std::uint64_t totalKB = 0;
    // The share of the total in use, in whole percent (0 to 100).
    int loadPercent = 0;
};

class SystemQuery {
public:
    virtual ~SystemQuery() = default;
    // Four numbers joined by ".", or empty when the program has none.
    virtual QString programVersion() const = 0;
    // The name of the account the program runs as; empty when there is none.
    virtual QString userName() const = 0;
    // The name the user logged in with; empty when there is none.
    virtual QString networkUserName() const = 0;
    virtual MemoryStatus memoryStatus() const = 0;
};

// The system the program runs on: the version the build gives, the
// effective user's account name, the login name and /proc/meminfo.
class HostSystemQuery final : public SystemQuery {
public:
    QString programVersion() const override;
    QString userName() const override;
    QString networkUserName() const override;
    MemoryStatus memoryStatus() const override;
};

// Reads MemTotal and MemAvailable (MemFree on kernels that give no
// MemAvailable) from the text of /proc/meminfo. The load is the share of
// MemTotal that is not available, rounded to whole percent. A text without
// a usable MemTotal gives 0 KB at 0 percent.
MemoryStatus parseMemInfo(const QByteArray& text);
