/*
 * Ending the program by throwing, and the scripted test dialogs, which append each call to shown_
 * and answer input boxes from the front of the answers queue.
 */
#include "platform/dialogs.h"

namespace cc {

void endProgram() {
  throw ProgramEnd{};
}

void ScriptedDialogs::message(const QString& prompt, Icon icon,
                              const std::optional<QString>& title) {
  shown_.push_back({false, prompt, title, icon});
}

void ScriptedDialogs::messageWithFolder(const QString& prompt, const QString& folder) {
  shown_.push_back({false, prompt, std::nullopt, Icon::None, folder});
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title) {
  shown_.push_back({true, prompt, title, Icon::None});
  // Checked before front(), which on an empty deque would be undefined.
  if (answers_.empty()) endProgram();
  QString a = answers_.front();
  answers_.pop_front();
  return a;
}

QStringList ScriptedDialogs::prompts() const {
  QStringList out;
  for (const auto& s : shown_) out << s.prompt;
  return out;
}

}  // namespace cc
