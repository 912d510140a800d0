/*
 * Carries the server's record of the timed task to whoever shows it, and runs the small window
 * beside the task strip. The record comes in through UpdateData, travels as a local event, and is
 * stored by the data module, where the window reads it once at each opening. The window then keeps
 * to the strip's side every frame while a countdown runs. It closes when the countdown ends, when
 * one of its buttons is tapped, or through the back key hold that onOpen takes and onClose gives
 * up.
 */
#include "tasks/power/limit_time_power_activity.h"

#include "activities/operating/operating_center_view_data.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "core/time_util.h"
#include "engine/anim/animator.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/scene/screen.h"
#include "guide/flowchart_helper.h"
#include "navigation/skip.h"
#include "protos/task_records.h"
#include "sdk/sdk_service_impl.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ActivityCycleTask.h"
#include "tables/EnterGame.h"
#include "tasks/views/main_task_view.h"
#include "tasks/views/main_task_window_view.h"
#include "ui/android_phone_info.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kName[] = "LimitTimePowerActivityWindowView";
constexpr float kDefaultAutoClose = 0.1f;
constexpr int64_t kFollowEveryMs = 200;
constexpr float kBelowTheStrip = 270;

}  // namespace

void LimitTimePowerActivityDataImpl::UpdateData(const Ref<protos::CycleTaskBean>& record, bool) {
  // A null record sends no event, so the module keeps the last one it was given.
  if (record)
    EventSystem::Instance().Dispatch(LocalMessageType::LimitTimePowerActivityDataUpdate, record);
}

void LimitTimePowerActivityDataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::LimitTimePowerActivityDataUpdate,
            {this, [this](const EventObject& event) {
               // The reference is replaced whole, so a reader that still holds the former record
               // is not disturbed by the new one.
               mLimitTimePowerData.mCycleTaskBean = event.Data<Ref<protos::CycleTaskBean>>();
             }});
}

Payload LimitTimePowerActivityDataModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

void LimitTimePowerActivityWindowView::SetXYOffset() {
  // Replaces the default offset from the header. The screen check below only writes a log line and
  // leaves the offset as it is.
  XYOffset = MainTaskWindowView::OffsetBesideTheStrip();
  if (SDKServiceImpl::isNotouchScreen)
    Log::Warning("水滴屏 适配 Screen.width = {0}", Screen::Width());
}

float LimitTimePowerActivityWindowView::AnchorX() const {
  return MainTaskWindowView::StripAnchorX();
}

void LimitTimePowerActivityWindowView::InitUI() {
  SetXYOffset();
  for (const char* button : {"FindImage", "fangdajing_image"}) {
    OnClick(button, {this, [this] {
                       Skip::Helper()->SkipWithConsumeVi();
                       CloseWindow();
                     }});
  }
}

void LimitTimePowerActivityWindowView::onOpen(const Payload&) {
  // OnUpdate uses this countdown up, so each opening has to set it afresh; the default stands in
  // when the node carries no value of its own.
  _time = SerializableData::GetFloat(gameobject, "auto_close_time", kDefaultAutoClose);
  Log::Warning("屏幕宽高打印 Screen.width = {0} , Screen.height = {1}", Screen::Width(),
               Screen::Height());
  SetXYOffset();
  // This is where the height is settled; the later updates move x and keep y. With a strip height
  // of 800 and an offset of -100, y is -100 + (400 - 270) = 30.
  Find("Window")->SetAnchoredPosition(
      {AnchorX() + XYOffset.x,
       XYOffset.y + (MainTaskView::mTaskWindowHeight() * 0.5f - kBelowTheStrip)});
  SetTips(Find<Text>("Title"), "xianshirenwu_miaoshu_1");
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
  // Kept off the back stack as a piece of the HUD, the window is put away by the back key as by a
  // tap beside it, not left open beneath an offer to quit.
  BackKeyPanels::Release(_backKeyHold);
  _backKeyHold = BackKeyPanels::Hold({this, &LimitTimePowerActivityWindowView::CloseWindow});
  const auto record =
      Injected<LimitTimePowerActivityDataModule>()->mLimitTimePowerData.mCycleTaskBean;
  // Without a record the window still opens, with its award text and box picture untouched.
  if (record) ShowAward(*record);
}

// The box's first prize tells how many it holds.
void LimitTimePowerActivityWindowView::ShowAward(const protos::CycleTaskBean& record) {
  const Ref<ActivityCycleTask_Task> task = ActivityCycleTask_Task::Get(record.taskId);
  if (!task) return Log::Error("ActivityCycleTask_Task get failed id = {0}", record.taskId);
  // A BlindBoxID that is not a number is looked up as 0, and a failed lookup ends in the log line
  // below.
  const Ref<ActivityBlindbox_Data> box =
      ActivityBlindbox_Data::Get(TryParseInt(task->BlindBoxID).value_or(0));
  if (!box) return Log::Error("ActivityBlindbox_Data get failed id = {0}", task->BlindBoxID);
  const std::vector<std::string> awards = Split(box->ShowReward, '|');
  if (awards.empty())
    return Log::Error("ActivityBlindbox_Data get awards.Length failed id = {0}", task->BlindBoxID);
  const std::vector<std::string> parts = Split(awards.front(), '_');
  // The third part is the count: "1_20_50|2_7_3" gives "1_20_50" first, and so "50". An empty
  // first entry fails this check too. The text and picture are set after all the checks, so a bad
  // row changes neither.
  if (parts.size() != 3)
    return Log::Error("ActivityBlindbox_Data get reward failed id = {0}", task->BlindBoxID);
  SetContent(Find<Text>("AwardText"), parts[2]);
  LoadSprite(Find<Image>("Box"), box->Icon);
}

void LimitTimePowerActivityWindowView::OnUpdate(float elapseSeconds, float) {
  const int64_t now = TimeUtil::GetServerSeconds();
  const Handle<Node> window = Find("Window");
  if (now - mLastUpdateTime > kFollowEveryMs) {
    mLastUpdateTime = now;
    window->SetAnchoredPosition({AnchorX() + XYOffset.x, window->AnchoredPosition().y});
  }
  // Hides the inner node and not the view, so the countdown goes on during a guide flowchart and
  // the window may close unseen.
  SelfSetActive(window, !FlowchartHelper::IsFlowchart());
  _time -= elapseSeconds;
  if (_time <= 0) Game::UI()->CloseView(kName);
}

// Places the window once more after the frame's updates, so that it doesn't trail a strip that
// moved during them.
void LimitTimePowerActivityWindowView::OnLateUpdate() {
  const Handle<Node> window = Find("Window");
  window->SetAnchoredPosition({AnchorX() + XYOffset.x, window->AnchoredPosition().y});
}

void LimitTimePowerActivityWindowView::onClose() {
  BaseHudCurrency::onClose();
  // The hold is set to 0, the value for no hold, so the release at the next onOpen can't give up
  // an old one twice.
  BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
}

// Starts the closing clip and returns its length, or 0 when the node, the animator or the clip is
// lacking. Play has to come first, because Current is read for the clip it started.
float LimitTimePowerActivityWindowView::PlayOverAnimator() {
  const Handle<Node> root = Find("TaskRoot");
  const Handle<Animator> animator = root ? root->Get<Animator>() : Handle<Animator>{};
  if (!animator || !animator->Play(CLOSE_NAME)) return 0;
  const Ref<Playback> playing = animator->Current();
  return playing ? playing->clip->length : 0;
}

void LimitTimePowerActivityWindowView::CloseWindow() { Game::UI()->CloseView(kName); }

}  // namespace thornvale
