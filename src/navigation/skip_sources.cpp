/*
 * Finds where an item or a type of reward can be had among scraps papers, the elf temple, ship
 * orders and fishing, and in several cases takes the player there. The scraps methods share one
 * path: a matcher built from an id or a type is run over a paper's reward track, and the first
 * open paper that matches has its view opened. The scraps tip methods and the ship order method
 * only answer yes or no. The lottery method chains several sources and stops at the first that
 * succeeds.
 */
#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/score/elf_temple_data_module.h"
#include "activities/scraps/scraps_data.h"
#include "core/game.h"
#include "core/log.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "orders/ship/ship_order_data_module.h"
#include "player/item_type.h"
#include "player/item_util.h"
#include "protos/assets.h"
#include "services/activities/activity_type.h"
#include "tables/Fishing.h"
#include "tables/ScrapsPaper.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kBeachMarket = 824101;
constexpr int kOldBeachMarket = 824001;
constexpr int kRodFromBuilding = 3;
constexpr int kRodByDescription = 0;
constexpr int kMostRandomTheme = 1;

// The first reward on the paper's track that `matches`, when its island's paper is open.
template <class Match>
bool PaperRewards(const ScrapsPaperData& paper, Match matches) {
  // A closed paper is turned down before its rewards are converted, so callers need not check
  // whether it is open.
  if (!Injected<IScrapsDataImpl>()->IsOpen(paper.instanceId)) return false;
  for (const Ref<ScrapsPaper_ScoreData>& step : paper.uigiftDataList) {
    if (!step) continue;
    const auto rewards = ScrapsConst::CovertToMultAssets(*step, paper.instanceId);
    // One step can convert to several assets, and a single match among them is enough.
    if (std::ranges::any_of(rewards, matches)) return true;
  }
  return false;
}

// Opens the paper's view when its track rewards what `matches`.
template <class Match>
bool OpenPaperThatRewards(const ScrapsPaperData& paper, Match matches) {
  if (!PaperRewards(paper, matches)) return false;
  Injected<IScrapsDataImpl>()->OpenView(paper.instanceId);
  return true;
}

// The dictionary's order decides which paper opens when several reward the same thing. Null
// entries are passed over.
template <class Match>
bool OpenAnyPaperThatRewards(Match matches) {
  for (const auto& [id, paper] : Injected<IScrapsDataImpl>()->GetPaperDataDic()) {
    if (paper && OpenPaperThatRewards(*paper, matches)) return true;
  }
  return false;
}

// Compares the id alone, whatever the reward's type. The id is captured by value because the
// lambda outlives this call.
auto RewardIs(int itemId) {
  return [itemId](const AssetsEntry& reward) { return reward.id == itemId; };
}

auto RewardOfType(AssetsType type) {
  return [type](const AssetsEntry& reward) { return reward.type == type; };
}

bool ToFishingRod(int itemId) {
  Log::Debug("RodSkipCheck_1");
  const Ref<Fishing_FishingRod> rod = Fishing_FishingRod::Get(itemId);
  // True here means that the item was dealt with as a rod, not that a jump took place. An unlisted
  // TypeObtain also ends in true.
  if (!rod) return true;
  if (rod->TypeObtain == kRodFromBuilding) {
    Skip::Helper()->SkipBuildingWithBuildingID(rod->value, true, true);
    Log::Debug("RodSkipCheck_3");
  } else if (rod->TypeObtain == kRodByDescription) {
    Tip::T(ItemUtil::GetDesc(itemId));
    Log::Debug("RodSkipCheck_2");
  }
  return true;
}

}  // namespace

bool SkipHelper::SkipScrapsWithId(int itemId) { return OpenAnyPaperThatRewards(RewardIs(itemId)); }

bool SkipHelper::SkipScrapsWithId(int itemId, const ScrapsPaperData& paperData) {
  return OpenPaperThatRewards(paperData, RewardIs(itemId));
}

bool SkipHelper::SkipScrapsWithItemType(AssetsType ItemType) {
  return OpenAnyPaperThatRewards(RewardOfType(ItemType));
}

bool SkipHelper::SkipScrapsWithItemType(AssetsType ItemType, const ScrapsPaperData& paperData) {
  return OpenPaperThatRewards(paperData, RewardOfType(ItemType));
}

bool SkipHelper::ScrapsTipWithId(int itemId) {
  const auto papers = Injected<IScrapsDataImpl>()->GetPaperDataDic();
  return std::ranges::any_of(papers, [this, itemId](const auto& entry) {
    return entry.second && SkipTipScrapsWithId(itemId, *entry.second);
  });
}

bool SkipHelper::SkipTipScrapsWithId(int itemId, const ScrapsPaperData& paperData) {
  const Ref<ScrapsPaper_ThemeConfig>& theme = paperData.themeData;
  if (!theme || !Injected<IScrapsDataImpl>()->IsOpen(paperData.instanceId)) return false;
  // Values 0 and 1 go on to the id comparison; 2 is refused even when one of the ids matches.
  if (theme->IsJoinRandom > kMostRandomTheme) return false;
  return itemId == theme->PointID || itemId == theme->ReplaceCid_S ||
         itemId == theme->ReplaceCid_M || itemId == theme->ReplaceCid_L;
}

bool SkipHelper::LotterySkipByItemId(int itemid) {
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) {
    if (SkipCollectWithItemId(itemid)) return true;
    Ref<Build_buliding> row;
    const bool made = GetIsBuildingByItemId(itemid, row) ||
                      Injected<IFeedCowDataModule>()->GetFarmDataByItemid(itemid) != nullptr;
    // Without a major city, an item that neither a building nor a farm makes stops here, before
    // the scraps papers and the temple are asked. With a major city this whole block is passed
    // over.
    if (!made) return false;
    // A result of -1 means the building jump failed, and the search then goes on to the scraps
    // papers and the temple.
    if (SkipBuildingWithItemId(itemid, true) != -1) return true;
  }
  return SkipScrapsWithId(itemid) ||
         GameApp::Resolve<ElfTempleDataModule>()->SkipElfTempleByItemId(itemid);
}

bool SkipHelper::SkipShipOrderByItemID(int itemID) {
  if (UnlockUtil::CheckUnlockStatusByID(UnlockConst::UnlockID::ShipOrder) !=
      UnlockConst::State::Unlock)
    return false;
  const auto ships = Injected<ShipOrderDataModule>();
  // An existing ship order means no, whatever rewards are still waiting.
  if (ships->ExistShipOrder()) return false;
  const auto rewards = ships->GetUnReceiveAssets();
  return std::ranges::any_of(rewards, [itemID](const Ref<protos::Assets>& reward) {
    // Type and cid must both match, so a reward of another type with the same number does not
    // count as the item.
    return reward && AssetsType{reward->AssetsType} == AssetsType::Item &&
           reward->AssetsCid == itemID;
  });
}

bool SkipHelper::SkipPlayFishByItemID(int itemid) {
  switch (ItemUtil::GetType(itemid)) {
    case ItemType::Fish:
      if (Injected<ILimitTimeActivityImp>()->IsFishingActivityStarting()) {
        skip_moves::PointAtShoal();
      } else {
        skip_moves::TipKey("Fishing_not_opened");
      }
      return true;
    case ItemType::FishBait:
      Log::Debug("跳海边市场");
      // The second market is tried only when the jump to the first one fails.
      return SkipToBuilding(kBeachMarket, false) || SkipToBuilding(kOldBeachMarket, false);
    case ItemType::FishRod:
      return ToFishingRod(itemid);
    default:
      return false;
  }
}

}  // namespace thornvale
