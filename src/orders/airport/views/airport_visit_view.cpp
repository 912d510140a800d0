/*
 * Lists the islands the balloon can visit, a random one first and then those of players visited
 * before, and starts the flight to the chosen one. Tapping an entry makes the view deselect all
 * entries and change the background, after which the entry selects itself and shows its go button.
 * That button passes the entry's record back to the view, which plays the departure timeline,
 * requests the other map and closes. The visit itself is entered when that request calls back, so
 * the later steps must not depend on the view.
 */
#include "orders/airport/views/airport_visit_view.h"

#include "core/timer.h"
#include "engine/widgets/layout.h"
#include "launch/request_data.h"
#include "orders/airport/airport_event.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_build_farm_state_param.h"
#include "tables/AccountHeadIcon.h"
#include "ui/view_kit.h"
#include "world/islands/island_timeline_helper.h"

namespace thornvale {
namespace {

constexpr char kItem[] = "Prefab/UI/Airport/AirportVisitView_item";
constexpr float kFlyingSeconds = 8;
constexpr float kSelectedScale = 1.1f;
constexpr int kByBalloon = 2;

// The visit that the balloon lands on, once the server has named the island's owner.
void LandOnTheIsland() {
  // The owner is read from the controller at landing, because for a random island the request was
  // sent with uid 0.
  const int64_t uid = IslandController::Instance().VisitUid();
  EnterVisit(
      {.IsNpc = false, .NpcId = 0, .OtherUserUid = uid, .NpcType = kByBalloon, .FromMyMap = false});
}

}  // namespace

void AirportVisitView_ItemScript::BindOnce() {
  // Keeps a repeated Setdata from binding the buttons again.
  if (_bound) return;
  _bound = true;
  bg_map = OnClick("bg_map", {this, &AirportVisitView_ItemScript::bgHandler});
  OnClick("goButton", {this, &AirportVisitView_ItemScript::goButtonHandler});
}

// Fills the entry for a visited player or, without a record, for the random island. A record whose
// user data is not at hand looks like the random entry, but otherdata keeps it, so the go button
// still leads to that player.
void AirportVisitView_ItemScript::Setdata(std::optional<VisitOtherData> record) {
  BindOnce();
  headIcon = Find<Image>("headIcon");
  nameText = Find<Text>("nameText");
  goButton = Find("goButton");
  levelRoot = Find("levelRoot");
  LevelValue = Find<Text>("LevelValue");
  SelfSetActive(goButton, false);
  otherdata = record;
  userdata = record ? Injected<IUserDataModule>()->GetOtherUser(record->uid) : nullptr;
  if (!userdata) {
    SelfSetActive(levelRoot, false);
    SetIfThere(nameText, Game::Localize("ui_AirportView_RandomTxt"));
    _headSprite = AirportVisitView::kUnknownIsland;
  } else {
    const auto icon = AccountHeadIcon_event::Get(userdata->Icon);
    // A head icon without a table row falls back to the picture of the unknown island.
    _headSprite = icon ? icon->ImageUrl : AirportVisitView::kUnknownIsland;
    SetIfThere(nameText, userdata->Name);
    SetIfThere(LevelValue, std::to_string(userdata->ExpLevel));
    SelfSetActive(levelRoot, true);
  }
  LoadSprite(headIcon, _headSprite);
}

void AirportVisitView_ItemScript::isSelected(bool flag) {
  SelfSetActive(goButton, flag);
  GetNode()->SetLocalScale(flag ? kSelectedScale : 1.0f);
  // The go button and the larger scale change the room this entry needs, so the parent's layout is
  // rebuilt.
  if (flag && GetNode()->Parent()) RebuildLayout(GetNode()->Parent());
}

void AirportVisitView_ItemScript::bgHandler() {
  // The view deselects every entry, this one included, so isSelected(true) has to come afterwards.
  if (const auto view = FindOpenView<AirportVisitView>()) view->UnSelectRefresh(_headSprite);
  isSelected(true);
}

void AirportVisitView_ItemScript::goButtonHandler() {
  if (const auto view = FindOpenView<AirportVisitView>()) view->GOIslandSuccess(otherdata);
}

void AirportVisitView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("mask", {this, [this] { CloseView(); }});
  DescText = Find<Text>("DescText");
  Content = Find("Content");
  bgImage = Find<Image>("farmBgImage");
}

void AirportVisitView::onOpen(const Payload& arg) {
  // Runs before SetVisitList, which reads the visit list from this controller.
  IslandController::Instance().Init();
  airportEvent = arg.Is<Handle<AirportEvent>>() ? arg.Get<Handle<AirportEvent>>() : nullptr;
  SetIfThere(DescText, Game::Localize("ui_AirportView_farmDesc"));
  SetVisitList();
}

void AirportVisitView::SetVisitList() {
  ClearItem();
  itemScriptList.clear();
  randomItem = AddItem<AirportVisitView_ItemScript>(kItem, Content);
  randomItem->Setdata(std::nullopt);
  itemScriptList.push_back(randomItem);
  for (const VisitOtherData& record : IslandController::Instance().VisitDataList()) {
    const auto item = AddItem<AirportVisitView_ItemScript>(kItem, Content);
    item->Setdata(record);
    itemScriptList.push_back(item);
  }
  // The background matches the random entry, which is selected below as the starting choice.
  LoadSprite(bgImage, kUnknownIsland);
  randomItem->isSelected(true);
}

void AirportVisitView::UnSelectRefresh(const std::string& headSprite) {
  LoadSprite(bgImage, headSprite);
  for (const auto& item : itemScriptList) {
    if (item) item->isSelected(false);
  }
}

void AirportVisitView::SetIsFlying(bool flying) {
  EventSystem::Instance().Dispatch(LocalMessageType::CC_ON_GOING_TO_ISLAND, flying);
}

// Starts the flight. A record gives its player's uid, and no record gives 0 for the random island.
void AirportVisitView::GOIslandSuccess(std::optional<VisitOtherData> record) {
  SetIsFlying(true);
  // The flag is cleared by time and not by the landing. The timer has no owner because the view
  // closes below, long before the 8 seconds are over.
  Timer::OpenOneTimerWithSecond(kFlyingSeconds,
                                {kNoOwner, [](const Payload&) { SetIsFlying(false); }});
  const int64_t uid = record ? record->uid : 0;
  const Handle<Node> airport = airportEvent ? airportEvent->GetNode() : Handle<Node>();
  // The uid is captured by value and the callbacks have no owner, so the request can still go out
  // when the view has closed.
  IslandTimelineHelper::DoTimeline(
      airport, true,
      {kNoOwner, [uid] { RequestData::RequestOtherMapData({kNoOwner, LandOnTheIsland}, uid); }});
  CloseView();
}

void AirportVisitView::onClose() {
  BasePopup::onClose();
  // The handles are dropped along with the items they point to.
  itemScriptList.clear();
  ClearItem();
}

}  // namespace thornvale
