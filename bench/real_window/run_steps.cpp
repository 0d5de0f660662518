// rwmeasure run: the steps of a session, each timed from an exec or an injected press to
// the screen change or saved file it waits for.
#include <X11/Xlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands.h"
#include "common.h"
#include "measured_program.h"
#include "x_screen.h"

namespace rw {
namespace {

// Defaults: a 60 second wait per step, the current directory for the program, its output
// discarded.
struct Options {
  double timeout = 60;
  std::string dir = ".";
  std::string log = "/dev/null";
  bool verbose = false;
};

// Runs the steps in order, keeping state between them: the X screen is opened at first use and one
// measured program lives across steps, stopped by its destructor when the run ends or a step
// fails.
class Runner {
 public:
  explicit Runner(Options o) : o_(std::move(o)) {}

  // The verb and field count pick the handler; a timed step's first field after the verb is its
  // report name, and "-" times it without printing.
  void step(const std::string& text) {
    const std::vector<std::string> f = fields(text);
    if (f.empty()) return;
    const std::string& verb = f[0];
    if (o_.verbose) std::fprintf(stderr, "rwmeasure: %s\n", text.c_str());
    if (verb == "exec" && f.size() >= 3) {
      std::vector<std::string> command;
      size_t i = 2;
      // The command ends at the first field containing '=', the rest are checks: "exec
      // startup.fresh ./prog --x 10,10=ffc0c0" gives the command "./prog --x" and one check.
      for (; i < f.size() && f[i].find('=') == std::string::npos; ++i) command.push_back(f[i]);
      if (command.empty()) throw Failure("exec: no program named: " + text);
      report(f[1], exec(command, checksFrom(f, i)));
    } else if (verb == "press" && f.size() >= 4)
      report(f[1], press(parsePoint(f[2]), checksFrom(f, 3)));
    else if (verb == "save" && f.size() == 5)
      report(f[1], save(parsePoint(f[2]), f[3], std::stoll(f[4])));
    else if (verb == "window" && f.size() == 2)
      waitWindow(f[1], true);
    else if (verb == "nowindow" && f.size() == 2)
      waitWindow(f[1], false);
    else if (verb == "key" && f.size() == 2)
      screen().key(f[1]);
    else if (verb == "answer" && f.size() == 3)
      answer(f[1], f[2]);
    else if (verb == "hwm" && f.size() == 2)
      hwm(f[1]);
    else if (verb == "cp" && f.size() == 4)
      report(f[1], copy(f[2], f[3]));
    else if (verb == "stop" && f.size() == 1)
      program_.stop();
    else
      throw Failure("unknown or incomplete step: " + text);
  }

 private:
  // Created on first use, so the X connection opens only when a step needs it.
  XScreen& screen() {
    if (!screen_) screen_ = std::make_unique<XScreen>();
    return *screen_;
  }

  static std::vector<Check> checksFrom(const std::vector<std::string>& f, size_t first) {
    std::vector<Check> checks;
    for (size_t i = first; i < f.size(); ++i) checks.push_back(parseCheck(f[i]));
    if (checks.empty()) throw Failure("a timed screen step needs at least one check");
    return checks;
  }

  void report(const std::string& name, double value) {
    // Each figure is one "key value" line, the form the table command reads back.
    if (name != "-") std::printf("%s %.3f\n", name.c_str(), value);
    // Flushed at once so figures already measured survive a later failing step.
    std::fflush(stdout);
  }

  Clock::time_point deadline() const {
    return Clock::now() + std::chrono::milliseconds(static_cast<long>(o_.timeout * 1000));
  }

  void failIfEnded(const std::string& waiting) {
    // ended() is asked only while a program is running, since otherwise it reports that none is.
    const std::string why = program_.pid() > 0 ? program_.ended() : std::string();
    if (!why.empty()) throw Failure(why + " while waiting for " + waiting);
  }

