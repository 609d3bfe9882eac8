// A tiny program for the end-to-end tests of the headless harness: EXAM_PROBE picks what it does
// with the platform layer; it reports on standard output and through the trace.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/cp866.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/graph.h"

using namespace platform;

namespace {

void PrintTime(const char* label) {
  int h, m, s, c;
  GetTime(h, m, s, c);
  std::printf("%s %02d:%02d:%02d.%02d\n", label, h, m, s, c);
}

void ReadKeys() {
  for (;;) {
    int code = ReadKey();
    std::printf("key %d ", code);
    PrintTime("at");
  }
}

void PollKeys() {
  ClrScr();  // in the window backend: the window, whose events the polls wait for
  for (;;) {
    long polls = 0;
    while (!KeyPressed()) ++polls;
    int code = ReadKey();
    std::printf("key %d after %ld polls ", code, polls);
    PrintTime("at");
    if (code == 27) Halt(0);  // ends before the day-long idle rule would
  }
}

void FillScreen(int color) {
  SetFillStyle(kSolidFill, color);
  Bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

}  // namespace

int main() {
  SetProgramName("harness_probe");
  const char* mode = std::getenv("EXAM_PROBE");
  std::string probe = mode ? mode : "";
  if (probe == "keys") ReadKeys();
  if (probe == "poll") PollKeys();
  if (probe == "delay") {
    Delay(1500);
    PrintTime("after delay");
    Sound(440);
    NoSound();
    ReadKeys();
  }
  if (probe == "random") {
    Randomize();
    for (int i = 0; i < 20; ++i) std::printf("%d ", Random(1000));
    std::printf("\n");
    Halt(0);
  }
  if (probe == "console") {
    ClrScr();
    TextColor(14);
    GotoXY(3, 2);
    Write("Привет, "_cp866);
    Write(-42L);
    TextColor(7);
    WriteLn(" ↑"_cp866);
    Write("next");
    ReadKeys();
  }
  if (probe == "snap") {
    InitGraph(kEgaDriver, kEgaHiMode, "");
    FillScreen(4);
    ReadKey();
    FillScreen(2);
    ReadKey();
    CloseGraph();
    ClrScr();
    TextColor(15);
    Write("#");
    ReadKeys();
  }
  if (probe == "tone") {  // for listening to the window backend's speaker
    Sound(440);
    Delay(300);
    NoSound();
    Delay(100);
    Halt(0);
  }
  if (probe == "halt") {
    AtHalt([] { std::printf("first registered\n"); });
    AtHalt([] { std::printf("last registered\n"); });
    Halt(5);
  }
  if (probe == "ioerror") {
    AtHalt([] { std::printf("hook ran\n"); });
    InputOutputError("VP\\answers", "read failed");
  }
  if (probe == "idle") {
    AtHalt([] { PrintTime("halted"); });
    for (;;) KeyPressed();
  }
  if (probe == "cwd") {  // where the test runner started it
    std::printf("%s\n", std::filesystem::current_path().string().c_str());
    Halt(0);
  }
  if (probe == "hang") {  // a program that never ends, in real time
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  std::fprintf(stderr, "unknown EXAM_PROBE '%s'\n", probe.c_str());
  return 1;
}
