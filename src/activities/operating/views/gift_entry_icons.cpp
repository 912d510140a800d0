/*
 * Drives two icons of the HUD's gift row: one opens the hub's collection page, the other its
 * fishing gift. GiftRowIcon subscribes to the events that the subclass lists in Refreshes, and
 * handleEvent then works out afresh whether the icon shows. Visibility changes pass through
 * ShowGiftRowIcon, which announces them for the row's placement. The collection icon's badge
 * arrives by another path, a red callback that is set in Initialize and removed in Dispose.
 */
#include "activities/operating/views/gift_entry_icons.h"

#include "activities/activity_info.h"
#include "activities/gifts/step/step_gift_modules.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kFishingClick[] = "FishingGiftNewBtn_打开钓鱼礼包";

constexpr EventId kCollectionRefreshes[] = {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
                                            LocalMessageType::RefreshOperatingCenterUI,
                                            LocalMessageType::RefreshIcon};
// The server's activity list is heard under its message id, next to the local events.
constexpr EventId kFishingRefreshes[] = {
    LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,   LocalMessageType::EVENT_ERA_LEVEL_UP,
    LocalMessageType::RefreshLimitActivity,     EventId(protos::GetAllActivity_C::kId),
    LocalMessageType::LimitActivityStateChange, LocalMessageType::OnActivityBtnShow};

// The hub opens on no page for an entry that the content lacks.
bool HubHasEntry(OperatingItemType entry) {
  return Injected<IOperatingCenterImp>()->GetTableDataSingle(entry) != nullptr;
}

bool HubIconsShow() { return SelfLevel() >= ActivityIconOpenLevel::ACTIVITY_CENTER; }

}  // namespace

void ShowGiftRowIcon(const Handle<Node>& icon, bool shown) {
  // Most refresh events change nothing; returning here keeps them from sending
  // RefreshGiftParentPos each time. The node's own flag is compared, so a hidden parent makes no
  // difference.
  if (icon->ActiveSelf() == shown) return;
  icon->SetActive(shown);
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshGiftParentPos);
}

void GiftRowIcon::SubscribeEvents(EventSystem& events) {
  for (const EventId id : Refreshes()) events.subscribeEvent(id, this);
}

void GiftRowIcon::UnSubscribeEvents(EventSystem& events) {
  // Walks the same list as the subscription, so Refreshes must return the same ids throughout the
  // icon's life.
  for (const EventId id : Refreshes()) events.unsubscribeEvent(id, Sender(this));
}

void GiftRowIcon::BindButton(Callback<> click) {
  // A button that is already set is kept; otherwise the one on the icon's own node is used.
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, std::move(click));
}

void GiftRowIcon::Dispose() {
  GiftIconBaseView::Dispose();
  // Removes this icon's listeners only; those that others put on the button stay.
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

void ActivityCollectionIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  BindButton({this, &ActivityCollectionIcon::OnBtnClick});
  ActivityCollectBtnShowHide();
  // The callback holds this icon, so Dispose has to remove it under the same key.
  RedManager::Instance().SetRedCallBack(
      RedConst::Main_Ui_OperatingGift_Center,
      {this, &ActivityCollectionIcon::OnOperatingGiftCenterRedNumberChange});
}

std::span<const EventId> ActivityCollectionIcon::Refreshes() const { return kCollectionRefreshes; }

void ActivityCollectionIcon::handleEvent(const EventObject& event) {
  // RefreshIcon can only switch the icon on, and by level alone; the other events also ask whether
  // the collection page lists anything.
  if (event.Type() != LocalMessageType::RefreshIcon) return ActivityCollectBtnShowHide();
  if (HubIconsShow()) ShowGiftRowIcon(GetNode(), true);
}

void ActivityCollectionIcon::ActivityCollectBtnShowHide() {
  // Below the level the icon is left as it stands, not hidden.
  if (!HubIconsShow()) return;
  ShowGiftRowIcon(GetNode(), !Injected<IOperatingCenterImp>()->AllGiftActivity().empty());
}

