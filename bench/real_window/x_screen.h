// The X connection the steps measure through: the root window with a damage object on it
// (raw rectangles: every drawing of every window), its pixels, windows by title, and input
// injected with XTest.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <string>
#include <vector>

#include "common.h"

namespace rw {

class XScreen {
 public:
  XScreen();
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  Rgb pixel(Point p);
  bool holds(const Check& c);
  bool allHold(const std::vector<Check>& checks);
  // What each check's pixel shows against what it expects, for a failure's message.
  std::string describe(const std::vector<Check>& checks);

  // A damage notify from the queue; false when none is there without reading the socket.
  bool nextDamage(XRectangle& area, Clock::time_point& when);
  // Until the connection (or otherFd) has something to read, at most ms.
  void waitReadable(int ms, int otherFd = -1);
  // Until no damage for quietMs (at most capMs): lets hover effects and late paints pass.
  void settle(int quietMs = 100, int capMs = 3000);
  // Drops the damage notifies queued so far.
  void drain();

  void movePointer(Point p);
  // Button 1 pressed and released.
  void click();
  // A key (a keysym name such as Return) pressed and released.
  void key(const std::string& name);

  // A viewable window with the title; 0 when there is none.
  Window findWindow(const std::string& title);
  // Whether the keyboard focus is on the window or inside it.
  bool focusedIn(Window w);

 private:
  std::string title(Window w);
  Window search(Window w, const std::string& wanted, int depth);

  Display* dpy_ = nullptr;
  Window root_ = 0;
  int damageEvent_ = 0;
  Damage damage_ = 0;
  unsigned long masks_[3] = {};
};

}  // namespace rw
