#include "core/crash_reporter.h"

#include <fstream>

#include "engine/base/date_time.h"
#include "engine/device/files.h"

namespace thornvale {
namespace {

// An error that comes back every frame must not fill the disk.
constexpr int kMaxLines = 500;

}  // namespace

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
  _keys[std::string(key)] = value;
}

void CrashReporter::AddBreadcrumb(std::string_view text) { Write(text); }

void CrashReporter::Record(std::string_view error) {
  std::string line(error);
  for (const auto& [key, value] : _keys) line += " [" + key + "=" + value + "]";
  Write(line);
}

void CrashReporter::Write(std::string_view line) {
  if (_linesWritten >= kMaxLines) return;
  std::ofstream file(DataFolder() / "crash_reports.txt",
                     _linesWritten++ == 0 ? std::ios::trunc : std::ios::app);
  file << DateTime::Now().ToString() << ' ' << line << '\n';
}

}  // namespace thornvale
