/*
 * Turns records and lists into JSON text and back, comparing the exact text in one direction and
 * the values in the other.
 */
#include "guide/workflow/work_flow_json.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

struct Step {
  int id = 0;
  std::string name;
  // Writing and reading share this one list of fields, and its order is the order of the keys in
  // the text compared below.
  void Fields(auto& visit) {
    visit("id", id);
    visit("name", name);
  }
  bool operator==(const Step&) const = default;
};

TEST(WorkFlowJson, ListsAreWrittenBareAndReadBackThroughTheirWrapper) {
  const std::vector<Step> steps{{1, "plant"}, {2, "reap"}};
  const std::string text = WorkFlowJson::ToJson(steps);
  EXPECT_EQ(text, R"([{"id":1,"name":"plant"},{"id":2,"name":"reap"}])");
  EXPECT_EQ(WorkFlowJson::FromJson<std::vector<Step>>(text), steps);
  // An empty list is still written as a list, not as null.
  EXPECT_EQ(WorkFlowJson::ToJson(std::vector<int>{}), "[]");
}

TEST(WorkFlowJson, RecordsAreTheSerializersOwnTextAndNullIsTheDefault) {
  EXPECT_EQ(WorkFlowJson::ToJson(Step{3, "order"}), R"({"id":3,"name":"order"})");
  EXPECT_EQ(WorkFlowJson::FromJson<Step>(R"({"id":3,"name":"order"})"), (Step{3, "order"}));
  EXPECT_EQ(WorkFlowJson::ToJson(std::optional<Step>()), "null");
  EXPECT_EQ(WorkFlowJson::FromJson<std::optional<Step>>("null"), std::nullopt);
  // Unreadable text gives an empty list here instead of an exception.
  EXPECT_TRUE(WorkFlowJson::FromJson<std::vector<Step>>("not json").empty());
}

}  // namespace
}  // namespace thornvale
