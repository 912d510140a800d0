/*
 * Connects the table manager to the running client. The source behind it resolves its services at
 * each call instead of keeping them, so it also works where none is registered, and then falls
 * back to reading the content directly.
 */
#include "config/client_tables.h"

#include "config/rows/table_source.h"
#include "core/game_app.h"
#include "engine/assets/content.h"
#include "engine/base/run_local.h"
#include "player/user_data_module.h"
#include "services/islands/current_island.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

class ClientTableSource : public TableSource {
 public:
  // No version is given when there is no user module, which differs from reporting version 0.
  std::optional<int> AbVersion() override {
    const auto users = GameApp::Resolve<IUserDataModule>();
    return users ? std::optional(users->AbVersion) : std::nullopt;
  }

  std::vector<uint8_t> Load(const std::string& path) override {
    if (const auto resources = GameApp::Resolve<IResourcesService>()) {
      return resources->LoadDataBytes(path);
    }
    // No client is running, as in a unit test, which may not even have set up the content.
    if (const auto bytes = Content::Read(path)) return {bytes->begin(), bytes->end()};
    // Last resort, after both the service and the content have nothing: the last of the default
    // roots is read as a plain folder.
    return FolderTableSource(Content::DefaultRoots().back()).Load(path);
  }

  void OnListReloaded() override {
    // The island takes its config data afresh after the list of tables changes; with no island
    // there is nothing to refresh.
    if (const auto instances = GameApp::Resolve<ICurrentIsland>()) instances->ReloadConfigData();
  }
};

struct Tables {
  LocalModelManager manager{std::make_unique<ClientTableSource>()};
};

// Kept per run, so one run's tables are not carried into another.
RunLocal<Tables> tables;

}  // namespace

LocalModelManager& ClientTables() { return tables->manager; }

}  // namespace thornvale
