// The built program as a separate process: beyond a file size limit a write
// must fail with its error, which the user is told, and never end the
// program by the signal the system sends.
#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process of the built program, its standard error in a pipe.
class ProgramProcess {
public:
    ProgramProcess(const char* argument, rlim_t fileSizeLimit)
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

} // namespace
