# Shared by the real-window check scripts, which run inside the X server that
# run_real_window_tests.sh started. Usage: source common.sh PROGRAM DATA_DIR
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
export QT_QPA_PLATFORM=xcb  # a real window, whatever the test runner set
program=$1
data=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# The main window's title, as the desktop entry names the program.
main_window='^calcanvas — カレンダー画像作成$'
failures=0
passes=0

check() {  # check NAME CONDITION-RESULT
  if [ "$2" = 0 ]; then passes=$((passes + 1)); echo "ok: $1"; else failures=$((failures + 1)); echo "FAIL: $1"; fi
}

pixel() {  # pixel FILE X Y -> "r,g,b"
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Takes screenshots until the pixel shows the colour (a busy machine paints late); 0 when
# it does within about 10 seconds.
screen_shows() {  # screen_shows X Y "r,g,b"
  for _ in $(seq 1 40); do
    import -window root "$work/shot.png"
    [ "$(pixel "$work/shot.png" "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  echo "  pixel ($1, $2) is $(pixel "$work/shot.png" "$1" "$2"), expected $3"
  return 1
}

# With SHOTS set to a folder, keeps a screenshot of the moment there for a person to look at.
shot() {  # shot NAME
  [ -n "${SHOTS:-}" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png"
  return 0
}

wait_for_window() {  # wait_for_window NAME-REGEX present|absent
  for _ in $(seq 1 100); do
    n=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l)
    if [ "$2" = present ] && [ "$n" -ge 1 ]; then return 0; fi
    if [ "$2" = absent ] && [ "$n" -eq 0 ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Keys go to the window that has the keyboard focus; a box that has just appeared may not
# have it yet, and a key sent before is lost.
wait_for_focus() {  # wait_for_focus NAME-REGEX
  for _ in $(seq 1 100); do
    xdotool getwindowfocus getwindowname 2>/dev/null | grep_all -E "$1" && return 0
    sleep 0.1
  done
  return 1
}

# Presses a key in the box of that name once it has the focus.
key_in() {  # key_in NAME-REGEX KEY
  wait_for_focus "$1" && xdotool key "$2"
}

# Types a text into the box of that name once it has the focus.
type_in() {  # type_in NAME-REGEX TEXT
  wait_for_focus "$1" && xdotool type --delay 50 "$2"
}

# True once the command succeeds, tried for about 5 seconds: the window writes an event's
# records right after the screen shows what the event drew.
eventually() {  # eventually COMMAND [ARG...]
  for _ in $(seq 1 50); do "$@" && return 0; sleep 0.1; done
  return 1
}
text_is() { printf "$1" | cmp -s - "$2"; }  # text_is PRINTF-TEXT FILE
lines_are() { [ "$(wc -l <"$2")" = "$1" ]; }  # lines_are N FILE

wait_for_file() {  # wait_for_file PATH
  for _ in $(seq 1 100); do [ -s "$1" ] && return 0; sleep 0.1; done
  return 1
}

# True when a visible window of that name shows within TENTHS tenths of a second.
wait_for_window_within() {  # wait_for_window_within TENTHS NAME-REGEX
  for _ in $(seq 1 "$1"); do
    xdotool search --onlyvisible --name "$2" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The program's message boxes and notices.
message_box='^(calcanvas|.*注意.*)$'
# Answers every message box that shows within TENTHS tenths of a second (default 20) with
# Return, one after the other; prints how many.
answer_boxes() {  # answer_boxes [TENTHS]
  local n=0
  while wait_for_window_within "${1:-20}" "$message_box"; do
    key_in "$message_box" Return
    wait_for_window "$message_box" absent
    n=$((n + 1))
  done
  echo "$n"
}

# True when the picture holds pure blue in that rectangle.
blue_in() {  # blue_in FILE X Y W H
  [ "$(convert "$1" -crop "$4x$5+$2+$3" +repage -fill white +opaque 'rgb(0,0,255)' \
        -fill black -opaque 'rgb(0,0,255)' -format '%[fx:minima.r]' info:)" = 0 ]
}

# A press on a save cell at (X, Y), then Return on the message that tells the saved name.
save_and_answer() {  # save_and_answer X Y
  xdotool mousemove --sync "$1" "$2" click 1
  wait_for_window '^calcanvas$' present || return 1
  key_in '^calcanvas$' Return
  wait_for_window '^calcanvas$' absent
}

# A fresh working directory from the shipped data.
fresh_working_directory() {
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp -r "$data"/. "$work/run/"
  mkdir -p "$work/run/TMP"
}

finish() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
