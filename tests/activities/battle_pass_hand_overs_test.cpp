#include <gtest/gtest.h>

#include "activities/battle_pass/battle_pass_ids.h"
#include "tests/support/feature_events.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using BattlePassHandOvers = UiTest;

// The pass's events keep the numbers that the client's own events leave them and are known by
// their names; the events beside each gap keep theirs.
TEST_F(BattlePassHandOvers, ThePassesEventsAreKnownByTheirNames) {
  using enum LocalMessageType;
  ExpectNumbers({{BattlePassIds::BattlePassPayRewardView_PaySuccess, 0x800002f0u},
                 {BattlePassIds::BattlePassPayRewardView_UpLevSuccess, 0x800002f1u},
                 {BattlePassIds::ClickedBattlePassBuy, 0x80000323u},
                 {RankingActivityReward_Buy_Success, 0x800002efu},
                 {ScrapsBattlePassPayRewardView_PaySuccess, 0x800002f2u},
                 {RefreshThreeAndOneGiftIcon, 0x80000322u},
                 {FirebaseMessageEvent, 0x80000324u}});
  ExpectKnownByTheirNames(BattlePassIds::kEvents);
}

}  // namespace
}  // namespace thornvale
