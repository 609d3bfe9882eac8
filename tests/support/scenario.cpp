#include "tests/support/scenario.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/graph.h"
#include "platform/surface.h"

extern char** environ;

namespace exam_test {

namespace fs = std::filesystem;

std::string InlandExamPath() { return INLAND_EXAM_PATH; }
std::string ColregTestPath() { return COLREG_TEST_PATH; }
std::string ColregTestRuPath() { return COLREG_TEST_RU_PATH; }
fs::path DataDir() { return EXAM_DATA_DIR; }

std::vector<std::string> ScenarioResult::Lines(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& l : trace)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}
bool ScenarioResult::Has(const std::string& line) const { return Find(line) >= 0; }
bool ScenarioResult::HasPrefix(const std::string& prefix) const { return FindPrefix(prefix) >= 0; }
int ScenarioResult::Count(const std::string& line) const {
  int n = 0;
  for (const auto& l : trace) n += l == line;
  return n;
}
int ScenarioResult::Find(const std::string& line, int from) const {
  for (int i = from; i < static_cast<int>(trace.size()); ++i)
    if (trace[i] == line) return i;
  return -1;
}
int ScenarioResult::FindPrefix(const std::string& prefix, int from) const {
  for (int i = from; i < static_cast<int>(trace.size()); ++i)
    if (trace[i].rfind(prefix, 0) == 0) return i;
  return -1;
}

static std::string ReadWhole(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

fs::path MakeWorkDir(const std::string& dataSet) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scenario";
  for (auto& c : name)
    if (c == '/') c = '_';
  fs::path dir = fs::temp_directory_path() / ("exam_tests_" + std::to_string(getpid())) / name;
  static int counter = 0;
  dir += "_" + std::to_string(++counter);
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (!dataSet.empty()) {
    fs::copy(DataDir() / dataSet, dir, fs::copy_options::recursive);
  }
  return dir;
}

RunningScenario StartScenario(const std::string& program, const std::string& keyScript,
                              const ScenarioOptions& options, fs::path workDir) {
  RunningScenario running;
  ScenarioResult& r = running.result;
  if (workDir.empty()) workDir = MakeWorkDir(options.dataSet);
  r.workDir = workDir;
  const fs::path harness = options.harnessDir.empty() ? workDir : options.harnessDir;
  r.snapDir = harness / "snaps";
  fs::create_directories(r.snapDir);
  const fs::path keys = harness / "keys.txt";
  running.trace = harness / "trace.txt";
  running.out = harness / "stdout.txt";
  running.err = harness / "stderr.txt";
  fs::remove(running.trace);
  if (!options.keysFromPipe) {
    std::ofstream k(keys, std::ios::binary);
    k << keyScript;
  }

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    if (s.rfind("EXAM_", 0) == 0 || s.rfind("INLAND_EXAM_", 0) == 0) continue;
    if (options.withoutScreen && (s.rfind("DISPLAY=", 0) == 0 || s.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                                  s.rfind("SDL_VIDEODRIVER=", 0) == 0))
      continue;
    env.push_back(s);
  }
  if (!options.withoutScreen) env.push_back("EXAM_VIDEO=headless");
  if (!options.keysFromPipe) env.push_back("EXAM_KEYS=" + keys.string());
  env.push_back("EXAM_TRACE=" + running.trace.string());
  env.push_back("EXAM_SNAP_DIR=" + r.snapDir.string());
  if (!options.seed.empty()) env.push_back("EXAM_SEED=" + options.seed);
  if (!options.clock.empty()) env.push_back("EXAM_CLOCK=" + options.clock);
  for (const auto& [k, v] : options.env) env.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);

  int keyboard[2] = {-1, -1};
  // A key written after the program has ended must fail the write, not end the test.
  if (options.keysFromPipe) std::signal(SIGPIPE, SIG_IGN);
  if (options.keysFromPipe && pipe2(keyboard, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe for the keys";
    return running;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.keysFromPipe) {
    posix_spawn_file_actions_adddup2(&actions, keyboard[0], 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 1, running.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, running.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The program runs in the working directory: change there in the child only.
  std::string shell = "cd '" + workDir.string() + "' && " +
                      (options.shellSetup.empty() ? "" : options.shellSetup + " && ") + "exec '" +
                      program + "'";
  char* argv[] = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"), shell.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (keyboard[0] >= 0) close(keyboard[0]);
  if (spawned != 0) {
    if (keyboard[1] >= 0) close(keyboard[1]);
    ADD_FAILURE() << "cannot start " << program;
    return running;
  }
  running.pid = pid;
  running.keyboard = keyboard[1];
  running.deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeLimitSeconds);
  return running;
}

ScenarioResult FinishScenario(RunningScenario& running) {
  ScenarioResult& r = running.result;
  if (running.keyboard >= 0) close(running.keyboard);
  running.keyboard = -1;
  if (running.pid < 0) return r;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(running.pid, &status, WNOHANG);
    if (done == running.pid || (done < 0 && errno != EINTR)) break;
    if (std::chrono::steady_clock::now() > running.deadline) {
      kill(running.pid, SIGKILL);
      waitpid(running.pid, &status, 0);
      ADD_FAILURE() << "the program did not end in time and was killed";
      break;
    }
    usleep(1000);
  }
  running.pid = -1;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

  std::istringstream lines(ReadWhole(running.trace));
  for (std::string l; std::getline(lines, l);) r.trace.push_back(l);
  r.standardError = ReadWhole(running.err);
  r.standardOutput = ReadWhole(running.out);
  return r;
}

ScenarioResult RunScenario(const std::string& program, const std::string& keyScript,
                           const ScenarioOptions& options, fs::path workDir) {
  RunningScenario running = StartScenario(program, keyScript, options, std::move(workDir));
  return FinishScenario(running);
}

// The tests draw in memory whichever of them touches the platform first: the backend is chosen
// at the first platform call of the process.
const int kHeadlessByDefault = setenv("EXAM_VIDEO", "headless", 0);

bool OpenHeadlessScreen() {
  (void)kHeadlessByDefault;
  setenv("EXAM_VIDEO", "headless", 0);
  platform::InitGraph(platform::kEgaDriver, platform::kEgaHiMode, "");
  return platform::GraphResult() == 0;
}

std::vector<int> ReadSnapshot(const fs::path& pngPath, int& width, int& height) {
  width = height = 0;
  std::vector<int> out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, pngPath.c_str())) return out;
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return out;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  out.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < out.size(); ++i) {
    uint32_t c = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    out[i] = -1;
    for (int k = 0; k < 16; ++k)
      if (platform::kEgaPalette[k] == c) out[i] = k;
  }
  return out;
}

}  // namespace exam_test
