/*
 * Accepts one to six ASCII digits; the cap keeps toInt within int, so 999999 is the largest.
 */
#include "platform/command_options.h"

namespace cc {

std::optional<int> wholeNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 6) return std::nullopt;
  for (QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

}  // namespace cc
