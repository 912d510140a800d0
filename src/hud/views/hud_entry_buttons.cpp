// The entry buttons of the strip's column, which the features add and which show while they run,
// and the level gift, which advertises the reward of the next level.
#include "activities/limit_time_activity.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "hud/hud_entries.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AgeLevelUp.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task_module.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kActivityCenter[] = "ActivityCenterView";
// The key of a flag in the user's storage. Under a different key the flag would read false again,
// and the unlock sequence would replay for players who have had it.
constexpr char kLevelGiftShown[] = "UI_Show_Level_Gift";
constexpr Color kLevelGiftOutline = Color::FromBytes(82, 42, 0);

// PlayLevelGiftUnlock takes this pause, and the two exits of OpenLevelGiftReward that open no view
// release it. When the reward does fly, the pause is still on as FlyRewardView opens.
void PauseEraViews(bool pause) { Injected<IEraUpgradeModule>()->SetPauseShowUI(pause); }

// With no gift to open, the words that a new task kept for it are told as any task's words are,
// once nothing holds them back: else they would wait for a gift that never comes.
void TellWordsKeptForTheGift() {
  const auto tasks = Injected<IMainTaskModule>();
  // The exchange empties _Level2Guide while handing its words over, so the same words cannot be
  // handed over a second time.
  tasks->SetMFrontDialogQueue(std::exchange(tasks->_Level2Guide, nullptr));
}

RedManager& Reds() { return RedManager::Instance(); }

int PlayerLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // Without a user the level counts as 0, so callers that add or subtract one must cope with 1 and
  // -1.
  return user ? user->Level : 0;
}

// An activity of the center runs and the player may take part.
bool AnyCenterActivityRuns() {
  const auto activities = Injected<ILimitTimeActivityImp>()->GetActivityInfoList();
  return std::ranges::any_of(activities, [](const Ref<ActivityInfo>& activity) {
    return activity->GetActivityState() == ActivityState::Starting &&
           activity->ObjState() == UnlockConst::Status::Unlock;
  });
}

// Registering, setting the callback and taking both back must name the same sid, so each of them
// asks here.
const char* SidOf(const HudEntry& entry) {
  return entry.redSid ? entry.redSid : RedManager::kNoSid;
}

}  // namespace

void HudGiftAndActivityView::BindEntryButtons() {
  _activityCenterBtn = Find<Button>("ActivityCenterBtn");
  SetOnClick(_activityCenterBtn, {this, [] {
                                    PlayNormalUIBtnSound();
                                    OpenView(kActivityCenter);
                                  }});
  for (const HudEntry& entry : HudEntries::All()) {
    const auto button = entry.open ? Find<Button>(entry.button) : nullptr;
    // An entry without an open action gets no click here, and neither does one whose button the
    // template lacks.
    if (!button) continue;
    if (entry.addsToTemplateTap) {
      // Add leaves in place what the template already hangs on the tap, and the entry's own action
      // joins it.
      button->onClick.Add({this, entry.open});
    } else {
      SetOnClick(button, {this, entry.open});
    }
  }
  if (const auto levelGift = Find<Button>("levelgift")) {
    SetOnClick(levelGift, {this, &HudGiftAndActivityView::OnLevelGiftClick});
  }
}

void HudGiftAndActivityView::UnbindEntryButtons() {
  SetOnClick(_activityCenterBtn, {});
  for (const HudEntry& entry : HudEntries::All()) {
    if (const auto button = Find<Button>(entry.button)) SetOnClick(button, {});
  }
  if (const auto levelGift = Find<Button>("levelgift")) SetOnClick(levelGift, {});
}

void HudGiftAndActivityView::RegisterEntryReds() {
  for (const HudEntry& entry : HudEntries::All()) {
    if (!entry.redPath) continue;
    Reds().RegisterRedType(entry.redPath, entry.red, SidOf(entry));
    Reds().SetRedCallBack(entry.redPath,
                          {this,
                           [this, &entry](const RedNode& node) {
                             // An entry chooses whether its button is refreshed before or after
                             // the dot is set. The flag matters where update and dotSet touch the
                             // same nodes, as the later one wins.
                             if (!entry.refreshAfterDot) UpdateEntry(entry);
                             OnEntryRed(entry, node);
                             if (entry.refreshAfterDot) UpdateEntry(entry);
                           }},
                          SidOf(entry));
  }
}

