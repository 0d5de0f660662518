<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>calcanvas</name>
    <message>
        <source>ファイルが見つかりません: %1</source>
        <translation>file not found: %1</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>cannot open the file: %1</translation>
    </message>
    <message>
        <source>画像が大きすぎるため読み込めません（%1 × %2 画素。一辺 %3 画素、全体で %4 万画素までです）: %5</source>
        <translation>the picture is too big to read (%1 x %2 pixels; at most %3 pixels a side and %4 × 10000 pixels in all): %5</translation>
    </message>
    <message>
        <source>画像として読み込めません: %1</source>
        <translation>cannot read as a picture: %1</translation>
    </message>
    <message>
        <source>のブロックデータが壊れている</source>
        <translation>holds broken block data</translation>
    </message>
    <message>
        <source>（ファイルの終わりを越えて指している）</source>
        <translation>(it points past the end of the file)</translation>
    </message>
    <message>
        <source>のブロック個数が不正</source>
        <translation>holds a wrong block count</translation>
    </message>
    <message>
        <source>（0以下）</source>
        <translation>(0 or less)</translation>
    </message>
    <message>
        <source>の指定ブロック番号が不正</source>
        <translation>was asked for a wrong block number</translation>
    </message>
    <message>
        <source>（個数より大きい）</source>
        <translation>(greater than the count)</translation>
    </message>
    <message>
        <source>英語の曜日名のファイル %1 がありません（または読めません）。曜日名を描かずに続けます。</source>
        <translation>the English weekday file %1 is missing (or cannot be read); the weekday names are left out</translation>
    </message>
    <message>
        <source>追加休日 %1 のファイル %2 がありません（または読めません）。追加休日なしで描きます。</source>
        <translation>the file %2 of holiday set %1 is missing (or cannot be read); drawn without its holidays</translation>
    </message>
    <message>
        <source>次のフォントが見つからないため、代わりのフォントで描きます: %1</source>
        <translation>these fonts are missing and others are drawn instead: %1</translation>
    </message>
    <message>
        <source>%1 画像として読み込めません: %2</source>
        <translation>cannot read the %1 picture: %2</translation>
    </message>
    <message>
        <source>%1 には値が要ります</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 は値を取りません: %2</source>
        <translation>%1 takes no value: %2</translation>
    </message>
    <message>
        <source>オプションが読めません</source>
        <translation>cannot read the options</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>使い方: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>作業フォルダがありません: %1</source>
        <translation>no working folder: %1</translation>
    </message>
    <message>
        <source>作業フォルダ %1 に %2 がありません</source>
        <translation>the working folder %1 has no %2</translation>
    </message>
    <message>
        <source>（使い方: --help）</source>
        <translation> (usage: --help)</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>版</source>
        <translation>version</translation>
    </message>
    <message>
        <source>
背景画像の上に１か月のカレンダーを貼り付け、文字・ボタン文字・画像を重ねて、
番号付きの BMP ファイル（BMP/Z00002.BMP から順に）として保存するウィンドウの
プログラムです。

今いるフォルダを作業フォルダとして使います。そこに TMP, DATA, BMP の
フォルダが要ります。calcanvas-start から起動すると、作業フォルダ
$XDG_DATA_HOME/calcanvas（既定は ~/.local/share/calcanvas）を用意してから、
そこで起動します。

同じ作業フォルダのウィンドウがもう開いていれば、そのウィンドウを前に出して
終わります（終了コード 0。引数は使いません）。ほかのプログラムがフォルダを
使っていて起動できないときは、理由を伝えて終了コード 1 で終わります。

</source>
        <translation>
A window program that puts a one-month calendar over a background picture, adds free
text, button text and pictures, and saves the result as numbered BMP files
(BMP/Z00002.BMP onwards). Its window is in Japanese.

It works in the current folder, which must hold the folders TMP, DATA and BMP.
calcanvas-start prepares the working folder $XDG_DATA_HOME/calcanvas (by default
~/.local/share/calcanvas) and starts the program there.

When the working folder&apos;s window is open already, that window is brought to the
front and the program ends (exit code 0; arguments are not used). When another
program uses the folder so that it cannot start, it says why and ends with exit
code 1.

</translation>
    </message>
    <message>
        <source>
画面なしで月ごとの画像を作るには: calcanvas-render --help
</source>
        <translation>
Monthly pictures without a display: calcanvas-render --help
</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>calcanvas: 画面（ディスプレイ）に接続できないため起動できません（DISPLAY=%1, WAYLAND_DISPLAY=%2）。
デスクトップの中で起動して下さい。画面なしで画像を作るには calcanvas-render を使います。</source>
        <translation>calcanvas: cannot start without a display to connect to (DISPLAY=%1, WAYLAND_DISPLAY=%2).
Start it in a desktop session. To make pictures without a display, use calcanvas-render.</translation>
    </message>
    <message>
        <source>作業フォルダ %1 に次のフォルダがありません: %2
calcanvas は TMP, DATA, BMP のある作業フォルダの中で動きます。calcanvas-start から起動すると、作業フォルダを用意してから、そこで起動します。</source>
        <translation>The working folder %1 lacks these folders: %2
calcanvas works in a folder that holds TMP, DATA and BMP. Start it with calcanvas-start, which prepares the working folder and starts calcanvas there.</translation>
    </message>
    <message>
        <source>calcanvas: 同じ作業フォルダでもう一度起動されたので、このウィンドウを前に出しました。</source>
        <translation>calcanvas: started again on the same working folder; this window was brought to the front.</translation>
    </message>
