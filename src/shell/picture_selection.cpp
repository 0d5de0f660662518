#include "shell/picture_selection.h"

#include "files/paste_record.h"
#include "files/selector_record.h"
#include "files/settings_record.h"
#include "platform/regular_file.h"
#include "tools/picture_paths.h"

namespace cc {

void onSelectorClick(Studio& studio) {
  const PictureRole role = switchedSelector(readSelector(studio));
  writeSelector(studio, role);
  setSelectorCaption(studio, role);
}

namespace {

// Whether the chosen picture can be stored and used; tells the user why not. A record keeps
// a path with "\" between folders and on one line, so a name holding a backslash or a line
// break cannot be stored as it is (it would name another file, or be cut).
bool usable(Studio& studio, const QString& folder, const QString& file) {
  const QString chosen = folder + QLatin1Char('/') + file;
  for (const QChar c : {QChar(u'\\'), QChar(u'\n'), QChar(u'\r')}) {
    if (!chosen.contains(c)) continue;
    QString shown = chosen;
    shown.replace(QLatin1Char('\n'), QStringLiteral("↵"))
        .replace(QLatin1Char('\r'), QStringLiteral("↵"));
    studio.dialogs.message(
        QStringLiteral("この名前の画像は選べません: %1\n"
                       "「\\」や改行を含むフォルダ名・ファイル名は記録できません。"
                       "名前を変えてから選んで下さい。")
            .arg(shown),
        Icon::Exclamation);
    return false;
  }
  const QString host = studio.dir.host(folder + QLatin1Char('\\') + file);
  if (isSpecialFile(host)) {
    studio.dialogs.message(specialFileMessage(host), Icon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace

void onFileChosen(Studio& studio, const QString& folder, const QString& file) {
  const PictureRole role = readSelector(studio);
  const QString chosen = folder + QLatin1Char('\\') + file;
  if (role == PictureRole::Background) {
    // The records are read (and so created when missing) before the selection is looked at.
    CalendarSettings s = readSettings(studio);
    if (file.isEmpty() || !usable(studio, folder, file)) return;
    s.backgroundPath = chosen;
    writeSettings(studio, s);
    showPictureInfo(studio, PictureRole::Background);
  } else if (role == PictureRole::Paste) {
    PasteSettings p = readPasteSettings(studio);
    if (file.isEmpty() || !usable(studio, folder, file)) return;
    p.path = chosen;
    writePasteSettings(studio, p);
    showPictureInfo(studio, PictureRole::Paste);
  }
}

void showPicturePaths(Studio& studio) {
  const QString background = backgroundPath(studio);
  const QString paste = pastePath(studio);
  studio.dialogs.message(QStringLiteral("背景画像=") + background +
                         QStringLiteral("\n\n貼り付け画像=") + paste);
}

}  // namespace cc
