/*
 * Implements three behaviours of a farm character: playing acts when tapped, showing the ask of a
 * running task, and carrying a granted building box to its cell. The two that take taps report
 * through OnTapCallBack when they are done, so each path through them has to end in that call or
 * the character is not handed back. The tap acts run as a chain of one-shot timers that share
 * _timer and _talkEntityID, with one timer and one bubble held at a time. The box behaviour is
 * driven by a server reply instead and acts only on its own character's sid.
 */
#include "characters/farm_elf_behaviours.h"

#include "buildings/tags/elf_tags.h"
#include "buildings/tags/tag_shortcuts.h"
#include "characters/animator_controller.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_talker.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "protos/elves.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "tables/Artificial.h"
#include "tables/CharacterStatic.h"
#include "tables/Ground.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "ui/common/drops/drop_helper.h"
#include "world/objects/replies.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kTalkRow = 2;
// Server timestamps are counted here in ticks of 100 nanoseconds, so an Interval of 30 seconds is
// 300,000,000 ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kSatisfaction = 13;

// The values are matched against Acttype in the table rows, so they must not be renumbered.
enum class Act { Clip = 0, TextThenClip = 1, TextWithClip = 2, ClipThenText = 3 };

}  // namespace

IElfBehaviour* AsElfBehaviour(const Handle<Component>& component) {
  // Behaviours are stored as component handles, and this cast crosses from the component to its
  // behaviour side. A component that is no behaviour gives null, just as an empty handle does.
  return component ? dynamic_cast<IElfBehaviour*>(component.get()) : nullptr;
}

void FarmElfAI_TapTalk::Initialize(int, const Ref<CharacterStatic_Behviour>&,
                                   Handle<FarmElfAI_Common> ai) {
  _aiCommon = ai;
  _actList.clear();
  _beans.clear();
  const int cardId = ai && ai->Config() ? ai->Config()->ID : 0;
  for (const Ref<Artificial_Artificial>& row : Artificial_Artificial::All()) {
    // RoleName is compared with the card id. A character without matching rows ends up with an
    // empty list, which OnTap checks for first.
    if (row->RoleName == cardId && row->type == kTalkRow) _beans.push_back(row);
  }
}

// A tap that plays nothing hands the character back at once, so that it never stands frozen.
void FarmElfAI_TapTalk::OnTap() {
  if (_beans.empty()) {
    if (OnTapCallBack) OnTapCallBack();
    return;
  }
  // A running timer means an act is still playing, and the tap is dropped so that the act is
  // neither cut short nor doubled.
  if (Timer::IsTimerOpen(_timer)) return;
  const int64_t previous = lastTime;
  lastTime = Timer::s_ServerTimeStamp();
  const int64_t interval =
      _curBean ? static_cast<int64_t>(engine::TryParseFloat(_curBean->Interval).value_or(0)) : 0;
  // Within the row's Interval a tap plays the row's next act; after it a new row is drawn.
  // BackToDefault also sets lastTime, so the wait counts from the end of the last act. The cast
  // drops fractions, so "2.5" waits 2 seconds, and an unreadable Interval counts as 0.
  if (!_curBean || lastTime - previous >= interval * kTicksPerSecond) PickRow();
  StartAct();
}

void FarmElfAI_TapTalk::StartAct() {
  // PickRow leaves the index at -1, so this step lands on act 0 of a fresh row. With two acts, the
  // indexes 0 and 1 play; 2 is past the end and draws a row again.
  ++currentIndex;
  if (currentIndex >= static_cast<int>(_actList.size())) {
    // The row is through: the next tap starts a new one.
    _curBean = nullptr;
    PickRow();
    if (_actList.empty()) return BackToDefault();
    currentIndex = 0;
  }
  PlayAct(currentIndex);
}

// Draws a row by weight: the first whose running sum reaches the roll. With weights 30 and 70,
// rolls up to 30 take the first row and higher ones the second.
void FarmElfAI_TapTalk::PickRow() {
  int total = 0;
  for (const Ref<Artificial_Artificial>& row : _beans) total += row->Probability;
  const int roll = engine::Random::Range(0, total);
  int running = 0;
  _curBean = _beans.empty() ? nullptr : _beans.back();
  for (const Ref<Artificial_Artificial>& row : _beans) {
    running += row->Probability;
    if (running >= roll) {
      _curBean = row;
      break;
    }
  }
  currentIndex = -1;
  _actList.clear();
  if (!_curBean) return;
  for (const Ref<Artificial_Data>& act : Artificial_Data::All()) {
    if (act->Artificial_id == _curBean->id) _actList.push_back(act);
  }
}

