/*
 * One name-to-family table, built on first use and kept, serves everything here.
 * installFontSubstitutions registers it with QFont. missingFonts checks its families against the
 * installed ones. fontFallbackNotice turns that result into one translated line, following the
 * table's order.
 */
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>

namespace cc {

const std::vector<std::pair<QString, QString>>& fontSubstitutionTable() {
  static const std::vector<std::pair<QString, QString>> table = {
      {kStandardFace, QStringLiteral("IPAPGothic")},
      {QStringLiteral("ゴシック"), QStringLiteral("IPAPGothic")},
      {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
      {QStringLiteral("明朝"), QStringLiteral("IPAMincho")},
      {QStringLiteral("TT-仙草M"), QStringLiteral("MotoyaLCedar")},
      {QStringLiteral("TT -仙草M"), QStringLiteral("MotoyaLCedar")},
      {QStringLiteral("ＤＦまるもじ体W3"), QStringLiteral("MotoyaLMaru")},
      {QStringLiteral("DFまるもじ体W3"), QStringLiteral("MotoyaLMaru")},
      {QStringLiteral("ＤＨＰ行書体"), QStringLiteral("KouzanBrushFontGyousyo")},
      {QStringLiteral("ＤＦＰブラッシュＲＤW12"), QStringLiteral("AoyagiKouzanFontT")},
  };
  return table;
}

void installFontSubstitutions() {
  for (const auto& [name, family] : fontSubstitutionTable())
    QFont::insertSubstitutions(name, {family, QStringLiteral("IPAPGothic")});
}

QStringList missingFonts() {
  const QStringList families = QFontDatabase::families();
  QStringList missing;
  for (const auto& [name, family] : fontSubstitutionTable())
    if (!families.contains(family)) missing << name;
  return missing;
}

QString fontFallbackNotice(const QStringList& missing) {
  if (missing.isEmpty()) return QString();
  QStringList named;
  for (const auto& [name, family] : fontSubstitutionTable())
    if (missing.contains(name)) named << QStringLiteral("%1（%2）").arg(name, family);
  return QCoreApplication::translate(
             "calcanvas", "次のフォントが見つからないため、代わりのフォントで描きます: %1")
      .arg(named.join(QStringLiteral("、")));
}

}  // namespace cc
