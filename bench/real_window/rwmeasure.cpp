// rwmeasure: times a program's real window under an X server.
//
// A timed step starts the clock just before an exec or an injected XTest press and stops it
// at the XDamage notify (raw rectangles on the root window) of the first screen change that
// covers the expected pixels while XGetImage shows them in their expected colours; a save
// step stops it at the inotify event after which the new file is complete. The check's own
// round trip comes after the stop, so it is not counted.
//
//   rwmeasure run [--timeout SEC] [--dir DIR] [--log FILE] [--verbose] STEP...
//   rwmeasure bmp WIDTH HEIGHT OUT.BMP   a 24-bit BMP of four flat quarters
//   rwmeasure xwindow                    the null client: a plain Xlib window
//   rwmeasure table RAW                  median table of the figures in RAW
//
// Steps of run, each one argument with blank-separated fields; NAME "-" runs a step
// without printing its time. A CHECK is X,Y=RRGGBB or X,Y=RRGGBB~T (T levels per channel).
//   exec NAME PROGRAM [ARG...] CHECK...   start PROGRAM in DIR; time until the checks hold
//   press NAME X,Y CHECK...        move there (untimed), wait for a quiet screen, press and
//                                  release button 1; time until the checks hold
//   save NAME X,Y FOLDER BYTES     press; time until a new Z*.BMP in FOLDER has BYTES bytes
//                                  and no ".part" sibling
//   window TITLE | nowindow TITLE  wait until a viewable window has (no longer has) TITLE
//   key KEYSYM                     press and release a key (Return)
//   answer TITLE KEYSYM            when the window has the keyboard focus, the key; then
//                                  wait until the window goes
//   hwm NAME                       print the program's VmHWM in MB
//   cp NAME SRC DST                time `cp SRC DST` (DST removed first)
//   stop                           end the program (SIGTERM, then SIGKILL)
// Timed steps print "NAME MILLISECONDS" (hwm: "NAME MB") on standard output. Any failure is
// one clear line on standard error and exit status 1, the program ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double msSince(Clock::time_point t0, Clock::time_point t1) {
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

std::vector<std::string> fields(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

struct Point {
  int x = 0, y = 0;
};

Point parsePoint(const std::string& text) {
  Point p;
  char comma = 0;
  std::istringstream in(text);
  if (!(in >> p.x >> comma >> p.y) || comma != ',') throw Failure("not a point X,Y: " + text);
  return p;
}

struct Rgb {
  int r = 0, g = 0, b = 0;
};

std::string show(Rgb c) {
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d,%d", c.r, c.g, c.b);
  return text;
}

struct Check {
  Point at;
  Rgb colour;
  int tolerance = 0;
  std::string text;
};

Check parseCheck(const std::string& text) {
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq + 7 > text.size())
    throw Failure("not a check X,Y=RRGGBB[~T]: " + text);
  Check c;
  c.text = text;
  c.at = parsePoint(text.substr(0, eq));
  const unsigned long v = std::stoul(text.substr(eq + 1, 6), nullptr, 16);
  c.colour = {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
  const auto tilde = text.find('~', eq);
  if (tilde != std::string::npos) c.tolerance = std::stoi(text.substr(tilde + 1));
  return c;
}

// ---------------------------------------------------------------------------------------
// The X connection: root window, damage on it, pixels, windows by title, injected input.

int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}  // windows vanish while we look

