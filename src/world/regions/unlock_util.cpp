/*
 * Decides whether a feature is open by checking its row against the player's level, buildings,
 * tasks, guides and activities. IsUnlocked does the checking, CheckUnlockStatusByID puts developer
 * mode in front of it, and IsOpen and the controllers build on that. TryTriggerByUnlockID uses the
 * same verdict to run an action or show a tip. The visit record behind the new marks is cached for
 * one player at a time and written back as text, while the binding calls go straight to
 * UnlockManager.
 */
#include "world/regions/unlock_util.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "buildings/building_data_module.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "devtools/is_gm.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"
#include "instances/instance_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "tables/Unlock.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "world/regions/unlock_controller.h"
#include "world/regions/unlock_manager.h"

namespace thornvale {
namespace {

using Gate = UnlockConst::State;

// Whether each feature that has been seen open has been visited, for one player.
struct Visits {
  // Empty until the first load, so no player id can match by chance.
  std::optional<int64_t> uid;
  OrderedMap<int, bool> lockedVisitDict;
};

constinit RunLocal<Visits> visits;

OrderedMap<int, bool>& LoadVisits() {
  const int64_t uid = Injected<IUserDataModule>()->UiD;
  // The cache serves as long as the same player is logged in; another uid discards it and reads
  // that player's record.
  if (visits->uid == uid) return visits->lockedVisitDict;
  *visits = {.uid = uid};
  const std::string record = Game::Storage()->UserLoad(UnlockUtil::UNLOCK_USER_RECORD, "");
  for (const std::string& piece : Split(record, '|')) {
    // "101:1|105:0" gives 101 as visited and 105 as not. A piece without exactly two parts, or
    // whose id is no number, is dropped.
    const std::vector<std::string> parts = Split(piece, ':');
    const std::optional<int> id = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
    if (id) visits->lockedVisitDict[*id] = parts[1] != "0";
  }
  return visits->lockedVisitDict;
}

// Writes the whole cached dictionary, so LoadVisits must have run for the current player before.
void SaveVisits() {
  std::vector<std::string> pieces;
  for (const auto& [id, visited] : visits->lockedVisitDict) {
    pieces.push_back(Format("{0}:{1}", id, visited ? 1 : 0));
  }
  Game::Storage()->UserSave(UnlockUtil::UNLOCK_USER_RECORD, Join(pieces, "|"));
}

Ref<UserData> Self() {
  const Ref<IUserDataModule> users = Injected<IUserDataModule>();
  return users ? users->GetSelfUser() : nullptr;
}

// A row without an activity type is never closed by this test.
bool ActivityIsClosed(const Unlock_Data& row) {
  return row.ActivityType > 0 &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(
             static_cast<ActivityType>(row.ActivityType), 0) == ActivityState::Close;
}

// "1&2" needs both tasks and "1|2" either. What is no number is never done.
bool TasksAreDone(const std::string& text) {
  const auto isDone = [](const std::string& piece) {
    const std::optional<int> id = TryParseInt(piece);
    return id && Injected<IMainTaskModule>()->GetTaskStatus(*id) == MainTaskStatus::Completed;
  };
  // The bar is looked for first. In "1&2|3" the pieces are "1&2", which is no number, and "3", so
  // only task 3 can satisfy it.
  if (text.find('|', 1) != std::string::npos) return std::ranges::any_of(Split(text, '|'), isDone);
  return std::ranges::all_of(Split(text, '&'), isDone);
}

}  // namespace

Ref<Unlock_Data> UnlockUtil::getUnlockDataByID(Id id) { return Unlock_Data::Get(id.value); }

UnlockType UnlockUtil::GetUnlockType(const Ref<Unlock_Data>& data) {
  // The order of the tests is the priority: a row with both a level and a building counts as
  // Level. So does a missing row or one without conditions.
  if (!data || data->Level > 0) return UnlockType::Level;
  if (data->BuildingID > 0) return UnlockType::Building;
  if (!data->TaskID.empty()) return UnlockType::Task;
  if (data->Guide > 0) return UnlockType::Guide;
  return data->ActivityType > 0 ? UnlockType::Activity : UnlockType::Level;
}

UnlockType UnlockUtil::GetUnlockType(Id id) { return GetUnlockType(getUnlockDataByID(id)); }

// Every condition that the row sets must hold, and the first that fails decides the result. With
// Show 8 and Level 10, a player at 7 gets Lock, one at 8 or 9 gets Show, and one at 10 goes on to
// the other conditions.
Gate UnlockUtil::IsUnlocked(const Ref<Unlock_Data>& data) {
  if (!data) return Gate::Lock;
  const Ref<UserData> user = Self();
  // The answer for most unmet conditions. A Show of 0 means that the feature has no early display.
  const Gate notYet =
      user && data->Show != 0 && user->Level >= data->Show ? Gate::Show : Gate::Lock;
  if (data->Level > 0 && (!user || user->Level < data->Level)) {
    // A closed activity takes away the early display as well.
    return user && ActivityIsClosed(*data) ? Gate::Lock : notYet;
  }
  if (data->BuildingID > 0) {
    const Ref<IBuildingDataModule> buildings = Injected<IBuildingDataModule>();
    if (!buildings) return Gate::Lock;
    if (!buildings->IsHaveBuilding(data->BuildingID, true)) return notYet;
  }
  if (!data->TaskID.empty() && !TasksAreDone(data->TaskID)) return notYet;
  // An unfinished guide gives Lock even when the level for early display is reached.
  if (data->Guide > 0 && !Game::Guide()->CheckGuideIsCompleted(data->Guide)) return Gate::Lock;
  return ActivityIsClosed(*data) ? Gate::Lock : Gate::Unlock;
}

// The first feature to ask brings up the manager that keeps the gated nodes in step.
Gate UnlockUtil::CheckUnlockStatusByID(Id id) {
  UnlockManager::Instance();
  return IsGM::Get() ? Gate::Unlock : IsUnlocked(getUnlockDataByID(id));
}

// Developer mode does not matter here. A row whose level is 0 passes for any loaded user at level
// 0 or above.
bool UnlockUtil::IsUnlockById(Id unlockId) {
  const Ref<Unlock_Data> row = getUnlockDataByID(unlockId);
  const Ref<UserData> user = Self();
  return row && user && user->Level >= row->Level;
}

void UnlockUtil::TryTriggerByUnlockID(Id id, Callback<> action, const std::string& sid,
                                      Callback<> moveCb) {
  constexpr int kHomeIsland = static_cast<int>(CConst::MapVersion::MyCity);
  // Away from the home island, features are not gated and the action runs straight away.
  if (IsGM::Get() || Injected<IInstanceDataModule>()->InstanceId() != kHomeIsland) return action();
  const Ref<Unlock_Data> row = getUnlockDataByID(id);
  if (const Gate state = IsUnlocked(row); state != Gate::Unlock) {
    if (!row) {
      Tip::TL("tip_comingSoon");
    } else {
      // Show uses the row's own text and Lock the common one; both are filled with the needed
      // level.
      Tip::T(Game::Localize(state == Gate::Show ? row->ShowTxt : "tip_uiunlock_level", row->Level));
    }
    return moveCb();
  }
  if (Utility::IsCityScene() && !sid.empty() &&
      Injected<IBuildingDataModule>()->IsSimulationBuilding(sid)) {
    return Tip::TL("tip_unlock_area_first");
  }
  action();
}

// The index operator adds a missing id as not visited, and that entry is what SetUnlockIdVisited
// later looks for.
bool UnlockUtil::GetUnlockIdIsNew(Id id) { return !LoadVisits()[id.value]; }

void UnlockUtil::SetUnlockIdVisited(Id id) {
  bool* visited = LoadVisits().Find(id.value);
  // An id that was never asked about has no entry and is not recorded. The exchange yields the old
  // value, so only the first visit writes to storage.
  if (visited && !std::exchange(*visited, true)) SaveVisits();
}

Handle<UnlockController> UnlockUtil::BindUnlockNode(Id id, Handle<Node> go,
                                                    UnlockConst::OnUnlockCallBack onRefreshUI,
                                                    const std::vector<std::string>& ignoreList,
                                                    bool focrceRefresh) {
  return UnlockManager::Instance().BindUnlockNode(id.value, go, onRefreshUI, ignoreList,
                                                  focrceRefresh);
}

void UnlockUtil::UnBindUnlockNode(Handle<UnlockController> controller) {
  UnlockManager::Instance().UnbindUnlockNode(controller);
}

void UnlockUtil::UnBindUnlockNode(Handle<Node> go) {
  // A node without a controller is fine, as the manager ignores an empty handle.
  if (go) UnBindUnlockNode(go->Get<UnlockController>());
}

void UnlockUtil::UpdateUnlock(bool anim) { UnlockManager::Instance().UpdateUnlock(anim); }

void UnlockUtil::RefreshNewFlag(Id id) { UnlockManager::Instance().RefreshNewFlag(id.value); }

}  // namespace thornvale
