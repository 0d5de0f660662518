// The program's own title, window title, copyright line and notice.
#pragma once

#include <QString>

namespace cc {

inline const QString kProgramTitle = QStringLiteral("calcanvas");
// The main window's title, as the desktop entry names the program.
inline const QString kWindowTitle = QStringLiteral("calcanvas — カレンダー画像作成");
inline const QString kCopyrightLine = QStringLiteral("Copyright (C) 2026 calcanvas 開発者一同");
inline const QString kNoticeText = QStringLiteral(
    "calcanvas　カレンダー画像作成ツール\n"
    "\n"
    "Copyright (C) 2026 calcanvas 開発者一同\n"
    "\n"
    "背景画像の上に１か月のカレンダーを貼り付け、\n"
    "文字・ボタン文字・画像を重ねて、番号付きのＢＭＰファイル\n"
    "（BMP フォルダの Z00002.BMP から順に）として保存します。\n"
    "\n"
    "設定は TMP フォルダ、色や休日のデータは DATA フォルダに\n"
    "保存されています。\n"
    "\n"
    "本ソフトウェアは MIT ライセンスの下で配布されます（MIT License、\n"
    "全文は LICENSE ファイル）。無保証です。作成した画像は自由にお使いください。");

}  // namespace cc
