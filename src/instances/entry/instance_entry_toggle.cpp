/*
 * Shows one tab of the entry view: the icon, finished mark and countdown of a layer, with a
 * rotation while the tab is selected. Init joins the toggle to its group and stores the owner's
 * callback, and SetDate fills the tab from a layer; selections do not reach the owner before Init.
 * Switching on reports to the owner and plays the rotation, while switching off tweens the parts
 * back to rest. The countdown and the rotation have separate timers, and both must be closed when
 * the tab is disabled or destroyed.
 */
#include "instances/entry/instance_entry_toggle.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "instances/duplicate_run.h"
#include "instances/table_extension.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr int kNotStarted = 2;
constexpr float kStateWait = 0.5f;
constexpr float kStateTail = 0.1f;
constexpr float kDeselectSeconds = 0.15f;
// The sizes and places that the parts return to when the tab is switched off.
constexpr Vec2 kIconRestSize{121, 121};
constexpr Vec2 kIconRestPos{1.1f, 2.3f};
constexpr Vec2 kFinishRestSize{108, 88};
constexpr Vec2 kTimerRestPos{0, -69};
constexpr char kRotate[] = "tabrotate";

// An island without a finishing task, marked by 0, counts as finished.
bool IsFinished(int finishTask) {
  return finishTask == 0 || GameApp::Resolve<IMainTaskModule>()->IsCompleteTask(finishTask);
}

}  // namespace

// Init and SetDate both call this, so either may come first; the flag makes the search run once.
void InstanceEntryToggle::FindParts() {
  if (std::exchange(_found, true)) return;
  _animator = GetNode()->Get<Animator>();
  if (_animator) _animator->SetEnabled(false);
  _toggle = GetNode()->Get<Toggle>();
  _iconImg = Find<Image>("IconImage");
  _titleTxt = Find<Text>("TitleLabel");
  _timerTxt = Find<Text>("TimerLabelImage/TimerLabel");
  _FinishImage = Find("FinishImage");
  _IconImageBg = Find("IconImageBg");
  SelfSetActive(_IconImageBg, false);
  AdventureInstanceBtnText = Find("IconImage/AdventureInstanceBtnText");
}

bool InstanceEntryToggle::IsOn() const { return _toggle && _toggle->IsOn(); }

void InstanceEntryToggle::Init(Handle<ToggleGroup> toggleGroup, OnChange onChange) {
  FindParts();
  if (!_toggle) return Log::Error("InstanceEntryToggle has no toggle");
  _onChange = std::move(onChange);
  _toggle->SetGroup(toggleGroup);
  // Old handlers are removed first, so calling Init again on the same tab does not report a
  // selection twice. The group is joined before the new handler is added, so a change caused by
  // joining does not reach it.
  _toggle->onValueChanged.Clear();
  _toggle->onValueChanged.Add({this, [this](bool value) {
                                 // The owner is told before the rotation starts. Select does
                                 // nothing for true, so the call after this block matters only
                                 // when the tab goes off.
                                 if (value) {
                                   if (_onChange) _onChange(Handle<InstanceEntryToggle>(this));
                                   PlayState(kRotate);
                                 }
                                 Select(value);
                               }});
}

// Finished means the last island of its group is finished; a group's head stands for its
// children.
bool InstanceEntryToggle::IsGroupPassed(int instanceId) {
  Ref<Instance_Data> row = Instance_Data::Get(instanceId);
  if (!row) return false;
  // A child is judged by its group's head. If 102 names 100 as its main island and the children of
  // 100 are "101|102|103", the answer is whether the task of 103 is finished.
  if (row->MainInstance != 0 && row->MainInstance != instanceId) {
    row = Instance_Data::Get(row->MainInstance);
    if (!row) return false;
  }
  if (row->ChildInstance.empty()) return IsFinished(row->FinishTask);
  const std::vector<std::string> children = Split(row->ChildInstance, '|');
  // Only the last child counts, so the order in the table matters. A list whose last part is not a
  // number is logged and counts as not finished.
  const std::optional<int> last = TryParseInt(children.back());
  if (!last) {
    Log::Error("InstanceEntryToggle cannot read the children '{0}' of {1}", row->ChildInstance,
               row->Id);
    return false;
  }
  const auto lastRow = Instance_Data::Get(*last);
  return lastRow && IsFinished(lastRow->FinishTask);
}

