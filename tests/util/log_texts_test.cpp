/*
 * Checks the text that ToLog makes of number lists, asset lists and two finish records. Lists are
 * joined by the separators passed in; the records use fixed ones.
 */
#include <gtest/gtest.h>

#include "farm/asset_messages.h"
#include "protos/duplicate.h"
#include "util/log_texts.h"

namespace thornvale {
namespace {

TEST(LogTexts, ListsAreJoinedWithNoSeparatorAfterTheLast) {
  EXPECT_EQ(ToLog(std::vector{1, 2, 3}, ','), "1,2,3");
  EXPECT_EQ(ToLog(std::vector{-7}, ','), "-7");
  EXPECT_EQ(ToLog(std::vector<int>{}, ','), "");
  // The first separator parts type, id and count within an entry, the second parts entries.
  EXPECT_EQ(ToLog(std::vector{ItemAssets(1001, 5), CurrencyAssets(CurrencyType::Co, 30)}, '_', '|'),
            "1_1001_5|0_1_30");
  EXPECT_EQ(ToLog(std::vector<Ref<protos::Assets>>{}, '_', '|'), "");
}

TEST(LogTexts, FinishRecordsShowTheirIdsAndContents) {
  protos::InstanceFinishRewardBean received;
  received.activityId = 9000000001;
  received.duplicateId = 12;
  // An empty id list still leaves the comma and space before it.
  EXPECT_EQ(ToLog(received), "9000000001, 12, ");
  received.receivedInstanceId = {301, 302};
  EXPECT_EQ(ToLog(received), "9000000001, 12, 301,302");

  protos::FinishRewardBean granted;
  granted.instanceId = 301;
  granted.assets = {ItemAssets(1001, 5), CurrencyAssets(CurrencyType::Co, 30)};
  EXPECT_EQ(ToLog(granted), "301, 1,1001,5;0,1,30");
}

}  // namespace
}  // namespace thornvale
