#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/widgets/text.h"

namespace thornvale {

// The developers' view of the log inside the game: the log file and the console over the screen.
class DebugConsole {
 public:
  // Puts both on a node that outlives the scenes.
  static void Start();
};

// Copies every log line of the run into the data folder's ANDROID/outLog.txt, one write a line.
class OutDebug : public engine::Component {
 public:
  // Lines waiting beyond this many make room by dropping the oldest, so that a file that stays
  // unwritable cannot fill the memory.
  static constexpr size_t kMostPending = 1000;

  std::filesystem::path outpath;

  void HandleLog(engine::LogKind kind, std::string_view logString);
  // Writes what is pending, oldest first, and stops at the first line that cannot be written.
  void WritePending();
  const std::deque<std::string>& Pending() const { return mWriteTxt; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Update() override { WritePending(); }

  std::deque<std::string> mWriteTxt;
};

// The last lines of the log over the screen, in a label of the 1200 x 800 reference space.
class ConsoleToScreen : public engine::Component {
 public:
  static constexpr size_t maxLines = 50;
  static constexpr size_t maxLineLength = 120;

  int fontSize = 15;

  void Log(engine::LogKind kind, std::string_view logString);
  const std::vector<std::string>& Lines() const { return _lines; }
  const std::string& Text() const { return _logStr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void AddLine(std::string_view line);
  void ShowText();

  std::vector<std::string> _lines;
  std::string _logStr;
  engine::Handle<engine::Text> _label;
};

}  // namespace thornvale
