// The client in a real window of the reference size, on the display that ./check bench starts, and
// beside each case SDL alone drawing the same sprites in the same kind of window at the same rate.
// The agreement screen's time is processor time a second, so that 250 ms is a quarter of a core;
// the island's is processor time a frame, which stays fair where neither holds the rate.

#include "bench/window_bench.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "bench/budget.h"
#include "bench/sdl_alone.h"
#include "engine/base/run_local.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/screen.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kSettleSeconds = 1;
constexpr double kMeasuredSeconds = 4;
constexpr int kRecordedFrames = 90;
// A case holds the rate when it draws at least this share of the frames that it aims at.
constexpr double kHeldRate = 0.9;

// What a stretch of frames cost.
struct Cost {
  double cores = 0;  // Processor seconds a second, of all the program's threads.
  double rate = 0;   // Frames a second.
};

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// What a mapping of the process holds: the heap and other memory of its own, the code of the
// libraries, what else the files mapped hold, and memory shared with the display.
std::string KindOf(const std::string& permissions, const std::string& path) {
  if (path.starts_with("/SYSV") || path.starts_with("/dev/shm") || path.starts_with("/memfd:") ||
      path.starts_with("/dev/dri")) {
    return "shared";
  }
  if (path.empty() || path.starts_with("[")) return "own";
  return permissions.find('x') != std::string::npos ? "code" : "files";
}

// The memory that the process holds now, in megabytes of each kind.
std::map<std::string, double> ResidentByKind() {
  std::map<std::string, double> kinds;
  std::ifstream maps("/proc/self/smaps");
  std::string kind;
  for (std::string line; std::getline(maps, line);) {
    std::istringstream words(line);
    std::string first, second;
    words >> first >> second;
    if (first == "Rss:") {
      kinds[kind] += std::stod(second) / 1024;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      std::string offset, device, inode, path;
      words >> offset >> device >> inode;
      std::getline(words >> std::ws, path);
      kind = KindOf(second, path);
    }
  }
  return kinds;
}

// Runs `frame` at the rate, sleeping between, for so long; gives what the last `measured` seconds
// cost.
Cost Paced(int rate, double settle, double measured, const std::function<void(double)>& frame) {
  const auto period = std::chrono::duration<double>(1.0 / rate);
  const Clock::time_point start = Clock::now();
  Clock::time_point due = start;
  std::optional<std::pair<Clock::time_point, double>> from;
  int frames = 0;
  for (;;) {
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - start).count();
    if (!from && elapsed >= settle) from = {now, ProcessorSeconds()}, frames = 0;
    if (from && elapsed >= settle + measured) {
      const double seconds = std::chrono::duration<double>(now - from->first).count();
      return {(ProcessorSeconds() - from->second) / seconds, frames / seconds};
    }
    frame(elapsed);
    ++frames;
    due += std::chrono::duration_cast<Clock::duration>(period);
    if (due < Clock::now() - period) due = Clock::now();
    std::this_thread::sleep_until(due);
  }
}

// The client as a journey runs it, in a window, stepped in real time.
class WindowedClient {
 public:
  WindowedClient() {
    player.window = true;
    player.Launch();
  }
  ~WindowedClient() {
    if (player.IsRunning()) player.Quit();
    EndRun();
  }

  int Rate() const { return std::max(Application::TargetFrameRate(), 1); }

  Cost Play(const std::function<void(double)>& input = nullptr) {
    return Paced(Rate(), kSettleSeconds, kMeasuredSeconds,
                 [&](double time) { Frame(time, input); });
  }

  // The next frames again, as lists of sprites.
  SdlFrames Record(const std::function<void(double)>& input = nullptr) {
    SdlFrames frames;
    const double step = 1.0 / Rate();
    for (int i = 0; i < kRecordedFrames; ++i) {
      Frame(i * step, input);
      frames.Add(DrawScreen(Screen::Width(), Screen::Height()));
    }
    return frames;
  }

  thornvale::JourneyServer server;
  thornvale::JourneyPlayer player{server};

 private:
  void Frame(double time, const std::function<void(double)>& input) {
    if (input) input(time);
    player.Step(1.0 / Rate());
  }
};

void Pointer(WindowEvent::Kind kind, Vec2 at) {
  Screen::Events().Invoke({.kind = kind, .position = at});
}

// A finger on open grass, swept to and fro across the screen.
struct Pan {
  static constexpr Vec2 kFrom{1320, 340};
  static constexpr float kReach = 420;
  static constexpr double kSweepSeconds = 2;

  void operator()(double time) {
    const float sway =
        kReach * static_cast<float>(std::sin(2 * std::numbers::pi * time / kSweepSeconds));
    if (!pressed) Pointer(WindowEvent::Kind::PointerDown, kFrom);
    pressed = true;
    Pointer(WindowEvent::Kind::PointerMove, kFrom + Vec2(sway, 0));
  }
  void Lift() {
    if (pressed) Pointer(WindowEvent::Kind::PointerUp, kFrom);
    pressed = false;
  }

  bool pressed = false;
};

Cost WithSdlAlone(const SdlFrames& frames, int rate) {
  SdlAlone sdl(frames, 0);
  return Paced(rate, kSettleSeconds, kMeasuredSeconds, [&](double) { sdl.DrawNext(); });
}

void Say(const std::string& name, double value) { fmt::print("{} {}\n", name, value); }

void Say(const std::string& name, const Cost& cost) {
  Say(name + "_cores", cost.cores);
  Say(name + "_rate", cost.rate);
}

