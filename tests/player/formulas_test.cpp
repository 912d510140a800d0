/*
 * Checks the player's arithmetic and the reading of table cells: prices, partial records, boxes,
 * rewards and combat power, and how an item cell shows them. Tests that depend on exact figures
 * first put their own rows in place with ReplaceTable, so the expected numbers can be worked out
 * from the test itself. The cell parsers take plain text and run without the fixture.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "player/all_owner.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/currency_data_module_impl.h"
#include "player/currency_ex.h"
#include "player/item_func_param.h"
#include "player/item_util.h"
#include "player/level_rewards.h"
#include "player/prop_info.h"
#include "player/user_data.h"
#include "player/utility.h"
#include "protos/player_records.h"
#include "services/resources/resource_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "tables/Character.h"
#include "tables/Currency.h"
#include "tables/Formula.h"
#include "tables/ItemBox.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// A currency that a feature keeps, with no diamond price in the sample rows.
constexpr auto kFeatureCurrency = CurrencyType{10};

using testing::ElementsAre;
using testing::Pair;

using PlayerRules = UiTest;

TEST_F(PlayerRules, TimePricesFollowTheirOwnRoundingRules) {
  ReplaceTable<Formula_Data>("ID,param1,param2,param3", {"2,1.23,60,1"});
  EXPECT_EQ(Utility::GetDiamondCountByTime(2, 120).text, "3");
  EXPECT_EQ(Utility::GetDiamondCountByTime(2, 0).text, "Free");
  EXPECT_EQ(Utility::GetDiamondCountBeTime(21600, 5).count, 2);
  EXPECT_EQ(Utility::GetDiamondCountBeTime(10, 1000).count, 0);
  // Halves go away from zero, where rounding up would give -2.
  EXPECT_EQ(Utility::RoundToInt(-2.5f), -3);
  // Goes up to the next multiple of 5; the nearest one would be 10.
  EXPECT_EQ(Utility::Round5ToInt(11), 15);
}

TEST_F(PlayerRules, ACurrencyWithoutADiamondPriceCannotBeBought) {
  ReplaceTable<Currency_currency>("id,CurrencyType,DiamondPrice", {"1,1,3", "10,10,0"});
  const auto wallet = MakeRef<CurrencyDataModuleImpl>();
  // The price says how many units one diamond buys: 10 / 3 is 3.33, rounded up to 4 so that the
  // diamonds cover the whole amount.
  EXPECT_EQ(wallet->GetSourceDiWithOtherCurrency(CurrencyType::Co, 10), 4);
  // A price of 0 means that the currency is not for sale, so the result is 0 and the check below
  // reports it as one that cannot be paid for.
  EXPECT_EQ(wallet->GetSourceDiWithOtherCurrency(kFeatureCurrency, 10), 0);
  EXPECT_TRUE(IsContainDontCanPayAsset({AssetsEntry::OfCurrency(kFeatureCurrency, 1)}));
  EXPECT_FALSE(IsContainDontCanPayAsset({AssetsEntry::OfCurrency(CurrencyType::Co, 1)}));
}

TEST_F(PlayerRules, APartialRecordLeavesWhatItDoesNotFill) {
  protos::User whole;
  whole.name = "Mira";
  whole.level = 3;
  whole.ageLevel = 2;
  whole.exp = 40;
  whole.boss_battle_level = 5;
  const auto user = MakeRef<UserData>();
  user->UpdateData(whole, true);

  protos::User partial;
  partial.boss_battle_level = 4;
  user->UpdateData(partial, false);
  // The record's level ends up in ExpLevel and its ageLevel in Level. The partial record's empty
  // name and zero numbers change nothing, and its boss level of 4 does not lower the 5.
  EXPECT_EQ(std::tie(user->Name, user->ExpLevel, user->Level, user->Exp, user->Boss_Battle_Level),
            std::make_tuple("Mira", 3, 2, 40, 5));
  // An exp of 0 alone looks like a field left out; this flag says that the 0 is meant.
  partial.isChangedExp = true;
  user->UpdateData(partial, false);
  EXPECT_EQ(user->Exp, 0);
}

TEST_F(PlayerRules, ABoxGivesNoPartTwiceAndNoneWithoutWeight) {
  // A part reads as type, id, count and weight. Item 7 has weight 0 and the unreadable part is
  // passed over, so only item 8 and the currency can be drawn. Five are asked for, but each comes
  // once and the draw ends with two.
  ReplaceTable<ItemBox_Data>("ID,content,contentCount", {"1,1_7_1_0|1_8_2_10|bad|0_1_50_1,5"});
  const AllOwner::BoxDraw draw = AllOwner::RandomGetFromItemBox(1);
  ASSERT_EQ(draw.items.size(), 1);
  EXPECT_EQ(draw.items[0]->cid, 8);
  EXPECT_EQ(draw.currencies.size(), 1);
}

TEST(PlayerCells, AreReadAsFarAsTheyMakeSense) {
  // Only a piece of exactly two numbers gives its count; with one number or three, the first is
  // kept as the id with a count of 1.
  EXPECT_THAT(LevelRewards::GetRewardDataPiece("1_500|8|3_4_5"),
              ElementsAre(Pair(1, 500), Pair(8, 1), Pair(3, 1)));
  // The first piece is too short and the second has no number for its type, so both are dropped
  // and only item 7 remains.
  const std::vector<PropInfo> props = PropInfo::ParseByContent("1_5|x_2_3|1_7_2");
  ASSERT_EQ(props.size(), 1);
  EXPECT_EQ(props[0].ToEntry(), AssetsEntry::OfItem(7, 2));
  const auto param = BaseItemFuncParam::CreateParam(1, ItemFuncType::AddCurrencies, "10_5|10_3");
  // When a currency is listed twice the first amount counts, neither the last nor the sum of 8.
  EXPECT_EQ(RefCast<AddCurrenciesParam>(param)->Amount(kFeatureCurrency), 5);
  // Entries merge only when type and id both match, so currency 1 stays apart from item 1. The
  // merged item keeps the place of its first entry.
  EXPECT_THAT(
      MergeAllAssets(
          {AssetsEntry::OfItem(1, 2), {AssetsType::Currency, 1, 100}, AssetsEntry::OfItem(1, 3)}),
      ElementsAre(AssetsEntry::OfItem(1, 5), AssetsEntry{AssetsType::Currency, 1, 100}));
}

TEST_F(PlayerRules, AnItemCellShowsItsPictureFrameAndCountAndOpensTheItemsTip) {
  constexpr int kWheat = 1001;
  const Handle<Node> cell = ItemUtil::SpawnItem(kWheat, 7);
  Frames();
  const auto picture = [&](const char* child) {
    return ViewTools::FindByPath(cell, child)->Get<Image>()->sprite;
  };
  // Without this, two pictures that both failed to load would compare as equal below.
  ASSERT_NE(picture("icon"), nullptr);
  EXPECT_EQ(picture("icon"), ResourceServiceExtension::LoadSprite(ItemUtil::GetIconPath(kWheat)));
  EXPECT_EQ(picture("iconBg"),
            ResourceServiceExtension::LoadSprite(ItemUtil::GetIconBgPath(kWheat)));
  EXPECT_EQ(ViewTools::FindByPath(cell, "num")->Get<Text>()->GetText(), "7");

  // The same cell is used again, so the picture and count of the item must both give way to those
  // of the currency. The click below then opens the tip from the changed cell.
  ItemUtil::SetAssets(cell, AssetsType::Currency, static_cast<int>(CurrencyType::Di), 30);
  Frames();
  EXPECT_EQ(picture("icon"),
            ResourceServiceExtension::LoadSprite(CurrencyEx::GetIconPath(CurrencyType::Di)));
  EXPECT_EQ(ViewTools::FindByPath(cell, "num")->Get<Text>()->GetText(), "30");

  cell->Get<Button>()->onClick.Invoke();
  Frames();
  EXPECT_TRUE(Game::UI()->IsOpened("ItemTip"));
}

TEST_F(PlayerRules, ItemsReadFromTextsAndAFrameWithoutARowFallsBackToThePlainOne) {
  EXPECT_EQ(Item("12", "-3"), Item(12, -3));
  EXPECT_THROW(Item("12", "x"), std::exception);

  ReplaceTable<AccountHeadIcon_HeadFrame>("ID,Image", {"5,frame_gold"});
  const auto user = MakeRef<UserData>();
  user->IconBg = 5;
  EXPECT_EQ(user->GetHeadFrame(), "frame_gold");
  // No row has the id 6, so the plain frame's name comes back instead of an empty one.
  user->IconBg = 6;
  EXPECT_EQ(user->GetHeadFrame(), "touxiangkuang02");
}

TEST_F(PlayerRules, AHerosCombatPowerWeighsCriticalHealthDefenceAndAttack) {
  ReplaceTable<Character_PropertyData>(
      "ID,Attack,Hp,Defense,Critical",
      {"1,100,1000,100,0", "2,100,1000,2000,1", "3,50,1000,0,0", "4,37,777,350,2"});
  StartDataModules();
  // The numbers agree with Attack times Hp times (1 + Defense / 2000) times (1 + Critical),
  // divided by 105 and cut to a whole number. For hero 2 that is 100 * 1000 * 2 * 2 / 105 =
  // 3809.52, so 3809. Hero 5 has no row and gets 0.
  const std::pair<int, int> cases[] = {{1, 1000}, {2, 3809}, {3, 476}, {4, 965}, {5, 0}};
  for (const auto& [cid, power] : cases) {
    EXPECT_EQ(Utility::GetNextLevFightingValue(cid), power) << cid;
  }
}

}  // namespace
}  // namespace thornvale
