#include "terminal.h"

#ifndef _WIN32
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "cp866.h"
#include "crt.h"

namespace platform {

void TerminalKeyDecoder::Feed(uint8_t byte) {
  switch (state_) {
    case State::kEscape:
      if (byte == '[' || byte == 'O') {
        state_ = State::kControlSequence;
        letterO_ = byte == 'O';
        sequence_.clear();
        return;
      }
      // Esc followed by anything else: the Esc key, then that byte on its own.
      Emit(27);
      state_ = State::kText;
      break;
    case State::kControlSequence:
      if (byte >= 0x40 && byte <= 0x7E) {
        FinishSequence(byte);
        state_ = State::kText;
      } else {
        sequence_ += static_cast<char>(byte);
        if (sequence_.size() > 8) state_ = State::kText;  // nothing we know is that long
      }
      return;
    case State::kText:
      break;
  }

  if (!utf8_.empty()) {
    if ((byte & 0xC0) == 0x80) {
      utf8_ += static_cast<char>(byte);
      if (utf8_.size() == utf8Length_) {
        std::string cp = Utf8ToCp866(utf8_);
        utf8_.clear();
        if (cp.size() == 1 && cp[0] != '?') Emit(static_cast<uint8_t>(cp[0]));
      }
      return;
    }
    utf8_.clear();  // a broken character is dropped; this byte starts afresh
  }

  bool wasReturn = lastWasReturn_;
  lastWasReturn_ = false;
  if (byte == 27) {
    state_ = State::kEscape;
  } else if (byte == '\r') {
    lastWasReturn_ = true;
    Emit(13);
  } else if (byte == '\n') {
    if (!wasReturn) Emit(13);  // CR LF from a pipe or a file is one Enter
  } else if (byte == 127) {
    Emit(8);
  } else if (byte >= 0xC0 && byte < 0xF8) {
    utf8_ = static_cast<char>(byte);
    utf8Length_ = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
  } else if (byte < 0x80) {
    Emit(byte);
  }
}

void TerminalKeyDecoder::FinishSequence(uint8_t finalByte) {
  static constexpr struct {
    char finalByte;
    uint8_t scan;
  } kLetters[] = {{'A', kScanUp},   {'B', kScanDown}, {'C', kScanRight}, {'D', kScanLeft},
                  {'H', kScanHome}, {'F', kScanEnd},  {'P', ScanF(1)},   {'Q', ScanF(2)},
                  {'R', ScanF(3)},  {'S', ScanF(4)}};
  // "Esc [ N ~" keys by their number N.
  static constexpr struct {
    int number;
    uint8_t scan;
  } kNumbers[] = {{1, kScanHome}, {2, kScanIns},  {3, kScanDel},  {4, kScanEnd},  {5, kScanPgUp},
                  {6, kScanPgDn}, {7, kScanHome}, {8, kScanEnd},  {11, ScanF(1)}, {12, ScanF(2)},
                  {13, ScanF(3)}, {14, ScanF(4)}, {15, ScanF(5)}, {17, ScanF(6)}, {18, ScanF(7)},
                  {19, ScanF(8)}, {20, ScanF(9)}, {21, ScanF(10)}};
  if (finalByte == '~' && !letterO_) {
    int number = std::atoi(sequence_.c_str());
    for (const auto& k : kNumbers)
      if (k.number == number) return EmitExtended(k.scan);
    return;
  }
  for (const auto& k : kLetters)
    if (k.finalByte == static_cast<char>(finalByte)) return EmitExtended(k.scan);
}

void TerminalKeyDecoder::InputPaused() {
  if (state_ == State::kEscape) {
    Emit(27);
    state_ = State::kText;
  }
}

uint8_t TerminalKeyDecoder::TakeKey() {
  uint8_t k = keys_.front();
  keys_.pop_front();
  return k;
}

std::string TerminalText(std::string_view cp866Text, bool newLine) {
  std::string out = Cp866ToUtf8(cp866Text);
  if (newLine) out += '\n';
  return out;
}

// The Windows console and the message box: terminal_windows.cpp.
#ifndef _WIN32
namespace terminal {

namespace {

TerminalKeyDecoder decoder;
bool inputEnded = false;
volatile sig_atomic_t rawMode = 0;
termios savedMode;

void RestoreMode() {
  if (rawMode) tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedMode);
  rawMode = 0;
}

// The signals that end a program and can be caught: Ctrl+C and Ctrl+\, kill, a closed terminal,
// and the faults of a crash.
constexpr int kEndingSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP, SIGABRT,
                                  SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};
struct sigaction previousActions[std::size(kEndingSignals)];

// Gives the terminal its modes back, then lets the signal do what it did before: end the
// program (or reach a handler that was there first, such as a sanitizer's).
void RestoreModeAndResignal(int signal) {
  if (rawMode) tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedMode);
  rawMode = 0;
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (kEndingSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  raise(signal);
}

void RestoreModeOnSignals() {
  struct sigaction action {};
  action.sa_handler = RestoreModeAndResignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
    // A signal the program was told to ignore (nohup) stays ignored.
    if (previousActions[i].sa_handler == SIG_IGN) continue;
    sigaction(kEndingSignals[i], &action, nullptr);
  }
}

// Keys one at a time and without echo, as a PC keyboard gives them; Ctrl+C still stops the
// program. The old modes come back however the program ends, short of SIGKILL.
void EnterRawMode() {
  static bool tried = false;
  if (tried) return;
  tried = true;
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedMode) != 0) return;
  termios raw = savedMode;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  RestoreModeOnSignals();
  if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) == 0) {
    rawMode = 1;
    std::atexit(RestoreMode);
  }
}

bool InputReady(int timeoutMs) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return poll(&p, 1, timeoutMs) > 0;
}

// Feeds the bytes that are ready into the decoder; false once standard input has ended.
bool ReadChunk() {
  uint8_t buffer[64];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n <= 0) {
    inputEnded = true;
    decoder.InputPaused();
    return false;
  }
  for (ssize_t i = 0; i < n; ++i) decoder.Feed(buffer[i]);
  return true;
}

// Reads what is there (waiting up to timeoutMs for the first byte) into the decoder.
void ReadAvailable(int timeoutMs) {
  if (inputEnded) return;
  EnterRawMode();
  ReadKeyBytes(decoder, timeoutMs, InputReady, ReadChunk);
}

}  // namespace

void Write(std::string_view cp866Text, bool newLine) {
  std::string text = TerminalText(cp866Text, newLine);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

bool KeyWaiting(int timeoutMs) {
  // A poll loop after the end of input must still not burn a core.
  if (inputEnded && !decoder.HasKey() && timeoutMs > 0) poll(nullptr, 0, timeoutMs);
  if (!decoder.HasKey()) ReadAvailable(timeoutMs);
  return decoder.HasKey();
}

int NextKey() {
  while (!decoder.HasKey() && !inputEnded) ReadAvailable(-1);
  return decoder.HasKey() ? decoder.TakeKey() : -1;
}

bool InputEnded() { return inputEnded && !decoder.HasKey(); }

}  // namespace terminal
#endif

}  // namespace platform
