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
//
// One file a command: run_steps.cpp (with measured_program and x_screen, the X connection),
// test_picture.cpp, null_client.cpp, figure_table.cpp; common.h what they share.
#include <cstdio>
#include <exception>
#include <string>

#include "commands.h"

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "run") return rw::runSteps(argc, argv);
    if (command == "bmp") return rw::writeTestPicture(argc, argv);
    if (command == "xwindow") return rw::runNullClient();
    if (command == "table") return rw::printTable(argc, argv);
    std::fprintf(stderr,
                 "usage: rwmeasure run [--timeout SEC] [--dir DIR] [--log FILE] STEP...\n"
                 "       rwmeasure bmp WIDTH HEIGHT OUT.BMP | xwindow | table RAW\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rwmeasure: %s\n", e.what());
    return 1;
  }
}
