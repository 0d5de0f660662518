/*
 * Reads command lines through QCommandLineParser and rewrites its mistakes as one translated line.
 * It also builds the help's usage lines and option table to fit a 79-column terminal.
 * readCommandWords walks the option names in the order typed, pairing each valued option with its
 * next value. An unknown option then replaces any earlier mistake, and a flag typed with a value
 * is blamed only when the parse failed and nothing else was found. The help builders share
 * displayWidth, so Japanese text lines up.
 */
#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

// The build names the version (project(VERSION ...) in CMakeLists.txt); nothing else does.
#ifndef CALCANVAS_VERSION
#error "CALCANVAS_VERSION is defined by the build from the project's version"
#endif

namespace cc {
namespace {

constexpr int kLineWidth = 79;
constexpr int kDescriptionColumn = 21;

// Columns on a terminal: the wide characters of Japanese take two.
int displayWidth(const QString& text) {
  int width = 0;
  // Every code unit at or above U+1100 counts as two columns; "使い方: " is 3 * 2 + 2 = 8.
  for (QChar ch : text) width += ch.unicode() >= 0x1100 ? 2 : 1;
  return width;
}

QString dashed(const QString& name) {
  // One-letter names take one dash and longer ones two: "h" gives "-h", "dir" gives "--dir".
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The first argument before "--" that names the option `name` ("-qh", "--colour=red"), or
// "". With `withValue`, only one that carries "=value".
QString typedArgument(const QStringList& args, const QString& name, bool withValue = false) {
  for (const QString& arg : args) {
    // Arguments after "--" are words even when they start with a dash.
    if (arg == QLatin1String("--")) break;
    if (!arg.startsWith(QLatin1Char('-'))) continue;
    const QString head = arg.section(QLatin1Char('='), 0, 0);
    // For "--colour=red" the head is "--colour" and the bare name "colour"; for "-qh" the bare
    // name is "qh".
    const QString bare = head.mid(head.startsWith(QLatin1String("--")) ? 2 : 1);
    if (bare == name && (!withValue || arg.contains(QLatin1Char('=')))) return arg;
  }
  return {};
}

// The option's name as the user typed it: "--colour", "-qh".
QString typedName(const QStringList& args, const QString& name) {
  const QString typed = typedArgument(args, name);
  // Without a typed match, the name is shown with the dashes it is declared with.
  return typed.isEmpty() ? dashed(name) : typed.section(QLatin1Char('='), 0, 0);
}

QString valueMissing(const QString& name) {
  return QCoreApplication::translate("calcanvas", "%1 には値が要ります").arg(name);
}

// Qt says a flag was given a value but not which: the first flag typed with "=value".
QString flagWithValue(const QList<QCommandLineOption>& options, const QStringList& args) {
  for (const QCommandLineOption& option : options) {
    // Only flags, options without a value name, can have been given a value they do not take.
    if (!option.valueName().isEmpty()) continue;
    for (const QString& name : option.names()) {
      if (const QString arg = typedArgument(args, name, true); !arg.isEmpty())
        return QCoreApplication::translate("calcanvas", "%1 は値を取りません: %2")
            .arg(arg.section(QLatin1Char('='), 0, 0), arg);
    }
  }
  // When no flag was typed with "=value", the general line about unreadable options stands.
  return QCoreApplication::translate("calcanvas", "オプションが読めません");
}

}  // namespace

std::optional<int> wholeNumber(const QString& text) {
  // Anything longer than six characters is refused before conversion, so the result stays below a
  // million; signs and spaces fail the digit test.
  if (text.isEmpty() || text.size() > 6) return std::nullopt;
  for (QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

CommandWords readCommandWords(const QList<QCommandLineOption>& options, const QStringList& args) {
  QCommandLineParser parser;
  // Single-dash words such as "-qh" are read as the long option "qh", not as "-q -h".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(options);
  // A program name is put in front because the parser skips the first argument.
  const bool whole = parser.parse(QStringList{QStringLiteral("calcanvas")} + args);
  CommandWords read;
  QHash<QString, int> index;
  std::vector<QStringList> values;
  for (int i = 0; i < options.size(); ++i) {
    // Every alias maps to its option's index, because optionNames reports each option under the
    // name that was typed.
    for (const QString& name : options[i].names()) index.insert(name, i);
    values.push_back(parser.values(options[i]));
  }
  // Every option in the order given, each taking the next of its values.
  std::vector<qsizetype> taken(values.size(), 0);
  for (const QString& name : parser.optionNames()) {
    const int i = index.value(name);
    if (options[i].valueName().isEmpty()) {
      read.given.push_back({i, {}});
    } else if (taken[i] >= values[i].size()) {
      // A value is missing only after the last argument.
      if (read.error.isEmpty()) read.error = valueMissing(args.last());
    } else if (const QString value = values[i][taken[i]++]; value.isEmpty()) {
      // An empty value, as in "--dir=", is a mistake told under the name as the user typed it.
      if (read.error.isEmpty()) read.error = valueMissing(typedName(args, name));
    } else {
      read.given.push_back({i, value});
    }
  }
  // An unknown option replaces whatever mistake was found before, so it is the one told.
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
    read.error = QCoreApplication::translate("calcanvas", "不明なオプションです: %1")
                     .arg(typedName(args, unknown.front()));
  else if (!whole && read.error.isEmpty())
    read.error = flagWithValue(options, args);
  read.words = parser.positionalArguments();
  return read;
}

HelpOrVersion firstHelpOrVersion(const CommandWords& read,
                                 const QList<QCommandLineOption>& options) {
  for (const GivenOption& given : read.given) {
    // Only each option's first name is compared, so "help" and "version" must come first among
    // their aliases.
    const QString name = options[given.option].names().front();
    if (name == QLatin1String("help")) return HelpOrVersion::Help;
    if (name == QLatin1String("version")) return HelpOrVersion::Version;
  }
  return HelpOrVersion::None;
}

QString optionSpelling(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) names << dashed(name);
  QString spelling = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) spelling += QLatin1Char(' ') + option.valueName();
  return spelling;
}

QString synopsisWord(const QCommandLineOption& option, bool required) {
  QString word = dashed(option.names().front());
  if (!option.valueName().isEmpty()) word += QLatin1Char(' ') + option.valueName();
  return required ? word : QLatin1Char('[') + word + QLatin1Char(']');
}

QString usageLines(const QString& program, const QStringList& forms) {
  const QString usage = QCoreApplication::translate("calcanvas", "使い方: ");
  // Later forms are indented by the width of "使い方: ", 8 columns, so each program name starts in
  // the same column.
  const QString under(displayWidth(usage), QLatin1Char(' '));
  QString text;
  for (qsizetype f = 0; f < forms.size(); ++f) {
    QString line = (f == 0 ? usage : under) + program;
    // Wrapped lines start after the program name, so the continued words sit under the form's
    // first word.
    const QString wrapped(displayWidth(line), QLatin1Char(' '));
    // Words break only before a '[', a '|' or a "--", so "--set N" stays whole.
    const QStringList words =
        forms[f].split(QRegularExpression(QStringLiteral(" (?=\\[|--|\\|)")), Qt::SkipEmptyParts);
    bool fresh = true;  // no word on this line yet
    for (const QString& word : words) {
      // A line is broken only once it holds a word, so an overlong first word still stays beside
      // the program name.
      if (!fresh && displayWidth(line) + 1 + displayWidth(word) > kLineWidth) {
        text += line + QLatin1Char('\n');
        line = wrapped;
      }
      line += QLatin1Char(' ') + word;
      fresh = false;
    }
    text += line + QLatin1Char('\n');
  }
  return text;
}

QString optionTable(const QList<QCommandLineOption>& options) {
  const QString indent(kDescriptionColumn, QLatin1Char(' '));
  QString text;
  for (const QCommandLineOption& option : options) {
    const QString spelling = QStringLiteral("  ") + optionSpelling(option);
    const QStringList lines = option.description().split(QLatin1Char('\n'));
    // A spelling that leaves fewer than two spaces before column 21 puts its description on the
    // next line; "  --dir DIR", 11 wide, is padded to 21 instead.
    if (displayWidth(spelling) + 2 > kDescriptionColumn)
      text += spelling + QLatin1Char('\n') + indent;
    else
      text += spelling.leftJustified(kDescriptionColumn);
    text += lines.join(QLatin1Char('\n') + indent) + QLatin1Char('\n');
  }
  return text;
}

QString programVersion() {
  // The version comes only from the build's definition checked above.
  return QStringLiteral(CALCANVAS_VERSION);
}

QString versionLine(const QString& program) {
  return program + QLatin1Char(' ') + programVersion();
}

QStringList commandArguments(int argc, char** argv) {
  QStringList args;
  // argv[0] is skipped, and each argument is decoded from the local 8-bit encoding.
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

}  // namespace cc
