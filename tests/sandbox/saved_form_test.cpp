/*
 * Writes a struct to JSON, passes it through text and reads it back, comparing each member. One
 * key is erased on the way, as in a save older than its member, which must then keep its default.
 */
#include "sandbox/server/saved_form.h"

#include <gtest/gtest.h>

#include <set>

#include "sandbox/rules/assets.h"

namespace sandbox {
namespace {

struct Sample {
  std::set<int> ids;
  std::optional<int64_t> time;
  std::map<std::string, Assets> rewards;
  std::vector<Ref<protos::Item>> records;
  int addedLater = 7;

  void Fields(auto& visit) {
    visit("ids", ids);
    visit("time", time);
    visit("rewards", rewards);
    visit("records", records);
    visit("addedLater", addedLater);
  }
};

TEST(SavedForm, KeepsEveryKindOfMemberAndDefaultsNewOnes) {
  // The samples take in the edges: a time of 2 to the 40th, too large for 32 bits, an empty reward
  // list and a null record.
  Sample sample{
      {3, 1}, int64_t{1} << 40, {{"a", {Coins(2)}}, {"b", {}}}, {MakeRef<protos::Item>(), nullptr}};
  sample.records[0]->num = -4;
  nlohmann::json saved = nlohmann::json::parse(saved_form::Write(sample).dump());
  saved.erase("addedLater");

  const Sample read = saved_form::Read<Sample>(saved);
  EXPECT_EQ(read.ids, sample.ids);
  EXPECT_EQ(read.time, sample.time);
  EXPECT_EQ(read.rewards, sample.rewards);
  EXPECT_EQ(read.records.at(0)->num, -4);
  EXPECT_FALSE(read.records.at(1));
  EXPECT_EQ(read.addedLater, 7);
}

}  // namespace
}  // namespace sandbox
