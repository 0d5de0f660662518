/*
 * Runs the measured program as a forked child and tracks it by pid: start forks, redirects output
 * to the log, enters the working directory and execs; ended polls without blocking and turns the
 * exit status into a sentence; stop ends it politely and then by force. pid_ is reset to -1
 * whenever the child is reaped, so only one program runs at a time and every later call sees that
 * none is running.
 */
#include "measured_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "common.h"

namespace rw {

void MeasuredProgram::start(const std::vector<std::string>& command, const std::string& dir,
                            const std::string& log) {
  if (pid_ > 0) throw Failure("a program is already running");
  pid_ = fork();
  if (pid_ < 0) throw Failure("fork failed");
  if (pid_ == 0) {
    // In the child only; if the log cannot be opened the child keeps the parent's standard output
    // and error.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    // Exit codes 126 and 127 are the ones ended() turns into "could not enter its working
    // directory" and "could not be started".
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // a real window, whatever the caller set
    std::vector<char*> args;
    for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
}

std::string MeasuredProgram::ended() {
  if (pid_ <= 0) return "no program is running";
  int status = 0;
  // WNOHANG: a child still running gives an empty string and keeps pid_.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return {};
  pid_ = -1;
  if (WIFEXITED(status)) {
    const int code = WEXITSTATUS(status);
    if (code == 126) return "the program could not enter its working directory";
    if (code == 127) return "the program could not be started";
    return "the program ended with status " + std::to_string(code);
  }
  return "the program was ended by signal " + std::to_string(WTERMSIG(status));
}

void MeasuredProgram::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // 300 polls 10 ms apart give the three seconds before SIGKILL.
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    usleep(10000);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace rw