void HudGiftAndActivityView::OnEntryRed(const HudEntry& entry, const RedNode& node) {
  const Handle<Node> button = Find(entry.button);
  const Handle<Node> root = button ? button->Find("RedRoot") : nullptr;
  if (root) RedUtil::SetRedNum(root, node.pointNum, 0, 0, 1, true);
  // dotSet runs even when the button has no RedRoot, and it gets an empty handle when the button
  // itself was not found.
  if (entry.dotSet) entry.dotSet(button);
}

void HudGiftAndActivityView::UnregisterEntryReds() {
  for (const HudEntry& entry : HudEntries::All()) {
    if (!entry.redPath) continue;
    Reds().RemoveCallBack(entry.redPath, SidOf(entry));
    Reds().UnRegister(entry.redPath, SidOf(entry));
  }
}

// The buttons that follow their activities through the registry: the callbacks are kept, since
// the registry lets go only of the very callback that it was given.
void HudGiftAndActivityView::RegisterEntryActivities() {
  _entryActivities.clear();
  for (const HudEntry& entry : HudEntries::All()) {
    if (!entry.follows) continue;
    _entryActivities.push_back({*entry.follows,
                                Find(entry.button),
                                {this, [this, &entry](ActivityState) { UpdateEntry(entry); }}});
  }
  for (const auto& [type, node, callback] : _entryActivities) {
    Injected<ILimitTimeActivityImp>()->RegistActivity(type, node, callback);
  }
}

void HudGiftAndActivityView::UnregisterEntryActivities() {
  // The list is emptied before the walk, so a second call finds nothing to give back.
  for (const auto& [type, node, callback] : std::exchange(_entryActivities, {})) {
    Injected<ILimitTimeActivityImp>()->UnRegisterActivity(type, node, callback);
  }
}

bool HudGiftAndActivityView::IsEntryOpen() const {
  // HideOrShowSliderBtn counts a running entry like an open icon, so the row shows even when an
  // entry is all it has. runs is called unchecked here, as update is in UpdateEntry, so each entry
  // must set both, while open, redPath, follows and dotSet may stay empty.
  return std::ranges::any_of(HudEntries::All(), [](const HudEntry& entry) { return entry.runs(); });
}

void HudGiftAndActivityView::UpdateEntryButtons() {
  if (_activityCenterBtn) SelfSetActive(_activityCenterBtn->GetNode(), AnyCenterActivityRuns());
  for (const HudEntry& entry : HudEntries::All()) UpdateEntry(entry);
}

void HudGiftAndActivityView::UpdateEntry(const HudEntry& entry) {
  entry.update(*this, Find(entry.button));
}

// The wrapper drops the timer's payload so that entries can pass a plain callback. The returned id
// is what StopEntryTimer takes.
int HudGiftAndActivityView::StartEntryTimer(float seconds, Callback<> done) {
  return RegTimerOneWithSecond(seconds, {this, [done](const Payload&) { done(); }});
}

void HudGiftAndActivityView::StopEntryTimer(int timerId) { RemoveOneTimer(timerId); }

// Before the sequence has played the template's text stays at level 2; after it, or from level 3
// on, it names the next level.
void HudGiftAndActivityView::ShowLevelGiftCondition() {
  const Handle<Node> timer = _levelGift ? _levelGift->Find("TimerText") : nullptr;
  const auto text = timer ? timer->Get<Text>() : nullptr;
  if (!text) return;
  const bool shown = Game::Storage()->UserLoad<bool>(kLevelGiftShown, false);
  const int next = PlayerLevel() + 1;
  // At level 2 next is 3, and the template's text stays until the flag is saved. At level 1 next
  // is 2, so the text is set to 2 whatever the flag says.
  if (!shown && next == 3) return;
  text->SetText("<size=25>" + Game::Localize("dengjilibao_rukou_btn", next) + "</size>");
  text->color = kWhite;
  text->outlineColor = kLevelGiftOutline;
  timer->SetActive(true);
}

void HudGiftAndActivityView::OnLevelGiftClick() {
  if (GuideRuns()) {
    Tip::T(Game::Localize("TaskCompleteTip"));
    return;
  }
  const auto row = AgeLevelUp_Data::Get(PlayerLevel());
  // The preview reads the row of the present level, while OpenLevelGiftReward reads the one
  // before: at level 5 the tap looks at row 5, the unlock at row 4. A row without a reward makes
  // the tap do nothing; a missing row still opens the preview.
  if (!row || !row->LevelReward.empty()) OpenView("LevelGiftPreview");
}