class x {
 public:
  x() {
    dpy_ = XOpenDisplay(nullptr);
    if (!dpy_) throw Failure("cannot open the X display (is DISPLAY set?)");
    XSetErrorHandler(ignoreErrors);
    root_ = DefaultRootWindow(dpy_);
    int major = 0, minor = 0, ev = 0, err = 0;
    if (!XTestQueryExtension(dpy_, &ev, &err, &major, &minor))
      throw Failure("the X server has no XTEST extension");
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &err))
      throw Failure("the X server has no DAMAGE extension");
    XDamageQueryVersion(dpy_, &major, &minor);
    damage_ = XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
    const Visual* v = DefaultVisual(dpy_, DefaultScreen(dpy_));
    masks_[0] = v->red_mask;
    masks_[1] = v->green_mask;
    masks_[2] = v->blue_mask;
    XSync(dpy_, False);
  }
  ~x() { XCloseDisplay(dpy_); }

  Display* dpy() const { return dpy_; }
  int fd() const { return ConnectionNumber(dpy_); }

  Rgb pixel(Point p) {
    XImage* image = XGetImage(dpy_, root_, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
      throw Failure("cannot read the screen at " + std::to_string(p.x) + "," + std::to_string(p.y));
    const unsigned long v = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    int c[3];
    for (int i = 0; i < 3; ++i) {
      const unsigned long m = masks_[i];
      const int shift = __builtin_ctzl(m);
      const unsigned long top = m >> shift;
      c[i] = int(((v & m) >> shift) * 255 / top);
    }
    return {c[0], c[1], c[2]};
  }

  bool holds(const Check& c) {
    const Rgb p = pixel(c.at);
    return std::abs(p.r - c.colour.r) <= c.tolerance && std::abs(p.g - c.colour.g) <= c.tolerance &&
           std::abs(p.b - c.colour.b) <= c.tolerance;
  }

  bool allHold(const std::vector<Check>& checks) {
    for (const Check& c : checks)
      if (!holds(c)) return false;
    return true;
  }

  std::string describe(const std::vector<Check>& checks) {
    std::string text;
    for (const Check& c : checks)
      text += " (" + std::to_string(c.at.x) + "," + std::to_string(c.at.y) + ") is " +
              show(pixel(c.at)) + ", expected " + show(c.colour);
    return text;
  }

  // A damage notify from the queue; false when none is there without reading the socket.
  bool nextDamage(XRectangle& area, Clock::time_point& when) {
    while (XPending(dpy_)) {
      XEvent ev;
      XNextEvent(dpy_, &ev);
      when = Clock::now();
      if (ev.type == damageEvent_ + XDamageNotify) {
        area = reinterpret_cast<XDamageNotifyEvent*>(&ev)->area;
        return true;
      }
    }
    return false;
  }

  void waitReadable(int ms, int otherFd = -1) {
    XFlush(dpy_);
    if (XPending(dpy_)) return;
    pollfd p[2] = {{fd(), POLLIN, 0}, {otherFd, POLLIN, 0}};
    poll(p, otherFd >= 0 ? 2 : 1, ms);
  }

  // Until no damage for quietMs (at most capMs): lets hover effects and late paints pass.
  void settle(int quietMs = 100, int capMs = 3000) {
    const auto start = Clock::now();
    auto last = start;
    while (msSince(last, Clock::now()) < quietMs && msSince(start, Clock::now()) < capMs) {
      waitReadable(10);
      XRectangle area;
      Clock::time_point when;
      while (nextDamage(area, when)) last = when;
    }
  }

  void drain() {
    XRectangle area;
    Clock::time_point when;
    while (nextDamage(area, when)) {
    }
  }

  void movePointer(Point p) {
    XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), p.x, p.y, CurrentTime);
    XSync(dpy_, False);
  }

  void click() {
    XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
    XFlush(dpy_);
  }

  void key(const std::string& name) {
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy_, sym);
    if (!code) throw Failure("no key for " + name);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XFlush(dpy_);
  }

  // A viewable window with the title; 0 when there is none.
  Window findWindow(const std::string& title) { return search(root_, title, 0); }

  // Whether the keyboard focus is on the window or inside it.
  bool focusedIn(Window w) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy_, &focus, &revert);
    while (focus && focus != PointerRoot && focus != root_) {
      if (focus == w) return true;
      Window rootReturn, parent = 0, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(dpy_, focus, &rootReturn, &parent, &children, &count)) return false;
      if (children) XFree(children);
      focus = parent;
    }
    return false;
  }

 private:
  std::string title(Window w) {
    static const Atom netName = XInternAtom(dpy_, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(dpy_, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(dpy_, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
      text.assign(reinterpret_cast<char*>(data), count);
      XFree(data);
      return text;
    }
    char* name = nullptr;
    if (XFetchName(dpy_, w, &name) && name) {
      text = name;
      XFree(name);
    }
    return text;
  }

  Window search(Window w, const std::string& wanted, int depth) {
    Window rootReturn, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy_, w, &rootReturn, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(dpy_, children[i], &a) || a.map_state != IsViewable) continue;
      if (title(children[i]) == wanted)
        found = children[i];
      else if (depth < 2)
        found = search(children[i], wanted, depth + 1);
    }
    if (children) XFree(children);
    return found;
  }

  Display* dpy_ = nullptr;
  Window root_ = 0;
  int damageEvent_ = 0;
  Damage damage_ = 0;
  unsigned long masks_[3] = {};
};

