#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/abstract_data_module.h"
#include "core/data_manager.h"
#include "engine/base/run_local.h"
#include "player/expend_discount_data.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

constinit RunLocal<std::vector<std::string>> made;

template <char Name>
class Recorded : public AbstractDataModule {
 protected:
  void OnInitialize() override { made->push_back(std::string(1, Name)); }
};

class Unmade : public AbstractDataModule {};

using DataManagerModules = CoreTest;

// A feature's module is made in rank order however late its register.cpp runs, and the spending
// discounts keep their own place among them.
TEST_F(DataManagerModules, AreMadeAtFirstUseByRankThenOrderOfAdding) {
  DataManager::Builds<Recorded<'c'>>(DataModuleRank::kGoldPropsGift);
  DataManager::Builds<Recorded<'a'>>(DataModuleRank::kProsperity);
  DataManager::Builds<Recorded<'b'>>(DataModuleRank::kProsperity);
  EXPECT_TRUE(made->empty());

  const DataManager& data = DataManager::Instance();

  EXPECT_THAT(*made, testing::ElementsAre("a", "b", "c"));
  EXPECT_TRUE(data.Get<Recorded<'c'>>());
  EXPECT_FALSE(data.Get<Unmade>());
  EXPECT_EQ(data.ExpendDiscount, data.Get<ExpendDiscountData>());
  EXPECT_TRUE(data.ExpendDiscount);
}

}  // namespace
}  // namespace thornvale
