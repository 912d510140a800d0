#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/features.h"
#include "core/class_registry.h"
#include "core/system_service.h"
#include "engine/base/errors.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

using StartOrder = CoreTest;

// Higher starts first: the native bridge before the settings, the settings before the resources,
// the items and the ship's orders before the other data modules, and the few that read what the
// others hold after all of them.
TEST_F(StartOrder, TheFeaturesThatMustStartEarlyOrLateSaySo) {
  ClassRegistry& registry = ClassRegistry::Instance();
  RegisterFeatures(registry);
  std::map<std::string, int> ranked;
  for (const auto* list : {&registry.services, &registry.dataModules}) {
    for (const ClassRegistry::ServiceClass& entry : *list) {
      if (entry.priority == 0) continue;
      const Ref<SystemService> made = entry.create();
      const SystemService& service = *made;
      ranked[ShortTypeName(typeid(service))] = entry.priority;
    }
  }
  EXPECT_EQ(ranked, (std::map<std::string, int>{
                        {"SDKServiceImpl", 1000},
                        {"ConfigServiceImpl", 200},
                        {"ResourcesServiceImpl", 100},
                        {"ItemDataModuleImpl", 10},
                        {"ShipOrderDataModule", 3},
                        {"FestivalActivityDataImpl", -1},
                        {"RankingCenterImpl", -1},
                        {"ChristmasDataModule", -1},
                        {"UserDataModuleImpl", -1},
                        {"BuildingCardSlotDataModuleImpl", -1},
                        {"ActivityInfoSyncModule", -2},
                        {"MainTaskModule", -2},
                        {"ElvesDataModule", -2},
                        {"RandomTaskDataModel", -3},
                        {"RedDataModule", -5},
                    }));
}

// A data module that moved from the player's folder to its feature still starts where it did, which
// decides, among other things, the order in which a reply's updates reach the modules.
TEST_F(StartOrder, ModulesThatMovedToTheirFeatureKeepTheirPlace) {
  ClassRegistry& registry = ClassRegistry::Instance();
  RegisterFeatures(registry);
  std::vector<std::string> started;
  for (const auto& entry : ClassRegistry::StartOrder(registry.dataModules))
    started.push_back(entry.name);
  const auto follows = [&started](const std::string& before, const std::string& moved) {
    const auto place = std::ranges::find(started, before);
    return place != started.end() && std::next(place) != started.end() &&
           *std::next(place) == moved;
  };
  EXPECT_TRUE(follows("HistoryDataModuleImpl", "ExpendDiscountDataModuleImpl"));
  EXPECT_TRUE(follows("UserVisitDataModuleImpl", "UserProsperRankBeanModuler"));
}

}  // namespace
}  // namespace thornvale
