/*
 * Folds each dialog into one line for a studio without a window; an input box records its prompt
 * like a message and is answered at once.
 */
#include "platform/headless_studio.h"

namespace cc {

void CollectingDialogs::message(const QString& prompt, Icon, const std::optional<QString>&) {
  QStringList parts;
  // Blank and whitespace-only lines are dropped, so "A\n\n  B " becomes "A B".
  for (const QString& line : prompt.split(QLatin1Char('\n'))) {
    const QString part = line.trimmed();
    if (!part.isEmpty()) parts << part;
  }
  lines_ << parts.join(QLatin1Char(' '));
}

QString CollectingDialogs::input(const QString& prompt, const QString&) {
  message(prompt, Icon::None, std::nullopt);
  return QString();
}

QStringList CollectingDialogs::take() {
  QStringList lines;
  lines.swap(lines_);
  return lines;
}

}  // namespace cc