  // Time from t0 to the damage notify after which every check holds.
  double waitChecks(Clock::time_point t0, const std::vector<Check>& checks,
                    const std::string& what) {
    const auto end = deadline();
    for (;;) {
      XRectangle a;
      Clock::time_point when;
      // Damage is consumed in order; a rectangle counts only if it covers at least one check
      // point, and then every check must hold, and the time taken is that damage notify's, not the
      // moment of sampling.
      while (screen().nextDamage(a, when)) {
        const bool covers = std::any_of(checks.begin(), checks.end(), [&](const Check& c) {
          return c.at.x >= a.x && c.at.y >= a.y && c.at.x < a.x + a.width &&
                 c.at.y < a.y + a.height;
        });
        if (covers && screen().allHold(checks)) return msSince(t0, when);
      }
      failIfEnded(what);
      const auto now = Clock::now();
      if (now >= end)
        throw Failure("timeout after " + std::to_string(int(o_.timeout)) + " s waiting for " +
                      what + ":" + screen().describe(checks));
      // Waits at most 50 ms, or just past the deadline when less is left: 30 ms left gives 31 ms.
      screen().waitReadable(std::min<int>(50, int(msSince(now, end)) + 1));
    }
  }

  double exec(std::vector<std::string> command, const std::vector<Check>& checks) {
    // Made absolute because the child changes into DIR before execv, where a relative path would
    // resolve differently.
    command.front() = fs::absolute(command.front());  // the program starts in DIR
    const std::string& path = command.front();
    if (access(path.c_str(), X_OK) != 0) throw Failure("not an executable program: " + path);
    // A window of the run before may still be on the screen for a moment.
    const auto end = deadline();
    // Until the old pixels are gone, the checks would hold at once and the time would be near
    // zero.
    while (screen().allHold(checks)) {
      if (Clock::now() >= end)
        throw Failure("the screen shows the expected pixels before the program starts:" +
                      screen().describe(checks));
      usleep(20000);
    }
    // Damage from before t0 is discarded so it cannot end the wait early.
    screen().drain();
    const auto t0 = Clock::now();
    program_.start(command, o_.dir, o_.log);
    return waitChecks(t0, checks, "the first screen of " + path);
  }

  double press(Point p, const std::vector<Check>& checks) {
    failIfEnded("a press");
    screen().movePointer(p);
    screen().settle();
    // A press whose expected pixels already show could not be timed, so it is refused.
    if (screen().allHold(checks))
      throw Failure("the screen already shows the expected pixels before the press at " +
                    std::to_string(p.x) + "," + std::to_string(p.y) + ":" +
                    screen().describe(checks));
    const auto t0 = Clock::now();
    screen().click();
    return waitChecks(t0, checks,
                      "the press at " + std::to_string(p.x) + "," + std::to_string(p.y));
  }

  static std::set<std::string> savedNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return names;
  }

  // Ten characters, 'Z', any five, then ".BMP": "Z00001.BMP" matches, "Z1.BMP" does not.
  static bool isSaved(const std::string& name) {
    return name.size() == 10 && name[0] == 'Z' && name.compare(6, 4, ".BMP") == 0;
  }

  double save(Point p, const std::string& folder, long long bytes) {
    failIfEnded("a save press");
    const int in = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (in < 0 || inotify_add_watch(in, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
      throw Failure("cannot watch the folder " + folder);
    struct Closer {
      int fd;
      ~Closer() { close(fd); }
    } closer{in};
    screen().movePointer(p);
    screen().settle();
    // Taken before the click, so pictures already in the folder never count as the new one.
    const std::set<std::string> before = savedNames(folder);
    const auto end = deadline();
    const auto t0 = Clock::now();
    screen().click();
    // Aligned so the event headers can be read in place from the buffer.
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        // The descriptor is non-blocking, so no events left ends this inner loop.
        if (n <= 0) break;
        const auto when = Clock::now();
        for (ssize_t at = 0; at < n;) {
          const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
          // Each record is a header followed by len bytes of name, so the next record starts after
          // both.
          at += ssize_t(sizeof(inotify_event) + e->len);
          const std::string name = e->len ? e->name : "";
          if (!isSaved(name) || before.count(name)) continue;
          const fs::path path = fs::path(folder) / name;
          struct stat st;
          // Done only when the file has the expected size and no ".part" sibling remains beside
          // it.
          if (stat(path.c_str(), &st) == 0 && st.st_size == bytes &&
              access((path.string() + ".part").c_str(), F_OK) != 0)
            return msSince(t0, when);
        }
      }
      screen().drain();
      failIfEnded("the saved picture in " + folder);
      const auto now = Clock::now();
      if (now >= end)
        throw Failure("timeout after " + std::to_string(int(o_.timeout)) +
                      " s waiting for a new Z?????.BMP of " + std::to_string(bytes) + " bytes in " +
                      folder);
      // The inotify descriptor is passed as well as the screen's, so the wait can end on a file
      // event.
      screen().waitReadable(std::min<int>(50, int(msSince(now, end)) + 1), in);
    }
  }

