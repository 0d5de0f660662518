#!/usr/bin/env bash
# The installed command lines speak the user's language: the help and messages of
# calcanvas, calcanvas-render, calcanvas-start and calcanvas-holidays in English under a
# non-Japanese locale and in Japanese under ja_*; `calcanvas-start --help` is the launcher's
# own and prepares nothing; every help names Z00002.BMP as the first saved picture. Every
# command has a manual page in both languages, its usage whole in the synopsis.
# Usage: language_checks.sh BUILD_DIR
set -uo pipefail
# grep that reads all its input, so the writer of a pipe never dies of SIGPIPE under pipefail.
grep_all() { grep "$@" >/dev/null; }
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/checks.sh"
prefix=$tmp/usr
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }
bin=$prefix/bin
export HOME=$tmp/home XDG_DATA_HOME=$tmp/xdg
mkdir -p "$HOME"
in_locale() {  # in_locale LOCALE COMMAND...: the command with only that locale set
  local locale=$1
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DISPLAY -u WAYLAND_DISPLAY LANG="$locale" "$@" 2>&1
}

for locale in C.UTF-8 en_GB.UTF-8 de_DE.UTF-8 ja_JP.UTF-8; do
  case $locale in ja_*) usage='^使い方: '; tell='年は 1800〜2200 で指定してください: 1799（使い方: --help）';
                          nodir='作業フォルダがありません: ' prepare='作業フォルダを用意し'
                          gone='ファイルが見つかりません: ' noset='組は 1〜4 で指定してください: 5'
                          nofile='ファイルがありません: ' ;;
                  *) usage='^Usage: '; tell='the year must be 1800 to 2200: 1799 (usage: --help)';
                     nodir='no working folder: ' prepare='prepare the working folder and print its path'
                     gone='file not found: ' noset='the set must be 1 to 4: 5' nofile='no such file: ' ;;
  esac
  out=$(in_locale "$locale" "$bin/calcanvas-render" --help)
  check "$locale: calcanvas-render --help" \
    "$(echo "$out" | sed -n 1p | grep_all "${usage}calcanvas-render" && echo "$out" | grep_all Z00002.BMP; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas-render" --year 1799)
  check "$locale: a wrong argument is told ($out)" "$(echo "$out" | grep_all -F "calcanvas-render: $tell"; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas-render" --dir "$tmp/none")
  check "$locale: a missing folder is told ($out)" "$(echo "$out" | grep_all -F "$nodir$tmp/none"; echo $?)"
  mkdir -p "$tmp/w/TMP" "$tmp/w/DATA" "$tmp/w/BMP"
  printf 'BMP\\GONE.BMP\r\n' >"$tmp/w/TMP/VALK10.TXT"
  out=$(in_locale "$locale" "$bin/calcanvas-render" --dir "$tmp/w" --out "$tmp/out")
  check "$locale: an unreadable background is told ($out)" "$(echo "$out" | grep_all -F "$gone"; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas-start" --help)
  check "$locale: calcanvas-start --help is the launcher's own" \
    "$(echo "$out" | sed -n 1p | grep_all "${usage}calcanvas-start" && echo "$out" | grep_all -- '--prepare-only' &&
       echo "$out" | grep_all -F "$prepare" && echo "$out" | grep_all Z00002.BMP; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas-start" -h)
  check "$locale: -h as well" "$(echo "$out" | sed -n 1p | grep_all "${usage}calcanvas-start"; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas" --help)
  check "$locale: calcanvas --help" \
    "$(echo "$out" | sed -n 1p | grep_all "${usage}calcanvas" && echo "$out" | grep_all Z00002.BMP; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas-holidays" --help)
  check "$locale: calcanvas-holidays --help" \
    "$(echo "$out" | sed -n 1p | grep_all "${usage}calcanvas-holidays" && echo "$out" | grep_all -- --from; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas-holidays" show --set 5 --year 2027)
  check "$locale: calcanvas-holidays tells a wrong argument ($out)" \
    "$(echo "$out" | grep_all -F "calcanvas-holidays: $noset"; echo $?)"
  out=$(in_locale "$locale" "$bin/calcanvas-holidays" import "$tmp/none.ics" --set 3 --dir "$tmp/w")
  check "$locale: calcanvas-holidays tells a missing file ($out)" \
    "$(echo "$out" | grep_all -F "$nofile$tmp/none.ics"; echo $?)"
done
[ ! -e "$XDG_DATA_HOME" ] && [ -z "$(ls -A "$HOME")" ]
check "calcanvas-start --help prepares nothing" $?