</context>
<context>
    <name>calcanvas-holidays</name>
    <message>
        <source>iCalendar でも祝日 CSV（YYYY/M/D,名称）でもありません</source>
        <translation>neither iCalendar nor the holiday CSV (YYYY/M/D,name)</translation>
    </message>
    <message>
        <source>%1 行目に日付がありません: %2</source>
        <translation>line %1 has no date: %2</translation>
    </message>
    <message>
        <source>%1 行目の日付がありえない日です: %2</source>
        <translation>line %1 holds a date that does not exist: %2</translation>
    </message>
    <message>
        <source>年は %1〜%2 で指定してください: %3</source>
        <translation>the year must be %1 to %2: %3</translation>
    </message>
    <message>
        <source>組は 1〜4 で指定してください: %1</source>
        <translation>the set must be 1 to 4: %1</translation>
    </message>
    <message>
        <source>追加休日の組 1〜4</source>
        <translation>the holiday set, 1 to 4</translation>
    </message>
    <message>
        <source>作業フォルダ（既定: 今のフォルダ）。DATA がなければなりません</source>
        <translation>working folder (default: the current folder); it must hold DATA</translation>
    </message>
    <message>
        <source>import: この年からの日だけ（既定: %1）</source>
        <translation type="vanished">import: only the days from this year on (default: %1)</translation>
    </message>
    <message>
        <source>import: この年までの日だけ（既定: %1）</source>
        <translation type="vanished">import: only the days up to this year (default: %1)</translation>
    </message>
    <message>
        <source>show: 年 %1〜%2</source>
        <translation type="vanished">show: the year, %1 to %2</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>版</source>
        <translation>version</translation>
    </message>
    <message>
        <source>コマンドは import か show です: %1</source>
        <translation type="vanished">the command is import or show: %1</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>コマンド（import か show）がありません</source>
        <translation type="vanished">no command (import or show)</translation>
    </message>
    <message>
        <source>--set で組（1〜4）を指定してください</source>
        <translation>give the set (1 to 4) with --set</translation>
    </message>
    <message>
        <source>取り込むファイルがありません</source>
        <translation>no file to import</translation>
    </message>
    <message>
        <source>--year は show のオプションです（import は --from と --to）</source>
        <translation type="vanished">--year is an option of show (import takes --from and --to)</translation>
    </message>
    <message>
        <source>--from の年が --to の年より後です: %1 &gt; %2</source>
        <translation>the year of --from is after the year of --to: %1 &gt; %2</translation>
    </message>
    <message>
        <source>--from と --to は import のオプションです（show は --year）</source>
        <translation type="vanished">--from and --to are options of import (show takes --year)</translation>
    </message>
    <message>
        <source>--year で年を指定してください</source>
        <translation>give the year with --year</translation>
    </message>
    <message>
        <source>
import: カレンダーのファイル（iCalendar の .ics、または内閣府の祝日 CSV
        「YYYY/M/D,名称」の行。Shift_JIS でも UTF-8 でもよい）の日を、追加休日の組 N
        （DATA\ADDITION_HOLIDAY_0N.TXT）の日付つきの行 YYYY/M,日,日,… として書きます。
        月の行（2〜13 行目）はそのままで、前の日付つきの行は置き換わります。1 行目の
        見出しは取り込んだファイルの名前になります。隣に書いてから名前を付け替えます。
        .ics は終日と時刻つきの予定（時刻つきはその予定の時間帯での日付）、何日もの
        予定、RRULE・EXDATE・RDATE の繰り返し、VTIMEZONE と TZID を読みます。
show:   組 N の年 Y の日（月の行と日付つきの行の両方）を月ごとに YYYY/M,日,日,… で出します。

</source>
        <translation type="vanished">
import: writes the days of a calendar file (an iCalendar .ics file, or the Cabinet Office&apos;s
        holiday CSV of &quot;YYYY/M/D,name&quot; rows, Shift_JIS or UTF-8) into holiday set N
        (DATA\ADDITION_HOLIDAY_0N.TXT) as dated lines YYYY/M,day,day,... The month lines
        (lines 2 to 13) stay as they are, earlier dated lines are replaced, and the first
        line names the file the days came from. The set is written beside and renamed into
        place. Of .ics files it reads all-day and timed events (a timed one on its date in
        its own time zone), events of several days, RRULE, EXDATE and RDATE, VTIMEZONE and
        TZID.
show:   prints the days of set N in year Y (month lines and dated lines together), month by
        month, as YYYY/M,day,day,...

</translation>
    </message>
    <message>
        <source>
終了コード: 0 成功, 1 書き込めない（前のファイルはそのまま）, 2 引数の誤り（組が 1〜4 の外など）,
            3 作業フォルダか DATA（show では組のファイル）がない, 4 ファイルが読めない,
            5 カレンダーのファイルではない, 6 日付のない予定か行がある,
            7 指定の年に日が一つもない（何も書かない）
</source>
        <translation type="vanished">
Exit codes: 0 success, 1 cannot write (the old file stays), 2 wrong arguments (a set
            outside 1 to 4 and the like), 3 no working folder or no DATA (show: no set
            file), 4 the file cannot be read, 5 not a calendar file, 6 an event or row
            without a date, 7 no day in the years asked for (nothing is written)
</translation>
    </message>
    <message>
        <source>ファイルがありません: %1</source>
        <translation>no such file: %1</translation>
    </message>
    <message>
        <source>ファイルを読めません: %1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 MB まで）: %2</source>
        <translation>the file is too big (at most %1 MB): %2</translation>
    </message>
    <message>
        <source>%1 に %2〜%3 年の日がありません（何も書きませんでした）</source>
        <translation>%1 holds no day in the years %2 to %3 (nothing was written)</translation>
    </message>
    <message>
        <source>%1 を読めません（何も書きませんでした）</source>
        <translation type="vanished">cannot read %1 (nothing was written)</translation>
    </message>
    <message>
        <source>%1 に書き込めません（前のファイルはそのままです）</source>
        <translation>cannot write %1 (the old file stays as it was)</translation>
    </message>
    <message>
        <source>%1 に %2 日を書きました（%3〜%4）</source>
        <translation>wrote %2 days into %1 (%3 to %4)</translation>
    </message>
    <message>
        <source>組 %1 のファイルがありません: %2</source>
        <translation>the file of set %1 is missing: %2</translation>
    </message>
    <message>
        <source>予定「%1」</source>
        <translation>the event &quot;%1&quot;</translation>
    </message>
    <message>
        <source>予定（UID %1）</source>
        <translation>the event with UID %1</translation>
    </message>
    <message>
        <source>%1 番目の予定</source>
        <translation>event number %1</translation>
    </message>
    <message>
        <source>%1の繰り返しが多すぎます（--from と --to で年を絞ってください）</source>
        <translation type="vanished">%1 repeats too often (narrow the years with --from and --to)</translation>
    </message>
    <message>
        <source>%1に日付（DTSTART）がありません</source>
        <translation>%1 has no date (DTSTART)</translation>
    </message>
    <message>
        <source>iCalendar として読めません（VCALENDAR がありません）</source>
        <translation>cannot read as iCalendar (no VCALENDAR)</translation>
    </message>
    <message>
        <source>
