// Taps on the buildings of the elves and of activities that name their view, and the ways to the
// elf temple.

#include "activities/genie_wish/genie_wish_data_impl.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/taps/tap_steps.h"
#include "core/game.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "instances/instance_data_module.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Behaviour = CConst::BuildingTapBehaviour;

constexpr int kElfTemple = static_cast<int>(CConst::BuildingIds::GenieWish);
constexpr const char* kWishView = "GenieWishView_0";
constexpr const char* kWishesOver = "ACTIVITY_IS_CLOSE";

void ElvesBuildingEvent(const Ground_tile& row) {
  if (Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(row.InstanceBuildingCharacterId))
    return;
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::BlindBoxActivity_Hero});
  Game::Event().Dispatch(LocalMessageType::BuyElvesEvent, {}, &BuildingManager::Instance());
}

void GlideToTemple(Vec3i cell, Callback<> arrived) {
  RememberZoom();
  BuildingManager::CameraToBuildingCenter(cell, Handle<Node>(), std::move(arrived));
}

// The temple's building, which the camera glides to; none when the island has no temple.
Handle<BuildingEvent> Temple(bool logged) {
  const Handle<Node> temple = World::Current()->GetBuildingGameObject(kElfTemple);
  if (!temple) {
    if (logged) Log::Debug("Handle_To_UI_OpenElfView gameobject is null{0}", kElfTemple);
    return nullptr;
  }
  const Handle<BuildingEvent> building = temple->Get<BuildingEvent>();
  if (!building && logged)
    Log::Debug("Handle_To_UI_OpenElfView go.GetComponent<BuildingEvent>() is null{0}", kElfTemple);
  return building;
}

}  // namespace

void OpenOrToast(bool isOpen, const std::string& view, Payload param, std::string_view closedKey) {
  if (!isOpen) return Tip::T(Game::Localize(closedKey));
  OpenView(view, std::move(param));
}

// These read the row of the building's own kind.
void AddElvesAndNamedViewTaps(BuildingTaps& taps) {
  taps.Add(Behaviour::ElvesBuilding, [](Handle<BuildingEvent> building, const Ground_tile&) {
    ElvesBuildingEvent(*building->GetTabGroundTitle());
  });
  taps.Add(Behaviour::ElfPalace, [](Handle<BuildingEvent> building, const Ground_tile&) {
    Log::Debug("点击了 精灵圣殿");
    // The lamp stands until the next login after the wishes end, and a wish made from it then
    // would only be refused: it says that they are over, as the holiday's building does.
    if (Injected<GenieWishDataImpl>()->WishesAreOver()) return Tip::T(Game::Localize(kWishesOver));
    GlideToTemple(building->cellPos, [] { OpenView(kWishView); });
  });
  const BuildingTaps::Answer namedView = [](Handle<BuildingEvent> building, const Ground_tile&) {
    OpenView(building->GetTabGroundTitle()->TapBehaviourParam);
  };
  taps.Add(Behaviour::FrogBuilding, namedView);
  taps.Add(Behaviour::FrogBuildingNpc, namedView);
  taps.Add(Behaviour::Adventure, namedView);
}

void BuildingManager::OpenElfView(Payload param) {
  if (!Injected<IInstanceDataModule>()->ExistMajorCity())
    return Tip::T(Game::Localize("Tips_fuben_xuyuanbi"));
  if (const Handle<BuildingEvent> temple = Temple(false))
    GlideToTemple(temple->cellPos, {kNoOwner, [param] { OpenView(kWishView, param); }});
}

void BuildingManager::Handle_To_UI_OpenElfView(Handle<Node> uiObject, const ArrowSetting& setting) {
  const Handle<BuildingEvent> temple = Temple(true);
  if (!temple) return;
  GlideToTemple(temple->cellPos, {kNoOwner, [uiObject, setting] {
                                    ArrowHelper::Handle_To_UI_Only(uiObject, setting, kWishView);
                                  }});
}

}  // namespace thornvale