// Fills the tab and may be called again to refresh it. For a null or empty layer it stops after
// clearing _param, leaving the visuals as they were; PlayState then refuses to start.
void InstanceEntryToggle::SetDate(Ref<InstanceEntryLayer> layer) {
  FindParts();
  _layer = std::move(layer);
  _param = _layer && !_layer->empty() ? _layer->front() : nullptr;
  if (!_param) return;
  LoadSprite(_iconImg, _layer->GetTabIcon());
  SetGray(_iconImg, _param->Status == kNotStarted);
  if (_animator) _animator->SetEnabled(false);
  const bool passed = IsGroupPassed(_param->Id());
  SelfSetActive(_FinishImage, passed);
  // A rotation cut short may have left the node tilted, so it is set upright before the tab is
  // shown anew.
  GetNode()->SetLocalAngles(Vec3(0));
  CloseActivityTimer();
  if (_layer->type == TimeLimitInstanceType::Adventure) {
    ShowCountdown(passed);
  } else if (_timerTxt) {
    SelfSetActive(_timerTxt->GetNode()->Parent(), false);
  }
  // This lays a tab that is off to rest and does nothing to one that is on, whose rotation the
  // next line starts again.
  Select(IsOn());
  if (IsOn()) PlayState(kRotate);
}

// Needs _param to be set, which SetDate ensures. On a special tab the caption and the countdown
// take turns: before the group is passed the caption has full scale and the countdown is hidden,
// afterwards the reverse.
void InstanceEntryToggle::ShowCountdown(bool passed) {
  if (_layer->SpecialType == TimeLimitInstanceType_Adventure::Special && AdventureInstanceBtnText)
    AdventureInstanceBtnText->SetLocalScale(Vec3(passed ? 0.f : 1.f));
  if (_timerTxt) SelfSetActive(_timerTxt->GetNode()->Parent(), passed);
  const auto activity = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(
      ActivityType::Duplicate, _param->Id());
  if (!activity) return Log::Error("InstanceEntryToggle finds no duplicate of {0}", _param->Id());
  const int seconds = TimeUtil::GetSecond(DuplicateRunEnd(*activity));
  if (seconds <= 0)
    return Log::Error("InstanceEntryToggle: the duplicate {0} has ended", _param->Id());
  // The timer exists to feed the label, so its callback is empty and the tab itself does nothing
  // when time runs out.
  _activityTimerId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [] {}});
  if (_timerTxt) AddTimerComponent(_timerTxt->GetNode(), _activityTimerId);
}

// Returns true only if the layer holds the island. With force the tab is selected anyway but the
// answer is still false, so the caller can tell a match from a fallback.
bool InstanceEntryToggle::Select(int instanceId, bool force) {
  if (!_layer) {
    Log::Error("InstanceEntryToggle has no layer to select {0} in", instanceId);
    return false;
  }
  if (_layer->Contains(instanceId)) {
    Select();
    return true;
  }
  if (force) Select();
  return false;
}

void InstanceEntryToggle::Select() {
  if (!_toggle) return;
  // Switching on leaves the report to the toggle's handler. A tab that is on already has no change
  // to raise, so the owner is called directly and the rotation does not restart.
  if (!_toggle->IsOn()) return _toggle->SetOn(true);
  if (_onChange) _onChange(Handle<InstanceEntryToggle>(this));
}

void InstanceEntryToggle::Select(bool value) {
  if (value) return;
  // The animator and earlier tweens are stopped first, since they would work against the new
  // tweens on the same parts.
  Quiet();
  if (_iconImg) {
    const Handle<Node> icon = _iconImg->GetNode();
    _iconSizeTween = TweenSizeDelta(icon, kIconRestSize, kDeselectSeconds);
    _iconPosTween = TweenAnchoredMove(icon, kIconRestPos, kDeselectSeconds);
  }
  if (_FinishImage) {
    _finishSizeTween = TweenSizeDelta(_FinishImage, kFinishRestSize, kDeselectSeconds);
    _finishPosTween = TweenAnchoredMove(_FinishImage, Vec2(0), kDeselectSeconds);
  }
  if (_timerTxt)
    _timerPosTween =
        TweenAnchoredMove(_timerTxt->GetNode()->Parent(), kTimerRestPos, kDeselectSeconds);
  SelfSetActive(_IconImageBg, false);
}