終了コード: 0 成功, 1 書き込めない（前のファイルはそのまま）, 2 引数の誤り（組が 1〜4 の外など）,
            3 作業フォルダか DATA（show では組のファイル）がない, 4 ファイルが読めない,
            5 カレンダーのファイルではないか数える手間が上限（100 万回）を超える,
            6 日付のない予定か行がある,
            7 指定の年に日が一つもない（何も書かない）
</source>
        <translation type="vanished">
Exit codes: 0 success, 1 cannot write (the old file stays), 2 wrong arguments (a set
            outside 1 to 4 and the like), 3 no working folder or no DATA (show: no set
            file), 4 the file cannot be read, 5 not a calendar file, or counting its dates
            goes past the limit (1,000,000 steps), 6 an event or row without a date,
            7 no day in the years asked for (nothing is written)
</translation>
    </message>
    <message>
        <source>通常のファイルではありません（FIFO・デバイスなど）: %1</source>
        <translation>not a regular file (a FIFO, a device or the like): %1</translation>
    </message>
    <message>
        <source>%1 %2（何も書きませんでした）</source>
        <translation>%1 %2 (nothing was written)</translation>
    </message>
    <message>
        <source>のリンクが輪になっています</source>
        <translation>is a link that leads round in a loop</translation>
    </message>
    <message>
        <source>は通常のファイルではありません（FIFO・デバイスなど）</source>
        <translation>is not a regular file (a FIFO, a device or the like)</translation>
    </message>
    <message>
        <source>を読めません</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>が大きすぎます（%1 MB まで）</source>
        <translation>is too big (at most %1 MB)</translation>
    </message>
    <message>
        <source>日付を数えきれません（%1を読むうちに上限の %2 回を超えました）</source>
        <translation>too many dates to count (reading %1 went past the limit of %2 steps)</translation>
    </message>
    <message>
        <source>。--from と --to で年を絞ってください</source>
        <translation>; narrow the years with --from and --to</translation>
    </message>
    <message>
        <source>%1の繰り返し（FREQ=%2 に BY… の指定）は数えきれません</source>
        <translation>the repetition of %1 (FREQ=%2 with BY... parts) cannot be counted</translation>
    </message>
    <message>
        <source>時間帯「%1」</source>
        <translation>the time zone &quot;%1&quot;</translation>
    </message>
    <message>
        <source>
import: カレンダーのファイル（iCalendar の .ics、または内閣府の祝日 CSV
        「YYYY/M/D,名称」の行。Shift_JIS でも UTF-8 でもよい）の日を、追加休日の組 N
        （DATA\ADDITION_HOLIDAY_0N.TXT）の日付つきの行 YYYY/M,日,日,… として書きます。
        月の行（2〜13 行目）とほかの年の行はそのままで、取り込む年の日付つきの行が
        置き換わります。1 行目の見出しは取り込んだファイルの名前になります。
        隣に書いてから名前を付け替えます。
        .ics は終日と時刻つきの予定（時刻つきはその予定の時間帯での日付）、何日もの
        予定、RRULE・EXDATE・RDATE の繰り返し、VTIMEZONE と TZID を読みます。
show:   組 N の年 Y の日（月の行と日付つきの行の両方）を月ごとに YYYY/M,日,日,… で出します。

</source>
        <translation type="vanished">
import: writes the days of a calendar file (an iCalendar .ics file, or the Cabinet Office&apos;s
        holiday CSV of &quot;YYYY/M/D,name&quot; rows, Shift_JIS or UTF-8) into holiday set N
        (DATA\ADDITION_HOLIDAY_0N.TXT) as dated lines YYYY/M,day,day,... The month lines
        (lines 2 to 13) and the lines of other years stay as they are, the dated lines of
        the years imported are replaced, and the first line names the file the days came
        from. The set is written beside and renamed into place. Of .ics files it reads
        all-day and timed events (a timed one on its date in its own time zone), events of
        several days, RRULE, EXDATE and RDATE, VTIMEZONE and TZID.
show:   prints the days of set N in year Y (month lines and dated lines together), month by
        month, as YYYY/M,day,day,...

</translation>
    </message>
    <message>
        <source>住所録（vCard）の誕生日は --events で予定として取り込みます</source>
        <translation>the birthdays of an address book (vCard) are imported as events, with --events</translation>
    </message>
    <message>
        <source>%1 に誕生日（BDAY）のあるカードがありません（何も書きませんでした）</source>
        <translation>%1 holds no card with a birthday (BDAY) (nothing was written)</translation>
    </message>
    <message>
        <source>%1 に %2〜%3 年の予定がありません（何も書きませんでした）</source>
        <translation>%1 holds no event in the years %2 to %3 (nothing was written)</translation>
    </message>
    <message>
        <source>予定が多すぎます: %1 は %2 MB までです（何も書きませんでした）。--from と --to で年を絞ってください</source>
        <translation>too many events: %1 holds up to %2 MB (nothing was written); choose fewer years with --from and --to</translation>
    </message>
    <message>
        <source>%1 に %2 の予定を足しました（毎年 %3 件、日付つき %4 件）</source>
        <translation>added the events of %2 to %1 (%3 yearly, %4 dated)</translation>
    </message>
    <message>
        <source>%1 に %2 の予定を書きました（毎年 %3 件、日付つき %4 件）</source>
        <translation>wrote the events of %2 into %1 (%3 yearly, %4 dated)</translation>
    </message>
    <message>
        <source>。誕生日が日付でないカード %1 枚は飛ばしました</source>
        <translation>; %1 card(s) whose birthday is no date were left out</translation>
    </message>
    <message>
        <source>予定のファイルがありません: %1</source>
        <translation>no events file: %1</translation>
    </message>
    <message>
        <source>import: 組ではなく予定のファイル（DATA\EVENTS.TXT）へ</source>
        <translation>import: into the events file DATA\EVENTS.TXT, not a set</translation>
    </message>
    <message>
        <source>import: 置き換えずに足す（前からの日と予定を残す）</source>
        <translation>import: add to what is there, replacing nothing</translation>
    </message>
    <message>
        <source>import: この年からの日だけ（既定: %1）
remove: この年から</source>
        <translation>import: only the days from this year on (default: %1)
remove: from this year on</translation>
    </message>
    <message>
        <source>import: この年までの日だけ（既定: %1）
