// calcanvas: composes calendar pictures over a background picture.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include "app/form1.h"
#include "files/program_texts.h"
#include "platform/fonts.h"
#include "platform/picture_memory.h"

int main(int argc, char** argv) {
  cc::reservePictureMemory();
  QApplication app(argc, argv);
  QApplication::setApplicationName(cc::kProgramTitle);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  cc::installFontSubstitutions();
  QFont appFont(QStringLiteral("ＭＳ Ｐゴシック"));
  appFont.setPixelSize(12);
  QApplication::setFont(appFont);

  cc::Form1 form(QDir::currentPath());
  form.move(0, 0);
  form.showMaximized();
  if (!form.load()) return 1;
  return app.exec();
}
