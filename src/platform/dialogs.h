// Modal dialogs and program end, behind an interface so tests can answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace cc {

enum class Icon { None, Stop, Exclamation };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Modal box with one OK button; without a title the application's title is shown.
  virtual void message(const QString& prompt, Icon icon = Icon::None,
                       const std::optional<QString>& title = std::nullopt) = 0;
  // Modal one-line entry, empty at first; "" when cancelled.
  virtual QString input(const QString& prompt, const QString& title) = 0;
  // A message about a file saved in the folder (an absolute path): the box names the
  // folder under the prompt and offers to open it in the desktop's file manager. Where
  // nobody looks at folders, the plain message.
  virtual void messageWithFolder(const QString& prompt, const QString& folder) {
    (void)folder;
    message(prompt);
  }
};

// Thrown to end the program: it unwinds the press being handled, and the window's event
// boundary catches it and quits, so nothing after the fatal point runs.
struct ProgramEnd {};

[[noreturn]] void endProgram();

// Test double: records every dialog and answers input boxes from a queue. An input box
// asked with the queue empty ends the program, so a script that runs out of answers
// fails at once instead of answering "" to a box that asks again for ever.
class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    bool isInput = false;
    QString prompt;
    std::optional<QString> title;
    Icon icon = Icon::None;
    QString folder;  // the folder the box offered to open, "" for none
  };

  void message(const QString& prompt, Icon icon, const std::optional<QString>& title) override;
  QString input(const QString& prompt, const QString& title) override;
  void messageWithFolder(const QString& prompt, const QString& folder) override;

  void answer(const QString& text) { answers_.push_back(text); }
  const std::vector<Shown>& shown() const { return shown_; }
  QStringList prompts() const;
  void clear() { shown_.clear(); }

 private:
  std::vector<Shown> shown_;
  std::deque<QString> answers_;
};

}  // namespace cc
