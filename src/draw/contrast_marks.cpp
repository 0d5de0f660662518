/*
 * Marks texts whose contrast ratio falls below a floor: drawContrastMarks outlines each one on the
 * canvas, and contrastNote sums them up in one line that names each kind once.
 */
#include "draw/contrast_marks.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace cc {

void drawContrastMarks(Canvas& canvas, const std::vector<TextContrast>& texts, double floor) {
  const QRect bounds(0, 0, canvas.width(), canvas.height());
  for (const TextContrast& t : texts) {
    if (t.ratio >= floor) continue;
    const QRect r = t.where.adjusted(-1, -1, 1, 1);
    const auto dot = [&](int x, int y) {
      if (!bounds.contains(x, y)) return;
      // (x + y) / 2 changes every two steps, so each edge runs two black pixels then two white
      // ones: x + y of 0 and 1 is black, 2 and 3 is white.
      canvas.scanLine(y)[x] = ((x + y) / 2) % 2 == 0 ? 0xFF000000u : 0xFFFFFFFFu;
    };
    for (int x = r.left(); x <= r.right(); ++x) {
      dot(x, r.top());
      dot(x, r.bottom());
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
      dot(r.left(), y);
      dot(r.right(), y);
    }
    canvas.markDirty(r & bounds);
  }
}

QString contrastNote(const std::vector<TextContrast>& texts, double floor) {
  std::vector<std::pair<TextKind, double>> lowest;
  for (const TextContrast& t : texts) {
    if (t.ratio >= floor) continue;
    auto it = std::find_if(lowest.begin(), lowest.end(),
                           [&](const auto& k) { return k.first == t.kind; });
    if (it == lowest.end())
      lowest.emplace_back(t.kind, t.ratio);
    else
      it->second = std::min(it->second, t.ratio);
  }
  if (lowest.empty()) return {};
  QStringList parts;
  for (const auto& [kind, ratio] : lowest)
    parts << QStringLiteral("%1 %2:1")
                 .arg(textKindName(kind))
                 .arg(std::floor(ratio * 10) / 10, 0, 'f', 1);
  return QStringLiteral("読みにくい色（%1:1 未満）: %2")
      .arg(floor, 0, 'g')
      .arg(parts.join(QStringLiteral("、")));
}

}  // namespace cc