void FarmElfAI_TapTalk::PlayAct(int index) {
  const Ref<Artificial_Data> act = _actList.at(index);
  // Each act type ends its chain with this callback. The lambdas copy act and the callback because
  // they run after this method has returned.
  const Callback<> back{this, [this] { BackToDefault(); }};
  switch (static_cast<Act>(act->Acttype)) {
    case Act::Clip:
      return PlayClip(act, back);
    case Act::TextThenClip:
      return ShowBubble(act, {this, [this, act, back] { PlayClip(act, back); }});
    case Act::TextWithClip: {
      // The clip's timer alone ends this act: the text stays until BackToDefault hides it, and
      // Text_time is not read.
      PlayClip(act, back);
      const Ref<Artificial_Data> text = act;
      HideBubble();
      _talkEntityID = ShowTalkTag(GetNode(), FarmElf_Talker::kLineOffset, text->Text);
      return;
    }
    case Act::ClipThenText:
      return PlayClip(act, {this, [this, act, back] { ShowBubble(act, back); }});
    default:
      return BackToDefault();
  }
}

void FarmElfAI_TapTalk::PlayClip(const Ref<Artificial_Data>& act, Callback<> then) {
  if (_aiCommon) AnimatorController::PlayAnimationWithPriority(_aiCommon->Ava, act->Action, true);
  // The act lasts for the row's Action_time, whatever the length of the clip itself. Without a
  // common component no clip plays, but the chain still goes on.
  OpenTimer(act->Action_time, std::move(then));
}

void FarmElfAI_TapTalk::ShowBubble(const Ref<Artificial_Data>& act, Callback<> then) {
  // Only one bubble id is held, so the old bubble has to go before a new id replaces it.
  HideBubble();
  OpenTimer(act->Text_time, {this, [this, then] {
                               HideBubble();
                               if (then) then();
                             }});
  _talkEntityID = ShowTalkTag(GetNode(), FarmElf_Talker::kLineOffset, act->Text);
}

void FarmElfAI_TapTalk::HideBubble() {
  if (_talkEntityID == 0) return;
  Injected<IEntityService>()->HideEntity(_talkEntityID);
  _talkEntityID = 0;
}

void FarmElfAI_TapTalk::OpenTimer(float seconds, Callback<> then) {
  _timer = Timer::OpenOneTimerWithSecond(seconds, {this, [this, then](const Payload&) {
                                                     // Cleared before the follow-up runs, because that
                                                     // may open the next timer, as TextThenClip does;
                                                     // clearing afterwards would lose the new id.
                                                     _timer = 0;
                                                     if (then) then();
                                                   }});
  // An id of 0 means no timer was opened. The follow-up then runs at once so that the chain still
  // reaches its end.
  if (_timer == 0 && then) then();
}

void FarmElfAI_TapTalk::BackToDefault() {
  HideBubble();
  if (_aiCommon)
    AnimatorController::PlayAnimationWithPriority(_aiCommon->Ava, "EatIdleState", false);
  if (OnTapCallBack) OnTapCallBack();
  lastTime = Timer::s_ServerTimeStamp();
}

// Stops the act without raising OnTapCallBack. The ids are reset, so the call from OnDestroy after
// an earlier Dispose finds nothing left to close.
void FarmElfAI_TapTalk::Dispose() {
  _curBean = nullptr;
  if (Timer::IsTimerOpen(_timer)) Timer::CloseOneTimer(_timer);
  _timer = 0;
  HideBubble();
}

void FarmElfAI_TapTalk::OnDestroy() {
  Dispose();
  baseObject::OnDestroy();
}

void FarmElfAi_AskForTask::Initialize(int characterSid, const Ref<CharacterStatic_Behviour>& row,
                                      Handle<FarmElfAI_Common>) {
  taskIDs.clear();
  // The parameter lists task ids, so "101|102" gives 101 and 102. One piece that is not a number
  // throws and stops the set-up.
  for (const std::string& piece : engine::Split(row->BehviourParam1, '|')) {
    const std::optional<int> id = engine::TryParseInt(piece);
    if (!id) throw std::runtime_error("Behaviour task id  is error. '" + piece + "' ");
    taskIDs.push_back(*id);
  }
  _characterSid = characterSid;
}

