#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>

namespace kalvenor::bench {

// A program under test, started with its output discarded. It is killed and reaped when this
// goes out of scope, so a failed measurement leaves nothing running.
class LaunchedProgram {
  public:
    // theme is the Qt platform theme to ask for, or nullptr for none.
    LaunchedProgram(const std::string& path, const char* theme);
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    pid_t pid() const { return pid_; }
    bool HasEnded();
    bool WaitForEnd(std::chrono::milliseconds patience);

  private:
    pid_t pid_;
    bool reaped_ = false;
};

}  // namespace kalvenor::bench
