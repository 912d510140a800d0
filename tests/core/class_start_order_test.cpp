/*
 * Checks the order that ClassRegistry::StartOrder gives a set of service classes. A helper turns
 * short entries into ServiceClass records, sorts them and keeps the names alone, so a case reads
 * as two lists. The fixture's list of problems then tells whether the sort complained.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/class_registry.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

using ClassStartOrder = CoreTest;

struct Entry {
  int priority;
  std::string name;
  std::string after;
};

std::vector<std::string> NamesInStartOrder(const std::vector<Entry>& entries) {
  std::vector<ClassRegistry::ServiceClass> classes;
  for (const Entry& entry : entries) {
    // Both pointers are null, so the sort has to work from the priority and the two names.
    classes.push_back({entry.priority, nullptr, nullptr, entry.name, entry.after});
  }
  std::vector<std::string> names;
  for (const auto& each : ClassRegistry::StartOrder(classes)) names.push_back(each.name);
  return names;
}

TEST_F(ClassStartOrder, PriorityFirstThenAddingWithEachClassAfterTheOneItNames) {
  // In the first case B (5) leads, A and C (both 0) stay as added, and D (-1) ends the list. In
  // the last, M keeps behind A while B, added after both, overtakes them with 3.
  const struct {
    std::vector<Entry> added;
    std::vector<std::string> started;
  } cases[] = {
      {{{0, "A", ""}, {5, "B", ""}, {0, "C", ""}, {-1, "D", ""}}, {"B", "A", "C", "D"}},
      // Added before the class it follows, as a feature whose register.cpp runs earlier.
      {{{0, "Moved", "B"}, {0, "A", ""}, {0, "B", ""}, {0, "C", ""}}, {"A", "B", "Moved", "C"}},
      {{{0, "A", ""}, {0, "M1", "A"}, {0, "B", ""}, {0, "M2", "A"}}, {"A", "M1", "M2", "B"}},
      {{{0, "A", ""}, {0, "M", "A"}, {3, "B", ""}}, {"B", "A", "M"}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(NamesInStartOrder(each.added), each.started);
  }
  EXPECT_TRUE(problems.empty());
}

TEST_F(ClassStartOrder, AClassAfterOneThatNoFeatureAddsStartsLastAndIsReported) {
  EXPECT_EQ(NamesInStartOrder({{0, "M", "Gone"}, {0, "A", ""}}),
            (std::vector<std::string>{"A", "M"}));
  EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("M starts after Gone")));
}

}  // namespace
}  // namespace thornvale
