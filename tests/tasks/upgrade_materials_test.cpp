#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/factory/goods_catalogue.h"
#include "sandbox/rules/assets.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Crop.h"
#include "tables/Farm.h"
#include "tables/FarmStore.h"
#include "tables/Goods.h"
#include "tables/ItemSkip.h"
#include "tables/MainTask.h"
#include "tables/Map.h"
#include "tables/Market.h"
#include "tasks/task_types.h"
#include "tests/support/services_test.h"
#include "tests/support/wired_sandbox.h"
#include "util/assets_entry.h"
#include "util/string_extension.h"

// The sample content read as a player of one era meets it: what the main tasks ask of a building's
// upgrade can be made or got with the buildings and goods that the era has opened.
namespace thornvale {
namespace {

constexpr int kHomeIsland = 100000;
// Beyond every era: a task that only the server's picking hands out.
constexpr int kOutOfReach = 99;
// An item whose way to get it is the panel of rewards that give it.
constexpr int kComesWithRewards = 1;

// Whether an item can be had by a player of one era, following each good back to its sources:
// what a new player holds, what the era grows, sells, raises or makes, and what comes only with
// rewards.
class EraReach {
 public:
  EraReach(int era, const std::map<int, int>& openingStock)
      : _era(era), _openingStock(openingStock) {}

  bool CanGet(int item) {
    if (const auto known = _known.find(item); known != _known.end()) return known->second;
    // An item met again on its own chain is no source of itself.
    if (!_onChain.insert(item).second) return false;
    const bool got = _openingStock.contains(item) || IsGrown(item) || IsSold(item) ||
                     ComesWithRewards(item) || IsRaised(item) || IsMade(item);
    _onChain.erase(item);
    // Out of reach along this chain, it may still be reached along another.
    if (got || _onChain.empty()) _known[item] = got;
    return got;
  }

 private:
  bool IsOpen(int building) const {
    for (const auto& thing : Map_Thing::All()) {
      if (thing->InstanceId == kHomeIsland && thing->Cid == building) return true;
    }
    const auto sold = FarmStore_Level::Get(building);
    return sold && sold->unLockLevel <= _era;
  }
  bool IsGrown(int item) const {
    const auto crop = Crop_Crop::Get(item);
    if (!crop || crop->Level > _era) return false;
    const std::vector<std::string> islands = Split(crop->SceneType, '|');
    return std::ranges::count(islands, std::to_string(kHomeIsland)) > 0;
  }
  bool IsSold(int item) const {
    for (const auto& stall : Market_Item::All()) {
      if (stall->ItemId == item && stall->LevelLimit <= _era) return true;
    }
    return false;
  }
  static bool ComesWithRewards(int item) {
    const auto skip = ItemSkip_Data::Get(item);
    return skip && skip->SkipFunc1 == kComesWithRewards;
  }
  bool IsRaised(int item) {
    for (const auto& pasture : Farm_FarmData::All()) {
      if (pasture->ProductGoodId == item && pasture->LockLevel <= _era && IsOpen(pasture->FarmId) &&
          CanGet(pasture->AnimalFoodId))
        return true;
    }
    return false;
  }
  bool IsMade(int item) {
    for (const auto& factory : Build_buliding::All()) {
      if (!IsOpen(factory->bulidId)) continue;
      for (const std::string& id : Split(factory->Producible, '|')) {
        const auto recipe = Goods_goods::Get(ParseInt(id));
        if (recipe && recipe->ItemID == item && recipe->PeoLev <= _era && CanPay(recipe->Needgoods))
          return true;
      }
    }
    return false;
  }
  bool CanPay(const std::string& cost) {
    for (const AssetsEntry& entry : RecipeAssets(cost)) {
      if (entry.type == AssetsType::Item && !CanGet(entry.id)) return false;
    }
    return true;
  }

  int _era;
  const std::map<int, int>& _openingStock;
  std::map<int, bool> _known;
  std::set<int> _onChain;
};

// The steps of a building's upgrade that a main task may ask for, each with the era in which the
// player meets it: a level-to task the steps below its level, an upgrade task any step that its
// era allows.
std::vector<std::pair<Ref<BuildUpdate_data>, int>> StepsOf(const MainTask_Data& task) {
  const auto type = static_cast<TaskType>(task.TaskType);
  std::vector<std::pair<Ref<BuildUpdate_data>, int>> steps;
  if (type != TaskType::BuildingUpgrade && type != TaskType::BuildLevelUpTo) return steps;
  if (task.LevelLimt >= kOutOfReach) return steps;
  const int building = ParseInt(task.TargetId);
  for (const auto& step : BuildUpdate_data::All()) {
    if (step->bulidId != building || step->NextId == 0) continue;
    if (type == TaskType::BuildLevelUpTo && step->level >= ParseInt(task.TargetCount)) continue;
    if (type == TaskType::BuildingUpgrade && step->NeedPeoLev > task.LevelLimt) continue;
    steps.emplace_back(step, std::max(task.LevelLimt, step->NeedPeoLev));
  }
  return steps;
}

using UpgradeMaterialsTest = ServicesTest;

TEST_F(UpgradeMaterialsTest, EachMaterialOfAMainTasksUpgradeCanBeGotInItsEra) {
  sandbox::WiredSandbox newPlayer;
  newPlayer.client.LogIn();
  const auto stock =
      newPlayer.Look([](sandbox::Player& player) { return sandbox::AllStock(player); });
  int checked = 0;
  std::vector<std::string> outOfReach;
  for (const auto& task : MainTask_Data::All()) {
    for (const auto& [step, era] : StepsOf(*task)) {
      EraReach reach(era, stock);
      for (const AssetsEntry& material : CovertToMultAssets(step->StuffList)) {
        if (material.type != AssetsType::Item) continue;
        ++checked;
        if (!reach.CanGet(material.id))
          outOfReach.push_back(Format("task {0}, step {1}, era {2}: item {3}", task->id, step->ID,
                                      era, material.id));
      }
    }
  }
  EXPECT_GE(checked, 5);
  EXPECT_THAT(outOfReach, testing::IsEmpty());
}

}  // namespace
}  // namespace thornvale