// ---------------------------------------------------------------------------------------
// The measured program.

struct Options {
  double timeout = 60;
  std::string dir = ".";
  std::string log = "/dev/null";
  bool verbose = false;
};

class Program {
 public:
  ~Program() { stop(); }

  void start(const std::vector<std::string>& command, const Options& o) {
    if (pid_ > 0) throw Failure("a program is already running");
    const std::string log = o.log;
    const std::string dir = o.dir;
    pid_ = fork();
    if (pid_ < 0) throw Failure("fork failed");
    if (pid_ == 0) {
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
      }
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("QT_QPA_PLATFORM", "xcb", 1);  // a real window, whatever the caller set
      std::vector<char*> args;
      for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
  }

  int pid() const { return pid_; }

  // Empty while it runs; otherwise how it ended.
  std::string ended() {
    if (pid_ <= 0) return "no program is running";
    int status = 0;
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

  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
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

 private:
  pid_t pid_ = -1;
};

// ---------------------------------------------------------------------------------------
// Steps.

class Runner {
 public:
  explicit Runner(Options o) : o_(std::move(o)) {}

  void step(const std::string& text) {
    const std::vector<std::string> f = fields(text);
    if (f.empty()) return;
    const std::string& verb = f[0];
    if (o_.verbose) std::fprintf(stderr, "rwmeasure: %s\n", text.c_str());
    if (verb == "exec" && f.size() >= 3) {
      std::vector<std::string> command;
      size_t i = 2;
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
      x().key(f[1]);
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
  x& x() {
    if (!x_) x_ = std::make_unique<x>();
    return *x_;
  }

  static std::vector<Check> checksFrom(const std::vector<std::string>& f, size_t first) {
    std::vector<Check> checks;
    for (size_t i = first; i < f.size(); ++i) checks.push_back(parseCheck(f[i]));
    if (checks.empty()) throw Failure("a timed screen step needs at least one check");
    return checks;
  }

  void report(const std::string& name, double value) {
    if (name != "-") std::printf("%s %.3f\n", name.c_str(), value);
    std::fflush(stdout);
  }

  Clock::time_point deadline() const {
    return Clock::now() + std::chrono::milliseconds(static_cast<long>(o_.timeout * 1000));
  }

  void failIfEnded(const std::string& waiting) {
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
      while (x().nextDamage(a, when)) {
        const bool covers = std::any_of(checks.begin(), checks.end(), [&](const Check& c) {
          return c.at.x >= a.x && c.at.y >= a.y && c.at.x < a.x + a.width &&
                 c.at.y < a.y + a.height;
        });
        if (covers && x().allHold(checks)) return msSince(t0, when);
      }
      failIfEnded(what);
      const auto now = Clock::now();
      if (now >= end)
        throw Failure("timeout after " + std::to_string(int(o_.timeout)) + " s waiting for " +
                      what + ":" + x().describe(checks));
      x().waitReadable(std::min<int>(50, int(msSince(now, end)) + 1));
    }
  }

  double exec(std::vector<std::string> command, const std::vector<Check>& checks) {
    command.front() = fs::absolute(command.front());  // the program starts in DIR
    const std::string& path = command.front();
    if (access(path.c_str(), X_OK) != 0) throw Failure("not an executable program: " + path);
    // A window of the run before may still be on the screen for a moment.
    const auto end = deadline();
    while (x().allHold(checks)) {
      if (Clock::now() >= end)
        throw Failure("the screen shows the expected pixels before the program starts:" +
                      x().describe(checks));
      usleep(20000);
    }
    x().drain();
    const auto t0 = Clock::now();
    program_.start(command, o_);
    return waitChecks(t0, checks, "the first screen of " + path);
  }

  double press(Point p, const std::vector<Check>& checks) {
    failIfEnded("a press");
    x().movePointer(p);
    x().settle();
    if (x().allHold(checks))
      throw Failure("the screen already shows the expected pixels before the press at " +
                    std::to_string(p.x) + "," + std::to_string(p.y) + ":" + x().describe(checks));
    const auto t0 = Clock::now();
    x().click();
    return waitChecks(t0, checks,
                      "the press at " + std::to_string(p.x) + "," + std::to_string(p.y));
  }

  static std::set<std::string> savedNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return names;
  }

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
    x().movePointer(p);
    x().settle();
    const std::set<std::string> before = savedNames(folder);
    const auto end = deadline();
    const auto t0 = Clock::now();
    x().click();
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n <= 0) break;
        const auto when = Clock::now();
        for (ssize_t at = 0; at < n;) {
          const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
          at += ssize_t(sizeof(inotify_event) + e->len);
          const std::string name = e->len ? e->name : "";
          if (!isSaved(name) || before.count(name)) continue;
          const fs::path path = fs::path(folder) / name;
          struct stat st;
          if (stat(path.c_str(), &st) == 0 && st.st_size == bytes &&
              access((path.string() + ".part").c_str(), F_OK) != 0)
            return msSince(t0, when);
        }
      }
      x().drain();
      failIfEnded("the saved picture in " + folder);
      const auto now = Clock::now();
      if (now >= end)
        throw Failure("timeout after " + std::to_string(int(o_.timeout)) +
                      " s waiting for a new Z?????.BMP of " + std::to_string(bytes) + " bytes in " +
                      folder);
      x().waitReadable(std::min<int>(50, int(msSince(now, end)) + 1), in);
    }
  }

  void waitWindow(const std::string& title, bool shown) {
    const auto end = deadline();
    while ((x().findWindow(title) != 0) != shown) {
      failIfEnded(std::string("the window \"") + title + (shown ? "\" to appear" : "\" to go"));
      if (Clock::now() >= end)
        throw Failure("timeout after " + std::to_string(int(o_.timeout)) + " s waiting for the " +
                      "window \"" + title + (shown ? "\" to appear" : "\" to go"));
      x().drain();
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
      x().drain();
      usleep(10000);
    };
    const std::string focused = "the window \"" + title + "\" to appear with the keyboard focus";
    Window w = 0;
    while (!(w = x().findWindow(title)) || !x().focusedIn(w)) expired(focused);
    x().key(key);
    auto sent = Clock::now();
    while (x().findWindow(title)) {
      expired("the window \"" + title + "\" to go after " + key);
      if (msSince(sent, Clock::now()) > 2000 && x().focusedIn(w)) {
        x().key(key);
        sent = Clock::now();
      }
    }
  }

  void hwm(const std::string& name) {
    if (program_.pid() <= 0) throw Failure("hwm: no program is running");
    std::ifstream status("/proc/" + std::to_string(program_.pid()) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) {
        report(name, std::stod(line.substr(6)) / 1024.0);
        return;
      }
    throw Failure("no VmHWM in /proc/" + std::to_string(program_.pid()) + "/status");
  }

  static double copy(const std::string& from, const std::string& to) {
    std::error_code ignored;
    fs::remove(to, ignored);
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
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
  std::unique_ptr<x> x_;
  Program program_;
};

