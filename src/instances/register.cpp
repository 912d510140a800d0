/*
 * Hooks the islands into the rest of the game: RegisterInstances adds modules and views to the
 * class registry and hands callbacks to the task kinds, the building taps, the red tips and the
 * notice banner. The callbacks keep no state of their own and look up the modules when they run.
 * Taps and countdowns go from a building to its island id and from there to the deletion records
 * of IInstanceDataModule. Task handlers end in an arrow or an opened view, or return false when
 * they refuse.
 */
#include "activities/limit_time_activity.h"
#include "activities/scura/time_limit_activity_module.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "guide/arrow_helper.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "instances/balloon/views/ballon_duplicate_task_view.h"
#include "instances/balloon/views/choose_hero_view.h"
#include "instances/duplicates/duplicate_gift_ui_item.h"
#include "instances/duplicates/time_limit_duplicate_award_view.h"
#include "instances/duplicates/time_limit_duplicate_delay_view.h"
#include "instances/duplicates/time_limit_duplicate_rank_list.h"
#include "instances/duplicates/time_limit_duplicate_show_view.h"
#include "instances/entry/instance_entry_item.h"
#include "instances/entry/instance_entry_toggle.h"
#include "instances/entry/instance_entry_view.h"
#include "instances/entry/instance_finish_reward_tips.h"
#include "instances/instance_data_module.h"
#include "instances/instance_data_module_impl.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "instances/views/instance_function_view.h"
#include "protos/instance.h"
#include "protos/player_records.h"
#include "tables/BroadcastConfig.h"
#include "tables/Ground.h"
#include "tables/Instance.h"
#include "tables/MainTask.h"
#include "tables/TimeLimitDuplicate.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr int kAirport = static_cast<int>(CConst::BuildingIds::AIRPORT);
// Factor between a duplicate's id and the number that picks its button in HudGiftAndActivityView:
// duplicate 7 gives 70.
constexpr int kDuplicateHudButtons = 10;

// Islands are set out for from the airport.
bool GoToAirport(KindTaskHandler&, int) {
  ArrowHelper::Handle_To_Ground_Only(
      kAirport, ArrowSetting::DelayedTimeSetting(task_goto::kArrowSeconds), true, false);
  return true;
}

bool GoToIslandsButton(KindTaskHandler&, int) {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(2);
  setting.ArrowType = ArrowSetting::kHand;
  setting.ArrowDir = static_cast<int>(ArrowDir::DirRight);
  setting.SetOffset({50, 50});
  ArrowHelper::Handle_To_UI_Only("CommonView", -1, setting);
  return true;
}

// From home, to the entry of the island, or of the running activity's island for none.
bool GoToFinishIsland(KindTaskHandler& handler, int id) {
  // Runs before the checks below, so the task gets its chance to finish even when the way to the
  // island is then refused.
  handler.TryFinish();
  int level = 0;
  std::string refusal;
  // Takes the id as the task gives it, 0 included; the running activity's island is put in only
  // further down. The call fills refusal, which is shown as a tip, and level, which is not used
  // here.
  if (!GameApp::Resolve<TimeLimitActivityModule>()->IsUnlockInstance(id, level, refusal)) {
    Tip::T(refusal);
    return false;
  }
  // Unlike the refusal above, this one shows the player no tip.
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) return false;
  // For id 0 with a running activity on island 12 the view opens with 12. If the activity gives no
  // positive id either, the view opens with no island argument at all.
  const int island = id != 0 ? id : Injected<ILimitTimeActivityImp>()->GetInstanceId();
  if (island < 1) {
    OpenView("InstanceEntryView");
  } else {
    OpenView("InstanceEntryView", island);
  }
  return true;
}

// Opens the entry with the id as given: no unlock check, no test for the major city and no
// fallback to the running activity, which GoToFinishIsland has.
bool GoToIslandEntry(KindTaskHandler& handler, int id) {
  handler.TryFinish();
  OpenView("InstanceEntryView", id);
  return true;
}

