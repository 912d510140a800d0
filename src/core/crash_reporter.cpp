#include "core/crash_reporter.h"

#include <utility>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/device/files.h"

namespace thornvale {
namespace {

// An error that comes back every frame must not fill the disk.
constexpr int kMaxLines = 500;

}  // namespace

void CrashReporter::MarkReady() {
  if (std::exchange(_ready, true)) return;
  engine::LogListeners().Add({kNoOwner, [](engine::LogKind kind, std::string_view entry) {
                                if (kind == engine::LogKind::kException)
                                  CrashReporter::Instance().HearLog(entry);
                              }});
}

void CrashReporter::HearLog(std::string_view entry) {
  if (!_reporting) Record("fatal: " + std::string(entry));
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
  _keys[std::string(key)] = value;
}

void CrashReporter::AddBreadcrumb(std::string_view text) { Write(text); }

void CrashReporter::Record(std::string_view error) {
  std::string line(error);
  for (const auto& [key, value] : _keys) line += " [" + key + "=" + value + "]";
  Write(line);
}

std::filesystem::path CrashReporter::Path() { return DataFolder() / "crash_reports.txt"; }

// The first line of a run replaces the reports of the run before.
void CrashReporter::Write(std::string_view line) {
  if (_linesWritten >= kMaxLines) return;
  const std::string stamped = DateTime::Now().ToString() + ' ' + std::string(line);
  try {
    if (_linesWritten++ == 0) {
      WriteFileAtomically(Path(), stamped + '\n');
    } else {
      AppendLine(Path(), stamped);
    }
  } catch (const std::system_error& error) {
    // The console is all that is left to tell of it, once a run.
    if (!std::exchange(_failed, true))
      engine::LogWarning("crash_reports.txt cannot be written: " + std::string(error.what()));
  }
}

}  // namespace thornvale
