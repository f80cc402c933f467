#pragma once
// Crash-safety tests: an action run in a child process that ends itself, as
// a kill would, right before its n-th file-changing call (file_util.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/file_util.h"

// True when the child was stopped before change `n` (from 1); false when the
// action made fewer changes and ran to its end.
inline bool RunKilledBeforeFileChange(int64_t n, const std::function<void()>& action) {
  const pid_t child = ::fork();
  if (child == 0) {
    SetFileChangeLimitForTests(n);
    try {
      action();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  EXPECT_TRUE(code == 0 || code == kFileChangeLimitExitCode) << "exit code " << code;
  return code == kFileChangeLimitExitCode;
}