int run(int argc, char** argv) {
  Options o;
  int i = 2;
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
  for (; i < argc; ++i) runner.step(argv[i]);
  return 0;
}

// ---------------------------------------------------------------------------------------
// A 24-bit BMP of four flat quarters (no black, so a black calendar frame always shows).

constexpr Rgb kQuarters[4] = {{40, 120, 200}, {200, 60, 40}, {60, 180, 90}, {230, 200, 60}};

int bmp(int argc, char** argv) {
  if (argc != 5) throw Failure("usage: rwmeasure bmp WIDTH HEIGHT OUT.BMP");
  const long w = std::stol(argv[2]), h = std::stol(argv[3]);
  if (w <= 1 || h <= 1 || w > 20000 || h > 20000) throw Failure("picture size out of range");
  const long stride = (w * 3 + 3) / 4 * 4;
  const unsigned long long dataSize = stride * h, fileSize = 54 + dataSize;
  unsigned char header[54] = {'B', 'M'};
  const auto le = [&header](int at, unsigned long long v, int n) {
    for (int k = 0; k < n; ++k) header[at + k] = (v >> (8 * k)) & 255;
  };
  le(2, fileSize, 4);
  le(10, 54, 4);
  le(14, 40, 4);
  le(18, w, 4);
  le(22, h, 4);
  le(26, 1, 2);
  le(28, 24, 2);
  le(34, dataSize, 4);
  le(38, 3780, 4);
  le(42, 3780, 4);
  const std::string part = std::string(argv[4]) + ".part";
  std::FILE* f = std::fopen(part.c_str(), "wb");
  if (!f) throw Failure("cannot write " + part);
  std::fwrite(header, 1, sizeof header, f);
  std::vector<unsigned char> row(stride, 0);
  for (long y = h - 1; y >= 0; --y) {  // bottom-up rows
    for (long x = 0; x < w; ++x) {
      const Rgb c = kQuarters[(y >= h / 2) * 2 + (x >= w / 2)];
      row[x * 3] = c.b;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.r;
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  if (std::fclose(f) != 0) throw Failure("cannot write " + part);
  fs::rename(part, argv[4]);
  return 0;
}

// ---------------------------------------------------------------------------------------
// The null client: a plain Xlib window of the canvas's size at (0, 0), in the window colour
// at start, filled with the other of two colours on every press. Measured like the program,
// it shows what the measuring itself costs.

int xwindow() {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) throw Failure("cannot open the X display");
  const int screen = DefaultScreen(dpy);
  const Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1024, 768, 0, 0, 0);
  XSetWindowAttributes a;
  a.background_pixmap = None;  // nothing drawn by the server: the first fill is ours
  XChangeWindowAttributes(dpy, w, CWBackPixmap, &a);
  XStoreName(dpy, w, "null");
  XSelectInput(dpy, w, ExposureMask | ButtonPressMask);
  XMapWindow(dpy, w);
  const GC gc = XCreateGC(dpy, w, 0, nullptr);
  const unsigned long colours[2] = {0xffc0c0, 0x404040};  // TrueColor 24-bit
  (void)screen;
  int current = 0;
  for (;;) {
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type == ButtonPress) current ^= 1;
    if (ev.type == ButtonPress || (ev.type == Expose && ev.xexpose.count == 0)) {
      XSetForeground(dpy, gc, colours[current]);
      XFillRectangle(dpy, w, gc, 0, 0, 1024, 768);
      XFlush(dpy);
    }
  }
}

