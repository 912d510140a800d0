/*
 * Decides whether an island may be entered, with the words that tell the player why not, and
 * groups the islands for the entry view. InstanceEntryParam maps each type to its layers, and each
 * layer holds the params of one page. Lookups go down that chain and give null when nothing
 * matches. The lists built by the ToLayers overloads share the layers themselves, so a change to a
 * layer is seen through all of them.
 */
#include "instances/entry/instance_entry_param.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/localization/localization_service.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"

namespace thornvale {
namespace {

// Any other Status closes the island before the checks in IsOpen are reached.
constexpr int kDecidedByChecks = 1;

std::string RawText(const std::string& key) {
  return Game::LocalizationService()->GetRawString(key);
}

std::string LevelTooLow(int level) { return Game::Localize("btn_activitylevellimit_2", level); }

// The activity is named by the duplicate's main map, so a child map asks after its head's.
bool DuplicateClosed(const Instance_Data& row) {
  // A row with MainInstance 12 asks about 12; a row with 0 there asks about its own id.
  const int head = row.MainInstance > 0 ? row.MainInstance : row.Id;
  return GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityState(ActivityType::Duplicate,
                                                                     head) == ActivityState::Close;
}

}  // namespace

int InstanceEntryItemParam::Id() const { return _data->Id; }

// Runs the checks in a fixed order and stops at the first that fails, so the player reads one
// reason at a time: status, level, task, activity, then region or group. When it returns true,
// describe is empty.
bool InstanceEntryItemParam::IsOpen(std::string& describe) const {
  const Instance_Data& row = *_data;
  // The island is closed whatever the level, but a player below the level is told about that
  // first.
  if (Status != kDecidedByChecks) {
    describe =
        SelfLevel() < row.Level ? LevelTooLow(row.Level) : Game::Localize("btn_activitynotopen");
    return false;
  }
  // A level of 0 sets no limit.
  if (row.Level > 0 && SelfLevel() < row.Level) {
    describe = LevelTooLow(row.Level);
    return false;
  }
  if (!row.Task.empty() && !GameApp::Resolve<IMainTaskModule>()->IsCompleteTask(row.Task)) {
    describe = RawText("btn_finishtask");
    return false;
  }
  if (TableExtension::IsDuplicateInstance(row) && DuplicateClosed(row)) {
    describe = Game::Localize("btn_activitynotopen");
    return false;
  }
  describe.clear();
  // A row with a region is decided by that region alone and never reaches the group check below.
  if (row.Region != 0) {
    if (TableExtension::IsRegionUnlocked(row)) return true;
    describe = RawText("btn_finishregion");
    return false;
  }
  const auto islands = GameApp::Resolve<IInstanceDataModule>();
  if (islands->IsOpenInInstanceGroup(row.Id)) return true;
  // The message names the island the group has reached. If that id has no row, this island's own
  // title is used.
  const auto current = Instance_Data::Get(islands->GetCurrentInstanceIdInGroup(row.Id));
  describe = Game::Localize("UI_huodongfuben_langlangdao_chuansong3",
                            Game::Localize(TableExtension::Title(current ? *current : row)));
  return false;
}

bool InstanceEntryLayer::Contains(int instanceId) const {
  return std::ranges::any_of(params,
                             [instanceId](const auto& param) { return param->Id() == instanceId; });
}

// The first island's icon stands for the whole layer. The check comes first because front() needs
// an entry.
std::string InstanceEntryLayer::GetTabIcon() const {
  return params.empty() ? std::string() : front()->Data().TabIcon;
}

// A map whose granted reward waits to be shown has been paid: its chest plays from what the
// module holds, and asking again would only play it a second time.
void InstanceEntryLayer::RequestReceiveReward() const {
  // Sends at most one request per call, for the first finished island still owed its reward. The
  // view calls this each time it fills the page, so further islands get their turn on later fills.
  const auto duplicates = GameApp::Resolve<TimeLimitDuplicateDataModule>();
  for (const auto& param : params) {
    if (TableExtension::IsComplete(param->Data()) &&
        !duplicates->IsFinishRewardReceived(param->Data()) &&
        !duplicates->GetFinishRewardBean(param->Id())) {
      duplicates->RequestFinishReward(param->Id());
      return;
    }
  }
}

Ref<InstanceEntryLayer> InstanceEntryLayers::AddLast() {
  return layers.emplace_back(MakeRef<InstanceEntryLayer>(type));
}

// Adds a first layer when there is none, so the result is never null.
Ref<InstanceEntryLayer> InstanceEntryLayers::GetLast() {
  return layers.empty() ? AddLast() : layers.back();
}

Ref<InstanceEntryLayer> InstanceEntryLayers::GetLayer(int instenceId) const {
  for (const auto& layer : layers) {
    if (layer->Contains(instenceId)) return layer;
  }
  return nullptr;
}

// Null comes back only for a missing type with create off. The pointer leads into _byType itself,
// so changes made through it are kept.
InstanceEntryLayers* InstanceEntryParam::GetLayers(TimeLimitInstanceType type, bool create) {
  if (const auto found = _byType.find(type); found != _byType.end()) return &found->second;
  if (!create) return nullptr;
  return &_byType.emplace(type, InstanceEntryLayers(type)).first->second;
}

// Adventure comes before Explore, and a type without layers is passed over. This is the layer
// shown when neither a tab nor an island was asked for.
Ref<InstanceEntryLayer> InstanceEntryParam::GetLayer() const {
  for (const auto type : {TimeLimitInstanceType::Adventure, TimeLimitInstanceType::Explore}) {
    const auto found = _byType.find(type);
    if (found != _byType.end() && !found->second.layers.empty())
      return found->second.layers.front();
  }
  return nullptr;
}

Ref<InstanceEntryLayer> InstanceEntryParam::GetLayer(int instanceId) const {
  for (const auto& [type, layers] : _byType) {
    if (const auto layer = layers.GetLayer(instanceId)) return layer;
  }
  return nullptr;
}

InstanceEntryLayers InstanceEntryParam::ToLayers() {
  InstanceEntryLayers all;
  ToLayers(all.layers);
  return all;
}

// Appends without clearing the list, adventure layers ahead of explore ones.
void InstanceEntryParam::ToLayers(std::vector<Ref<InstanceEntryLayer>>& list) {
  ToLayers(list, TimeLimitInstanceType::Adventure);
  ToLayers(list, TimeLimitInstanceType::Explore);
}

void InstanceEntryParam::ToLayers(std::vector<Ref<InstanceEntryLayer>>& list,
                                  TimeLimitInstanceType type) {
  // Creates an empty entry for a type not seen before, so the dereference holds; this is also why
  // the method can't be const.
  const InstanceEntryLayers& layers = *GetLayers(type, true);
  list.insert(list.end(), layers.layers.begin(), layers.layers.end());
}

// The special type filters every type except Explore, which returns all its layers and ignores it.
// A type without an entry gives an empty result, and none is created for it.
InstanceEntryLayers InstanceEntryParam::ToLayers(TimeLimitInstanceType type,
                                                 TimeLimitInstanceType_Adventure isSpecialType) {
  InstanceEntryLayers chosen(type);
  if (type == TimeLimitInstanceType::Explore) {
    ToLayers(chosen.layers, type);
    return chosen;
  }
  if (const InstanceEntryLayers* adventures = GetLayers(type, false)) {
    for (const auto& layer : adventures->layers) {
      if (layer->SpecialType == isSpecialType) chosen.layers.push_back(layer);
    }
  }
  return chosen;
}

}  // namespace thornvale
