#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/runtime.h"

namespace thornvale {

class GameLauncher;

struct ClientOptions {
  RuntimeOptions runtime = {};
  // Empty is a temporary folder that goes with the run.
  std::filesystem::path dataFolder = {};
  // INI texts that win over every settings file.
  std::vector<std::string> settings = {};
  // Whether the frames of the quit wait for the real clock, as a real server needs them to.
  bool realTime = false;
  // Runs when the classes are registered and nothing has started: the place to choose the HTTP
  // transport, simulate the clock, listen to the log or replace a service.
  Callback<> prepare = {};
};

// One run of the client, from its launch to its quit. Only one exists at a time, and nothing of it
// is left afterwards but what it wrote to its data folder.
class Client {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  explicit Client(const ClientOptions& options = {});
  // Quits, unless that has been done.
  ~Client();

  Runtime& runtime() { return _runtime; }

  void Frame(float seconds = kFrameSeconds) { _runtime.Step(seconds); }
  // Plays until the window is closed or the game asks to quit.
  void Run() { _runtime.Run(); }
  // Saves, says goodbye to the server (for up to a second of frames) and shuts the services down.
  void Quit();

 private:
  Runtime _runtime;
  bool _realTime;
  Handle<GameLauncher> _launcher;
};

}  // namespace thornvale