remove: この年まで</source>
        <translation>import: only the days up to this year (default: %1)
remove: up to this year</translation>
    </message>
    <message>
        <source>show, events: 年 %1〜%2</source>
        <translation>show, events: the year, %1 to %2</translation>
    </message>
    <message>
        <source>コマンドは import か show か remove か events です: %1</source>
        <translation>the command is import, show, remove or events: %1</translation>
    </message>
    <message>
        <source>コマンド（import か show か remove か events）がありません</source>
        <translation>no command (import, show, remove or events)</translation>
    </message>
    <message>
        <source>--set と --events は一緒に使えません（組か予定のどちらかです）</source>
        <translation>--set and --events do not go together (a set or the events file, not both)</translation>
    </message>
    <message>
        <source>events は組を取りません（予定のファイルは一つです）</source>
        <translation>events takes no set (there is one events file)</translation>
    </message>
    <message>
        <source>--set で組（1〜4）を指定するか、--events で予定として取り込んでください</source>
        <translation>name a set (1 to 4) with --set, or import events with --events</translation>
    </message>
    <message>
        <source>--add と --events は import のオプションです</source>
        <translation>--add and --events are options of import</translation>
    </message>
    <message>
        <source>--year は show と events のオプションです（import は --from と --to）</source>
        <translation>--year is an option of show and events (import takes --from and --to)</translation>
    </message>
    <message>
        <source>--year は show と events のオプションです（remove は --from と --to）</source>
        <translation>--year is an option of show and events (remove takes --from and --to)</translation>
    </message>
    <message>
        <source>remove には --from と --to の両方が要ります</source>
        <translation>remove needs both --from and --to</translation>
    </message>
    <message>
        <source>--from と --to は import と remove のオプションです（show と events は --year）</source>
        <translation>--from and --to are options of import and remove (show and events take --year)</translation>
    </message>
    <message>
        <source>
import: カレンダーのファイル（iCalendar の .ics、または内閣府の祝日 CSV
        「YYYY/M/D,名称」の行。Shift_JIS でも UTF-8 でもよい）の日を、追加休日の組 N
        （DATA\ADDITION_HOLIDAY_0N.TXT）の日付つきの行 YYYY/M,日,日,… として書きます。
        月の行（2〜13 行目）とほかの年の行はそのままで、取り込む年の日付つきの行が
        置き換わります。1 行目の見出しは取り込んだファイルの名前になります。
        --add では置き換えずに、前からの日付つきの行に日を足します（見出しは両方の
        名前）。隣に書いてから名前を付け替えます。
        .ics は終日と時刻つきの予定（時刻つきはその予定の時間帯での日付）、何日もの
        予定、RRULE・EXDATE・RDATE の繰り返し、VTIMEZONE と TZID を読みます。
        --events では日と名前（.ics の SUMMARY、CSV の名称、住所録 vCard の BDAY と
        FN）を予定のファイル DATA\EVENTS.TXT に書きます。毎年の予定（FREQ=YEARLY
        と誕生日）は 1 行、ほかの繰り返しは取り込む年の日ごとに 1 行です。同じ名前の
        ファイルから前に取り込んだ予定（取り込む年の日のものと毎年のもの）が置き換わり、
        ほかの予定は残ります。--add では何も除かずに足します。
show:   組 N の年 Y の日（月の行と日付つきの行の両方）を月ごとに YYYY/M,日,日,… で出します。
remove: 組 N から --from〜--to の年の日付つきの行を除きます（月の行はそのまま）。
events: 年 Y の予定を日付の順に YYYY/M/D,名前 で出します（誕生日は名前の後に年齢）。

</source>
        <translation>
import: writes the days of a calendar file (an iCalendar .ics file, or the Cabinet Office&apos;s
        holiday CSV of &quot;YYYY/M/D,name&quot; rows, Shift_JIS or UTF-8) into holiday set N
        (DATA\ADDITION_HOLIDAY_0N.TXT) as dated lines YYYY/M,day,day,... The month lines
        (lines 2 to 13) and the lines of other years stay as they are, the dated lines of
        the years imported are replaced, and the first line names the file the days came
        from. With --add nothing is replaced: the days join the dated lines already there
        (the first line names both). The set is written beside and renamed into place. Of
        .ics files it reads all-day and timed events (a timed one on its date in its own
        time zone), events of several days, RRULE, EXDATE and RDATE, VTIMEZONE and TZID.
        With --events the days and their names (an .ics file&apos;s SUMMARY, the CSV&apos;s names,
        the BDAY and FN of a vCard address book) go into the events file DATA\EVENTS.TXT:
        a yearly event (FREQ=YEARLY, a birthday) as one line, other repeating events as a
        line for each day of the years imported. The events brought before by a file of
        the same name are replaced (those of the years imported and the yearly ones), all
        others stay; with --add none is taken out.
show:   prints the days of set N in year Y (month lines and dated lines together), month by
        month, as YYYY/M,day,day,...
remove: takes the dated lines of the years --from to --to out of set N (the month lines
        stay).
events: prints the events of year Y by date as YYYY/M/D,name (a birthday with the age
        after the name).

</translation>
    </message>
    <message>
        <source>
終了コード: 0 成功, 1 書き込めない（前のファイルはそのまま）, 2 引数の誤り（組が 1〜4 の外など）,
            3 作業フォルダか DATA（show・remove では組の、events では予定の
              ファイル）がない, 4 ファイルが読めない,
            5 カレンダーのファイルではないか数える手間が上限（100 万回）を超える
              か、予定が予定のファイルの上限（4 MB）を超える,
            6 日付のない予定か行がある,
            7 指定の年に日も予定も一つもないか、remove で除く行がない（何も書かない）
</source>
        <translation>
Exit codes: 0 success, 1 cannot write (the old file stays), 2 wrong arguments (a set
            outside 1 to 4 and the like), 3 no working folder or no DATA (show, remove:
            no set file; events: no events file), 4 the file cannot be read, 5 not a
            calendar file, or counting its dates goes past the limit (1,000,000 steps), or
            its events go past the events file&apos;s limit (4 MB), 6 an event or row without
            a date, 7 no day or event in the years asked for, or nothing for remove to
            take out (nothing is written)
