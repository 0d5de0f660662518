// What a step that can fail hands back to the flow that asked for it: nothing when it went
// well, otherwise the message that tells the user why. The step itself shows nothing; the
// flow decides whether the message is a plain box, a notice or the end of the program.
#pragma once

#include <QString>

namespace cc {

struct Outcome {
  QString message;  // for the user; empty when the step went well
  bool ok() const { return message.isEmpty(); }
};

// A value with the outcome of making it. When the outcome is not ok the value is what the
// step fell back on (a placeholder, a default, or nothing), as the step says.
template <class T>
struct Result {
  T value{};
  Outcome outcome;
  bool ok() const { return outcome.ok(); }
};

}  // namespace cc
