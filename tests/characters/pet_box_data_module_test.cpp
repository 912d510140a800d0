/*
 * Checks that PetBoxDataModule::WeightedRow lays the weights out from the last row to the first,
 * and gives null for no rows.
 */
#include "characters/dog/pet_box_data_module.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tables/PetBox.h"

namespace thornvale {
namespace {

TEST(PetBoxWeights, TheLastRowOwnsTheLowestPartAndTheFirstTheTop) {
  std::vector<Ref<PetBox_Sheet1>> rows;
  for (const auto& [id, weight] : {std::pair{1, 1.f}, {2, 2.f}, {3, 3.f}}) {
    auto row = MakeRef<PetBox_Sheet1>();
    row->ID = id;
    row->Weight = weight;
    rows.push_back(row);
  }
  struct Case {
    float drawn;
    int id;
  };
  // Row 3 answers below 3, row 2 from 3 to below 5, row 1 from 5 on. A draw of 0 or less also
  // gives row 1.
  for (const Case& one : {Case{-1, 1}, Case{0, 1}, Case{0.5f, 3}, Case{2.99f, 3}, Case{3, 2},
                          Case{4.99f, 2}, Case{5, 1}, Case{6, 1}}) {
    SCOPED_TRACE(one.drawn);
    EXPECT_EQ(PetBoxDataModule::WeightedRow(rows, one.drawn)->ID, one.id);
  }
  EXPECT_EQ(PetBoxDataModule::WeightedRow({}, 1), nullptr);
}

}  // namespace
}  // namespace thornvale
