/*
 * Reads the tables, templates and texts of the sample content and gathers what points at nothing
 * into lists of gaps, which the tests expect to be empty. Small helpers test one kind of name and
 * append a line for a gap; TableReferences, ShownRows and TemplateNames say where such names
 * stand. The later tests compare pictures pixel by pixel and follow chains of rows, for rules that
 * hold between tables. Gathering instead of stopping at the first gap lets one run show them
 * together, and least counts in several tests keep an empty table from passing unseen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "config/cfg_util.h"
#include "config/character_cfg.h"
#include "config/common_cfg.h"
#include "config/item_cfg.h"
#include "core/constants/c_const_enums.h"
#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/factory/goods_catalogue.h"
#include "modes/fishing/views/fishing_result_views.h"
#include "player/level_rewards.h"
#include "player/utility.h"
#include "services/localization/localization_service.h"
#include "services/resources/resource_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "tables/AccountLevelUp.h"
#include "tables/AccountTask.h"
#include "tables/Achievement.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ActivityCenter.h"
#include "tables/ActivityDailyTask.h"
#include "tables/ActivityDeZa.h"
#include "tables/ActivityGiftBag.h"
#include "tables/AdGift.h"
#include "tables/AdvertisingCheckin.h"
#include "tables/AgeLevelUp.h"
#include "tables/AirportMutual.h"
#include "tables/BallonDuplicate.h"
#include "tables/BattlePass.h"
#include "tables/BeachMarket.h"
#include "tables/BigRegion.h"
#include "tables/Blueprint.h"
#include "tables/Boss.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/BuildingGift.h"
#include "tables/BuildingLock.h"
#include "tables/Champion.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tables/CostDiscount.h"
#include "tables/Crop.h"
#include "tables/Currency.h"
#include "tables/DailyTask.h"
#include "tables/DartActivity.h"
#include "tables/DaySign.h"
#include "tables/DownloadInstance.h"
#include "tables/DownloadInstanceData.h"
#include "tables/ElvesBegging.h"
#include "tables/ElvesMutual.h"
#include "tables/ElvesSanctuary.h"
#include "tables/ErrorCode.h"
#include "tables/Explore.h"
#include "tables/FaneActivity.h"
#include "tables/Farm.h"
#include "tables/FarmStore.h"
#include "tables/FestivalActivity.h"
#include "tables/FirebaseConfig.h"
#include "tables/Fishing.h"
#include "tables/FriendNpc.h"
#include "tables/GiftBag.h"
#include "tables/GiftGrid.h"
#include "tables/GongGeGiftBag.h"
#include "tables/Goods.h"
#include "tables/Ground.h"
#include "tables/Hallows.h"
#include "tables/History.h"
#include "tables/HolidayActivity.h"
#include "tables/Instance.h"
#include "tables/Island.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "tables/ItemsSpecial.h"
#include "tables/KillTime.h"
#include "tables/Language.h"
#include "tables/LeaveReturnReward.h"
#include "tables/LevelFund.h"
#include "tables/LimitTimeActivity.h"
#include "tables/LuckyWheel.h"
#include "tables/MainTask.h"
#include "tables/Map.h"
#include "tables/Market.h"
#include "tables/Merge.h"
#include "tables/Mine.h"
#include "tables/MineHole.h"
#include "tables/MonthlyPass.h"
#include "tables/NPC.h"
#include "tables/Notification.h"
#include "tables/OnlineReward.h"
#include "tables/OperatingCenter.h"
#include "tables/OperatingPackage.h"
#include "tables/Order.h"
#include "tables/PhotoCard.h"
#include "tables/Prosperity.h"
#include "tables/RebatePitcher.h"
#include "tables/ScrapsPaper.h"
#include "tables/ShareConfig.h"
#include "tables/ShipOrder.h"
#include "tables/Shop.h"
#include "tables/ShopBusinessMan.h"
#include "tables/ShopGoods.h"
#include "tables/ShopMall.h"
#include "tables/Skill.h"
#include "tables/TActivityQuenloLibrary.h"
#include "tables/TemplateActivity.h"
#include "tables/TimeLimitDuplicate.h"
#include "tables/TreasureGift.h"
#include "tables/TurnTable.h"
#include "tables/Unlock.h"
#include "tables/WareHouse.h"
#include "tables/Well.h"
#include "tests/support/replace_table.h"
#include "tests/support/services_test.h"
#include "util/assets_entry.h"
#include "util/string_extension.h"

// The sample content read as the game reads it: each row that names a row of another table, a
// text or a sprite finds it there.
namespace thornvale {
namespace {

using CConst::BuildingType;
using testing::IsEmpty;

// What one row lacks, as "Table id: what".
using Gaps = std::vector<std::string>;

// One rule between tables. The sentence in `what` is printed when the rule fails, and
// ADanglingNameIsFound also looks a rule up by it, so a reworded sentence must be changed there
// too. The check is a function, so it reads the tables when it is called, not when the list is
// built.
struct Reference {
  std::string_view what;
  std::function<Gaps()> gaps;
};

std::string RowName(std::string_view table, int id) { return Format("{0} {1}", table, id); }

bool IsItem(int id) { return static_cast<bool>(Item_items::Get(id)); }

// A reward or cost entry finds the row that the reward cells show it by.
bool Exists(const AssetsEntry& entry) {
  // The type of the entry decides which table its id belongs to, so the same number can be present
  // for one type and missing for another.
  switch (entry.type) {
    case AssetsType::Currency:
      return static_cast<bool>(Currency_currency::Get(entry.id));
    case AssetsType::Item:
      return IsItem(entry.id);
    case AssetsType::Building:
      // The reward lists show it by its tile, the box popups by its item.
      return Ground_tile::Get(entry.id) && IsItem(entry.id);
    case AssetsType::ItemBox:
      return static_cast<bool>(ItemBox_Data::Get(entry.id));
    case AssetsType::Hero:
      // A hero's id is that of its card, so it goes through CharacterCfg and not straight to a
      // table.
      return static_cast<bool>(CharacterCfg::Instance().OfCard(entry.id));
    case AssetsType::HeroFrame:
      return static_cast<bool>(AccountHeadIcon_HeadFrame::Get(entry.id));
    case AssetsType::HeroIcon:
      return static_cast<bool>(AccountHeadIcon_event::Get(entry.id));
    case AssetsType::Special:
      return static_cast<bool>(ItemsSpecial_Data::Get(entry.id));
    case AssetsType::JouneryPhotos:
      return static_cast<bool>(PhotoCard_CardPack::Get(entry.id));
    case AssetsType::BlindBox:
      return static_cast<bool>(ActivityBlindbox_Data::Get(entry.id));
    default:
      // A type without a case here is taken as present: a new type with rows of its own passes
      // unchecked until it gets a case.
      return true;
  }
}

// Runs a check over the rows of one table. The check writes "id: what" and the table's name is put
// in front afterwards, so a gap of item 5 in Goods_goods row 1 reads "Goods_goods 1: item 5". Row
// needs a static All() that gives pointers to rows.
template <class Row>
Gaps EachRow(std::string_view table, std::function<void(const Row&, Gaps&)> check) {
  Gaps gaps;
  for (const auto& row : Row::All()) check(*row, gaps);
  for (std::string& gap : gaps) gap = Format("{0} {1}", table, gap);
  return gaps;
}

// The entries of a "type_id_count|..." cell that have no row.
void MissingAssets(int id, const std::vector<AssetsEntry>& entries, Gaps& gaps) {
  for (const AssetsEntry& entry : entries) {
    if (!Exists(entry)) gaps.push_back(Format("{0}: {1} {2}", id, EnumName(entry.type), entry.id));
  }
}

// An item of 0 stands for a cell that names none, so it is no gap. Any other number must have a
// row in Item_items.
void MissingItem(int id, int item, Gaps& gaps) {
  if (item != 0 && !IsItem(item)) gaps.push_back(Format("{0}: item {1}", id, item));
}

// The items of an "id_count|..." cell.
void MissingItems(int id, const std::string& cell, Gaps& gaps) {
  // The count is not looked at: these checks ask whether the item exists, not how many are given.
  for (const auto& [item, count] : LevelRewards::GetRewardDataPiece(cell)) {
    MissingItem(id, item, gaps);
  }
}

// The rows of a table whose `cell` names one item, or an "id_count|..." list of them.
template <class Row, class Id, class Cell>
Gaps ItemsNamedBy(std::string_view table, Id Row::* id, Cell Row::* cell) {
  // The type of the cell picks the reading when the template is compiled: a string cell is read as
  // a list, a number as one item. The member pointers are captured by value, so the lambda does
  // not depend on the caller's variables.
  return EachRow<Row>(table, [=](const Row& row, Gaps& gaps) {
    if constexpr (std::is_same_v<Cell, std::string>) {
      MissingItems(row.*id, row.*cell, gaps);
    } else {
      MissingItem(row.*id, row.*cell, gaps);
    }
  });
}

// The buildings that the editor's box and the store's tab of stored buildings list.
bool CanBeStored(const Ground_tile& tile) {
  // Being movable is not enough: the building type must be in this list as well. A type that the
  // editor's box or the store's tab starts to list has to be added here, or its buildings go
  // without the check for an item row.
  constexpr BuildingType kListed[] = {BuildingType::PeopleHouse,  BuildingType::BuildType,
                                      BuildingType::DressType,    BuildingType::SpecialType,
                                      BuildingType::Special2Type, BuildingType::Prosperity};
  return tile.IsCanMove == 1 &&
         std::ranges::count(kListed, static_cast<BuildingType>(tile.buildingType)) > 0;
}

// The rows of a table whose reward cells are "type_id_count|..." lists.
template <class Row, class... Cells>
Gaps AssetsNamedBy(std::string_view table, int Row::* id, Cells... cells) {
  // The cells are given as member pointers, and the fold runs MissingAssets once for each of them,
  // in the order given. A row with two bad cells therefore yields gaps from both, under the same
  // id.
  return EachRow<Row>(table, [=](const Row& row, Gaps& gaps) {
    (MissingAssets(row.*id, CovertToMultAssets(row.*cells), gaps), ...);
  });
}

const std::vector<Reference>& TableReferences() {
  // Built once, at the first call, and kept for the whole run. The functions inside still read the
  // tables afresh each time, which is why a table replaced by a test shows up in them.
  static const std::vector<Reference> references = {
      {"a store row is a building with an item row",
       [] {
         // The same number has to be found twice, as an item and as a tile. Either one missing
         // gives a gap of its own, so a row without both is reported twice.
         return EachRow<FarmStore_Level>("FarmStore_Level", [](const auto& row, Gaps& gaps) {
           MissingItem(row.ID, row.ID, gaps);
           if (!Ground_tile::Get(row.ID)) gaps.push_back(Format("{0}: tile", row.ID));
         });
       }},
      {"a building that can be stored has an item row",
       [] {
         return EachRow<Ground_tile>("Ground_tile", [](const auto& row, Gaps& gaps) {
           if (CanBeStored(row)) MissingItem(row.ID, row.ID, gaps);
         });
       }},
      {"a crop is an item",
       [] {
         return EachRow<Crop_Crop>(
             "Crop_Crop", [](const auto& row, Gaps& gaps) { MissingItem(row.ID, row.ID, gaps); });
       }},
      {"a factory makes goods that have rows",
       [] {
         // Producible is a list of goods parted by "|". The gap names the factory and the piece as
         // it was written.
         return EachRow<Build_buliding>("Build_buliding", [](const auto& row, Gaps& gaps) {
           for (const std::string& goods : Split(row.Producible, '|')) {
             if (!Goods_goods::Get(ParseInt(goods)))
               gaps.push_back(Format("{0}: goods {1}", row.bulidId, goods));
           }
         });
       }},
      {"goods are made of items and give items",
       [] {
         // Needgoods and Reward go through RecipeAssets, not through CovertToMultAssets like the
         // reward cells of other tables.
         return EachRow<Goods_goods>("Goods_goods", [](const auto& row, Gaps& gaps) {
           MissingItem(row.DefineID, row.ItemID, gaps);
           MissingAssets(row.DefineID, RecipeAssets(row.Needgoods), gaps);
           MissingAssets(row.DefineID, RecipeAssets(row.Reward), gaps);
         });
       }},
      {"a level gives items and currencies that have rows",
       [] {
         return EachRow<AccountLevelUp_Data>(
             "AccountLevelUp_Data", [](const auto& row, Gaps& gaps) {
               MissingItems(row.id, row.RewardItem, gaps);
               // The currencies stand in the same "id_count" form as the items, but their ids
               // belong to another table, so MissingItems cannot be used for them.
               for (const auto& [currency, count] :
                    LevelRewards::GetRewardDataPiece(row.RewardCurrencies)) {
                 if (!Currency_currency::Get(currency))
                   gaps.push_back(Format("{0}: currency {1}", row.id, currency));
               }
             });
       }},
      {"an era's tasks and level gift have rows",
       [] {
         return EachRow<AgeLevelUp_Data>("AgeLevelUp_Data", [](const auto& row, Gaps& gaps) {
           // A task must have a row in both MainTask_Data and AgeLevelUp_Task; one alone counts as
           // a gap. Empty pieces are skipped before they reach ParseInt.
           for (const std::string& task : Split(row.IraTaskIds, '|')) {
             if (task.empty()) continue;
             if (!MainTask_Data::Get(ParseInt(task)) || !AgeLevelUp_Task::Get(ParseInt(task)))
               gaps.push_back(Format("{0}: task {1}", row.id, task));
           }
           MissingAssets(row.id, CovertToMultAssets(row.LevelReward), gaps);
         });
       }},
      // The new era's popup marks the building as new: one that the store opens with that era.
      {"the building that an era announces opens in the store with the next era",
       [] {
         return EachRow<AgeLevelUp_Data>("AgeLevelUp_Data", [](const auto& row, Gaps& gaps) {
           // An id below 1 means that the era announces no building. Otherwise the store row must
           // open one level later: a building announced by era 3 needs an unLockLevel of 4.
           if (row.UnlockBuildingId < 1) return;
           const auto sold = FarmStore_Level::Get(row.UnlockBuildingId);
           if (!sold || sold->unLockLevel != row.id + 1)
             gaps.push_back(Format("{0}: building {1}", row.id, row.UnlockBuildingId));
         });
       }},
      // The HUD's gift previews the era row of the player's level: the eras go as far as levels.
      {"each level has an era with a level gift, unless the eras end there",
       [] {
         // Takes the last row as the highest era, so the table has to be sorted by id and must not
         // be empty.
         const int last = AgeLevelUp_Data::All().back()->id;
         return EachRow<AccountLevelUp_Data>(
             "AccountLevelUp_Data", [last](const auto& row, Gaps& gaps) {
               // Two different gaps: a level without an era row, and an era before the last
               // without a gift. The last era may go without one, since nothing follows it. The
               // second test asks for the era first, so a missing row is reported once and not
               // read.
               const auto era = AgeLevelUp_Data::Get(row.id);
               if (!era) gaps.push_back(Format("{0}: no era", row.id));
               if (era && era->id < last && era->LevelReward.empty())
                 gaps.push_back(Format("{0}: no level gift", row.id));
             });
       }},
      {"a gift building gives and costs what has rows",
       [] {
         return EachRow<BuildingGift_MainCity>(
             "BuildingGift_MainCity", [](const auto& row, Gaps& gaps) {
               // What a gift building costs is checked like what it gives: both cells name assets
               // by type, id and count.
               MissingAssets(row.id, CovertToMultAssets(row.Reward), gaps);
               MissingAssets(row.id, CovertToMultAssets(row.otherCost), gaps);
             });
       }},
      {"a box holds what has rows",
       [] {
         return EachRow<ItemBox_Data>("ItemBox_Data", [](const auto& row, Gaps& gaps) {
           MissingAssets(row.ID, CovertToMultAssets(row.content), gaps);
         });
       }},
      {"an item that is a box has a box row",
       [] {
         return EachRow<Item_items>("Item_items", [](const auto& row, Gaps& gaps) {
           // ItemCfg decides what counts as a box, and the row is then looked up under the item's
           // own id, so a box and its item share one number.
           if (ItemCfg::Instance().ItemIsBox(row.id) && !ItemBox_Data::Get(row.id))
             gaps.push_back(Format("{0}: box", row.id));
         });
       }},
      {"an order asks for items",
       [] {
         // The type of ItemId, a number or a string, picks between one item and a list inside
         // ItemsNamedBy, so this line stays the same if the column changes from one to the other.
         return ItemsNamedBy("Order_Consumables_Normal", &Order_Consumables_Normal::id,
                             &Order_Consumables_Normal::ItemId);
       }},
      {"a first order asks for an item",
       [] {
         return ItemsNamedBy("Order_Default", &Order_Default::id, &Order_Default::Consumables);
       }},
      {"a beach order asks for items",
       [] {
         return ItemsNamedBy("BeachMarket_Consumables_Normal", &BeachMarket_Consumables_Normal::id,
                             &BeachMarket_Consumables_Normal::ItemId);
       }},
      {"a ship asks for items",
       [] {
         return ItemsNamedBy("ShipOrder_Default", &ShipOrder_Default::id,
                             &ShipOrder_Default::Consumables);
       }},
      {"the market sells items",
       [] { return ItemsNamedBy("Market_Item", &Market_Item::id, &Market_Item::ItemId); }},
      {"the market's boxes hold items",
       [] { return ItemsNamedBy("Market_ItemBox", &Market_ItemBox::id, &Market_ItemBox::ItemId); }},
      {"an achievement gives what has rows",
       [] {
         return AssetsNamedBy("Achievement_data", &Achievement_data::id, &Achievement_data::Reward);
       }},
      {"a day of signing in gives what has rows",
       [] { return AssetsNamedBy("DaySign_Data", &DaySign_Data::ID, &DaySign_Data::Reward); }},
      {"a level of the fund gives what has rows",
       [] {
         // The free and the paid reward are checked in one pass, and a gap in either is reported
         // under the level's id without saying which of the two cells it came from.
         return AssetsNamedBy("LevelFund_Data", &LevelFund_Data::id, &LevelFund_Data::NormalReward,
                              &LevelFund_Data::PayReward);
       }},
      {"a step of the prosperity fund gives what has rows",
       [] {
         return AssetsNamedBy("Prosperity_Fund", &Prosperity_Fund::id,
                              &Prosperity_Fund::NormalReward, &Prosperity_Fund::PayReward);
       }},
      {"a monthly pass gives what has rows",
       [] {
         return AssetsNamedBy("MonthlyPass_Data", &MonthlyPass_Data::Id,
                              &MonthlyPass_Data::RewardsNow, &MonthlyPass_Data::RewardsDay,
                              &MonthlyPass_Data::ShowRewards);
       }},
      {"an online gift gives what has rows",
       [] {
         return AssetsNamedBy("OnlineReward_Data", &OnlineReward_Data::ID,
                              &OnlineReward_Data::RewardID);
       }},
      {"a shop trade gives what has rows",
       [] {
         return AssetsNamedBy("ShopMall_Trade", &ShopMall_Trade::ID, &ShopMall_Trade::reward);
       }},
      {"a building's level costs and gives what has rows",
       [] {
         return AssetsNamedBy("BuildUpdate_data", &BuildUpdate_data::ID,
                              &BuildUpdate_data::StuffList, &BuildUpdate_data::reward);
       }},
      {"the rewards of passes, gifts, tasks and activities have rows",
       [] {
         // These tables need nothing beyond their reward cells, so they share one rule. A table
         // with a new reward column joins by one more entry in the list; until then its rewards
         // are not looked at. A failure still tells where it belongs, as each gap carries the
         // table's name.
         Gaps gaps;
         for (Gaps more :
              {AssetsNamedBy("ActivityBlindbox_Data", &ActivityBlindbox_Data::ID,
                             &ActivityBlindbox_Data::Reward, &ActivityBlindbox_Data::ShowReward),
               AssetsNamedBy("ActivityDailyTask_ActivityReward",
                             &ActivityDailyTask_ActivityReward::id,
                             &ActivityDailyTask_ActivityReward::Reward),
               AssetsNamedBy("ActivityDeZa_Data", &ActivityDeZa_Data::TaskId,
                             &ActivityDeZa_Data::Reward),
               AssetsNamedBy("AdGift_GroupData", &AdGift_GroupData::GroupId,
                             &AdGift_GroupData::Day1Reward, &AdGift_GroupData::Day2Reward,
                             &AdGift_GroupData::Day3Reward, &AdGift_GroupData::Day4Reward,
                             &AdGift_GroupData::Day5Reward, &AdGift_GroupData::Day6Reward,
                             &AdGift_GroupData::Day7Reward),
               AssetsNamedBy("AdvertisingCheckin_Data", &AdvertisingCheckin_Data::Id,
                             &AdvertisingCheckin_Data::RewardsNow),
               AssetsNamedBy("AirportMutual_BubbleData", &AirportMutual_BubbleData::Id,
                             &AirportMutual_BubbleData::Rewards),
               AssetsNamedBy("BattlePass_Config", &BattlePass_Config::ID,
                             &BattlePass_Config::finalRewardItems, &BattlePass_Config::smallReward),
               AssetsNamedBy("BeachMarket_NeedValue", &BeachMarket_NeedValue::Level,
                             &BeachMarket_NeedValue::Reward),
               AssetsNamedBy("BuildingGift_MonsterBuild", &BuildingGift_MonsterBuild::id,
                             &BuildingGift_MonsterBuild::Reward),
               AssetsNamedBy("Champion_TimeLimit", &Champion_TimeLimit::id,
                             &Champion_TimeLimit::RewardItemTeam),
               AssetsNamedBy("DailyTask_DailyTask", &DailyTask_DailyTask::ID,
                             &DailyTask_DailyTask::RewardItems),
               AssetsNamedBy("DartActivity_Stage", &DartActivity_Stage::id,
                             &DartActivity_Stage::RewardItemTeam),
               AssetsNamedBy("ElvesSanctuary_Data", &ElvesSanctuary_Data::ID,
                             &ElvesSanctuary_Data::RewardItemTeam),
               AssetsNamedBy("ElvesSanctuary_ScoreReward", &ElvesSanctuary_ScoreReward::ID,
                             &ElvesSanctuary_ScoreReward::Reward),
               AssetsNamedBy("FaneActivity_Stage", &FaneActivity_Stage::id,
                             &FaneActivity_Stage::RewardItemTeam),
               AssetsNamedBy("FestivalActivity_RewardGroups", &FestivalActivity_RewardGroups::ID,
                             &FestivalActivity_RewardGroups::StageLevelReward,
                             &FestivalActivity_RewardGroups::UnlockReward),
               AssetsNamedBy("FestivalActivity_Reward_Stage", &FestivalActivity_Reward_Stage::ID,
                             &FestivalActivity_Reward_Stage::Reward),
               AssetsNamedBy("FestivalActivity_StageReward_Stage",
                             &FestivalActivity_StageReward_Stage::ID,
                             &FestivalActivity_StageReward_Stage::Reward),
               AssetsNamedBy("HolidayActivity_RewardGroups", &HolidayActivity_RewardGroups::ID,
                             &HolidayActivity_RewardGroups::NewUserRewards,
                             &HolidayActivity_RewardGroups::OldUserRewards),
               AssetsNamedBy("PhotoCard_Config", &PhotoCard_Config::GroupID,
                             &PhotoCard_Config::FinallyReward),
               AssetsNamedBy("ScrapsPaper_BpConfig", &ScrapsPaper_BpConfig::ID,
                             &ScrapsPaper_BpConfig::finalRewardItems,
                             &ScrapsPaper_BpConfig::smallReward),
               AssetsNamedBy(
                   "ScrapsPaper_BpData", &ScrapsPaper_BpData::ID,
                   &ScrapsPaper_BpData::PayRewardItems_1, &ScrapsPaper_BpData::PayRewardItems_2,
                   &ScrapsPaper_BpData::RewardItems_1, &ScrapsPaper_BpData::RewardItems_2),
               AssetsNamedBy("ScrapsPaper_ScoreReward", &ScrapsPaper_ScoreReward::ID,
                             &ScrapsPaper_ScoreReward::Reward),
               AssetsNamedBy("ShareConfig_Data", &ShareConfig_Data::ID, &ShareConfig_Data::Reward),
               AssetsNamedBy("ShopMall_DuplicateActivity", &ShopMall_DuplicateActivity::ID,
                             &ShopMall_DuplicateActivity::StageReward),
               AssetsNamedBy("TActivityQuenloLibrary_BoxConfig",
                             &TActivityQuenloLibrary_BoxConfig::ID,
                             &TActivityQuenloLibrary_BoxConfig::smallReward),
               AssetsNamedBy("TimeLimitDuplicate_ProgressReward",
                             &TimeLimitDuplicate_ProgressReward::id,
                             &TimeLimitDuplicate_ProgressReward::Reward),
               AssetsNamedBy("TimeLimitDuplicate_Ranking", &TimeLimitDuplicate_Ranking::id,
                             &TimeLimitDuplicate_Ranking::Reward),
               AssetsNamedBy("ActivityCenter_data", &ActivityCenter_data::ID,
                             &ActivityCenter_data::Reward),
               AssetsNamedBy("AdGift_EveryDayData", &AdGift_EveryDayData::ID,
                             &AdGift_EveryDayData::Reward),
               AssetsNamedBy("AirportMutual_OwlReward", &AirportMutual_OwlReward::Id,
                             &AirportMutual_OwlReward::Reward),
               AssetsNamedBy("BattlePass_Data", &BattlePass_Data::ID,
                             &BattlePass_Data::PayRewardItems, &BattlePass_Data::RewardItems),
               AssetsNamedBy("BuildingLock_tile", &BuildingLock_tile::ID,
                             &BuildingLock_tile::reward),
               AssetsNamedBy("DaySign_Stage", &DaySign_Stage::ID, &DaySign_Stage::Rewards),
               AssetsNamedBy("ElvesBegging_Data", &ElvesBegging_Data::ID,
                             &ElvesBegging_Data::Reward),
               AssetsNamedBy("ElvesMutual_Reward", &ElvesMutual_Reward::id,
                             &ElvesMutual_Reward::Reward),
               AssetsNamedBy("Fishing_Achievement", &Fishing_Achievement::ID,
                             &Fishing_Achievement::Reward),
               AssetsNamedBy("GiftGrid_Reward", &GiftGrid_Reward::ID, &GiftGrid_Reward::Reward),
               AssetsNamedBy("KillTime_Level", &KillTime_Level::id, &KillTime_Level::reward),
               AssetsNamedBy("LeaveReturnReward_Data", &LeaveReturnReward_Data::id,
                             &LeaveReturnReward_Data::reward),
               AssetsNamedBy("LuckyWheel_GiftPackage", &LuckyWheel_GiftPackage::Id,
                             &LuckyWheel_GiftPackage::Reward),
               AssetsNamedBy("LuckyWheel_Reward", &LuckyWheel_Reward::Id,
                             &LuckyWheel_Reward::Reward),
               AssetsNamedBy("Merge_Reward", &Merge_Reward::ID, &Merge_Reward::Reward),
               AssetsNamedBy("PhotoCard_Theme", &PhotoCard_Theme::ThemeID,
                             &PhotoCard_Theme::Reward),
               AssetsNamedBy("Prosperity_RankData", &Prosperity_RankData::id,
                             &Prosperity_RankData::Reward),
               AssetsNamedBy("RebatePitcher_data", &RebatePitcher_data::ID,
                             &RebatePitcher_data::Reward),
               AssetsNamedBy("ShareConfig_InviteReward", &ShareConfig_InviteReward::ID,
                             &ShareConfig_InviteReward::Reward),
               AssetsNamedBy("ShipOrder_Default", &ShipOrder_Default::id,
                             &ShipOrder_Default::Reward_1, &ShipOrder_Default::Reward_2,
                             &ShipOrder_Default::Reward_3, &ShipOrder_Default::Reward_4,
                             &ShipOrder_Default::Reward_5, &ShipOrder_Default::Reward_6,
                             &ShipOrder_Default::Reward_Big_1, &ShipOrder_Default::Reward_Big_2,
                             &ShipOrder_Default::Reward_Big_3),
               AssetsNamedBy("ShopMall_Purchase", &ShopMall_Purchase::ID,
                             &ShopMall_Purchase::reward),
               AssetsNamedBy("TimeLimitDuplicate_FinishReward",
                             &TimeLimitDuplicate_FinishReward::id,
                             &TimeLimitDuplicate_FinishReward::Reward)}) {
           // The elements of an initializer list are const, so the loop takes a copy into `more`,
           // and the strings are then moved out of that copy.
           std::ranges::move(more, std::back_inserter(gaps));
         }
         return gaps;
       }},
      {"an island task's prize pools of weight_item_count hold items",
       [] {
         return EachRow<Island_TaskData>("Island_TaskData", [](const auto& row, Gaps& gaps) {
           for (const std::string* pool : {&row.ItemReward_common, &row.ItemReward_special}) {
             // The item is the middle part: "50_101_2" has weight 50, item 101 and count 2, and
             // 101 is looked up. A piece with fewer than three parts, such as the one an empty
             // pool may give, is passed over.
             for (const std::string& entry : Split(*pool, '|')) {
               const std::vector<std::string> parts = Split(entry, '_');
               if (parts.size() >= 3) MissingItem(row.ID, ParseInt(parts[1]), gaps);
             }
           }
         });
       }},
      {"a blueprint makes an item of items",
       [] {
         return EachRow<Blueprint_buliding>("Blueprint_buliding", [](const auto& row, Gaps& gaps) {
           // The blueprint's product and its ingredients are both checked under the blueprint's
           // id. An itemid of 0 passes as naming nothing.
           MissingItem(row.Id, row.itemid, gaps);
           MissingItems(row.Id, row.itemExpends, gaps);
         });
       }},
  };
  return references;
}

// A row as the player sees it: the keys of its texts and the sprites of its pictures.
struct Shown {
  // The row's name as a gap shows it, such as "Item_items 12". The two lists are kept apart
  // because a text is looked up by key and a sprite has to be loaded.
  std::string row;
  std::vector<std::string> texts;
  std::vector<std::string> sprites;
};

// Flattens five tables with differently named columns into one form, so that the tests for texts,
// pictures and calendars can walk them alike. An empty text is left in the list, and the text
// check skips it later.
std::vector<Shown> ShownRows() {
  std::vector<Shown> rows;
  for (const auto& item : Item_items::All()) {
    rows.push_back({RowName("Item_items", item->id), {item->name, item->describe}, {item->icon}});
  }
  for (const auto& currency : Currency_currency::All()) {
    rows.push_back({RowName("Currency_currency", currency->id),
                    {currency->DisplayName, currency->Description},
                    {currency->ImageUrl}});
  }
  for (const auto& box : ItemBox_Data::All()) {
    rows.push_back({RowName("ItemBox_Data", box->ID), {box->name}, {box->Icon}});
  }
  for (const auto& era : AgeLevelUp_Data::All()) {
    rows.push_back({RowName("AgeLevelUp_Data", era->id), {era->EraName}, {era->EraIcon}});
  }
  // A building that is won is named in its tip.
  for (const auto& tile : Ground_tile::All()) {
    // A tile whose building type is 0 is left out. The others bring their texts but no sprite, so
    // their pictures are not covered here.
    if (tile->buildingType != 0)
      rows.push_back({RowName("Ground_tile", tile->ID), {tile->Name, tile->BuildingDesc}, {}});
  }
  return rows;
}

// Of a template's values, those that stand in for a kit element's argument name nothing yet.
bool IsArgument(std::string_view value) { return value.find('{') != value.npos; }

// Loads the sprite instead of looking for a file, so a sheet that exists but lacks the named
// sprite also counts as missing.
bool IsPicture(std::string_view path) {
  return static_cast<bool>(engine::LoadAsset<engine::Sprite>(path));
}

// What a template names: a text by "@key", a picture by its sprite or icon, and another template
// by an Include.
class TemplateNames {
 public:
  // Keeps a reference to the localization service, which must outlive this object. The path is
  // used for the gap lines alone.
  TemplateNames(const ILocalizationService& texts, std::string path)
      : _texts(texts), _path(std::move(path)) {}

  // Returns the gaps by moving them out, so one object serves for one template. XML that cannot be
  // parsed gives a single gap and is not walked.
  Gaps Of(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {_path + ": no template"};
    Walk(document.document_element());
    return std::move(_gaps);
  }

 private:
  void Walk(const pugi::xml_node& element) {
    // An element's attributes come before its children, and children follow in document order. The
    // order of the gaps rests on this, and ADanglingNameIsFound compares it exactly.
    for (const pugi::xml_attribute& attribute : element.attributes()) Check(element, attribute);
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() == pugi::node_element) Walk(child);
    }
  }

  void Check(const pugi::xml_node& element, const pugi::xml_attribute& attribute) {
    const std::string_view name = attribute.name();
    const std::string_view value = attribute.value();
    // An empty value names nothing, and one with a brace is filled in later, so neither can be
    // looked up here.
    if (value.empty() || IsArgument(value)) return;
    // A single "@" marks a key, and substr(1) drops it before the lookup. A doubled one, as in
    // "@@plain", is not a key and is left alone, as is a text without the mark.
    if ((name == "text" || name == "hint") && value.starts_with('@') && !value.starts_with("@@")) {
      if (!_texts.HasRawString(value.substr(1))) Gap("text", value.substr(1));
    } else if ((name == "sprite" || name == "icon") && !IsComponentField(element) &&
               !IsPicture(value)) {
      Gap("picture", value);
    } else if (name == "template" && std::string_view(element.name()) == "Include" &&
               !engine::Content::Exists(std::string(value) + ".xml")) {
      // Includes name a template without its ending, so ".xml" is added for the lookup and left
      // out of the gap line.
      Gap("template", value);
    }
  }

  // On an element that a component is added to, an icon may be that component's field, which names
  // a node below it, one that a kit element may bring.
  static bool IsComponentField(const pugi::xml_node& element) {
    // The attribute "with" is taken as the sign that a component is added. On such an element
    // neither `sprite` nor `icon` is checked as a picture, while its texts still are.
    return static_cast<bool>(element.attribute("with"));
  }

  void Gap(std::string_view kind, std::string_view value) {
    _gaps.push_back(Format("{0}: {1} {2}", _path, kind, value));
  }

  const ILocalizationService& _texts;
  std::string _path;
  Gaps _gaps;
};

// The pictures that a text names by <sprite name=...>, as its text block finds them.
Gaps TextNames(std::string_view key, std::string_view text) {
  constexpr std::string_view kTag = "<sprite name=";
  constexpr std::string_view kSpriteFolder = "Kit/Art/";
  Gaps gaps;
  // Goes from tag to tag; the search resumes one character after the last hit, so a text with
  // several pictures has them all checked.
  for (size_t at = text.find(kTag); at != text.npos; at = text.find(kTag, at + 1)) {
    const size_t start = at + kTag.size();
    // The name ends at a blank or at ">", so further attributes in the tag do not become part of
    // it. If neither follows, the rest of the text is taken as the name.
    std::string name(text.substr(start, text.find_first_of("> ", start) - start));
    std::erase(name, '"');
    // A bare name is looked for in the kit's folder: "gem" becomes "Kit/Art/gem". A name with a
    // slash is already a path and stays as it is. The gap shows the name as the text has it,
    // without quotes.
    const std::string path = name.find('/') == name.npos ? std::string(kSpriteFolder) + name : name;
    if (!IsPicture(path)) gaps.push_back(Format("{0}: picture {1}", key, name));
  }
  return gaps;
}

// The columns whose cells are keys of the texts that views show.
bool IsTextColumn(std::string_view column) {
  // The names are in lower case because the column is lowered before the comparison, so
  // "DisplayName" and "displayName" both match "displayname". The whole name must match: a column
  // called "fishName" is not covered.
  constexpr std::string_view kColumns[] = {"name",     "title",       "desc",
                                           "describe", "description", "displayname"};
  return std::ranges::count(kColumns, ToLower(column)) > 0;
}

// A cell with blanks or only digits is shown as it stands.
bool IsTextKey(std::string_view cell) {
  // An empty cell is no key either. The cast is needed because isdigit is undefined for negative
  // values, which a plain char from a UTF-8 text can have.
  return !cell.empty() && cell.find(' ') == cell.npos && !std::ranges::all_of(cell, [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

template <class Row>
void TextsNamedBy(const ILocalizationService& texts, Gaps& gaps) {
  for (const auto& row : Row::All()) {
    // Names the row in a gap line. It takes the first field that gives something: a number is used
    // as it is, while an empty string is passed over and the next field is tried.
    std::string key;
    // Fields hands over columns of different types, so the visitor is a template. String cells can
    // be text keys; cells of other types serve at most as the row's name.
    auto visit = [&]<class T>(const char* column, const T& value) {
      if constexpr (std::is_same_v<T, std::string>) {
        if (key.empty()) key = value;
        // The three tests narrow step by step: the column must be one that holds texts, the cell
        // must look like a key, and only then does a missing text count.
        if (IsTextColumn(column) && IsTextKey(value) && !texts.HasRawString(value))
          gaps.push_back(Format("{0} {1}: {2} {3}", Row::data_file, key, column, value));
      } else if (key.empty()) {
        key = std::to_string(value);
      }
    };
    // The visitor runs inside this call and holds references to `key`, `gaps` and `texts`, which
    // is fine as long as Fields does not keep it.
    row->Fields(visit);
  }
}

template <class... Rows>
Gaps TextsNamedByEach(const ILocalizationService& texts) {
  Gaps gaps;
  (TextsNamedBy<Rows>(texts, gaps), ...);
  return gaps;
}

class ContentReferences : public ServicesTest {
 protected:
  Injected<ILocalizationService> texts;
};

TEST_F(ContentReferences, EachTemplateFindsTheTextsPicturesAndTemplatesItNames) {
  Gaps gaps;
  for (const std::string& path : engine::Content::List("")) {
    if (!path.ends_with(".xml")) continue;
    // value() throws if a listed file cannot be read, so an unreadable template fails the test
    // instead of being skipped.
    std::ranges::move(TemplateNames(*texts, path).Of(engine::Content::Read(path).value()),
                      std::back_inserter(gaps));
  }
  EXPECT_THAT(gaps, IsEmpty());
}

TEST_F(ContentReferences, EachTextFindsThePicturesItNames) {
  Gaps gaps;
  for (const auto& row : Language_Info::All()) {
    // Both languages are read, since a tag may be lost or misspelt in just one of them. The gap
    // shows the row's key but not the language.
    std::ranges::move(TextNames(row->id, row->English), std::back_inserter(gaps));
    std::ranges::move(TextNames(row->id, row->SimpleChinese), std::back_inserter(gaps));
  }
  EXPECT_THAT(gaps, IsEmpty());
}

// Covers the main block of Chinese characters. Full-width marks such as "，" lie outside it, so
// they do not count as characters here.
bool IsHan(char32_t code) { return code >= 0x4E00 && code <= 0x9FFF; }

// A Chinese sentence takes the full-width marks: "战斗:" reads as a slip of the keyboard.
bool HasHalfWidthMarkByHan(std::string_view text) {
  constexpr std::u32string_view kHalfWidth = U":;,!?";
  // Works on code points because a Chinese character takes three bytes in UTF-8; looking at the
  // neighbouring byte would not tell what stands beside the mark.
  const std::u32string codes = engine::ToCodePoints(text);
  for (size_t at = 0; at < codes.size(); ++at) {
    if (kHalfWidth.find(codes[at]) == kHalfWidth.npos) continue;
    // One Chinese neighbour on either side is enough. In "战斗:" the mark follows one and is
    // reported; in "{0}:{1}" it stands between braces and passes. The bounds tests come first, so
    // a mark at either end of the text reads nothing outside it.
    if ((at > 0 && IsHan(codes[at - 1])) || (at + 1 < codes.size() && IsHan(codes[at + 1])))
      return true;
  }
  return false;
}

// A level beside a name reads "Lv.{0}", as the views that write it themselves do; a sentence
// says "{0}级" in its own words.
bool WritesALevelOtherwise(std::string_view text) {
  constexpr std::string_view kOtherForms[] = {"{0}级", "等级{0}", "Lv{0}", "Lv {0}", "Lv:{0}"};
  // These forms are compared with the whole text. That is what lets "升到{0}级" pass as a sentence
  // while "{0}级" alone is reported.
  if (std::ranges::count(kOtherForms, text) > 0) return true;
  // Inside a longer text each "Lv" must be followed by a dot. An "Lv" at the very end has nothing
  // after it and is reported too, as is "LV" in capitals anywhere.
  for (size_t at = text.find("Lv"); at != text.npos; at = text.find("Lv", at + 1)) {
    if (at + 2 >= text.size() || text[at + 2] != '.') return true;
  }
  return engine::Contains(text, "LV");
}

TEST_F(ContentReferences, EachChineseTextKeepsItsMarksFullWidthAndItsLevelsInOneForm) {
  // Tries the two helpers on known texts first, so that an empty list of gaps below cannot come
  // from a helper that finds nothing.
  EXPECT_TRUE(HasHalfWidthMarkByHan("这些英雄赢得了战斗:"));
  EXPECT_FALSE(HasHalfWidthMarkByHan("{0}:{1}"));
  EXPECT_TRUE(WritesALevelOtherwise("{0}级"));
  EXPECT_TRUE(WritesALevelOtherwise("Lv{0}"));
  EXPECT_FALSE(WritesALevelOtherwise("魔法沙盘 Lv.{0}"));
  EXPECT_FALSE(WritesALevelOtherwise("升到{0}级"));

  Gaps gaps;
  for (const auto& row : Language_Info::All()) {
    if (HasHalfWidthMarkByHan(row->SimpleChinese)) gaps.push_back(row->id + ": half-width mark");
    if (WritesALevelOtherwise(row->SimpleChinese)) gaps.push_back(row->id + ": level form");
  }
  EXPECT_THAT(gaps, IsEmpty());
}

// The checks above find what is missing, shown on small broken content.
TEST_F(ContentReferences, ADanglingNameIsFound) {
  // Three names are broken and the fourth is an escaped text, so exactly three lines come back, in
  // the order of the elements. This also shows that a picture's gap keeps its path and a
  // template's goes without ".xml".
  EXPECT_THAT(
      TemplateNames(*texts, "Broken.xml")
          .Of("<Panel><Title text='@no_such_text'/><Image sprite='Kit/Art/no_such'/>"
              "<Include template='Prefab/No/Such'/><Label text='@@plain'/></Panel>"),
      testing::ElementsAre("Broken.xml: text no_such_text", "Broken.xml: picture Kit/Art/no_such",
                           "Broken.xml: template Prefab/No/Such"));
  // The known picture "gem" must be found and the unknown one reported, so the search has to go on
  // past its first tag.
  EXPECT_THAT(TextNames("price", "Buy for <sprite name=gem> or <sprite name=no_such>"),
              testing::ElementsAre("price: picture no_such"));

  // Puts a single row in the table: goods 1 give item 9999999 and have empty cells for what they
  // need and reward. The one gap expected therefore comes from the item.
  ReplaceTable<Goods_goods>("DefineID,ItemID,Needgoods,Reward", {"1,9999999,,"});
  // Finds the rule by its sentence. The iterator is used without a check, so this sentence and the
  // one in TableReferences must be the same, letter by letter.
  const auto goods = std::ranges::find(TableReferences(), "goods are made of items and give items",
                                       &Reference::what);
  EXPECT_THAT(goods->gaps(), testing::ElementsAre("Goods_goods 1: item 9999999"));
}

TEST_F(ContentReferences, EachRowFindsTheRowsItNames) {
  // A loop with EXPECT, not ASSERT: the rules after a failing one still run, and the sentence
  // printed with it tells which one failed.
  for (const Reference& reference : TableReferences()) {
    EXPECT_THAT(reference.gaps(), IsEmpty()) << reference.what;
  }
}

TEST_F(ContentReferences, EachShownRowHasItsTextsAndPictures) {
  Gaps gaps;
  for (const Shown& row : ShownRows()) {
    for (const std::string& key : row.texts) {
      if (!key.empty() && !texts->HasRawString(key)) gaps.push_back(row.row + ": " + key);
    }
    for (const std::string& sprite : row.sprites) {
      // Loads through ResourceServiceExtension, where the template check goes to the engine's
      // assets directly. An empty sprite cell is not skipped as an empty text is.
      if (!ResourceServiceExtension::LoadSprite(sprite)) gaps.push_back(row.row + ": " + sprite);
    }
  }
  EXPECT_THAT(gaps, IsEmpty());
  // The lookups above must also have raised no errors of their own on the way.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Every table with such a column, but those whose names are of assets or of players (the comics,
// the robots, the sounds and views of the developers' lists).
TEST_F(ContentReferences, EachRowFindsTheTextsItNamesByTitleNameOrDescription) {
  // The list is kept by hand: a new table with a title, name or description column is not checked
  // until it is added here. Tables come in alphabetical order, which makes a missing one easier to
  // see.
  const Gaps gaps = TextsNamedByEach<
      AccountHeadIcon_HeadFrame, AccountHeadIcon_event, AccountLevelUp_Satisfaction,
      AccountTask_Data, Achievement_event, ActivityDailyTask_Data, ActivityGiftBag_Config,
      AdvertisingCheckin_Data, BallonDuplicate_Data, BattlePass_Config, BeachMarket_Title,
      BigRegion_Data, Blueprint_buliding, Boss_Boss, Champion_Data, CharacterStatic_Data,
      CharacterStatic_Occupation, Character_EquipData, CostDiscount_skin, Currency_currency,
      DailyTask_DailyTask, DownloadInstanceData_list, DownloadInstance_List, ElvesSanctuary_Config,
      ElvesSanctuary_ScoreConfig, ElvesSanctuary_Term, ErrorCode_Data, Explore_Chapter,
      Explore_Grid, FaneActivity_CollectItem, FaneActivity_Data, Farm_FarmData,
      FestivalActivity_Config_Stage, FestivalActivity_Data, FestivalActivity_RewardGroups,
      FestivalActivity_Reward_Stage, FirebaseConfig_LoginPushMsg, Fishing_Achievement, Fishing_Bait,
      Fishing_FishGroup, Fishing_FishSpot, Fishing_FishingRod, FriendNpc_Data, FriendNpc_SkinData,
      GiftBag_Package, Ground_tile, Hallows_Data, History_Data, HolidayActivity_Data,
      HolidayActivity_RewardGroups, Instance_Data, Instance_Theme, Island_Data, Island_TaskData,
      ItemBox_Data, Item_items, Item_type, ItemsSpecial_Data, KillTime_Level,
      LimitTimeActivity_LimitTime, MainTask_Data, Merge_ItemPrice, MineHole_mine, Mine_Data,
      MonthlyPass_Data, NPC_C, Notification_Data, OperatingCenter_Data, OperatingPackage_Data,
      Order_Title, PhotoCard_Card, PhotoCard_CardPack, PhotoCard_Config, PhotoCard_Theme,
      ScrapsPaper_BpConfig, ShareConfig_Data, ShopBusinessMan_Data, ShopGoods_Data, ShopMall_Data,
      ShopMall_DuplicateActivity, ShopMall_Purchase, ShopMall_Trade, ShopMall_ViSupply,
      ShopMall_ZuanshiGift, Shop_Data, Skill_FarmSkill, Skill_buildingskillresult,
      Skill_propertyList, Skill_skill, Skill_unitskillresult, TActivityQuenloLibrary_EndReward,
      TemplateActivity_Data, TemplateActivity_TaskPool, TreasureGift_Base, TurnTable_Data,
      Unlock_Data, WareHouse_ItemTypeIcon, WareHouse_ware, Well_well>(*texts);
  EXPECT_THAT(gaps, IsEmpty());
}

// The emoji font's calendars print a day of their own, "July 17", which is no day of the game's.
bool ShowsADayOfItsOwn(std::string_view picture) {
  constexpr std::string_view kDatedCalendars[] = {"📅", "📆"};
  // Looks for the glyph anywhere in the string, so the same function serves for a single sprite
  // name and for the whole text of a template.
  return std::ranges::any_of(kDatedCalendars, [&](std::string_view calendar) {
    return picture.find(calendar) != picture.npos;
  });
}

TEST_F(ContentReferences, NoCalendarShowsADayOfItsOwn) {
  Gaps gaps;
  // Each template is searched as raw text, so a calendar counts wherever it stands in the file, in
  // a label as well as in a picture.
  for (const std::string& path : engine::Content::List("")) {
    if (path.ends_with(".xml") && ShowsADayOfItsOwn(engine::Content::Read(path).value()))
      gaps.push_back(path);
  }
  for (const Shown& row : ShownRows()) {
    if (std::ranges::any_of(row.sprites, ShowsADayOfItsOwn)) gaps.push_back(row.row);
  }
  // OperatingCenter_Data is not among the tables of ShownRows, so its icons are searched
  // separately.
  for (const auto& entry : OperatingCenter_Data::All()) {
    if (ShowsADayOfItsOwn(entry->iconImage))
      gaps.push_back(RowName("OperatingCenter_Data", entry->ID));
  }
  EXPECT_THAT(gaps, IsEmpty());
}

// The glyphs that the sprite sheets give to coins, gems and diamonds, wherever they are drawn.
std::set<std::string> CurrencyGlyphs() {
  std::set<std::string> glyphs;
  for (const std::string& path : engine::Content::List("")) {
    if (!path.ends_with(".sprites")) continue;
    pugi::xml_document sheet;
    sheet.load_string(engine::Content::Read(path).value().c_str());
    for (const pugi::xml_node sprite : sheet.document_element().children("Sprite")) {
      const std::string name = sprite.attribute("name").value();
      const std::string glyph = sprite.attribute("glyph").value();
      // Matches a part of the name, so a sprite with "coin" inside a longer name counts as well.
      // Sprites without a glyph are left out; an empty string in the set would otherwise match
      // things that have no glyph either.
      const bool currency = name.find("diamond") != name.npos || name.find("gem") != name.npos ||
                            name.find("coin") != name.npos;
      if (currency && !glyph.empty()) glyphs.insert(glyph);
    }
  }
  return glyphs;
}

// What a villager digs up rises and vanishes by itself: were it drawn as a coin or a diamond, a
// player would take it for a reward that never arrives.
TEST_F(ContentReferences, NothingAVillagerDigsUpLooksLikeMoney) {
  const std::set<std::string> money = CurrencyGlyphs();
  // Guards the test itself: if no sheet were read, the set would be empty and everything dug up
  // would pass.
  ASSERT_THAT(money, testing::Contains("💎"));
  Gaps gaps;
  for (const std::string& path : engine::Content::List("Prefab/RoleAI/Items")) {
    pugi::xml_document item;
    item.load_string(engine::Content::Read(path).value().c_str());
    const std::string sprite = item.document_element().attribute("sprite").value();
    // Splits the path at its last slash into sheet and sprite: "A/B/c" is the sprite "c" of the
    // sheet "A/B.sprites".
    const size_t cut = sprite.rfind('/');
    pugi::xml_document sheet;
    // A sheet that does not exist is read as an empty string, which leaves no row to find. The
    // item then ends up in the gaps instead of stopping the test with an exception.
    sheet.load_string(
        engine::Content::Read(sprite.substr(0, cut) + ".sprites").value_or("").c_str());
    const pugi::xml_node row = sheet.document_element().find_child_by_attribute(
        "Sprite", "name", sprite.substr(cut + 1).c_str());
    const auto picture = ResourceServiceExtension::LoadSprite(sprite);
    // One pixel that is not fully transparent is enough to count as drawn. A sprite that loads but
    // is blank is reported like one that is missing.
    const bool drawn =
        picture && std::ranges::any_of(picture->texture->Pixels().pixels,
                                       [](const Pixel& pixel) { return pixel.a > 0; });
    // The picture is asked about before the glyph, so `row` is known to exist when its glyph is
    // read. An item is listed once, for the first reason that applies.
    if (!row || !drawn)
      gaps.push_back(path + " has no picture");
    else if (money.contains(row.attribute("glyph").value()))
      gaps.push_back(path);
  }
  // At least two items must be there, so that an empty or renamed folder does not pass.
  EXPECT_GE(engine::Content::List("Prefab/RoleAI/Items").size(), 2u);
  EXPECT_THAT(gaps, IsEmpty());
}

// The items that show side by side, with those among them that look like an earlier one.
std::vector<std::string> LookAlikes(const std::vector<int>& items) {
  // Compares the pixels themselves, so two icons of different names that draw the same picture are
  // found. Each id needs a row in Item_items, since its icon is read without a check. For three
  // alike pictures of items 1, 2 and 3 the result has three lines: 2 like 1, 3 like 1 and 3 like
  // 2.
  std::vector<std::string> found;
  std::vector<std::pair<int, Bitmap>> seen;
  for (const int item : items) {
    const auto sprite = ResourceServiceExtension::LoadSprite(Item_items::Get(item)->icon);
    if (!sprite) {
      found.push_back(std::to_string(item) + " has no picture");
      continue;
    }
    const Bitmap& picture = sprite->texture->Pixels();
    for (const auto& [other, earlier] : seen) {
      if (picture.pixels == earlier.pixels)
        found.push_back(std::to_string(item) + " looks like " + std::to_string(other));
    }
    // The picture is stored after the comparison, so an item is not compared with itself. An item
    // without a picture never gets here and is matched with no other.
    seen.emplace_back(item, picture);
  }
  return found;
}

// The fish book and the catch show fish side by side, so no two may look alike.
TEST_F(ContentReferences, EachFishHasAPictureOfItsOwn) {
  std::vector<int> fish;
  // A fish's ID is also the id of its item, which is where LookAlikes takes the icon from.
  for (const auto& row : Fishing_Fish::All()) fish.push_back(row->ID);
  EXPECT_GE(fish.size(), 2u);
  EXPECT_THAT(LookAlikes(fish), IsEmpty());
}

// The warehouse lists its goods side by side, each with only its count beneath it.
TEST_F(ContentReferences, EachGoodOfTheWarehouseHasAPictureOfItsOwn) {
  // The inventory's own list of types decides what the warehouse holds, so a type added there is
  // covered without a change here.
  const auto& types = Utility::GetInventoryItemTypes();
  std::vector<int> goods;
  for (const auto& row : Item_items::All()) {
    if (std::ranges::count(types, static_cast<ItemType>(row->type)) > 0) goods.push_back(row->id);
  }
  EXPECT_GE(goods.size(), 2u);
  EXPECT_THAT(LookAlikes(goods), IsEmpty());
}

// A catch reads as what lives in the sea: its size, shown in its own unit, stays under a thousand
// of it, and nothing is longer than the largest whale, some thirty metres.
TEST_F(ContentReferences, EachFishIsShownAtASizeItCouldHave) {
  constexpr double kLongestMetres = 30;
  std::vector<std::string> unlikely;
  for (const auto& row : Fishing_Fish::All()) {
    // Size is written "smallest_largest", and the larger bound is the one that is checked, as the
    // smaller cannot break a limit that the larger keeps.
    const std::vector<std::string> bounds = engine::Split(row->Size, '_');
    // Stops the test at a cell that does not split in two, because bounds[1] is read right after
    // it.
    ASSERT_EQ(bounds.size(), 2u) << row->ID;
    const double largest = std::stod(FishSizeValue(row->ID, std::stoi(bounds[1])));
    const std::string unit = FishSizeUnit(row->ID);
    // Works on the value as it is shown, after the change of unit. With the unit "M" a fish of 31
    // fails although it is under 1000; with another unit 999 still passes.
    if (largest >= 1000 || (unit == "M" && largest > kLongestMetres))
      unlikely.push_back(row->fishName + " " + FishSizeText(row->ID, std::stoi(bounds[1])));
  }
  EXPECT_THAT(unlikely, IsEmpty());
}

// A good of the warehouse that is drawn as a ticket is called one: drawn as a ticket, the skin
// coins that the warehouse held were taken for the tickets that the cargo ship counted as none.
TEST_F(ContentReferences, OnlyTheTicketsOfTheWarehouseLookLikeTickets) {
  // The two ticket glyphs are loaded as pictures once, before the loop, and each good is compared
  // with both.
  std::vector<Bitmap> tickets;
  for (const char* glyph : {"🎟️", "🎫"})
    tickets.push_back(ResourceServiceExtension::LoadSprite(glyph)->texture->Pixels());
  const auto& types = Utility::GetInventoryItemTypes();
  Gaps gaps;
  for (const auto& row : Item_items::All()) {
    if (std::ranges::count(types, static_cast<ItemType>(row->type)) == 0) continue;
    const auto sprite = ResourceServiceExtension::LoadSprite(row->icon);
    // A good without a picture cannot look like a ticket, and one whose text contains "Ticket" is
    // allowed to, so both are skipped. The comparison with "Ticket" is by case and needs the
    // English text.
    if (!sprite || texts->GetRawString(row->name).find("Ticket") != std::string::npos) continue;
    const auto& picture = sprite->texture->Pixels().pixels;
    if (std::ranges::any_of(tickets,
                            [&](const Bitmap& ticket) { return ticket.pixels == picture; }))
      gaps.push_back(RowName("Item_items", row->id));
  }
  EXPECT_THAT(gaps, IsEmpty());
}

// A crate of the cargo ship sends a player without a ticket to the battle pass, which gives them.
TEST_F(ContentReferences, TheBattlePassGivesTheCargoShipsTickets) {
  // The ticket's id comes from the common values, so this test follows if another item becomes the
  // ticket.
  const int ticket = CommonCfg::Instance().GetInt("ShipOrderView_TicketID");
  int given = 0;
  for (const auto& level : BattlePass_Data::All()) {
    // Counts the free and the paid rewards together, so tickets in either are enough. The type is
    // compared along with the id, since another type may use the same number.
    for (const std::string* cell : {&level->RewardItems, &level->PayRewardItems}) {
      for (const AssetsEntry& asset : CovertToMultAssets(*cell))
        given += asset.type == AssetsType::Item && asset.id == ticket ? asset.count : 0;
    }
  }
  EXPECT_GE(given, 1);
}

// A step gift's board draws its steps only while the trail holds, from the current step on, as many
// as the board shows: three, or six. So each step of a trail is drawn once its turn comes, and the
// trail comes round again rather than ending on steps that no board draws.
TEST_F(ContentReferences, EachStepOfAGiftTrailIsDrawnOnItsBoard) {
  // Maps the Type of a trail's rows to the number of steps its board shows.
  const std::map<int, int> shownByActivity = {{16, 3}, {17, 6}};
  Gaps gaps;
  for (const auto& [activity, shown] : shownByActivity) {
    const auto& rows = GongGeGiftBag_Data::All();
    // The first row of a type in table order is where its trail begins. The ASSERT is needed
    // before `first` is read, and it fails the test if the type has no rows.
    const auto first =
        std::ranges::find_if(rows, [&](const auto& row) { return row->Type == activity; });
    ASSERT_NE(first, rows.end()) << activity;
    std::set<int> walked;
    // Follows NextID and ends at a step already seen or at an id without a row. Without `walked` a
    // trail that comes round would be followed for ever.
    for (auto step = *first; step && walked.insert(step->ID).second;
         step = GongGeGiftBag_Data::Get(step->NextID)) {
      int drawn = 0;
      // Counts the steps ahead from here, the current one included, and stops at the size of the
      // board. With a board of 3, the ring 1, 2, 3, 1 gives three from each step, while the open
      // trail 1, 2, 3 leaves two from step 2 and one from step 3.
      for (auto next = step; next && drawn < shown; next = GongGeGiftBag_Data::Get(next->NextID))
        ++drawn;
      if (drawn < shown)
        gaps.push_back(Format("{0} leaves {1} steps for a board of {2}",
                              RowName("GongGeGiftBag_Data", step->ID), drawn, shown));
    }
  }
  EXPECT_THAT(gaps, IsEmpty());
}

// The card-pack shops count their points apart from the warehouse, so no item may look like them:
// drawn as the skin coin, the album's points read 0 beside the skin coins that the warehouse held.
TEST_F(ContentReferences, NoItemLooksLikeTheCardPackShopsPoints) {
  std::vector<std::pair<int, Bitmap>> points;
  Gaps gaps;
  for (const auto& row : PhotoCard_Config::All()) {
    // A group whose icon cannot be loaded is a gap of its own. It is left out of the comparison,
    // and no later line reads its picture.
    if (const auto sprite = ResourceServiceExtension::LoadSprite(row->ScoreIcon))
      points.emplace_back(row->GroupID, sprite->texture->Pixels());
    else
      gaps.push_back(RowName("PhotoCard_Config", row->GroupID) + " has no picture");
  }
  // Needs the pictures of two groups at least, or the comparison below would have little or
  // nothing to compare with.
  ASSERT_GE(points.size(), 2u);
  for (const auto& item : Item_items::All()) {
    const auto sprite = ResourceServiceExtension::LoadSprite(item->icon);
    // An item without a picture is passed over, since EachShownRowHasItsTextsAndPictures already
    // reports it.
    if (!sprite) continue;
    for (const auto& [group, picture] : points) {
      if (sprite->texture->Pixels().pixels == picture.pixels)
        gaps.push_back(Format("item {0} looks like the points of group {1}", item->id, group));
    }
  }
  EXPECT_THAT(gaps, IsEmpty());
}

// A good of the warehouse that brings no coins is not offered for sale, where selling it would
// throw it away.
TEST_F(ContentReferences, NoGoodOfTheWarehouseIsSoldForNothing) {
  // The value of `deal` that keeps an item from being offered.
  constexpr int kNotForSale = 1;
  const auto& types = Utility::GetInventoryItemTypes();
  std::vector<std::string> forNothing;
  for (const auto& row : Item_items::All()) {
    const bool listed = std::ranges::count(types, static_cast<ItemType>(row->type)) > 0;
    // All three must hold: the warehouse lists the item, its price is below 1, and it is not
    // marked as kept from sale. Setting a price or setting the mark both cure a reported item.
    if (listed && row->price < 1 && row->deal != kNotForSale) forNothing.push_back(row->name);
  }
  EXPECT_THAT(forNothing, IsEmpty());
}

// What orders and the pier's elves ask for is a good that the warehouse can hold, not a food that
// is eaten for energy as it is collected, so that no order waits for something nobody can bring.
TEST_F(ContentReferences, NothingThatIsAskedForIsEatenAsItIsMade) {
  std::set<int> eaten;
  for (const auto& goods : Goods_goods::All()) {
    // A ReplaceVi above 0 is what marks goods as eaten. The set holds the id of the item made, not
    // that of the goods, because orders name items.
    if (goods->ReplaceVi > 0) eaten.insert(goods->ItemID);
  }
  // If nothing were marked as eaten, the checks below would pass without having tested anything.
  ASSERT_FALSE(eaten.empty());
  Gaps gaps;
  // One helper for the three tables, each of which calls its column for the item differently. It
  // captures by reference and is used within this test alone.
  const auto asked = [&](std::string_view table, int id, int item) {
    if (eaten.contains(item)) gaps.push_back(Format("{0} {1}: {2}", table, id, item));
  };
  for (const auto& row : Order_Consumables_Normal::All())
    asked("Order_Consumables_Normal", row->id, row->ItemId);
  for (const auto& row : Order_Default::All()) asked("Order_Default", row->id, row->Consumables);
  for (const auto& row : ElvesBegging_Data::All())
    asked("ElvesBegging_Data", row->ID, row->Consumables);
  EXPECT_THAT(gaps, IsEmpty());
}

// A building of the store is bought there at the store's price; the shop sells only buildings that
// the store does not, where one bed would otherwise cost coins in one and diamonds in the other.
TEST_F(ContentReferences, TheShopSellsNoBuildingOfTheStore) {
  int buildings = 0;
  Gaps gaps;
  for (const auto& row : ShopMall_Data::All()) {
    const std::vector<AssetsEntry> goods = CovertToMultAssets(row->itemContent);
    // The first entry alone decides whether a row sells a building; a building further down the
    // list is not looked at. An empty cell is skipped first, since front() needs an entry.
    if (goods.empty() || goods.front().type != AssetsType::Building) continue;
    ++buildings;
    if (FarmStore_Level::Get(goods.front().id))
      gaps.push_back(Format("ShopMall_Data {0}: {1}", row->ID, goods.front().id));
  }
  // Makes sure that at least one row of the shop sells a building, so the loop has tested
  // something.
  EXPECT_GE(buildings, 1);
  EXPECT_THAT(gaps, IsEmpty());
}

// Each factory that the store builds can be raised from its first level, step by step, to a top
// level: each step asks for something, and each level has a look of its own. One without steps
// read "Top level" from its first.
TEST_F(ContentReferences, EachFactoryOfTheStoreClimbsFromItsFirstLevelToATop) {
  // A cap on the climb, so that steps which lead back to an earlier one cannot keep the loop
  // running.
  constexpr int kMostSteps = 10;
  int factories = 0;
  Gaps gaps;
  for (const auto& store : FarmStore_Level::All()) {
    // The store also sells buildings that are no factories; those have no row here and are
    // skipped.
    if (!Build_buliding::Get(store->ID)) continue;
    ++factories;
    int levels = 0;
    // The first step's id is the building's with a 1 behind it: building 5001 starts at 50011.
    // From there NextId leads on. If the first id has no row, the loop does not run and the count
    // of 0 is reported below.
    for (Ref<BuildUpdate_data> step = BuildUpdate_data::Get(store->ID * 10 + 1);
         step && levels < kMostSteps; step = BuildUpdate_data::Get(step->NextId)) {
      ++levels;
      // The step must belong to this building, and its level must match its place in the chain, so
      // a chain that skips a level or strays into another building's steps is reported.
      if (step->bulidId != store->ID || step->level != levels)
        gaps.push_back(Format("{0}: step {1} is not its level {2}", store->ID, step->ID, levels));
      // The top step has a NextId of 0 and leads nowhere, so it need not ask for anything.
      if (step->NextId != 0 && step->StuffList.empty())
        gaps.push_back(Format("{0}: step {1} asks for nothing", store->ID, step->ID));
      if (!engine::Content::Exists(Format("Prefab/Building/{0}.xml", step->PrefabID)))
        gaps.push_back(Format("{0}: level {1} has no look", store->ID, levels));
      // Ends at the top before the loop would look up the id 0.
      if (step->NextId == 0) break;
    }
    // One level is not enough: a building with a single step is at its top from the start.
    if (levels < 2) gaps.push_back(Format("{0}: no step up from its first level", store->ID));
  }
  EXPECT_GE(factories, 4);
  EXPECT_THAT(gaps, IsEmpty());
}

// Where a character of the farm starts on an island: the cell that the island names for it, else
// the one where it starts at home.
Vec2i StartCell(const Instance_Data& island, const CharacterStatic_Data& character) {
  for (const std::string& entry : Split(island.CharacterStaticCids, '|')) {
    // An entry is "character_x_y". TryParseInt gives an empty value for a piece that is not a
    // number, and that equals no ID, so a malformed entry is passed over. The first entry that
    // fits wins, and a coordinate that cannot be read becomes 0.
    const std::vector<std::string> fields = Split(entry, '_');
    if (fields.size() == 3 && TryParseInt(fields[0]) == character.ID)
      return {TryParseInt(fields[1]).value_or(0), TryParseInt(fields[2]).value_or(0)};
  }
  // Falls back to the character's own cell. The third number of InitPos is dropped, because the
  // map is looked up by x and y.
  const Vec3i home = CfgUtil::Str2V3Int(character.InitPos);
  return {home.x, home.y};
}

// The farm's characters come along to the other islands. Each starts on the island's grass, not on
// the sand of its edge, where a character stood at the water as if in the sea. The dog and the
// townsfolk stay at home.
TEST_F(ContentReferences, EachCharacterStartsOnTheGrassOfEachIslandItComesTo) {
  constexpr int kHomeIsland = 100000;
  constexpr int kPet = 1;
  constexpr std::string_view kGrass = "1003";
  const std::vector<std::string> townsfolk =
      Split(CommonCfg::Instance().Get("Farm_Townsfolk"), '|');
  // Indexes the tiles by island, x and y, so that a cell is found without going through the table
  // again. As tuples sort by island first, the tiles of one island stand together, which hasMap
  // relies on.
  std::map<std::tuple<int, int, int>, std::string> ground;
  for (const auto& tile : Map_Tile::All())
    ground[{tile->InstanceId, tile->x, tile->y}] = tile->Cids;
  const auto hasMap = [&](int island) {
    // Finds the first tile at or after the lowest possible x of the island. If that tile belongs
    // to the island, it has a map; with no tiles the search lands on a later island or at the end.
    // The smallest int is needed because x may be negative.
    const auto first = ground.lower_bound({island, std::numeric_limits<int>::min(), 0});
    return first != ground.end() && std::get<0>(first->first) == island;
  };
  const auto staysAway = [&](const CharacterStatic_Data& character, int island) {
    // Four reasons to stay away: no starting cell, being a pet, being one of the townsfolk, or
    // belonging to another island. An InstanceId of 0 binds a character to no island, so it is
    // checked on each one that is visited.
    return character.InitPos.empty() || character.Type == kPet ||
           std::ranges::count(townsfolk, std::to_string(character.ID)) > 0 ||
           (character.InstanceId > 0 && character.InstanceId != island);
  };
  int islands = 0;
  Gaps gaps;
  for (const auto& island : Instance_Data::All()) {
    // Islands without tiles are skipped, as there is no ground to compare with, and so are those
    // that hide their characters.
    if (island->Id == kHomeIsland || island->HideNPC == 1 || !hasMap(island->Id)) continue;
    ++islands;
    for (const auto& character : CharacterStatic_Data::All()) {
      if (staysAway(*character, island->Id)) continue;
      const Vec2i cell = StartCell(*island, *character);
      const auto found = ground.find({island->Id, cell.x, cell.y});
      // A cell that is not on the map counts as a gap just like one without grass. Cids is
      // searched for the grass as a part of the string, so other ids may stand in the same cell.
      if (found == ground.end() || found->second.find(kGrass) == std::string::npos)
        gaps.push_back(Format("{0}: {1} at {2}_{3}", island->Id, character->ID, cell.x, cell.y));
    }
  }
  // At least ten islands must have been tested, which keeps the skips above from quietly emptying
  // the check.
  EXPECT_GE(islands, 10);
  EXPECT_THAT(gaps, IsEmpty());
}

}  // namespace
}  // namespace thornvale
