/*
 * Starts a program in a forked child with stdout and stderr sent to /dev/null and the Qt platform
 * theme variable set or cleared, then lets the parent poll for the child's end. HasEnded and
 * WaitForEnd share reaped_ with the destructor, which kills and reaps the child only when neither
 * has collected it yet.
 */
#include "launched_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace kalvenor::bench {
namespace {

constexpr auto kReapInterval = std::chrono::milliseconds(5);
// Exit status of a child whose execl returned instead of replacing it.
constexpr int kExecFailed = 127;

}  // namespace

LaunchedProgram::LaunchedProgram(const std::string& path, const char* theme) : pid_(fork()) {
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + path);
    }
    // The parent gets the child's pid here and returns; every line after this runs only in the
    // child.
    if (pid_ > 0) {
        return;
    }
    if (theme != nullptr) {
        setenv("QT_QPA_PLATFORMTHEME", theme, 1);
    } else {
        unsetenv("QT_QPA_PLATFORMTHEME");
    }
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // _exit, not exit, so the child runs none of the parent's atexit handlers or stream flushes.
    _exit(kExecFailed);
}

LaunchedProgram::~LaunchedProgram() {
    if (!reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool LaunchedProgram::HasEnded() {
    // Once reaped, waitpid is never called again for this pid, since the kernel may have handed it
    // to another process by then.
    reaped_ = reaped_ || waitpid(pid_, nullptr, WNOHANG) == pid_;
    return reaped_;
}

bool LaunchedProgram::WaitForEnd(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!HasEnded()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kReapInterval);
    }
    return true;
}

}  // namespace kalvenor::bench