</translation>
    </message>
    <message>
        <source>%1 に %2 日を足しました（%3〜%4）</source>
        <translation>added %2 days to %1 (%3 to %4)</translation>
    </message>
    <message>
        <source>vCard として読めません（UTF-8 でも Shift_JIS でもありません）</source>
        <translation>cannot be read as a vCard (neither UTF-8 nor Shift_JIS)</translation>
    </message>
    <message>
        <source>%1 に %2〜%3 年の日付つきの行がありません（何も書きませんでした）</source>
        <translation>%1 holds no dated line of the years %2 to %3 (nothing was written)</translation>
    </message>
    <message>
        <source>%1 から %2〜%3 年の日付つきの行を %4 行除きました</source>
        <translation>removed %4 dated lines of the years %2 to %3 from %1</translation>
    </message>
</context>
<context>
    <name>calcanvas-render</name>
    <message>
        <source>画像をファイルの形にできません</source>
        <translation>cannot encode the picture</translation>
    </message>
    <message>
        <source>年は %1〜%2 で指定してください: %3</source>
        <translation>the year must be %1 to %2: %3</translation>
    </message>
    <message>
        <source>月は 1〜12 で指定してください: %1</source>
        <translation>the month must be 1 to 12: %1</translation>
    </message>
    <message>
        <source>--months は 最初の月-最後の月 の形で指定してください: %1</source>
        <translation>--months takes FIRST-LAST: %1</translation>
    </message>
    <message>
        <source>--months の最初の月が最後の月より後です: %1</source>
        <translation>the first month of --months comes after the last: %1</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--month next は年も決めるので --year とは一緒に使えません</source>
        <translation>--month next sets the year as well and cannot go with --year</translation>
    </message>
    <message>
        <source>年が未設定です（%1）</source>
        <translation>the year is not set (%1)</translation>
    </message>
    <message>
        <source>設定の年 %1 が %2〜%3 の外です（%4）</source>
        <translation>the year %1 of the settings is outside %2 to %3 (%4)</translation>
    </message>
    <message>
        <source>月が未設定です（%1）</source>
        <translation>the month is not set (%1)</translation>
    </message>
    <message>
        <source>設定の月 %1 が 1〜12 の外です（%2）</source>
        <translation>the month %1 of the settings is outside 1 to 12 (%2)</translation>
    </message>
    <message>
        <source>出力フォルダを作れません: %1</source>
        <translation>cannot make the output folder: %1</translation>
    </message>
    <message>
        <source>描画が止まりました</source>
        <translation>drawing stopped</translation>
    </message>
    <message>
        <source>書き込めません: %1</source>
        <translation>cannot write: %1</translation>
    </message>
    <message>
        <source>週の始まりは sunday か monday です: %1</source>
        <translation>the week starts on sunday or monday: %1</translation>
    </message>
    <message>
        <source>土曜の色は 0〜16777215 の色値か none です: %1</source>
        <translation>the Saturday colour is a colour value 0 to 16777215 or none: %1</translation>
    </message>
    <message>
        <source>--wallpaper は自分のフォルダに png で書くので --out や --format とは一緒に使えません</source>
        <translation>--wallpaper writes PNG pictures into its own folder and cannot go with --out or --format</translation>
    </message>
    <message>
        <source>壁紙フォルダを作れません: %1</source>
        <translation>cannot make the wallpaper folder: %1</translation>
    </message>
    <message>
        <source>壁紙にしました（%1）: %2</source>
        <translation>wallpaper set (%1): %2</translation>
    </message>
    <message>
        <source>壁紙にできません（%1）: %2</source>
        <translation>cannot set the wallpaper (%1): %2</translation>
    </message>
    <message>
        <source>セッションバスがないので壁紙にできません: %1</source>
        <translation>no session bus, so the wallpaper cannot be set: %1</translation>
    </message>
    <message>
        <source>%1 が見つかりません</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>%1 を起動できません</source>
        <translation>cannot start %1</translation>
    </message>
    <message>
        <source>%1 が終わりません</source>
        <translation>%1 does not finish</translation>
    </message>
    <message>
        <source>%1 が終了コード %2 で終わりました</source>
        <translation>%1 ended with exit code %2</translation>
    </message>
    <message>
        <source>%1 が異常終了しました</source>
        <translation>%1 crashed</translation>
    </message>
    <message>
        <source>Plasma のスクリプト: </source>
        <translation>Plasma script: </translation>
    </message>
    <message>
        <source>xfconf-query -l が失敗しました</source>
        <translation>xfconf-query -l failed</translation>
    </message>
    <message>
        <source>xfce4-desktop に last-image がありません</source>
        <translation>xfce4-desktop has no last-image property</translation>
    </message>
    <message>
        <source>xfconf %1 か所</source>
        <translation>xfconf, %1 properties</translation>
    </message>
    <message>
        <source>GSettings のスキーマ %1 がありません</source>
        <translation>no GSettings schema %1</translation>
    </message>
    <message>
        <source>URI にできないパスです</source>
        <translation>the path cannot be made a URI</translation>
    </message>
    <message>
        <source>%1 の %2 が書けません</source>
        <translation>cannot write %2 of %1</translation>
    </message>
    <message>
        <source>%1 に壁紙のキーがありません</source>
        <translation>%1 has no wallpaper key</translation>
    </message>
    <message>
        <source>%1 の picture-options が書けません</source>
        <translation>cannot write picture-options of %1</translation>
    </message>
    <message>
        <source>番号の記録 %1 に書き込めません（番号は空いているものを使います）</source>
        <translation>cannot write the number record %1 (free numbers are used)</translation>
    </message>
    <message>
        <source>画面が見つからないので %1x%2 で作ります</source>
        <translation>no screen found, so the pictures are %1x%2</translation>
    </message>
    <message>
        <source>形式は bmp, png, jpg, pdf のどれかです: %1</source>
        <translation>the format is bmp, png, jpg or pdf: %1</translation>
    </message>
    <message>
        <source>大きさの幅と高さは %1〜%2 ピクセルです: %3</source>
        <translation>the size&apos;s width and height must be %1 to %2 pixels: %3</translation>
    </message>
    <message>
        <source>解像度（dpi）は %1〜%2 です: %3</source>
        <translation>the resolution (dpi) must be %1 to %2: %3</translation>
    </message>
    <message>
        <source>裁ち落としは 0〜%1 mm です: %2</source>
        <translation>the bleed must be 0 to %1 mm: %2</translation>
    </message>
    <message>
        <source>%1 は --out と一緒に使ってください（番号付きの保存は BMP だけです）</source>
        <translation>%1 needs --out (numbered pictures are BMP only)</translation>
    </message>
    <message>
        <source>--bleed は --format pdf と一緒に使ってください</source>
        <translation>--bleed needs --format pdf</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>the screen&apos;s</translation>
    </message>
    <message>
        <source>背景画</source>
        <translation>the background picture&apos;s</translation>
    </message>
    <message>
        <source>の大きさ %1x%2 は使えません（幅と高さは %3〜%4 ピクセル）</source>
        <translation> size %1x%2 cannot be used (width and height must be %3 to %4 pixels)</translation>
    </message>
    <message>
        <source>カレンダー %1</source>
        <translation>Calendar %1</translation>
    </message>
    <message>
        <source>大きさは 幅x高さ（例: 1920x1080）か screen, picture, a4, a3, letter です: %1</source>
        <translation>the size is WxH (for example 1920x1080) or screen, picture, a4, a3, letter: %1</translation>
    </message>
    <message>
        <source>作業フォルダ（既定: 今のフォルダ）</source>
        <translation>working folder (default: the current folder)</translation>
    </message>
    <message>
        <source>年 %1〜%2（既定: 設定の年）</source>
        <translation>year %1 to %2 (default: the year of the settings)</translation>
    </message>
    <message>
        <source>A 月から B 月まで（例: 1-12）</source>
        <translation>months A to B (for example 1-12)</translation>
    </message>
    <message>
        <source>M 月だけ（既定: 設定の月）