// Reached from the default case of handleEvent, so an entry does not hear through here an event
// that has its own case there or that OnReply consumes. The unlock event ends at the gift and is
// not passed on to the entries either.
void HudGiftAndActivityView::OnEntryEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::PlayLevelGiftUnlockAni)) {
    PlayLevelGiftUnlock();
    return;
  }
  for (const HudEntry& entry : HudEntries::All()) {
    if (std::ranges::any_of(entry.refreshOn, [&](EventId id) { return event.Is(id); })) {
      UpdateEntry(entry);
    }
    // An entry may list one event both ways; its button is then refreshed before its reaction
    // runs.
    for (const auto& [id, react] : entry.reactions) {
      if (event.Is(id)) react(*this, event);
    }
  }
}

// Each event once, however many entries hear it.
void HudGiftAndActivityView::BindEntryEvents() {
  std::vector<EventId> bound;
  const auto bind = [&](EventId id) {
    if (std::ranges::find(bound, id) != bound.end()) return;
    bound.push_back(id);
    BindEvent(id);
  };
  for (const HudEntry& entry : HudEntries::All()) {
    for (const EventId id : entry.refreshOn) bind(id);
    for (const auto& reaction : entry.reactions) bind(reaction.event);
  }
}

// The lock falls away, the text comes back naming the next level, and the reward flies out.
void HudGiftAndActivityView::PlayLevelGiftUnlock() {
  PauseEraViews(true);
  const bool shown = Game::Storage()->UserLoad<bool>(kLevelGiftShown, false);
  // Once the sequence has been seen, a later level-up skips the animation and goes straight to the
  // reward.
  if (shown) {
    DelayedCall(1, {this, &HudGiftAndActivityView::OpenLevelGiftReward});
    return;
  }
  // Saved before anything plays, for two reasons: an interrupted sequence does not start over, and
  // ShowLevelGiftCondition, called at 3.75, must find the flag set, or at level 2 it would return
  // without naming level 3.
  Game::Storage()->UserSave(kLevelGiftShown, true);
  DelayedCall(1, {this, [this] {
                    if (const auto animator = _levelGift ? _levelGift->Get<Animator>() : nullptr) {
                      animator->Play("levelgift");
                    }
                  }});
  DelayedCall(2.25f, {this, [this] { ShowLevelGiftParts(false); }});
  DelayedCall(3.75f, {this, [this] {
                        ShowLevelGiftCondition();
                        ShowLevelGiftParts(true);
                      }});
  // The delays all start from this call, so the steps run at 1, 1.5, 2.25 and 3.75: the reward
  // opens after the animation starts and before the old text is hidden, whatever the order of the
  // lines.
  DelayedCall(1.5f, {this, &HudGiftAndActivityView::OpenLevelGiftReward});
}

void HudGiftAndActivityView::ShowLevelGiftParts(bool show) {
  if (!_levelGift) return;
  SelfSetActive(_levelGift->Find("icon_dark"), show);
  SelfSetActive(_levelGift->Find("TimerText"), show);
  // The lock is only ever hidden here; showing the parts again leaves it off.
  if (!show) SelfSetActive(_levelGift->Find("lock"), false);
}

void HudGiftAndActivityView::OpenLevelGiftReward() {
  // Asked when the delay is over, not when it was set, since a guide may have begun in between.
  // The words are then put in the queue but not played.
  if (GuideRuns()) {
    PauseEraViews(false);
    TellWordsKeptForTheGift();
    return;
  }
  const auto row = AgeLevelUp_Data::Get(PlayerLevel() - 1);
  // The level has already risen, so the reward just earned is in the row before it. A missing row
  // does not stop the reward; a row with an empty reward does, and the queue is then played at
  // once because no view will follow.
  if (row && row->LevelReward.empty()) {
    PauseEraViews(false);
    TellWordsKeptForTheGift();
    Injected<IMainTaskModule>()->PlayMFrontDialogQueue();
    return;
  }
  const Handle<Node> bright = _levelGift ? _levelGift->Find("icon_bright") : nullptr;
  const auto image = bright ? bright->Get<Image>() : nullptr;
  // Without the gift's node the flight starts from zero, and without its image it carries no
  // sprite, but the view still opens.
  const Vec3 start =
      _levelGift ? Vec3(UIUtil::WorldPos2CanvasPosWithCamera(_levelGift->Position()), 0) : Vec3(0);
  // LevelGiftView is opened by the callback handed to FlyRewardView, so that view decides when the
  // gift itself appears.
  OpenView("FlyRewardView", FlyRewardViewData(image ? image->sprite : nullptr, start,
                                              FlyRewardViewData::EffectType::ShowType,
                                              {this, [] { OpenView("LevelGiftView"); }}));
}

}  // namespace thornvale
