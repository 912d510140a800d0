/*
 * Lets the player choose at the airport between flying to a task island and visiting another
 * player, then shows the list of task islands. The choice popup gets the airport's node as its
 * payload, passes the airport on to the list it opens, and closes itself. In the island list, an
 * island opened by the player's level gets a go button that closes the list and hands the island's
 * ID to IslandController.
 */
#include "orders/airport/views/airport_select_view.h"

#include "config/island_cfg.h"
#include "net/net_manager.h"
#include "orders/airport/airport_event.h"
#include "player/user_data_module.h"
#include "protos/user.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Island.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "world/islands/island_controller.h"
#include "world/islands/island_data_module.h"

namespace thornvale {
namespace {

constexpr char kIslandList[] = "AirportView";
constexpr char kVisitList[] = "AirportVisitView";
constexpr char kIslandCell[] = "Prefab/UI/Airport/AirportView_item";

}  // namespace

void AirportSelectView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("mask", {this, [this] { CloseView(); }});
  OnClick("islandButton", {this, &AirportSelectView::islandButtonClick});
  OnClick("visitFarmButton", {this, &AirportSelectView::visitFarmButtonClick});
}

void AirportSelectView::onOpen(const Payload& arg) {
  // A payload of another type leaves the handle empty, and Airport() then returns an empty handle
  // too.
  viewdata = arg.Is<Handle<Node>>() ? arg.Get<Handle<Node>>() : Handle<Node>();
}

Handle<AirportEvent> AirportSelectView::Airport() const {
  return viewdata ? viewdata->GetOrAdd<AirportEvent>() : Handle<AirportEvent>();
}

void AirportSelectView::islandButtonClick() {
  PlayNormalUIBtnSound();
  const Handle<AirportEvent> airport = Airport();
  // While a guide is running the list opens at once; otherwise it is queued in the UI sequence.
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(kIslandList, airport);
  } else {
    Game::Sequence()->Insert(ShowUIFormChunkSetting(kIslandList, airport));
  }
  CloseView();
}

void AirportSelectView::visitFarmButtonClick() {
  PlayNormalUIBtnSound();
  const Handle<AirportEvent> airport = Airport();
  const auto& visited = IslandController::Instance().VisitDataList();
  if (visited.empty()) {
    OpenView(kVisitList, airport);
  } else {
    // The visit list draws its names and heads from the user data module, so the data of the
    // visited players is requested first and the list opens on the reply.
    protos::GetUserDataByUid_C request;
    for (const VisitOtherData& visit : visited) request.uids.push_back(visit.uid);
    // This popup closes right after posting, so the callback has no owner and holds its own copy
    // of the airport handle.
    NetManager::Post(request, {kNoOwner, [airport](const Ref<protos::GetUserDataByUid_S>&) {
                                 OpenView(kVisitList, airport);
                               }});
  }
  CloseView();
}

void AirportView_ItemScript::SetData(const Ref<Island_Data>& island) {
  _island = island;
  const bool open = Injected<IIslandDataModule>()->GetIslandState(island->unlockLev);
  _state = open ? AirportItemState::UNLOCK_STATE : AirportItemState::LOCK_STATE;
  LoadSprite(Find<Image>("Icon"), island->IslandIcon);
  SetIfThere(Find<Text>("Name"), Game::Localize(island->Name));
  SelfSetActive(Find("Lock"), !open);
  SetIfThere(Find<Text>("Lock/Text"), Game::Localize("airport_island_level", island->unlockLev));
  SelfSetActive(Find("GoBtn"), open);
  OnClick("GoBtn", {this, &AirportView_ItemScript::Go});
}

void AirportView_ItemScript::Go() {
  // SetData decides the state; a tap does nothing for a locked island or before an island was set.
  if (_state != AirportItemState::UNLOCK_STATE || !_island) return;
  PlayNormalUIBtnSound();
  BaseUIView::CloseView(kIslandList);
  IslandController::Instance().GotoIsland(_island->ID);
}

void AirportView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
}

void AirportView::onOpen(const Payload&) {
  std::vector<Ref<Island_Data>> islands;
  for (const auto& [id, island] : IslandCfg::Instance().GetAll()) {
    // Rows with GuideOnly 1 are left out of the list.
    if (island->GuideOnly != 1) islands.push_back(island);
  }
  FillList<AirportView_ItemScript>(Find("Content"), kIslandCell, islands);
}

}  // namespace thornvale