bool IsProgressReward(int duplicate, const std::string& target) {
  // An empty target has to be ruled out first, because find would report an empty string at
  // position 0 of every reward and each gift of the duplicate would match.
  return !target.empty() &&
         std::ranges::any_of(TimeLimitDuplicate_ProgressReward::All(), [&](const auto& gift) {
           return gift->DupID == duplicate && gift->Reward.find(target) != std::string::npos;
         });
}

// A building that a duplicate's progress gives: its award view, else the duplicate's HUD button.
bool GoToDuplicateReward(KindTaskHandler& handler, int) {
  const Ref<MainTask_Data> row = handler.Row();
  if (!row) return false;
  // This is 0 when the island shown has no row or names no main island, so the reward lookup below
  // then compares DupID with 0.
  const int duplicate = TimeLimitDuplicateDataModule::ShownMainInstance();
  if (IsProgressReward(duplicate, Trim(row->TargetId))) {
    GameApp::Resolve<TimeLimitDuplicateDataModule>()->OpenTaskRewards(duplicate, 1.0f);
    return true;
  }
  ArrowSetting setting =
      ArrowSetting::Create(ArrowType::Hand, ArrowDir::Center, ArrowAnchors::Center);
  setting.DelayedTime = 3;
  // Reached when the target is not among the progress rewards of the duplicate; nothing is opened
  // then, and the hand only points at the button.
  ArrowHelper::Handle_To_UI_Only("HudGiftAndActivityView", duplicate * kDuplicateHudButtons,
                                 setting);
  return true;
}

// Ties each task type to the handler that leads the player to it. Only IslandFinished also sets
// how its progress is counted; the other kinds leave that field at its default.
void AddIslandTaskKinds(ClassRegistry& registry) {
  AddTaskKind<TaskType::IslandFinished>(
      registry, {.counting = task_counting::AnyOrThis, .goTo = GoToAirport});
  AddTaskKind<TaskType::InstanceFinished>(registry, {.goTo = GoToFinishIsland});
  AddTaskKind<TaskType::EnterInstance>(registry, {.goTo = GoToIslandsButton});
  AddTaskKind<TaskType::ActivityTimeLimit>(registry, {.goTo = GoToIslandEntry});
  AddTaskKind<TaskType::GetBuild>(registry, {.goTo = GoToDuplicateReward});
}

constexpr int kIslandRemoved = 1;

// The island's row is the tapped building's, unless the row names another.
int IslandOfBuilding(const BuildingModel& model) {
  const auto row = model.GetCfgData();
  if (!row) throw std::runtime_error(Format("Ground Data '{0}' is null.", model.cid));
  // A tap parameter of "12" gives island 12, while one that does not parse as a number falls back
  // to the building's own cid.
  return TryParseInt(row->TapBehaviourParam).value_or(model.cid);
}

// Removed, or its time to stay is over.
bool IsGone(int island) {
  const auto& removals = Injected<IInstanceDataModule>()->GetinstanceDeleyeTime();
  const auto found = removals.find(island);
  // An island without a deletion record is taken as still there.
  if (found == removals.end()) return false;
  const protos::MainLineInstance& removal = *found->second;
  // Either ground is enough: the state says removed, or a set end time has been reached. An
  // endTime of 0 means no limit, so it has to be excluded before the time left is compared, or it
  // would count as long past.
  return removal.instanceState == kIslandRemoved ||
         (removal.endTime > 0 &&
          TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(removal.endTime)) <= 0);
}

void OpenIslandEntry(Handle<BuildingEvent> building, const Ground_tile&) {
  const int island = IslandOfBuilding(*building->model);
  // A wrong id or a missing row throws as a data error, whereas an island that is gone merely ends
  // the tap. IsGone is asked before the row is looked up, so a removed island ends quietly even if
  // its row no longer exists.
  if (island <= 0)
    throw std::runtime_error(
        Format("Instance id is less or equal 0. Building id : '{0}'", building->model->cid));
  if (IsGone(island)) return;
  if (!Instance_Data::Get(island))
    throw std::runtime_error(Format("Instance Data '{0}' is null.", island));
  OpenView("InstanceEntryView", island);
}

