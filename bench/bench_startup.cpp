// The brazzo executable as a player starts it: from process start to the first frame of a level
// (`--play 15:1`, then quit), and a whole `--play` run of five minutes of game time. Goals
// (Release build): the five-minute run at >= 15,000x real time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kRunSeconds = 300;

const fs::path& workDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("brazzo-bench-" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::ofstream(d / "quit.brz") << "quit\n";
    std::ofstream(d / "run.brz") << "wait " << kRunSeconds << "\nquit\n";
    return d;
  }();
  return dir;
}

// Runs brazzo to its end; throws when it does not end with status 0.
void runBrazzo(const std::string& script) {
  std::vector<std::string> args = {BRAZZO_EXE, "--save-dir", (workDir() / "save").string(),
                                   "--seed",   "1",          "--play",
                                   "15:1",     "--script",   (workDir() / script).string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " did not end cleanly");
}

void BM_StartUpToFirstLevelFrame(benchmark::State& state) {
  for (auto _ : state) runBrazzo("quit.brz");
}
BENCHMARK(BM_StartUpToFirstLevelFrame)->Unit(benchmark::kMillisecond);

void BM_PlayRunFiveGameMinutes(benchmark::State& state) {
  double wall = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    runBrazzo("run.brz");
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["x_real_time"] = kRunSeconds * double(state.iterations()) / wall;
}
BENCHMARK(BM_PlayRunFiveGameMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