// Stops the state's wait, the animator and the deselection tweens.
void InstanceEntryToggle::Quiet() {
  if (_stateDelay) _stateDelay->Kill();
  _stateDelay = nullptr;
  if (_animator) _animator->SetEnabled(false);
  KillSelectTweens();
}

// Any earlier state is ended before the new one is prepared. An island that has not started gets
// no animation, and the icon's background shows only while its group is not passed.
void InstanceEntryToggle::PlayState(const std::string& stateName) {
  CloseTimer();
  Quiet();
  if (!_param || _param->Status == kNotStarted) return;
  SelfSetActive(_IconImageBg, !IsGroupPassed(_param->Id()));
  // For a clip of 1 s the wait takes 0.5 s and the timer then 1.1 s, so the state stops 1.6 s
  // after the call.
  _stateDelay = DelayedCall(kStateWait, {this, [this, stateName] {
                                           _stateDelay = nullptr;
                                           if (!_animator) return;
                                           _animator->SetEnabled(true);
                                           _animator->Restart(stateName);
                                           OpenTimer(_animator->ClipLength(stateName) + kStateTail);
                                         }});
}

// The state ends with its timer, unless a later state has taken the timer's place.
void InstanceEntryToggle::OpenTimer(float seconds) {
  // The timer carries the number it was opened with. If it was opened as 5 and CloseTimer has
  // since moved the count to 6, a late callback still holding 5 is ignored and cannot stop the
  // newer state.
  const int generation = ++_stateGeneration;
  _timerId = Timer::OpenOneTimerWithSecond(seconds,
                                           {this,
                                            [this](const Payload& opened) {
                                              if (opened.Get<int>() != _stateGeneration) return;
                                              CloseTimer();
                                              StopState();
                                            }},
                                           generation);
}

void InstanceEntryToggle::CloseTimer() {
  Timer::CloseOneTimer(std::exchange(_timerId, 0));
  // The count goes up even when no timer was open, so callbacks from before this call no longer
  // match.
  ++_stateGeneration;
}

// Unlike Quiet, this sets the node upright and leaves the deselection tweens alone, so a finished
// rotation does not disturb the layout.
void InstanceEntryToggle::StopState() {
  if (_stateDelay) _stateDelay->Kill();
  _stateDelay = nullptr;
  if (_animator) _animator->SetEnabled(false);
  GetNode()->SetLocalAngles(Vec3(0));
}

void InstanceEntryToggle::CloseActivityTimer() {
  Timer::CloseOneTimer(std::exchange(_activityTimerId, 0));
}

void InstanceEntryToggle::KillSelectTweens() {
  for (Ref<Tween>* tween :
       {&_iconSizeTween, &_iconPosTween, &_finishSizeTween, &_finishPosTween, &_timerPosTween}) {
    if (*tween) (*tween)->Kill();
    *tween = nullptr;
  }
}

// The countdown is closed here and not reopened on enabling by this class's shown path; SetDate
// starts it again.
void InstanceEntryToggle::OnDisable() {
  CloseActivityTimer();
  CloseTimer();
  KillSelectTweens();
  StopState();
  BaseItem::OnDisable();
}

// Stops what could still call back into the tab. The animator and the angles are left as they are,
// since the node is going away.
void InstanceEntryToggle::OnDestroy() {
  CloseActivityTimer();
  CloseTimer();
  KillSelectTweens();
  if (_stateDelay) _stateDelay->Kill();
  BaseItem::OnDestroy();
}

// This kind of tab has only the countdown to close, and does so before the base class runs.
void InstanceEntryToggleClosed::OnDisable() {
  Timer::CloseOneTimer(std::exchange(_activityTimerId, 0));
  BaseItem::OnDisable();
}

}  // namespace thornvale