next は今日の翌月（年も翌月の年）</source>
        <translation>month M only (default: the month of the settings);
next: the month after today (and its year)</translation>
    </message>
    <message>
        <source>画像の形式（既定: bmp; ほかは --out と一緒に）
pdf は全部の月を 1 ファイル（1 月 1 ページ）に</source>
        <translation>picture format (default: bmp; the others only with --out);
pdf puts every month into one file, a page per month</translation>
    </message>
    <message>
        <source>FOLDER/YYYY-MM.bmp（.png, .jpg）か
FOLDER/最初の月_最後の月.pdf に書く（なければ作る）
指定しないと BMP\Z?????.BMP に番号付きで保存
（新しい作業フォルダでは Z00002.BMP から）</source>
        <translation>write FOLDER/YYYY-MM.bmp (.png, .jpg) or
FOLDER/FIRST_LAST.pdf (the folder is made if missing)
without it: numbered pictures BMP\Z?????.BMP
(Z00002.BMP first in a new working folder)</translation>
    </message>
    <message>
        <source>用紙と PDF の解像度 %1〜%2（既定: %3）</source>
        <translation>resolution of paper sizes and PDF, %1 to %2 (default: %3)</translation>
    </message>
    <message>
        <source>PDF の裁ち落とし 0〜%1 mm とトンボ</source>
        <translation>PDF bleed of 0 to %1 mm, with crop marks</translation>
    </message>
    <message>
        <source>週の始まり（既定: TMP\CALE_EX_VAL.TXT の設定）</source>
        <translation>the first day of the week (default: TMP\CALE_EX_VAL.TXT)</translation>
    </message>
    <message>
        <source>土曜の数字と曜日の色（色値、例: 16711680 は青）</source>
        <translation>colour of Saturdays&apos; numbers and label (16711680 is blue)</translation>
    </message>
    <message>
        <source>年を和暦（令和9年）で書く</source>
        <translation>the year in the Japanese era (令和9年)</translation>
    </message>
    <message>
        <source>年を西暦で書く</source>
        <translation>the Western year</translation>
    </message>
    <message>
        <source>$XDG_DATA_HOME/calcanvas/wallpaper/ に
YYYY-MM_幅x高さ_番号.png を書き（既定: 今月、画面の大きさ）、
最後の一枚を今のデスクトップ（XDG_CURRENT_DESKTOP）の壁紙に
する。このフォルダの自分の画像は新しい３枚だけ残す</source>
        <translation>write YYYY-MM_WxH_N.png into $XDG_DATA_HOME/calcanvas/wallpaper/
(default: this month, at the screen&apos;s size) and make the last one
the wallpaper of the running desktop (XDG_CURRENT_DESKTOP); only
the newest three of its own pictures stay in that folder</translation>
    </message>
    <message>
        <source>書いたファイル名を出さない</source>
        <translation>do not print the names of the files written</translation>
    </message>
    <message>
        <source>この説明</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>版</source>
        <translation>version</translation>
    </message>
    <message>
        <source>
作業フォルダ（TMP, DATA, BMP のあるフォルダ）のカレンダー設定で、月ごとの画像を
ウィンドウの保存と同じバイト列で作ります。画面は要りません。

</source>
        <translation>
Makes one picture per month from the calendar settings of a working folder (the folder
holding TMP, DATA and BMP), byte for byte as the window saves them. No display needed.

</translation>
    </message>
    <message>
        <source>
終了コード: 0 成功, 1 書き込めない, 2 引数の誤り, 3 フォルダがない,
            4 背景画、写真、表紙の画像が読めない, 5 設定やデータが描けない,
            6 壁紙を設定する手段がない, 7 セッションバスがない,
            8 デスクトップが壁紙の設定を断った（6〜8 でも画像は残る）
</source>
        <translation>
Exit codes: 0 success, 1 cannot write, 2 wrong arguments, 3 missing folder,
            4 background, photo or cover unreadable, 5 settings or data cannot be drawn,
            6 no way to set the wallpaper, 7 no session bus,
            8 the desktop refused the wallpaper (the picture stays with 6 to 8)
