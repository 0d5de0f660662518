#include "shell/picture_selection.h"

#include "draw/picture_info.h"
#include "files/paste_record.h"
#include "files/selector_record.h"
#include "files/settings_record.h"
#include "platform/operations.h"
#include "platform/regular_file.h"

namespace cc {

void onSelectorClick(Studio& studio) {
  std::int16_t kind = 1;
  selectorRecord(studio, kRead, kind);
  kind = static_cast<std::int16_t>(3 - kind);
  selectorRecord(studio, kWrite, kind);
  setSelectorCaption(studio, kind);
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
  std::int16_t kind = 1;
  selectorRecord(studio, kRead, kind);
  const QString chosen = folder + QLatin1Char('\\') + file;
  if (kind == 1) {
    // The records are read (and so created when missing) before the selection is looked at.
    CalendarSettings s = readSettings(studio);
    if (file.isEmpty() || !usable(studio, folder, file)) return;
    s.backgroundPath = chosen;
    writeSettings(studio, s);
    drawPictureInfo(studio, kBackgroundPicture);
  } else if (kind == 2) {
    PasteSettings p;
    pasteRecord(studio, kRead, p);
    if (file.isEmpty() || !usable(studio, folder, file)) return;
    p.path = chosen;
    pasteRecord(studio, kWrite, p);
    drawPictureInfo(studio, kPastePicture);
  }
}

}  // namespace cc
