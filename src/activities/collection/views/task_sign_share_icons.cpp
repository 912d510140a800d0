/*
 * Puts icons on the main screen that lead to the task board, the tabbed collection, the newbie
 * sign-in and a dialog that a player level unlocks. The two task icons share TaskCountIcon, which
 * ties the button and a red count to a path that the derived icon names. Initialize adds the click
 * handlers and Dispose takes them off again by owner. ActivityTaskIcon also serves as a tab of the
 * collection, where Init shows or hides the button and binds it.
 */
#include "activities/collection/views/task_sign_share_icons.h"

#include "activities/operating/operating_center.h"
#include "activities/regist_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "config/common_cfg.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/sign_in.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Unlock.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kTaskDaily[] = "Main.Hud_main.task_daily";
constexpr char kCollectionCenter[] = "Main.TaskSignCollection.Center";
constexpr char kNoSid[] = "noSid";
constexpr int kShareUnlock = 145;
constexpr char kShareSeenKey[] = "ShareIcon";
constexpr int kEditorMode = 1;
// The count stands on the top left of the button's round plate, from its top right corner.
constexpr float kBadgeInset = 14;
constexpr float kBadgeY = 5;

bool AccountTaskRuns() {
  return ActivityIconBaseView::IsUnlock(RegistActivityType::AccountTask) &&
         Injected<IRegistActivityImp>()->GetActivityState(
             static_cast<int>(RegistActivityType::AccountTask), 0) == ActivityState::Starting;
}

}  // namespace

void TaskCountIcon::BindButtonAndBadge(const char* redPath) {
  // Zeroed before the callback is set, as setting it reports the current number at once and that
  // must not be wiped.
  _redCount = 0;
  // Just the pointer is kept, for Dispose, so the path must outlive the icon; the callers pass
  // constants.
  _redPath = redPath;
  mainBtn->onClick.Add({this, &TaskCountIcon::OnToBattleBtnClick});
  RedManager& reds = RedManager::Instance();
  reds.RemoveCallBack(redPath, kNoSid);
  reds.SetRedCallBack(redPath, {this, &TaskCountIcon::OnChangeTaskDailyRedNum}, kNoSid);
}

void TaskCountIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  // RemoveAll takes the owner, so handlers that others put on the button stay.
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  if (_redPath) RedManager::Instance().RemoveCallBack(_redPath, kNoSid);
}

void TaskCountIcon::OnChangeTaskDailyRedNum(const RedNode& node) {
  _redCount = node.pointNum;
  const Handle<Node> button = mainBtn->GetNode();
  // The offset runs left from the right edge: on a button 100 wide x is 14 - 100 = -86, which is
  // 14 in from the left edge.
  RedUtil::SetRedNum(button, node.pointNum, kBadgeInset - button->Size().x, kBadgeY, 1, false);
}

bool ActivityTaskIcon::IsOpen() const { return AccountTaskRuns(); }

void ActivityTaskIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  BindButtonAndBadge(kTaskDaily);
}

bool ActivityTaskIcon::Init() {
  mainBtn->GetNode()->SetActive(IsOpen());
  BindButtonAndBadge(kTaskDaily);
  // Read after the binding, which has brought the count up to date; the collection uses the answer
  // to decide its first page.
  return IsRedState();
}

void ActivityTaskIcon::OnToBattleBtnClick() {
  PlayNormalUIBtnSound();
  GameApp::Resolve<ISdkService>()->ViewButtonClick("CommonView", "OpenSearchList_打开每日任务面板",
                                                   "");
  OpenView("AccountTaskView");
}

// The hub's sign-ins and daily tasks keep it open after the board has ended.
bool ActivityTaskSignCollectIcon::IsOpen() const {
  for (const auto& [type, row] : Injected<IOperatingCenterImp>()->AllActivity()) {
    if (type == OperatingItemType::Sign || type == OperatingItemType::SignTryo ||
        type == OperatingItemType::ActivityDailyTask)
      return true;
  }
  return AccountTaskRuns();
}

void ActivityTaskSignCollectIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  mainBtn->GetNode()->SetActive(IsOpen());
  BindButtonAndBadge(kCollectionCenter);
}

void ActivityTaskSignCollectIcon::SubscribeEvents(EventSystem& events) {
  events.subscribeEvent(LocalMessageType::RegistActivityTimer, this);
}

void ActivityTaskSignCollectIcon::UnSubscribeEvents(EventSystem& events) {
  events.unsubscribeEvent(LocalMessageType::RegistActivityTimer, this);
}

void ActivityTaskSignCollectIcon::handleEvent(const EventObject& event) {
  // The activity timer's event asks IsOpen again, so the button appears or goes while the screen
  // stays up; an icon without a button ignores it.
  if (event.Is(LocalMessageType::RegistActivityTimer) && mainBtn)
    mainBtn->GetNode()->SetActive(IsOpen());
}

void ActivityTaskSignCollectIcon::OnToBattleBtnClick() {
  PlayNormalUIBtnSound();
  OpenView("TaskSignCollectionView");
}

void SevenClickIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  mainBtn->onClick.Add({this, &SevenClickIcon::OnBtnClicked});
  _guideGroupStr = CommonCfg::Instance().Get("7Daysign_Level_Guide_Group");
}

void SevenClickIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

// It hears the newbie sign-in's replies and does nothing with them.
void SevenClickIcon::SubscribeEvents(EventSystem& events) {
  events.subscribeEvent(protos::GetSignWithSevenDayInfo_C::kId, this);
  events.subscribeEvent(protos::TrySendRewardWithSign_C::kId, this);
}

void SevenClickIcon::UnSubscribeEvents(EventSystem& events) {
  events.unsubscribeEvent(protos::GetSignWithSevenDayInfo_C::kId, this);
  events.unsubscribeEvent(protos::TrySendRewardWithSign_C::kId, this);
}

// The view is handed to the sequence line rather than opened directly, as the other icons do.
void SevenClickIcon::OnBtnClicked() {
  ShowUIFormChunkSetting step("SignTyroView");
  step.GroupType = SequenceLineChunkGroupType::Other;
  Game::Sequence()->Insert(step);
}

// Asking keeps the icon shown as the level allows.
bool ShareIcon::IsOpen() const {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  // Reaching the level is enough: with unlocklevel 10, level 10 shows the icon and level 9 hides
  // it. Without user data it is hidden.
  const bool open = self && self->Level >= unlocklevel;
  if (GetNode()) GetNode()->SetActive(open);
  return open;
}

void ShareIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  if (const auto row = Unlock_Data::Get(kShareUnlock)) unlocklevel = row->Level;
  _mainBtn->onClick.Add({this, &ShareIcon::OnValentinesDayBtnClick});
  // The dot shows until the first click has been saved; a missing entry reads as 0, not yet seen.
  _rednode->SetActive(Game::Storage()->ConfigureLoad(kShareSeenKey, 0) == 0);
}

void ShareIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  if (_mainBtn) _mainBtn->onClick.RemoveAll(Owner(this));
}

void ShareIcon::OnValentinesDayBtnClick() {
  // Comes before the rest so that a click during a guide neither opens the dialog nor uses up the
  // red dot.
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  OpenView("dialog_edit", kEditorMode);
  Game::Storage()->ConfigureSave(kShareSeenKey, 1);
  _rednode->SetActive(false);
}

}  // namespace thornvale
