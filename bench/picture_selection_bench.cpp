// A press on the file list: selector, settings or paste record read and written, picture
// record written, picture information refreshed.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/panel.h"
#include "platform/studio.h"
#include "shell/picture_selection.h"

namespace {

class NullPanel : public cc::Panel {
 public:
  void place(cc::Control, int, int) override {}
  int left(cc::Control) const override { return 0; }
  int top(cc::Control) const override { return 0; }
  void setCaption(cc::Control, const QString&) override {}
  void setCheck(int, int) override {}
  int check(int) const override { return 0; }
  void setOption(int, int, bool) override {}
  bool option(int, int) const override { return false; }
  void selectRow(int, int) override {}
  int selectedRow(int) const override { return -1; }
  int rowCount(int) const override { return 0; }
  QString rowText(int, int) const override { return {}; }
};

// state.range(0): the selector, 1 background, 2 paste picture.
void BM_File1Press(benchmark::State& state) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("TMP");
  QDir(dir.path()).mkpath("BMP");
  QFile selector(dir.filePath("TMP/F_BAPA_VAL.TXT"));
  selector.open(QIODevice::WriteOnly);
  selector.write(state.range(0) == 1 ? " 1 \r\n" : " 2 \r\n");
  selector.close();
  cc::ScriptedDialogs dialogs;
  NullPanel panel;
  cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
  const QString folder = dir.filePath("BMP");
  for (auto _ : state) cc::FILE1_PRESS(studio, folder, QStringLiteral("写真 1.BMP"));
}
BENCHMARK(BM_File1Press)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
