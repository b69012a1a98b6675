// The built program as a separate process: beyond a file size limit a write
// must fail with its error, which the user is told, and never end the
// program by the signal the system sends; a settings file that is no regular
// file must not hold up the start.
#include <QDeadlineTimer>
#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process of the built program, its standard error in a pipe.
class ProgramProcess {
public:
    // argument: the one command-line argument, or none when null.
    explicit ProgramProcess(const char* argument = nullptr, rlim_t fileSizeLimit = RLIM_INFINITY)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            // The default action, not what this process may have set: an
            // ignored signal would stay ignored across exec.
            std::signal(SIGXFSZ, SIG_DFL);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(ORVANEL_PROGRAM, "orvanel", argument, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        stderr_ = fds[0];
    }
    ~ProgramProcess()
    {
        if (running())
            kill(pid_, SIGKILL);
        if (pid_ > 0 && !reaped_)
            waitpid(pid_, nullptr, 0);
        if (stderr_ >= 0)
            close(stderr_);
    }

    bool started() const { return pid_ > 0 && stderr_ >= 0; }

    // Reads standard error until a line holds text or the stream ends; the
    // timeout only keeps a broken build from hanging the test run.
    std::string readUntil(const std::string& text)
    {
        std::string output;
        pollfd readable{stderr_, POLLIN, 0};
        while (output.find(text) == std::string::npos || output.find('\n', output.find(text)) == std::string::npos) {
            if (poll(&readable, 1, 120000) <= 0)
                break;
            char buffer[4096];
            const ssize_t count = read(stderr_, buffer, sizeof buffer);
            if (count <= 0)
                break;
            output.append(buffer, static_cast<size_t>(count));
        }
        return output;
    }

    // Waits until the program's main thread waits for events, which it
    // first does in its event loop, after the main window is shown and its
    // settings read; false when the program ends or a minute passes first.
    bool reachesTheEventLoop()
    {
        const QDeadlineTimer deadline(60000);
        while (!waitsForEvents()) {
            if (!running() || deadline.hasExpired())
                return false;
            poll(nullptr, 0, 10);
        }
        return true;
    }

    bool running()
    {
        if (pid_ <= 0 || reaped_)
            return false;
        if (waitpid(pid_, &status_, WNOHANG) == 0)
            return true;
        reaped_ = true;
        return false;
    }

    // Ends the process with SIGTERM; the signal that ended it.
    int terminate()
    {
        kill(pid_, SIGTERM);
        while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
        return WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
    }

    int status() const { return status_; }

private:
    // The system call the main thread waits in ("running" while it runs).
    bool waitsForEvents() const
    {
        std::ifstream current("/proc/" + std::to_string(pid_) + "/syscall");
        long number = -1;
        current >> number;
#ifdef SYS_poll
        if (number == SYS_poll)
            return true;
#endif
        return number == SYS_ppoll;
    }

    pid_t pid_ = -1;
    int stderr_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

// No message box can be answered under the offscreen platform, so the
// program tells the user on standard error; it then runs on until closed.
TEST(ProgramProcess, ADumpBeyondTheFileSizeLimitIsReportedAndTheProgramRunsOn)
{
    ProgramProcess program("makefiles", 1000);
    ASSERT_TRUE(program.started());
    const std::string expected = "Orvanel: error: Cannot create file \""
                               + QDir::current().absoluteFilePath("Locations.txt").toStdString()
                               + "\". File too large\n";
    const std::string output = program.readUntil(expected);
    EXPECT_NE(output.find(expected), std::string::npos) << output;
    ASSERT_TRUE(program.running()) << "ended with status " << program.status() << ":\n" << output;
    EXPECT_EQ(program.terminate(), SIGTERM);
    EXPECT_FALSE(QDir().exists("Locations.txt"));
}

// A pipe waits for a writer when it is opened for reading; the program
// starts as without a settings file and never opens it.
TEST(ProgramProcess, ASettingsFileThatIsAPipeDoesNotHoldUpTheStart)
{
    ASSERT_EQ(mkfifo("ORV.Ini", 0600), 0);
    ProgramProcess program;
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(program.reachesTheEventLoop()) << "still starting after a minute";
    ASSERT_TRUE(program.running()) << "ended with status " << program.status();
    // Opening the pipe to write without waiting fails while it has no reader.
    const int writer = open("ORV.Ini", O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(writer < 0 ? errno : 0, ENXIO) << "the program has the pipe open";
    if (writer >= 0)
        close(writer);
    EXPECT_EQ(program.terminate(), SIGTERM);
}

} // namespace