// What the measuring run printed.
using Figures = std::map<std::string, double>;

const Figures& Measured() {
  static const Figures figures = [] {
    Figures read;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::FILE* run = popen(fmt::format("'{}' {}", self, kMeasureInAWindow).c_str(), "r");
    if (!run) return read;
    char name[64];
    double value = 0;
    while (std::fscanf(run, "%63s %lf", name, &value) == 2) read[name] = value;
    if (pclose(run) != 0) read.clear();
    for (const auto& [figure, amount] : read)
      fmt::print("in a window: {} {:.3f}\n", figure, amount);
    return read;
  }();
  return figures;
}

// How a case is judged: by its processor time a second, or a frame. The client must also hold the
// rate; SDL alone is the measure of what such a frame costs, at whatever rate it reaches.
enum class Judged { kBySecond, kByFrame, kByFrameAtRate };

void Report(benchmark::State& state, const std::string& name, Judged judged) {
  const Figures& figures = Measured();
  for (auto _ : state) {
    if (!figures.contains(name + "_cores")) {
      state.SkipWithError("the client did not run in a window; is there a display?");
      break;
    }
    const double target = figures.at("target_rate");
    const double rate = figures.at(name + "_rate");
    if (judged == Judged::kByFrameAtRate && rate < kHeldRate * target) {
      state.SkipWithError(fmt::format("{:.1f} frames a second of {:.0f}", rate, target).c_str());
      break;
    }
    const double cores = figures.at(name + "_cores");
    state.SetIterationTime(judged == Judged::kBySecond ? cores : cores / rate);
    state.counters["frames_a_second"] = rate;
    if (figures.contains(name + "_peak_MB"))
      state.counters[kPeakMegabytes] = figures.at(name + "_peak_MB");
  }
}

#define WINDOW_CASE(function, name, judged)                               \
  void function(benchmark::State& state) { Report(state, name, judged); } \
  BENCHMARK(function)->UseManualTime()->Iterations(1)->Repetitions(1)

// Nothing on it moves but a few clouds, boats and the tip of the day.
WINDOW_CASE(AgreementScreenInAWindow, "agreement", Judged::kBySecond);
[[maybe_unused]] const bool agreementHasBudget = AddBudget("AgreementScreenInAWindow", 250ms);

WINDOW_CASE(IdleIslandInAWindow, "idle", Judged::kByFrameAtRate);
WINDOW_CASE(IdleIslandWithSdlAlone, "idle_alone", Judged::kByFrame);
[[maybe_unused]] const bool idleHasBudget =
    AddBudget("IdleIslandInAWindow", Times(1.5, "IdleIslandWithSdlAlone"));
MEMORY_BUDGET(IdleIslandInAWindow, 200);

WINDOW_CASE(PanInAWindow, "pan", Judged::kByFrameAtRate);
WINDOW_CASE(PanWithSdlAlone, "pan_alone", Judged::kByFrame);
[[maybe_unused]] const bool panHasBudget = AddBudget("PanInAWindow", Times(1.5, "PanWithSdlAlone"));

// A frame of the pan as a whole, whatever rate the pan held.
WINDOW_CASE(FrameOfAPanInAWindow, "pan", Judged::kByFrame);
[[maybe_unused]] const bool frameHasBudget =
    AddBudget("FrameOfAPanInAWindow", Times(1.25, "PanWithSdlAlone"));

// The client's peak with its window, on the island after a pan, which paints more at once than a
// still island does; whatever rate the pan held.
void PeakMemoryInAWindow(benchmark::State& state) {
  const Figures& figures = Measured();
  for (auto _ : state) {
    if (!figures.contains("pan_peak_MB")) {
      state.SkipWithError("the client did not run in a window; is there a display?");
      break;
    }
    state.SetIterationTime(0);
    state.counters[kPeakMegabytes] = figures.at("pan_peak_MB");
  }
}
BENCHMARK(PeakMemoryInAWindow)->UseManualTime()->Iterations(1)->Repetitions(1);
MEMORY_BUDGET(PeakMemoryInAWindow, 200);

}  // namespace

int MeasureInAWindow() {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  std::optional<SdlFrames> idle, pan;
  int rate = 0;
  {
    WindowedClient client;
    thornvale::JourneyPlayer& player = client.player;
    player.WaitUntil("the agreement", [&] { return player.Sees("UserAgreementView"); });
    Say("agreement", client.Play());
    Say("agreement_peak_MB", PeakMegabytes());
    player.Tap("UserAgreementView/Confirm");
    player.WaitUntil("the island", thornvale::JourneyPlayer::IslandIsPlayable);
    player.WaitUntilQuiet();
    Say("idle", client.Play());
    Say("idle_peak_MB", PeakMegabytes());
    Pan sweep;
    Say("pan", client.Play(std::ref(sweep)));
    Say("pan_peak_MB", PeakMegabytes());
    for (const auto& [kind, megabytes] : ResidentByKind())
      Say("pan_resident_" + kind + "_MB", megabytes);
    sweep.Lift();
    player.Wait(1);
    rate = client.Rate();
    idle = client.Record();
    pan = client.Record(std::ref(sweep));
    sweep.Lift();
    for (const std::string& error : player.Errors()) fmt::print(stderr, "{}\n", error);
    if (!player.Errors().empty()) return 1;
  }
  Say("target_rate", rate);
  Say("idle_alone", WithSdlAlone(*idle, rate));
  Say("pan_alone", WithSdlAlone(*pan, rate));
  return 0;
}

}  // namespace bench
