/*
 * Fills the airport's list of boss flights from what the data module holds and rebuilds it when
 * the event of the info request arrives. Opening the view binds that event and builds the rows at
 * once from the data already held. After each event the rows are rebuilt, the guiding arrow may be
 * started, and the opening is broadcast. A tap on a row only posts a task request for its flight.
 * Both buttons do nothing while a guide is running.
 */
#include "orders/airport/views/ballon_duplicate_show_view.h"

#include "core/constants/c_const_enums.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "engine/base/text.h"
#include "guide/arrow_helper.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/duplicate.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BallonDuplicate.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "BallonDuplicateShowView";
constexpr char kChoiceView[] = "AirportSelectView";
constexpr int kAirportCid = static_cast<int>(CConst::BuildingIds::AIRPORT);
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr int kGuidedFlight = 2;
constexpr float kArrowSeconds = 4;

// The player's Uid is part of the key, so each account has a first-time flag of its own.
std::string FirstOpenKey() {
  return Format("first_open_challenge_instance_view_{0}",
                Injected<IUserDataModule>()->GetSelfUser()->Uid);
}

// The arrow is asked for one frame after the rows are built, which gives the new rows a chance to
// be laid out first.
Task<> ArrowAtTheSecondFlight() {
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only(kViewKey, kGuidedFlight,
                                 ArrowSetting::DelayedTimeSetting(kArrowSeconds));
}

}  // namespace

void BallonDuplicateShowItem::SetData(const Ref<protos::GetBallonDuplicateInfoItem>& data) {
  _curId = data->tableType;
  _canShow = data->canShow;
  const auto row = BallonDuplicate_Data::Get(_curId);
  const Handle<Image> icon = Find<Image>("Icon");
  if (row) {
    LoadSprite(icon, row->Icon);
    SetContent(Find<Text>("Name"), Game::Localize(row->Name));
  }
  // With allCount 5 and curCount 2 the text shows 3. At 5 of 5, or should curCount run past
  // allCount, it shows a red 0, so a negative number never appears.
  const int left = data->allCount - data->curCount;
  const std::string remaining =
      left > 0 ? std::to_string(left) : Format("<color=red>{0}</color>", 0);
  SetContent(Find<Text>("CountTxt"),
             Game::Localize("txt_ballonduplicateshowitem_awardtip", remaining, data->allCount));
  if (const auto own = GetNode()->Get<Image>()) own->SetGrey(!_canShow);
  if (icon) icon->SetGrey(!_canShow);
  const Handle<Button> button = OnClick(".", {this, &BallonDuplicateShowItem::Click});
  if (button) button->interactable = _canShow;
}

void BallonDuplicateShowItem::Click() {
  PlayNormalUIBtnSound();
  if (!_canShow) return Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  protos::GetBallonDuplicateTask_C request;
  request.id = _curId;
  NetManager::Post(request);
}

void BallonDuplicateShowView::InitUI() {
  OnClick("BackBtn", {this, [this] {
                        if (!Game::Guide()->HasGoingGuide()) CloseView();
                      }});
  OnClick("IslandsBtn", {this, &BallonDuplicateShowView::OpenOtherFlights});
}

// The airport's other flights, to the islands with tasks and to the players' islands, start from
// its choice, which takes the airport itself.
void BallonDuplicateShowView::OpenOtherFlights() {
  if (Game::Guide()->HasGoingGuide()) return;
  const Handle<World> world = World::Current();
  const Handle<Node> airport = world ? world->GetBuildingGameObject(kAirportCid) : Handle<Node>();
  // The airport is looked up before anything closes, so without a world or a standing airport the
  // tap leaves this view open.
  if (!airport) return;
  PlayNormalUIBtnSound();
  CloseView();
  OpenView(kChoiceView, airport);
}

void BallonDuplicateShowView::onOpen(const Payload&) {
  BindEvent(protos::GetBallonDuplicateInfo_C::kId, {this, &BallonDuplicateShowView::OnInfo});
  BuildItems();
}

void BallonDuplicateShowView::BuildItems() {
  ClearItem();
  const Handle<Node> content = Find("Content");
  // Raised before each use, so three flights are bound as 1, 2 and 3. After the loop it is the
  // number of rows, which decides between the empty notice and the list.
  int binder = 0;
  for (const auto& [type, info] : Injected<BallonDuplicateDataModule>()->AllDuplicateShow()) {
    const auto item = AddItem<BallonDuplicateShowItem>(kItem, content);
    item->SetData(info);
    UIDataBinder::DynamicBindProxy(++binder, gameobject, item->GetNode());
  }
  SelfSetActive(Find("Empty"), binder == 0);
  SelfSetActive(Find("List"), binder > 0);
}

void BallonDuplicateShowView::OnInfo() {
  BuildItems();
  // Must follow BuildItems, since it counts the rows under Content.
  PointAtTheSecondFlight();
  Broadcast(LocalMessageType::OpenBallonDuplicateShowView);
}

// The first time the player sees the flights, an arrow points at the second one.
void BallonDuplicateShowView::PointAtTheSecondFlight() {
  if (Find("Content")->ChildCount() < kGuidedFlight || Game::Guide()->HasGoingGuide()) return;
  const Injected<IStorageService> storage;
  // A missing flag loads as true, which marks the first time. It is saved as false before the
  // arrow starts, so a rebuild does not start another. The returns above leave the flag untouched,
  // so with one flight or a running guide the arrow is kept for a later time.
  if (!storage->UserLoad(FirstOpenKey(), true)) return;
  storage->UserSave(FirstOpenKey(), false);
  StartRoutine(ArrowAtTheSecondFlight());
}

void BallonDuplicateShowView::onClose() {
  BasePopup::onClose();
  // The arrow is a view of its own and is closed here by name, so that it does not outlive the
  // list it points at.
  CloseView(kArrowView);
}

}  // namespace thornvale
