/*
 * Wraps one Xlib connection for timing a real window. The constructor requires XTEST and DAMAGE
 * and puts a raw-rectangle damage object on the root window, so each drawing anywhere arrives as a
 * notify on this same connection. Checks read single root pixels with XGetImage and scale each
 * channel to 0..255 through the default visual's masks. nextDamage, waitReadable, settle and drain
 * share the one event queue, so draining before a timed press leaves only damage that comes after
 * it. Windows are found by title in the top three levels below the root, through viewable windows
 * only.
 */
#include "x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <cstdlib>

namespace rw {
namespace {

// Installed for the whole connection, so an X error about a window that vanished between two
// requests is dropped instead of ending the program, as Xlib's default handler would.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}  // windows vanish while we look

}  // namespace

XScreen::XScreen() {
  dpy_ = XOpenDisplay(nullptr);
  if (!dpy_) throw Failure("cannot open the X display (is DISPLAY set?)");
  XSetErrorHandler(ignoreErrors);
  root_ = DefaultRootWindow(dpy_);
  int major = 0, minor = 0, ev = 0, err = 0;
  if (!XTestQueryExtension(dpy_, &ev, &err, &major, &minor))
    throw Failure("the X server has no XTEST extension");
  if (!XDamageQueryExtension(dpy_, &damageEvent_, &err))
    throw Failure("the X server has no DAMAGE extension");
  // The version request comes before XDamageCreate; the major and minor it returns are not used.
  XDamageQueryVersion(dpy_, &major, &minor);
  damage_ = XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
  const Visual* v = DefaultVisual(dpy_, DefaultScreen(dpy_));
  masks_[0] = v->red_mask;
  masks_[1] = v->green_mask;
  masks_[2] = v->blue_mask;
  // Makes the damage object exist on the server before the first timed step starts.
  XSync(dpy_, False);
}

XScreen::~XScreen() {
  XCloseDisplay(dpy_);
}

Rgb XScreen::pixel(Point p) {
  XImage* image = XGetImage(dpy_, root_, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
  if (!image)
    throw Failure("cannot read the screen at " + std::to_string(p.x) + "," + std::to_string(p.y));
  const unsigned long v = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  int c[3];
  for (int i = 0; i < 3; ++i) {
    const unsigned long m = masks_[i];
    // Example: a 16-bit visual's red mask 0xF800 gives shift 11 and top 31, so a raw 31 becomes
    // 255 and a raw 16 becomes 131.
    const int shift = __builtin_ctzl(m);
    const unsigned long top = m >> shift;
    c[i] = int(((v & m) >> shift) * 255 / top);
  }
  return {c[0], c[1], c[2]};
}

bool XScreen::holds(const Check& c) {
  const Rgb p = pixel(c.at);
  // The tolerance is inclusive and applies to each channel on its own; a tolerance of 0 asks for
  // the exact colour.
  return std::abs(p.r - c.colour.r) <= c.tolerance && std::abs(p.g - c.colour.g) <= c.tolerance &&
         std::abs(p.b - c.colour.b) <= c.tolerance;
}

bool XScreen::allHold(const std::vector<Check>& checks) {
  for (const Check& c : checks)
    if (!holds(c)) return false;
  return true;
}

std::string XScreen::describe(const std::vector<Check>& checks) {
  std::string text;
  for (const Check& c : checks)
    text += " (" + std::to_string(c.at.x) + "," + std::to_string(c.at.y) + ") is " +
            show(pixel(c.at)) + ", expected " + show(c.colour);
  return text;
}

bool XScreen::nextDamage(XRectangle& area, Clock::time_point& when) {
  // Other events are read and dropped on the way. when is the moment the notify left the queue, so
  // it is only as accurate as the last wake-up of waitReadable.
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

void XScreen::waitReadable(int ms, int otherFd) {
  XFlush(dpy_);
  // Events that Xlib already holds in its buffer would never wake poll on the socket, so a
  // non-empty queue returns at once.
  if (XPending(dpy_)) return;
  pollfd p[2] = {{ConnectionNumber(dpy_), POLLIN, 0}, {otherFd, POLLIN, 0}};
  // Whether poll times out or finds something to read, the caller just looks at the queue again;
  // with a negative otherFd, only the X socket is watched.
  poll(p, otherFd >= 0 ? 2 : 1, ms);
}

void XScreen::settle(int quietMs, int capMs) {
  const auto start = Clock::now();
  auto last = start;
  // Example: quietMs 100 with damage at 40 and 90 ms returns at about 190 ms; steady damage stops
  // the wait at capMs.
  while (msSince(last, Clock::now()) < quietMs && msSince(start, Clock::now()) < capMs) {
    waitReadable(10);
    XRectangle area;
    Clock::time_point when;
    while (nextDamage(area, when)) last = when;
  }
}

void XScreen::drain() {
  XRectangle area;
  Clock::time_point when;
  while (nextDamage(area, when)) {
  }
}

void XScreen::movePointer(Point p) {
  XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), p.x, p.y, CurrentTime);
  // XSync makes the move reach the server before the caller settles, while click only flushes.
  XSync(dpy_, False);
}

void XScreen::click() {
  XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
  XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
  XFlush(dpy_);
}

void XScreen::key(const std::string& name) {
  const KeySym sym = XStringToKeysym(name.c_str());
  const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy_, sym);
  if (!code) throw Failure("no key for " + name);
  XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
  XFlush(dpy_);
}

Window XScreen::findWindow(const std::string& title) {
  return search(root_, title, 0);
}

bool XScreen::focusedIn(Window w) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(dpy_, &focus, &revert);
  // Walks up from the focus window through its parents; None, PointerRoot and the root all end the
  // walk with false.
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

std::string XScreen::title(Window w) {
  // These statics are interned once, on the first call, and are then kept for the whole process.
  static const Atom netName = XInternAtom(dpy_, "_NET_WM_NAME", False);
  static const Atom utf8 = XInternAtom(dpy_, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string text;
  // _NET_WM_NAME is asked for as UTF8_STRING, up to 1024 longs; without data, the title falls back
  // to XFetchName.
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

Window XScreen::search(Window w, const std::string& wanted, int depth) {
  Window rootReturn, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(dpy_, w, &rootReturn, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    // A window that is not viewable is skipped together with its whole subtree.
    if (!XGetWindowAttributes(dpy_, children[i], &a) || a.map_state != IsViewable) continue;
    // The search is depth-first in XQueryTree's order, bottom-most window first, so the match
    // returned need not be the topmost one.
    if (title(children[i]) == wanted)
      found = children[i];
    else if (depth < 2)
      found = search(children[i], wanted, depth + 1);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace rw