  void waitWindow(const std::string& title, bool shown) {
    const auto end = deadline();
    // Loops until the window's presence matches the wanted state, failing if the program ends or
    // the deadline passes.
    while ((screen().findWindow(title) != 0) != shown) {
      failIfEnded(std::string("the window \"") + title + (shown ? "\" to appear" : "\" to go"));
      if (Clock::now() >= end)
        throw Failure("timeout after " + std::to_string(int(o_.timeout)) + " s waiting for the " +
                      "window \"" + title + (shown ? "\" to appear" : "\" to go"));
      screen().drain();
      usleep(10000);
    }
  }

  // A key sent before the window has the focus is lost, so wait for both; a key that still
  // leaves the window there after two seconds, with the focus on it, is sent again.
  void answer(const std::string& title, const std::string& key) {
    const auto end = deadline();
    const auto expired = [&](const std::string& what) {
      failIfEnded(what);
      if (Clock::now() >= end)
        throw Failure("timeout after " + std::to_string(int(o_.timeout)) + " s waiting for " +
                      what);
      screen().drain();
      usleep(10000);
    };
    const std::string focused = "the window \"" + title + "\" to appear with the keyboard focus";
    Window w = 0;
    while (!(w = screen().findWindow(title)) || !screen().focusedIn(w)) expired(focused);
    screen().key(key);
    auto sent = Clock::now();
    while (screen().findWindow(title)) {
      expired("the window \"" + title + "\" to go after " + key);
      // Resent only while the window still has the focus, at most every two seconds.
      if (msSince(sent, Clock::now()) > 2000 && screen().focusedIn(w)) {
        screen().key(key);
        sent = Clock::now();
      }
    }
  }

  void hwm(const std::string& name) {
    if (program_.pid() <= 0) throw Failure("hwm: no program is running");
    std::ifstream status("/proc/" + std::to_string(program_.pid()) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) {
        // VmHWM is in kB, so dividing by 1024 gives MB: "VmHWM:  204800 kB" reports 200; stod
        // skips the blanks and stops at " kB".
        report(name, std::stod(line.substr(6)) / 1024.0);
        return;
      }
    throw Failure("no VmHWM in /proc/" + std::to_string(program_.pid()) + "/status");
  }

  static double copy(const std::string& from, const std::string& to) {
    std::error_code ignored;
    // The target is removed first so cp writes a fresh file; a missing target is not an error.
    fs::remove(to, ignored);
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      // cp is looked up on PATH; if it cannot be run the child exits 127, which becomes a Failure.
      execlp("cp", "cp", from.c_str(), to.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure("cp " + from + " failed");
    return msSince(t0, t1);
  }

  Options o_;
  std::unique_ptr<XScreen> screen_;
  MeasuredProgram program_;
};

}  // namespace

int runSteps(int argc, char** argv) {
  Options o;
  int i = 2;
  // argv[1] is the command word; options must come before the steps and end at the first argument
  // not starting with "--".
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string a = argv[i];
    if (a == "--verbose") {
      o.verbose = true;
    } else if (i + 1 < argc && a == "--timeout") {
      o.timeout = std::stod(argv[++i]);
    } else if (i + 1 < argc && a == "--dir") {
      o.dir = argv[++i];
    } else if (i + 1 < argc && a == "--log") {
      o.log = argv[++i];
    } else {
      throw Failure("unknown option " + a);
    }
  }
  Runner runner(o);
  // Each remaining argument is one whole step, so a step with blanks must be quoted as one
  // argument.
  for (; i < argc; ++i) runner.step(argv[i]);
  return 0;
}

}  // namespace rw
