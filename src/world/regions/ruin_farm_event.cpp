/*
 * Binds a burning ruin to its building and clears the fire for good once it is put out. Init finds
 * the fire node under the ruin, lifts it above the ruin's sprite and, if the player's stored list
 * already holds the building's sid, runs FireFighting at once. FireFighting destroys the effects,
 * tells the guide and adds the sid to that list, so the next Init finds it there.
 */
#include "world/regions/ruin_farm_event.h"

#include <algorithm>

#include "buildings/building_model.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/render/sprite_renderer.h"

namespace thornvale {
namespace {

constexpr char kFire[] = "/uitx_tudi_ranshao1";

using Sids = std::vector<std::string>;

Sids RuinsPutOut() { return Game::Storage()->UserLoad<Sids>(StorageTag::FarmFire, {}); }

bool IsPutOut(const std::string& sid) { return std::ranges::count(RuinsPutOut(), sid) > 0; }

}  // namespace

void RuinFarmEvent::Init(Ref<BuildingModel> buildingModel, Vec3i) {
  model = std::move(buildingModel);
  const Handle<SpriteRenderer> sprite =
      GetNode()->ChildCount() > 0 ? GetNode()->Child(0)->Get<SpriteRenderer>() : nullptr;
  const int order = sprite ? sprite->sortingOrder : 0;
  effList.clear();
  if (const Handle<Node> fire = GetNode()->Find(std::string(CConst::EffNodeName) + kFire)) {
    // Inactive renderers are included, so parts of the fire that are switched on later are in
    // front too: a ruin at order 7 puts them at 8.
    for (const Handle<Renderer>& renderer : fire->GetAllInChildren<Renderer>(Include::Inactive))
      renderer->sortingOrder = order + 1;
    effList.push_back(fire);
  }
  if (IsPutOut(model->sid)) FireFighting();
}

void RuinFarmEvent::FireFighting() {
  // Without a fire node, or on a second call, nothing is dispatched or stored.
  if (effList.empty()) return;
  for (const Handle<Node>& fire : effList) {
    if (fire) fire->Destroy();
  }
  effList.clear();
  // The guide that leads the player from fire to fire moves on with this.
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_PUTOUT_FIRE, model->cellPos);
  Sids putOut = RuinsPutOut();
  // A call from Init ends here, since the sid is what led to it.
  if (std::ranges::count(putOut, model->sid) > 0) return;
  putOut.push_back(model->sid);
  Game::Storage()->UserSave(StorageTag::FarmFire, putOut);
}

}  // namespace thornvale
