// The measured program: started in its working directory with its output in a log, asked
// how it ended, stopped.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace rw {

class MeasuredProgram {
 public:
  MeasuredProgram() = default;
  ~MeasuredProgram() { stop(); }
  MeasuredProgram(const MeasuredProgram&) = delete;
  MeasuredProgram& operator=(const MeasuredProgram&) = delete;

  // fork and exec of command (an absolute path first) in dir, standard output and error
  // appended to log, on a real X window whatever QT_QPA_PLATFORM the caller set.
  void start(const std::vector<std::string>& command, const std::string& dir,
             const std::string& log);

  int pid() const { return pid_; }

  // Empty while it runs; otherwise how it ended.
  std::string ended();

  // SIGTERM, then SIGKILL after three seconds.
  void stop();

 private:
  pid_t pid_ = -1;
};

}  // namespace rw