# A fault in the data found while drawing: English weekdays without their glyph file.
cp -r "$prefix/share/calcanvas/data" "$tmp/d"
printf 'BMP\\A.BMP\r\n 100  100  2027  6  2  0  1  16  1  255  8388608  2 \r\n' >"$tmp/d/TMP/VALK10.TXT"
rm "$tmp/d/DATA/YE2.EXZ"
out=$(in_locale C.UTF-8 "$bin/calcanvas-render" --dir "$tmp/d" --out "$tmp/o")
check "a fault in the data is told in English ($out)" \
  "$(echo "$out" | grep_all -F 'YE2.EXZ is missing (or cannot be read)'; echo $?)"
out=$(in_locale ja_JP.UTF-8 "$bin/calcanvas-render" --dir "$tmp/d" --out "$tmp/o")
check "and in Japanese ($out)" "$(echo "$out" | grep_all -F 'YE2.EXZ がありません（または読めません）'; echo $?)"

# The launcher's message when the installed data is gone, in both languages.
mv "$prefix/share/calcanvas/data" "$tmp/data"
out=$(in_locale C.UTF-8 "$bin/calcanvas-start" --prepare-only)
status=$?
check "without the installed data the launcher fails and says so ($out)" \
  "$([ $status = 1 ] && echo "$out" | grep_all -F "calcanvas-start: the installed data is missing: "; echo $?)"
out=$(in_locale ja_JP.UTF-8 "$bin/calcanvas-start" --prepare-only)
check "and in Japanese ($out)" "$(echo "$out" | grep_all -F 'calcanvas-start: インストールされたデータがありません: '; echo $?)"

# The manual pages: English in man1, Japanese in ja/man1, each made from the help in its
# language. The synopsis holds every option of the help's usage and the description none
# of it; the exit codes read as one paragraph.
page_text() { MANWIDTH=100 man -l "$1" 2>/dev/null; }
section() {  # section HEADING TEXT: the lines under the heading, up to the next heading
  echo "$2" | awk -v h="$1" '$0 == h { on = 1; next } /^[^ ]/ { on = 0 } on'
}
for language in en ja; do
  case $language in
    en) dir=$prefix/share/man/man1 locale=C.UTF-8 heads='SYNOPSIS DESCRIPTION' ;;
    ja) dir=$prefix/share/man/ja/man1 locale=ja_JP.UTF-8 heads='書式 説明' ;;
  esac
  set -- $heads
  for command in calcanvas calcanvas-render calcanvas-start calcanvas-holidays; do
    page=$dir/$command.1.gz
    [ -s "$page" ]
    check "$language: the manual page $command(1)" $? || continue
    text=$(page_text "$page")
    help=$(in_locale "$locale" "$bin/$command" --help)
    usage_options=$(echo "$help" | sed '/^$/q' | grep -o -- '--[a-z][-a-z]*' | sort -u)
    synopsis=$(section "$1" "$text")
    missing=
    for option in $usage_options; do
      echo "$synopsis" | grep_all -- "$option\b" || missing="$missing $option"
    done
    check "$language: $command(1) has the whole usage in its synopsis${missing:+ (missing:$missing)}" \
      "$([ -n "$usage_options" ] && [ -z "$missing" ]; echo $?)"
    description=$(section "$2" "$text")
    check "$language: $command(1) has no usage line in its description" \
      "$(! echo "$description" | grep_all -E "^ *(\[|$command --)"; echo $?)"
    # Its text in the page's language: the first line of the help's description.
    first=$(echo "$help" | sed '1,/^$/d' | sed -n '/./{s/^ *//;p;q;}' | cut -c1-30)
    check "$language: $command(1) is in its language ($first)" \
      "$(echo "$text" | tr -s ' \n' ' ' | grep_all -F "$(echo "$first" | tr -s ' ' ' ')"; echo $?)"
  done
  for last in "8 the desktop" "8 デスクトップ" "7 no day" "7 指定の年"; do
    case $last in 8*) command=calcanvas-render ;; *) command=calcanvas-holidays ;; esac
    text=$(page_text "$dir/$command.1.gz")
    echo "$text" | grep_all -F "$last" || continue
    paragraph=$(echo "$text" | awk '/(Exit +codes|終了コード):/ { on = 1 } on && /^ *$/ { exit } on')
    check "$language: the exit codes of $command(1) are one paragraph" \
      "$(echo "$paragraph" | tr -s " " | grep_all -F "$last"; echo $?)"
  done
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
