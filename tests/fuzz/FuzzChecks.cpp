/*
 * Gives the fuzz targets their working directory, input files and checks; each failure is printed
 * to standard error and ends in abort.
 */
#include "tests/fuzz/FuzzChecks.h"

#include "platform/base/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

void enterFuzzWorkingDirectory()
{
    // It lives until the process ends: libFuzzer never returns to main.
    static QTemporaryDir workDir;
    // The validity test comes first, as there is no path to change to when the directory could not
    // be made.
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        std::fprintf(stderr, "cannot set up a temporary working directory\n");
        std::abort();
    }
}

void writeInputFile(const char* fileName, const uint8_t* data, size_t size)
{
    QFile file(QString::fromLatin1(fileName));
    // A short write counts as a failure too, since the target would then run on a cut-off input.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
    fuzzCheck(written, "cannot write the input file");
}

bool endsInPlatformErrorAtWorst(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const PlatformError& error) {
        // An empty message would leave the user with an error that says nothing.
        fuzzCheck(error.what()[0] != '\0', "a platform error without its message");
        return false;
    }
}

void fuzzCheck(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
