/*
 * Starts one run of the client and takes it down again. The data folder, the settings and the
 * classes are in place before the prepare callback, and leftovers are tidied before the launcher
 * exists. Quit keeps stepping frames because the launcher's quit task needs them to finish, then
 * shuts the services down before the runtime.
 */
#include "app/client.h"

#include "app/features.h"
#include "app/game_launcher.h"
#include "core/class_registry.h"
#include "core/config_service_impl.h"
#include "core/crash_reporter.h"
#include "devtools/gm_mail.h"
#include "engine/base/log.h"
#include "engine/device/files.h"
#include "engine/scene/node.h"
#include "sdk/native/phone_records.h"

namespace thornvale {
namespace {

// A run that was killed may have left drafts of the files it was writing, and a line cut short
// at the end of a log.
void TidyAfterAKill() {
  try {
    RemoveDrafts(DataFolder());
    DropTornLastLine(CrashReporter::Path());
    DropTornLastLine(GmMailHistory::DefaultPath());
    // Given an error code, the iterator over an absent folder is simply empty, so the loop is
    // skipped instead of throwing.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(PhoneRecordsFolder(), missing)) {
      if (entry.path().extension() == ".jsonl") DropTornLastLine(entry.path());
    }
  } catch (const std::system_error& error) {
    LogWarning(std::string("The data folder could not be tidied: ") + error.what());
  }
}

}  // namespace

Client::Client(const ClientOptions& options)
    : _runtime(options.runtime), _realTime(options.realTime) {
  if (!options.dataFolder.empty()) SetDataFolder(options.dataFolder);
  for (const std::string& text : options.settings) ConfigServiceImpl::Overrides().LoadConfig(text);
  RegisterFeatures(ClassRegistry::Instance());
  options.prepare();
  TidyAfterAKill();
  _launcher = Node::Create("GameLauncher")->Add<GameLauncher>();
}

Client::~Client() { Quit(); }

void Client::Quit() {
  // Taking the handle out first makes a second call, such as the destructor's after an explicit
  // Quit, return at once.
  const Handle<GameLauncher> launcher = std::exchange(_launcher, {});
  if (!launcher) return;
  const Task<> quitting = launcher->Quit();
  while (launcher && !quitting.IsDone()) Frame(_realTime ? _runtime.WaitForFrame() : kFrameSeconds);
  GameLauncher::ShutDown();
  _runtime.Shutdown();
}

}  // namespace thornvale
