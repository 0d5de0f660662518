// What every fuzz target shares: Qt set up for painting without a display, one working
// directory per process (on tmpfs where there is one, so the files each input writes cost
// little), and a studio without a window around it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/dialogs.h"
#include "platform/headless_studio.h"
#include "platform/studio.h"

namespace cc::fuzz {

// Creates the QGuiApplication (offscreen) and the working directory with TMP, DATA, BMP and
// BMP_01, the shipped DATA files copied in. Call once, from LLVMFuzzerInitialize.
void setUp(int* argc, char*** argv);

// The working directory's root.
const QString& root();

// Writes a file of the working directory (a system name such as "TMP\VALK10.TXT").
void put(const QString& name, const QByteArray& bytes);

// Empties TMP, BMP and BMP_01, so one input cannot see what an earlier one left.
void clearWritten();

QByteArray bytesOf(const std::uint8_t* data, std::size_t size);

// A studio on the working directory: no panel, scripted dialogs that never wait.
struct FuzzStudio {
  FuzzStudio() : studio(dialogs, panel, WorkDir(root())) {}
  NoPanel panel;
  ScriptedDialogs dialogs;
  Studio studio;
};

// The one studio of the process, as a fresh one would be: a clear canvas, no dialogs shown,
// no pictures held. Reusing it spares every input a fresh canvas-sized image, whose pages
// would each cost a fault.
FuzzStudio& freshStudio();

// Declared first in a target's entry function: once the input is done, puts the studio back
// as freshStudio() gives it and lets Qt run its due timers (its font cache is trimmed from
// one), as the program's event loop would between presses. What an input made is then
// freed within it, and libFuzzer, which takes memory still held after an input for a
// possible leak and runs the input again to look, has nothing to look for.
struct EndOfInput {
  EndOfInput() = default;
  EndOfInput(const EndOfInput&) = delete;
  EndOfInput& operator=(const EndOfInput&) = delete;
  ~EndOfInput();
};

// Runs f; a fatal message (ProgramEnd) is an outcome the program knows, not a fault.
template <typename F>
bool endsProgram(F&& f) {
  try {
    f();
    return false;
  } catch (const ProgramEnd&) {
    return true;
  }
}

}  // namespace cc::fuzz

namespace cc::fuzz {

// Takes numbers off the front of an input (zeros once it runs out); the rest is a file.
class Taker {
 public:
  Taker(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  template <typename T>
  T take() {
    T v{};
    unsigned char* out = reinterpret_cast<unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof(T) && pos_ < size_; ++i) out[i] = data_[pos_++];
    return v;
  }
  QByteArray rest() const { return bytesOf(data_ + pos_, size_ - pos_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace cc::fuzz
