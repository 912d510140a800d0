/*
 * Clones an asset under a parent, or gives an empty handle when none was loaded; `mayBeAbsent`
 * selects TryLoadAsset for paths that need not exist.
 */
#include "modes/explore/world/explore_assets.h"

#include "core/game_app.h"
#include "services/resources/resources_service.h"

namespace thornvale {

Handle<Node> SpawnExploreAsset(std::string_view path, const Handle<Node>& parent,
                               bool mayBeAbsent) {
  const auto resources = GameApp::Resolve<IResourcesService>();
  const auto asset =
      mayBeAbsent ? resources->TryLoadAsset<Node>(path) : resources->LoadAsset<Node>(path);
  if (!asset) return {};
  return Instantiate(Handle<Node>(asset), parent);
}

}  // namespace thornvale
