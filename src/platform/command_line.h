// Reading the command lines of the programs without a window, and their help and version.
//
// QCommandLineParser reads the words: "--name value" and "--name=value"; a single dash
// names an option as well ("-h", "-q"; no bundling of short forms); "--" ends the options,
// and "-" is a word. Its own messages are English and arrive all at once, so the reading's
// mistakes are told here in the program's words, one line, the first one found.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cc {

// A whole decimal number of at most six digits and nothing else.
std::optional<int> wholeNumber(const QString& text);

// One option as given: which of the command's options, and its value ("" for a flag).
struct GivenOption {
  int option = 0;  // index into the command's list
  QString value;
};

// What a command line holds once read. The mistake told is an unknown option before a
// value missing (or empty) before a value given to a flag; what could be read is there
// all the same.
struct CommandWords {
  QString error;                   // the mistake; "" when there is none
  std::vector<GivenOption> given;  // every option in the order given; a repeated one repeats
  QStringList words;               // the words that are not options
};

// Reads `args` (the arguments after the program's name) against `options`.
CommandWords readCommandWords(const QList<QCommandLineOption>& options, const QStringList& args);

// Help and version answer whatever else the line holds: the first of them given, as
// HelpOrVersion::Help or ::Version; None when neither is there.
enum class HelpOrVersion { None, Help, Version };
HelpOrVersion firstHelpOrVersion(const CommandWords& read,
                                 const QList<QCommandLineOption>& options);

// "--dir DIR", "--help, -h": the option as the help shows it.
QString optionSpelling(const QCommandLineOption& option);

// "[--dir DIR]", or "--set N" for an option a form cannot do without.
QString synopsisWord(const QCommandLineOption& option, bool required = false);

// The usage lines: "使い方: " and the program before the first form, each further form
// under it; a long form is wrapped under its own start.
QString usageLines(const QString& program, const QStringList& forms);

// The table of options: each spelling, its description beside it (or under it when the
// spelling is long), the description's further lines aligned under its first.
QString optionTable(const QList<QCommandLineOption>& options);

// The version every program says, from the build ("0.1.0").
QString programVersion();

// "calcanvas-render 0.1.0".
QString versionLine(const QString& program);

// The arguments after the program's name, as the locale spells them.
QStringList commandArguments(int argc, char** argv);

}  // namespace cc