// The seconds that the island of the building has left, for the countdown over it.
int SecondsLeft(const std::string& sid) {
  // Each step of the chain from sid to building, tile and island may come up empty, and then the
  // result is 0 instead of an exception. There is also no fallback to the cid as in
  // IslandOfBuilding: a parameter that is no number means no countdown.
  const auto building = BuildingDataModule()->GetBuildingBySid(sid);
  const auto tile = building ? Ground_tile::Get(building->cid) : nullptr;
  const std::optional<int> island = tile ? TryParseInt(tile->TapBehaviourParam) : std::nullopt;
  if (!island) return 0;
  const auto& deletions = Injected<IInstanceDataModule>()->GetinstanceDeleyeTime();
  const auto deletion = deletions.find(*island);
  // Only the end time counts here; instanceState, which IsGone also looks at, is not consulted.
  if (deletion == deletions.end() || deletion->second->endTime <= 0) return 0;
  return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(deletion->second->endTime));
}

// The banner's news of a player who sailed to an island: the player's name and the island's.
std::optional<std::string> IslandNoticeWording(const protos::UserBroadcastBean& bean,
                                               const BroadcastConfig_Data& row) {
  // For this kind of news the score field of the bean carries the island's id. An id without a row
  // yields no wording.
  const auto island = Instance_Data::Get(static_cast<int>(bean.score));
  if (!island) return std::nullopt;
  // Title gives a key, not readable text, and may take it from the running theme, so it is
  // localized before it goes into the sentence.
  return NoticeScrollDataModuleImpl::Word(
      row, {bean.name, Game::Localize(TableExtension::Title(*island))});
}

}  // namespace

// Adds the classes first and then the callbacks. A new view or module of the islands needs its own
// line here to be known to the registry.
void RegisterInstances(ClassRegistry& registry) {
  NoticeScrollDataModuleImpl::AddPlayerWording(ActivityType::Duplicate, IslandNoticeWording);
  // One implementation is registered under two interfaces, the full module and the narrower
  // ICurrentIsland.
  registry.Add<InstanceDataModuleImpl, IInstanceDataModule, ICurrentIsland>();
  registry.Add<TimeLimitDuplicateDataModule>();
  registry.Add<BallonDuplicateDataModule>();
  registry.Add<BallonDuplicateTaskView>();
  registry.Add<BallonDuplicateTaskItem>();
  registry.Add<ChooseHeroView>();
  registry.Add<InstanceFunctionView>();
  registry.Add<InstanceCameraEffectView>();
  registry.Add<InstanceEntryView>();
  registry.Add<DuplicateGiftUIItem>();
  registry.Add<TimeLimitDuplicateAwardView>();
  registry.Add<TimeLimitDuplicateDelayView>();
  registry.Add<TimeLimitDuplicateShowView>();
  registry.Add<TimeLimitDuplicateItem>();
  registry.Add<TimeLimitDuplicateAwardEnScroll>();
  registry.Add<TimeLimitDuplicateAwardItem>();
  registry.Add<TimeLimiteDuplicateRankEnScroll>();
  registry.Add<TimeLimitDuplicateRankItem>();
  registry.Add<InstanceEntryItem>();
  registry.Add<InstanceEntryToggle>();
  registry.Add<InstanceEntryToggleClosed>();
  registry.Add<InstanceFinishRewardTips>();
  registry.Add<InstanceFinishRewardTipsComponent>();
  registry.Add<InstanceFinishCardTipsComponent>();
  registry.Add<InstanceFinishItemTipsComponent>();
  AddIslandTaskKinds(registry);
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::Instance, OpenIslandEntry,
                               BuildingTaps::Feedback::First);
  // Pairs the countdown source with its red-tip constant and the method that sets up the tip;
  // SecondsLeft is handed over as a function and runs only when the tips call it.
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::Instance,
      {{SecondsLeft, RedConst::instanceid_Delete_Time, &FarmBuildingRedTip::InitInstanceDelete}});
}

}  // namespace thornvale