// ---------------------------------------------------------------------------------------
// The table.

struct Stats {
  size_t n = 0;
  double median = 0, low = 0, high = 0;  // 25 % and 75 %
};

double quantile(const std::vector<double>& sorted, double q) {
  const double at = q * double(sorted.size() - 1);
  const size_t i = size_t(at);
  const double frac = at - double(i);
  return i + 1 < sorted.size() ? sorted[i] * (1 - frac) + sorted[i + 1] * frac : sorted[i];
}

int table(int argc, char** argv) {
  if (argc != 3) throw Failure("usage: rwmeasure table RAW");
  std::ifstream in(argv[2]);
  if (!in) throw Failure(std::string("cannot read ") + argv[2]);
  std::map<std::string, std::vector<double>> values;
  std::string key;
  for (double v; in >> key >> v;) values[key].push_back(v);
  const auto stats = [&values](const std::string& k) {
    Stats s;
    auto it = values.find(k);
    if (it == values.end() || it->second.empty()) return s;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    s.n = v.size();
    s.median = quantile(v, 0.5);
    s.low = quantile(v, 0.25);
    s.high = quantile(v, 0.75);
    return s;
  };
  const auto cell = [](const Stats& s, const char* unit) -> std::string {
    if (!s.n) return "(no figures)";
    char text[96];
    const int digits = s.median < 10 ? 2 : s.median < 100 ? 1 : 0;
    std::snprintf(text, sizeof text, "%.*f %s (%.*f–%.*f, n=%zu)", digits, s.median, unit, digits,
                  s.low, digits, s.high, s.n);
    return text;
  };
  struct Row {
    const char* what;
    const char* key;
    const char* unit;
    const char* baseText;  // what the baseline is
    const char* baseKey;   // empty: no baseline
  };
  const Row rows[] = {
      {"start-up, exec → idle screen painted (fresh working directory)", "startup.fresh", "ms",
       "minimal Qt window", "startup.floor"},
      {"start-up again in the same working directory", "startup.again", "ms", "minimal Qt window",
       "startup.floor"},
      {"placing press → screen, 1024×768 background", "press.1024", "ms",
       "full repaint of the minimal Qt window", "press.floor"},
      {"same, 4000×3000 background", "press.4000", "ms", "the 1024×768 case", "press.1024"},
      {"same, 8000×6000 background", "press.8000", "ms", "the 1024×768 case", "press.1024"},
      {"choosing a 4000×3000 picture in the file list", "choose.4000", "ms", "", ""},
      {"choosing an 8000×6000 picture in the file list", "choose.8000", "ms", "", ""},
      {"choosing a 24 MP JPEG (6000×4000)", "choose.jpg24", "ms", "", ""},
      {"choosing a 48 MP JPEG (8000×6000)", "choose.jpg48", "ms", "", ""},
      {"choosing a 12 MP HEIC (4000×3000, 320×240 thumbnail)", "choose.heic12", "ms", "", ""},
      {"peak memory (VmHWM) after choosing the 48 MP JPEG", "hwm.choose.jpg48", "MB",
       "minimal Qt window", "hwm.floor"},
      {"peak memory (VmHWM), 4000×3000 background", "hwm.4000", "MB", "1024×768 background",
       "hwm.1024"},
      {"peak memory (VmHWM), 8000×6000 background", "hwm.8000", "MB", "1024×768 background",
       "hwm.1024"},
      {"peak memory (VmHWM) after choosing the 8000×6000 picture", "hwm.choose.8000", "MB",
       "minimal Qt window", "hwm.floor"},
      {"save press → Z0000n.BMP complete", "save", "ms", "cp of the same bytes", "cp"},
      {"method overhead: exec → plain Xlib window painted", "startup.null", "ms",
       "minimal Qt window", "startup.floor"},
      {"method overhead: press → plain Xlib window refilled", "press.null", "ms",
       "full repaint of the minimal Qt window", "press.floor"},
  };
  std::printf(
      "| what | program: median (25–75 %%) | floor / baseline: median (25–75 %%) | ratio |\n");
  std::printf("|---|---|---|---|\n");
  for (const Row& r : rows) {
    const Stats s = stats(r.key), b = stats(r.baseKey);
    char ratio[32] = "–";
    if (s.n && b.n && b.median > 0)
      std::snprintf(ratio, sizeof ratio, "%.2f×", s.median / b.median);
    const std::string base = *r.baseKey ? std::string(r.baseText) + " " + cell(b, r.unit) : "–";
    std::printf("| %s | %s | %s | %s |\n", r.what, cell(s, r.unit).c_str(), base.c_str(), ratio);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "run") return run(argc, argv);
    if (command == "bmp") return bmp(argc, argv);
    if (command == "xwindow") return xwindow();
    if (command == "table") return table(argc, argv);
    std::fprintf(stderr,
                 "usage: rwmeasure run [--timeout SEC] [--dir DIR] [--log FILE] STEP...\n"
                 "       rwmeasure bmp WIDTH HEIGHT OUT.BMP | xwindow | table RAW\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rwmeasure: %s\n", e.what());
    return 1;
  }
}
