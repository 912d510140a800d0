#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/singleton.h"

namespace thornvale {

// The desktop's crash reporter. Nothing leaves the machine: the reports of the latest run that had
// any are in crash_reports.txt in the data folder, for the player to pass on.
class CrashReporter : public Singleton<CrashReporter> {
 public:
  bool IsReady() const { return _ready; }
  // From then on, what the game reports is recorded, and so are the exceptions that the frame
  // loop caught, as fatal ones.
  void MarkReady();

  void SetUserId(std::string_view userId) { SetCustomKey("user", userId); }
  void SetCustomKey(std::string_view key, std::string_view value);
  void AddBreadcrumb(std::string_view text);
  void Record(std::string_view error);
  // Runs `log`, whose exception entry the game records itself, without recording it as fatal.
  void Reporting(auto&& log) {
    const bool was = std::exchange(_reporting, true);
    log();
    _reporting = was;
  }
  static std::filesystem::path Path();

 private:
  void Write(std::string_view line);
  void HearLog(std::string_view entry);

  bool _ready = false;
  int _linesWritten = 0;
  bool _failed = false;     // A line could not be written.
  bool _reporting = false;  // The game is reporting an exception of its own.
  std::map<std::string, std::string> _keys;
};

}  // namespace thornvale
