// rwmeasure xwindow, the null client: a plain Xlib window of the canvas's size at (0, 0), in
// the window colour at start, filled with the other of two colours on every press. Measured
// like the program, it shows what the measuring itself costs.
#include <X11/Xlib.h>

#include "commands.h"
#include "common.h"

namespace rw {

int runNullClient() {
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

}  // namespace rw
