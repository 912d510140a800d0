#include "app/client.h"

#include "app/features.h"
#include "app/game_launcher.h"
#include "core/class_registry.h"
#include "core/config_service_impl.h"
#include "engine/device/files.h"
#include "engine/scene/node.h"

namespace thornvale {

Client::Client(const ClientOptions& options)
    : _runtime(options.runtime), _realTime(options.realTime) {
  if (!options.dataFolder.empty()) SetDataFolder(options.dataFolder);
  for (const std::string& text : options.settings) ConfigServiceImpl::Overrides().LoadConfig(text);
  RegisterFeatures(ClassRegistry::Instance());
  options.prepare();
  _launcher = Node::Create("GameLauncher")->Add<GameLauncher>();
}

Client::~Client() { Quit(); }

void Client::Quit() {
  const Handle<GameLauncher> launcher = std::exchange(_launcher, {});
  if (!launcher) return;
  const Task<> quitting = launcher->Quit();
  while (launcher && !quitting.IsDone()) Frame(_realTime ? _runtime.WaitForFrame() : kFrameSeconds);
  GameLauncher::ShutDown();
  _runtime.Shutdown();
}

}  // namespace thornvale