</translation>
    </message>
    <message>
        <source>sway にそのまま渡せるパスにできません。手で設定してください: %1</source>
        <translation>no path sway would take as it is can be made; set it by hand: %1</translation>
    </message>
    <message>
        <source>メモリが足りないので %1x%2 の画像を作れません</source>
        <translation>not enough memory to make the %1x%2 picture</translation>
    </message>
    <message>
        <source>PDF のページは一辺 %1〜%2 pt です（%3 x %4 pt）。--size か --dpi を変えてください</source>
        <translation>a side of a PDF page is %1 to %2 pt (here %3 x %4 pt); change --size or --dpi</translation>
    </message>
    <message>
        <source>メモリが足りないので %1 のページを作れません: %2</source>
        <translation>not enough memory to make the page of %1: %2</translation>
    </message>
    <message>
        <source>%1 が見つからないので壁紙にできません。手で設定してください: %2</source>
        <translation>%1 not found, so the wallpaper cannot be set; set it by hand: %2</translation>
    </message>
    <message>
        <source>このデスクトップ（XDG_CURRENT_DESKTOP=%1）の壁紙は設定できません（feh か xwallpaper を入れると設定できます）。手で設定してください: %2</source>
        <translation>the wallpaper of this desktop (XDG_CURRENT_DESKTOP=%1) cannot be set (installing feh or xwallpaper would let it be set); set it by hand: %2</translation>
    </message>
    <message>
        <source>用紙の向きは portrait か landscape です: %1</source>
        <translation>the paper orientation is portrait or landscape: %1</translation>
    </message>
    <message>
        <source>写真の合わせ方は stretch, fill, whole のどれかです: %1</source>
        <translation>the fit is one of stretch, fill, whole: %1</translation>
    </message>
    <message>
        <source>焦点は X,Y（どちらも 0〜%1、写真の幅と高さの 1000 分の 1。例: 500,300）です: %2</source>
        <translation>the focus is X,Y (each 0 to %1, in thousandths of the photo&apos;s width and height, e.g. 500,300): %2</translation>
    </message>
    <message>
        <source>出力の大きさ（既定: 1024x768）: 幅x高さ（%1〜%2）,
screen（画面の大きさ; 画面がなければ 1920x1080）,
picture（背景画の大きさ）, a4, a3, letter（用紙）</source>
        <translation>output size (default: 1024x768): WxH (%1 to %2),
screen (the screen&apos;s size; 1920x1080 without a display),
picture (the background&apos;s size), a4, a3, letter (paper)</translation>
    </message>
    <message>
        <source>用紙 a4, a3, letter の向き: portrait は縦長,
landscape は横長（既定）</source>
        <translation>orientation of the papers a4, a3, letter: portrait upright,
landscape across (default)</translation>
    </message>
    <message>
        <source>写真の合わせ方（既定: TMP\FIT_VAL.TXT の設定）:
stretch は引き伸ばす, fill は切り抜いて全面に,
whole は全体を入れる（余白はぼかした同じ写真）</source>
        <translation>how the photo fits the output (default: TMP\FIT_VAL.TXT):
stretch stretches it, fill covers the output and cuts the rest,
whole shows all of it (the margins the same photo, blurred)</translation>
    </message>
    <message>
        <source>fill で残す所の中心。写真の幅と高さの 1000 分の 1 で
0〜1000（既定: 記録の値、なければ 500,500）</source>
        <translation>the middle of what fill keeps, in thousandths of the photo&apos;s
width and height, 0 to 1000 (default: the record&apos;s, else 500,500)</translation>
    </message>
    <message>
        <source>--orientation は --size a4, a3, letter と一緒に使ってください（幅x高さはそのまま縦長にできます）</source>
        <translation>use --orientation with --size a4, a3 or letter (a WxH may be upright as it is)</translation>
    </message>
    <message>
        <source>各月を年間計画 TMP\YEAR_PLAN.TXT の記録（写真、合わせ方、
位置、見た目）で描く。計画にない月は今の設定で描き、
そう標準エラーに出す</source>
        <translation>draw each month from its entry in the year&apos;s plan
TMP\YEAR_PLAN.TXT (its photo, fit, place and look); a month
without one is drawn with the current settings, said on
standard error</translation>
    </message>
    <message>
        <source>年間計画 %1 を読めません</source>
        <translation>the year&apos;s plan %1 cannot be read</translation>
    </message>
    <message>
        <source>年間計画 %1 の %2 行目: 途中で切れています</source>
        <translation>the year&apos;s plan %1, line %2: cut short</translation>
    </message>
    <message>
        <source>年間計画 %1 の %2 行目: 数字の並びが崩れています</source>
        <translation>the year&apos;s plan %1, line %2: the numbers are broken</translation>
    </message>
    <message>
        <source>年間計画 %1 の %2 行目: 年 %3 が %4〜%5 の外です</source>
        <translation>the year&apos;s plan %1, line %2: the year %3 is outside %4 to %5</translation>
    </message>
    <message>
        <source>年間計画 %1 の %2 行目: 月 %3 が 1〜12 の外です</source>
        <translation>the year&apos;s plan %1, line %2: the month %3 is outside 1 to 12</translation>
    </message>
    <message>
        <source>年間計画 %1 の %2 行目: 値 %3 が取れる範囲の外です</source>
        <translation>the year&apos;s plan %1, line %2: the value %3 is out of range</translation>
    </message>
    <message>
        <source>年間計画 %1 の %2 行目: 背景画のパスが空です</source>
        <translation>the year&apos;s plan %1, line %2: the background&apos;s path is empty</translation>
    </message>
    <message>
        <source>%1: 年間計画にないので今の設定で描きます</source>
        <translation>%1: not in the year&apos;s plan, drawn with the current settings</translation>
    </message>
    <message>
        <source>--events は on か off です: %1</source>
        <translation>--events is on or off: %1</translation>
    </message>
    <message>
        <source>--week-numbers は on か off です: %1</source>
        <translation>--week-numbers is on or off: %1</translation>
    </message>
    <message>
        <source>週の左に ISO 8601 の週番号を書く（既定: TMP\EVENTS_VAL.TXT
の設定）</source>
        <translation>ISO 8601 week numbers left of the weeks (default: as
TMP\EVENTS_VAL.TXT says)</translation>
    </message>
    <message>
        <source>カレンダの位置は auto か recorded です: %1</source>
        <translation>the calendar&apos;s place is auto or recorded: %1</translation>
    </message>
    <message>
        <source>カレンダの位置: auto は月ごとに背景の落ち着いた所,
recorded は記録の位置（既定）</source>
        <translation>the calendar&apos;s place: auto puts each month at the calmest
place of its background, recorded keeps the record&apos;s (default)</translation>
    </message>
    <message>
        <source>カレンダの色は auto か recorded です: %1</source>
        <translation>the calendar&apos;s colours are auto or recorded: %1</translation>
    </message>
    <message>
        <source>写真のフォルダがありません: %1</source>
        <translation>the photo folder is missing: %1</translation>
    </message>
    <message>
        <source>写真のフォルダに画像がありません: %1</source>
        <translation>the photo folder holds no pictures: %1</translation>
    </message>
    <message>
        <source>写真が %1 枚で %2 か月に足りないので、最初の写真から繰り返します: %3</source>
        <translation>%1 photos for %2 months: the photos repeat from the first: %3</translation>
    </message>
    <message>
        <source>月ごとの写真: DIR の画像を名前の自然な順（2.jpg は 10.jpg