void ActivityCollectionIcon::refreshIconRedNode() {
  // The free claims of both grid activities are added up, so the dot stays until neither has one
  // left.
  const int free = _threegridactivityModule->GetRedNum({}) + _sixgridactivityModule->GetRedNum({});
  SelfSetActive(rednode, free > 0);
}

// Unlike the main page's icon, it draws its badge while hidden too.
void ActivityCollectionIcon::OnOperatingGiftCenterRedNumberChange(const RedNode& node) {
  // Stored outside the guard, so the count is up to date even if drawing the badge fails.
  _redCount = node.pointNum;
  Log::Guard([&] { RedUtil::SetRedNum(GetNode(), node); });
}

void ActivityCollectionIcon::OnBtnClick() {
  const OperatingCenterViewData page{.uitype = OperatingUIType::ActivityCollectionUI};
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(kHub, page);
    return;
  }
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kHub, page));
}

void ActivityCollectionIcon::Dispose() {
  GiftRowIcon::Dispose();
  RedManager::Instance().RemoveCallBack(RedConst::Main_Ui_OperatingGift_Center);
}

void FishingGiftNewIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  // Resolved before the button is bound, because the click handler uses it unchecked.
  SdkService = GameApp::Resolve<ISdkService>();
  BindButton({this, &FishingGiftNewIcon::OnFishingGiftNewBtnClick});
  OnCheckFishingGiftNewIconState();
}

std::span<const EventId> FishingGiftNewIcon::Refreshes() const { return kFishingRefreshes; }

bool FishingGiftNewIcon::IsRedState() const {
  // An icon without a badge node counts as not red.
  return fishingGiftNewRed && fishingGiftNewRed->ActiveSelf();
}

// Only the fishing activity's own changes concern the icon.
void FishingGiftNewIcon::handleEvent(const EventObject& event) {
  if (event.Type() == LocalMessageType::LimitActivityStateChange) {
    const auto info = event.m_eventData.GetOr<Ref<ActivityInfo>>();
    // A state change that carries no activity is ignored, like one of another type. Events other
    // than these two fall through to the full check.
    if (!info || !ILimitTimeActivityImp::IsFishingActivityType(
                     static_cast<ActivityType>(info->ActivityData().GetActivityType())))
      return;
  } else if (event.Type() == LocalMessageType::OnActivityBtnShow) {
    if (event.m_eventData.GetOr<int>(0) != static_cast<int>(ActivityType::FiShingReward)) return;
  }
  OnCheckFishingGiftNewIconState();
}

void FishingGiftNewIcon::OnCheckFishingGiftNewIconState() {
  const auto activities = Injected<ILimitTimeActivityImp>();
  // Three things must hold: the content has the hub entry, the activity runs, and the level is
  // reached. Unlike the collection icon, this one is hidden as soon as one of them fails.
  const bool shown = HubHasEntry(OperatingItemType::FishingGiftNewView) &&
                     activities->IsFishingActivityStarting() &&
                     SelfLevel() >= activities->GetFishingActivityUnlockLevel();
  ShowGiftRowIcon(GetNode(), shown);
  if (!shown) return;
  const auto info = activities->GetActivityInfo(ActivityType::FiShingReward, 0);
  // The countdown is attached only in the Starting state and when the icon has a label for it.
  if (info && info->GetActivityState() == ActivityState::Starting && timerText) {
    AddTimerComponent(timerText->GetNode(),
                      activities->ActivityTimeID(ActivityType::FiShingReward, 0));
  }
}

void FishingGiftNewIcon::OnTimer(int timerId) {
  if (!timerText) return;
  AddTimerComponent(timerText->GetNode(), timerId);
  // Timer id 0 means no countdown, so the label is hidden with it.
  timerText->GetNode()->SetActive(timerId != 0);
}

void FishingGiftNewIcon::OnFishingGiftNewBtnClick() {
  SdkService->ViewButtonClick(kHub, kFishingClick, {});
  // The payload is the bare entry here, not an OperatingCenterViewData as the collection icon
  // sends.
  OpenView(kHub, OperatingItemType::FishingGiftNewView);
}

}  // namespace thornvale
