// How long the game takes to show its first frame, beside the floor every program pays: a bare
// program that opens the same SDL window and OpenGL context, draws one frame and exits. Both run
// as child processes, interleaved, so that the shared machine's load falls on both alike. Also the
// synthesis of the game's sounds beside the straightforward sample-by-sample version, and the
// screenshot's PNG encode beside the stb writer.
//
//   startup_bench                  run the benchmarks (the game is looked for at ../app/towerblaze,
//                                  or where TOWERBLAZE_BINARY says)
//   startup_bench --bare-frame     be the bare program

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/sounds/game_sounds.h"
#include "content/sounds/help_calls.h"
#include "content/sounds/music_loop.h"
#include "content/sounds/sound_effects.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/render/png_encoding.h"
#include "engine/runtime/runtime.h"
#include "tests/content/sounds/reference_synthesis.h"
#include "tests/support/engine/frame_like_image.h"
#include "tests/support/engine/reference_png_encoder.h"

extern char** environ;

namespace {

constexpr const char* BareFrameFlag = "--bare-frame";

/// The bare program: the game's window and context, one cleared frame read back as a screenshot
/// would be, then presented.
int RunBareFrame() {
  std::string error;
  const auto window = Engine::GlWindow::Create({.Size = Engine::Platform::ScreenSize()}, &error);
  if (!window) return 1;
  const Engine::Vector2Int size = window->DrawableSize();
  glViewport(0, 0, size.x, size.y);
  glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  window->SwapBuffers();
  return pixels[0] == 0 ? 1 : 0;
}

struct ChildRun {
  double Seconds = 0;
  double PeakMegabytes = 0;
  bool Succeeded = false;
};

/// Runs a program to its end with its output thrown away; how long it took and its peak memory.
ChildRun RunChild(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string programText = program.string();
  argv.push_back(programText.data());
  std::vector<std::string> texts = arguments;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, programText.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.Succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

std::filesystem::path& ThisProgram() {
  static std::filesystem::path path;
  return path;
}

std::filesystem::path GameProgram() {
  if (const char* given = std::getenv("TOWERBLAZE_BINARY")) return given;
  return ThisProgram().parent_path().parent_path() / "app" / "towerblaze";
}

/// A fresh data folder per run, so that no run sees another's saved settings.
std::string FreshDataFolder() {
  static int runs = 0;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("startup_bench_" + std::to_string(getpid()) + "_" + std::to_string(runs++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

/// Times the game with `arguments` (each iteration after one run of the bare program, whose time
/// is reported beside it).
void TimeGameBesideBareFrame(benchmark::State& state, std::vector<std::string> (*arguments)(const std::string&)) {
  double bareSeconds = 0;
  double gameSeconds = 0;
  double peakMegabytes = 0;
  for (auto _ : state) {
    const ChildRun bare = RunChild(ThisProgram(), {BareFrameFlag});
    const ChildRun game = RunChild(GameProgram(), arguments(FreshDataFolder()));
    if (!bare.Succeeded || !game.Succeeded) {
      state.SkipWithError("a child process failed");
      return;
    }
    state.SetIterationTime(game.Seconds);
    bareSeconds += bare.Seconds;
    gameSeconds += game.Seconds;
    peakMegabytes = std::max(peakMegabytes, game.PeakMegabytes);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = 1000.0 * bareSeconds / iterations;
  state.counters["game_ms"] = 1000.0 * gameSeconds / iterations;
  state.counters["game_per_bare"] = gameSeconds / bareSeconds;
  state.counters["peak_MB"] = peakMegabytes;
}

std::vector<std::string> OffscreenFirstFrame(const std::string& dataFolder) {
  return {"--frames", "1", "--screenshot", dataFolder + "/first.png", "--data-dir", dataFolder};
}

/// The same frame without the screenshot, whose encode the bare program does not pay.
std::vector<std::string> OffscreenFirstFrameUnsaved(const std::string& dataFolder) {
  return {"--frames", "1", "--data-dir", dataFolder};
}

std::vector<std::string> HeadlessFirstFrame(const std::string& dataFolder) {
  return {"--headless", "--frames", "1", "--data-dir", dataFolder};
}

void BM_FirstFrameOffscreen(benchmark::State& state) { TimeGameBesideBareFrame(state, &OffscreenFirstFrame); }
void BM_FirstFrameOffscreenUnsaved(benchmark::State& state) {
  TimeGameBesideBareFrame(state, &OffscreenFirstFrameUnsaved);
}
void BM_FirstFrameHeadless(benchmark::State& state) { TimeGameBesideBareFrame(state, &HeadlessFirstFrame); }

/// The peak memory of the first level played to its end offscreen by the pilot (it is won within
/// 400 frames).
void BM_FirstLevelPeakMemory(benchmark::State& state) {
  double peakMegabytes = 0;
  for (auto _ : state) {
    const std::string folder = FreshDataFolder();
    const ChildRun game = RunChild(GameProgram(), {"--autoplay", "--seed", "1", "--frames", "400", "--screenshot",
                                                   folder + "/level.png", "--data-dir", folder});
    if (!game.Succeeded) {
      state.SkipWithError("the game failed");
      return;
    }
    state.SetIterationTime(game.Seconds);
    peakMegabytes = std::max(peakMegabytes, game.PeakMegabytes);
  }
  state.counters["peak_MB"] = peakMegabytes;
}

using PngEncoder = std::vector<std::uint8_t> (*)(int width, int height, std::span<const std::uint8_t> rgba);

/// A screenshot of the default window's size encoded as PNG.
template <PngEncoder Encode>
void BM_ScreenshotEncode(benchmark::State& state) {
  constexpr int Width = 1280;
  constexpr int Height = 720;
  const std::vector<std::uint8_t> frame = TestSupport::FrameLikeImage(Width, Height);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> file = Encode(Width, Height, frame);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_kB"] = static_cast<double>(bytes) / 1000.0;
}

using Synthesis = std::vector<float> (*)(std::uint32_t seed);

constexpr Synthesis ShippedSounds[] = {&Content::Sounds::Jet,      &Content::Sounds::Crackle, &Content::Sounds::Splash,
                                       &Content::Sounds::Click,    &Content::Sounds::Victory, &Content::Sounds::Defeat,
                                       &Content::Sounds::MusicLoop};
constexpr Synthesis ReferenceSounds[] = {&SoundReference::Jet,      &SoundReference::Crackle, &SoundReference::Splash,
                                         &SoundReference::Click,    &SoundReference::Victory, &SoundReference::Defeat,
                                         &SoundReference::MusicLoop};

template <const Synthesis (&Sounds)[7]>
void BM_SoundEffectsAndMusic(benchmark::State& state) {
  for (auto _ : state) {
    for (std::uint32_t index = 0; index < std::size(Sounds); ++index)
      benchmark::DoNotOptimize(Sounds[index](7 + index));
  }
}

void BM_HelpCallsReference(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundReference::HelpCalls());
}

/// The help calls made and waited for, as the first call that plays them would.
void BM_HelpCalls(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Engine::Runtime runtime;
      state.ResumeTiming();
      Content::CreateHelpCallClips();
      for (const auto& clip : Content::HelpCallClips()) benchmark::DoNotOptimize(clip->Samples().data());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

/// The game's sounds as start-up makes them: what the main thread pays before it goes on (range 0)
/// or until every sample is there (range 1), the synthesis running on worker threads.
void BM_GameSounds(benchmark::State& state) {
  const bool waitForSamples = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Engine::Runtime runtime;
      state.ResumeTiming();
      const Content::GameSounds sounds = Content::GameSounds::Create();
      if (waitForSamples) {
        for (const auto* clip : {&sounds.Jet, &sounds.Crackle, &sounds.Splash, &sounds.Click, &sounds.Victory,
                                 &sounds.Defeat, &sounds.Music}) {
          benchmark::DoNotOptimize((*clip)->Samples().data());
        }
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_FirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_FirstFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_FirstFrameOffscreenUnsaved)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_FirstLevelPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ScreenshotEncode<&PngReference::EncodePng>)
    ->Name("BM_ScreenshotEncodeReference")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotEncode<&Engine::EncodePng>)->Name("BM_ScreenshotEncode")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundEffectsAndMusic<ReferenceSounds>)
    ->Name("BM_SoundEffectsAndMusicReference")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundEffectsAndMusic<ShippedSounds>)->Name("BM_SoundEffectsAndMusic")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpCallsReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSounds)->ArgName("wait_for_samples")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], BareFrameFlag) == 0) return RunBareFrame();
  ThisProgram() = std::filesystem::canonical("/proc/self/exe");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
