#include "farm/pasture/pasture_actions.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "tables/Farm.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using PastureRoom = UiTest;

// Without the pasture's row or its product's, nothing says the product takes room in the
// warehouse: the collect is not held back, and a warning names what is missing.
TEST_F(PastureRoom, APastureOrAProductWithoutItsRowHoldsNoCollectBack) {
  std::vector<std::string> warnings;
  LogListeners().Add({kNoOwner, [&](LogKind kind, std::string_view text) {
                        if (kind == LogKind::kWarning) warnings.emplace_back(text);
                      }});
  const auto unknownProduct = MakeRef<Farm_FarmData>();
  unknownProduct->FarmId = 818101;
  unknownProduct->ProductGoodId = 99999999;
  const struct {
    const char* name;
    Ref<Farm_FarmData> farm;
    const char* warning;
  } cases[] = {{"no pasture row", nullptr, "no Farm_FarmData row"},
               {"no product row", unknownProduct, "99999999 of the pasture 818101"}};
  for (const auto& c : cases) {
    warnings.clear();
    EXPECT_FALSE(ProductLacksRoom(c.farm)) << c.name;
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(c.warning))) << c.name;
  }
}

}  // namespace
}  // namespace thornvale
