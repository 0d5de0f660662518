// Reading a command line against a table of options, for the commands without a window.
// An option is "--name value", "--name=value" or its short form "-n value"; a flag takes no
// value. A word that is not an option ("-" included, which names a file) goes to the
// command's own handler.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace cc {

// A whole decimal number of at most six digits and nothing else.
std::optional<int> wholeNumber(const QString& text);

template <class Parse>
struct CommandOption {
  const char* name;
  const char* alias;  // the short form, or nullptr
  bool takesValue;
  // Applies the option's value (empty for a flag); returns the error line, or nothing.
  QString (*apply)(Parse&, const QString& value);
};

// Reads every argument into `p`; returns the first error line, or nothing. `word` takes a
// word that is not an option; `finished`, when given, ends the reading early once it holds
// (help and version answer at once).
template <class Parse>
QString readCommandOptions(const QStringList& args, std::span<const CommandOption<Parse>> options,
                           Parse& p, QString (*word)(Parse&, const QString&),
                           bool (*finished)(const Parse&) = nullptr) {
  for (qsizetype i = 0; i < args.size(); ++i) {
    QString name = args[i];
    if (!name.startsWith(QLatin1Char('-')) || name == QLatin1String("-")) {
      if (QString error = word(p, name); !error.isEmpty()) return error;
      continue;
    }
    // "--opt=value" carries its value; short forms never do.
    std::optional<QString> value;
    const qsizetype eq = name.startsWith(QLatin1String("--")) ? name.indexOf(QLatin1Char('=')) : -1;
    if (eq > 0) {
      value = name.mid(eq + 1);
      name.truncate(eq);
    }
    const CommandOption<Parse>* option = nullptr;
    for (const CommandOption<Parse>& o : options)
      if (name == QLatin1String(o.name) || (o.alias && name == QLatin1String(o.alias))) option = &o;
    if (!option)
      return QCoreApplication::translate("calcanvas-render", "不明なオプションです: %1").arg(name);
    if (!option->takesValue && value)
      return QCoreApplication::translate("calcanvas-render", "%1 は値を取りません: %2")
          .arg(name, args[i]);
    if (option->takesValue && !value && i + 1 < args.size()) value = args[++i];
    if (option->takesValue && (!value || value->isEmpty()))
      return QCoreApplication::translate("calcanvas-render", "%1 には値が要ります").arg(name);
    if (QString error = option->apply(p, value.value_or(QString())); !error.isEmpty()) return error;
    if (finished && finished(p)) return {};
  }
  return {};
}

}  // namespace cc