bool FarmElfAi_AskForTask::Activity() {
  const auto tasks = Injected<IMainTaskModule>();
  return std::ranges::any_of(
      taskIDs, [&tasks](int id) { return tasks->GetTaskStatus(id) == MainTaskStatus::Wip; });
}

// The elf waits by its ask while the ask shows and goes back to its wandering once it goes: handed
// back at once, it walked off a moment later with the ask and its food, from under the pointer of
// a player reaching for the wheat.
void FarmElfAi_AskForTask::OnTap() {
  if (ShowAsk(OnTapCallBack)) return;
  if (OnTapCallBack) OnTapCallBack();
}

// Looks only at the first listed task that is in progress. False means nothing was shown and gone
// will not be called, so OnTap hands the character back itself.
bool FarmElfAi_AskForTask::ShowAsk(Callback<> gone) {
  const auto tasks = Injected<IMainTaskModule>();
  const auto running = std::ranges::find_if(
      taskIDs, [&tasks](int id) { return tasks->GetTaskStatus(id) == MainTaskStatus::Wip; });
  if (running == taskIDs.end()) return false;
  const Ref<IMainTask> task = tasks->GetWipMainTask(*running);
  if (!task || task->TaskType() != TaskType::AskForTask) return false;
  auto data = MakeRef<FarmAskForTaskTagData>(GetNode(), ViewLayer::Tags);
  data->Sid = _characterSid;
  data->MainTask = task;
  // Numbers the asks so that only the latest one reports its end. If ask 2 replaces ask 1, the end
  // of ask 1 finds 1 against 2 and stays silent, and the character keeps waiting by ask 2.
  const int shown = ++_asksShown;
  data->Gone = {this, [this, shown, gone] {
                  if (shown == _asksShown && gone) gone();
                }};
  ShowEntity<FarmAskForTaskTagLogic>(EntityUtilKeys::KeyFarmAskForTaskTag, data);
  return true;
}

void AddBuildingBoxBehaviour::Initialize(int characterSid, const Ref<CharacterStatic_Behviour>&,
                                         Handle<FarmElfAI_Common>) {
  _ai = GetNode()->Get<FarmElf_AI>();
  _characterSid = characterSid;
  // The event is bound under the request's id although its payload is read as the reply; Dispose
  // has to unbind the same id.
  BindEvent(protos::TryCreateBuildingBox_C::kId, {this, &AddBuildingBoxBehaviour::OnBoxGranted});
}

void AddBuildingBoxBehaviour::OnBoxGranted(const EventObject& event) {
  const auto reply = ReplyInEvent<protos::TryCreateBuildingBox_S>(event);
  // Each character with this behaviour hears the reply, and the sid picks the one that goes.
  if (!reply || reply->sid != _characterSid || !_ai) return;
  const Vec3i cell{reply->x, reply->y, 0};
  _ai->StartMoveToTarget(
      cell, {this, [this, cell, id = reply->buildingId, cid = reply->buildingCid](bool arrived) {
               PlaceBox(cell, id, cid, arrived);
             }});
}

void AddBuildingBoxBehaviour::PlaceBox(Vec3i cell, std::string buildingId, int buildingCid,
                                       bool arrived) {
  // A walk that was broken off places no tile and drops nothing.
  if (!arrived) return;
  const Ref<Ground_tile> row = Ground_tile::Get(buildingCid);
  if (!row) throw std::runtime_error(Format("Data is null . cid:{0}", buildingCid));
  if (const Handle<World> world = World::Current())
    world->SetBuildingTile(std::move(buildingId), row, cell, false);
  // The drop starts from where the character stands, and a row with Satisfaction below 1 gives
  // none.
  if (row->Satisfaction >= 1) {
    DropHelper::DropSync(DropSetting(static_cast<CurrencyType>(kSatisfaction), row->Satisfaction)
                             .From(Vec2(GetNode()->Position()), PosType::World));
  }
}

void AddBuildingBoxBehaviour::Dispose() {
  UnBindEvent(protos::TryCreateBuildingBox_C::kId);
  _ai = {};
  _characterSid = 0;
}

}  // namespace thornvale