の前）に 1 月に 1 枚。足りなければ最初から繰り返す</source>
        <translation>a photo per month: the pictures of DIR in natural order of
their names (2.jpg before 10.jpg), repeated when too few</translation>
    </message>
    <message>
        <source>表紙: PICTURE を全面に、年と 12 か月の小さなカレンダー。
pdf では最初のページ、ほかは FOLDER/YYYY-cover.png（.jpg,
.bmp）。月を指定しなければ表紙だけ</source>
        <translation>a cover: PICTURE over the page, the year and its twelve
months; the first page of a pdf, else FOLDER/YYYY-cover.png
(.jpg, .bmp); without a month asked for, the cover alone</translation>
    </message>
    <message>
        <source>写真のない（白い）表紙</source>
        <translation>a cover without a photo (white)</translation>
    </message>
    <message>
        <source>--cover と --year-page はどちらか一つです</source>
        <translation>use either --cover or --year-page</translation>
    </message>
    <message>
        <source>表紙（--cover, --year-page）は --out と一緒に使ってください</source>
        <translation>use a cover (--cover, --year-page) with --out</translation>
    </message>
    <message>
        <source>--photos は --out か --wallpaper と一緒に使ってください</source>
        <translation>use --photos with --out or --wallpaper</translation>
    </message>
    <message>
        <source>--plan と --photos はどちらか一つです（月ごとの写真が二つになります）</source>
        <translation>use either --plan or --photos (each would give the months their photos)</translation>
    </message>
    <message>
        <source>%1: 年間計画の背景画 %2 がありません（%3）</source>
        <translation>%1: the planned background %2 is missing (%3)</translation>
    </message>
    <message>
        <source>枠の色: auto は月ごとに背景の落ち着いた所の色から
どの文字も読みやすい色, recorded は記録の色（既定）</source>
        <translation>the box colours: auto takes each month&apos;s from the calm part of
its background, every text readable, recorded keeps the record&apos;s (default)</translation>
    </message>
    <message>
        <source>DATA\EVENTS.TXT の予定の日に印を付け、大きな絵では
題名も書く（既定: TMP\EVENTS_VAL.TXT の設定）</source>
        <translation>mark the days of DATA\EVENTS.TXT, with their titles in large
pictures (default: as TMP\EVENTS_VAL.TXT says)</translation>
    </message>
</context>
<context>
    <name>calcanvas-start</name>
    <message>
        <source>calcanvas-start: インストールされたデータがありません: %1</source>
        <translation>calcanvas-start: the installed data is missing: %1</translation>
    </message>
    <message>
        <source>毎月の壁紙: %1 (%2)</source>
        <translation>monthly wallpaper: %1 (%2)</translation>
    </message>
    <message>
        <source>calcanvas-start: --monthly-wallpaper には on, off, status のどれかを付けてください</source>
        <translation>calcanvas-start: --monthly-wallpaper takes on, off or status</translation>
    </message>
    <message>
        <source>作業フォルダを用意し、その場所を表示するだけで起動しない</source>
        <translation>prepare the working folder and print its path; do not start</translation>
    </message>
    <message>
        <source>毎月 1 日にその月のカレンダーを壁紙にする（systemd のユーザー
タイマー calcanvas-wallpaper.timer）の入・切・状態</source>
        <translation>switch on, off or report the monthly wallpaper (the systemd user
timer calcanvas-wallpaper.timer makes the month&apos;s calendar the
wallpaper on the 1st of every month)</translation>
    </message>
    <message>
        <source>この説明（何も用意しない）</source>
        <translation>this help (prepares nothing)</translation>
    </message>
    <message>
        <source>[calcanvas のオプション]</source>
        <translation>[calcanvas OPTIONS]</translation>
    </message>
    <message>
        <source>
作業フォルダ $XDG_DATA_HOME/calcanvas（既定は ~/.local/share/calcanvas）を用意して、
そこで calcanvas を起動します。初めてのときは、インストールされたデータを写し、
カレンダーを来月に合わせ、ピクチャのフォルダに保存した画像のフォルダへのリンク
calcanvas を作ります。そこにある物には手を付けません。保存した画像は BMP フォルダに
Z00002.BMP, Z00003.BMP, … の名前で入ります。

</source>
        <translation>
Prepares the working folder $XDG_DATA_HOME/calcanvas (by default ~/.local/share/calcanvas)
and starts calcanvas in it. The first time, it copies the installed data there, sets the
calendar to the coming month and puts a link calcanvas to the saved pictures&apos; folder into
your pictures folder. Nothing that is there is replaced. Saved pictures go into the BMP
folder as Z00002.BMP, Z00003.BMP, ...

</translation>
    </message>
    <message>
        <source>
ほかのオプションは calcanvas に渡します（calcanvas --help）。
</source>
        <translation>
Other options are passed on to calcanvas (calcanvas --help).
</translation>
    </message>
    <message>
        <source>calcanvas-start: systemd のユーザーマネージャー（systemctl --user）につながらないので、毎月の壁紙は扱えません（何も変えていません）</source>
        <translation>calcanvas-start: the systemd user manager (systemctl --user) cannot be reached, so the monthly wallpaper cannot be switched (nothing was changed)</translation>
    </message>
    <message>
        <source>calcanvas-start: 毎月の壁紙を切り替えられません（前のままです）: %1</source>
        <translation>calcanvas-start: cannot switch the monthly wallpaper (it stays as it was): %1</translation>
    </message>
    <message>
        <source>calcanvas-start: 毎月の壁紙が入か切か systemd に聞けません: %1</source>
        <translation>calcanvas-start: cannot ask systemd whether the monthly wallpaper is on or off: %1</translation>
    </message>
    <message>
        <source>毎月の壁紙: 入のまま、タイマーのユニットがなくなっています（壊れたリンク %1）。calcanvas-start --monthly-wallpaper off で片付けます</source>
        <translation>monthly wallpaper: still on, but the timer&apos;s unit is gone (a broken link %1); calcanvas-start --monthly-wallpaper off clears it away</translation>
    </message>
</context>
</TS>
