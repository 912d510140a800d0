/*
 * Works out how many farm store entries, stored buildings and free shop offers to announce, and
 * times the event for the next free offer. Both farm counts compare what is available with one
 * stored record of numbers already seen, which is read here and not written. The free-offer count
 * depends on when the offer before the one on show was bought.
 */
#include <map>

#include "activities/shop_mall/shop_mall_rows.h"
#include "buildings/building_data_module.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/red/red_util.h"
#include "config/farm_store_cfg.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const_enums.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/anim/tween.h"
#include "player/user_data_module.h"
#include "protos/offer_records.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/ShopMall.h"

namespace thornvale::RedUtil {
namespace {

using CConst::BuildingType;

constexpr int kFreeOfferSlots = 7;
constexpr int kFreePriceType = 3;
constexpr int kNormalShop = 1;
constexpr int kPreferencePage = 1;

// How many of each building the player has seen on offer in the farm store.
class SeenInStore {
 public:
  // Seen 2 and available 3 is news, 3 and 3 is not. A building without an entry is news even at 0,
  // so callers have to deal with 0 themselves.
  bool IsNews(int cid, int available) const {
    const auto entry = _seen.find(std::to_string(cid));
    return entry == _seen.end() || entry->second < available;
  }

 private:
  using Counts = std::map<std::string, int>;

  Counts _seen = Game::Storage()->UserLoad<Counts>(StorageTag::FarmStoreRedTag);
};

// A building and the repairBuild of its lock row share one allowance, so both are counted.
int OwnedWithCounterpart(int cid) {
  const auto buildings = BuildingDataModule();
  const auto lock = BuildingLockCfg::Instance().GetById(cid);
  return buildings->GetBuildingCount(cid, false) +
         (lock ? buildings->GetBuildingCount(lock->repairBuild, false) : 0);
}

bool HasCooledDown(const ShopMall_Data& offer) {
  const auto purchase = ShopMallCardModel(offer.ID).serveData;
  // Bought at 1000 with a BuyCD of 60, an offer is still cooling at 1060 and ready at 1061.
  return !purchase || offer.BuyCD <= 0 ||
         purchase->lastBuyTimes + offer.BuyCD < TimeUtil::GetNowTimeStamp();
}

}  // namespace

int FarmTypeRedNum(int selectFarmType) {
  const FarmStoreCfg& store = FarmStoreCfg::Instance();
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  const SeenInStore seen;
  int count = 0;
  for (const auto& row : store.GetListByTab(selectFarmType)) {
    int allowed = store.GetUnlockCount(level, row->ID);
    if (selectFarmType == BuildingType::Prosperity) {
      allowed = std::min(allowed,
                         Game::Data().Get<ProsperityData>()->GetProsperityBuildMaxCount(row->ID));
    }
    // With 3 unlocked but a prosperity cap of 2, owning 2 skips the entry. One that passes adds 1,
    // however many copies may still be built.
    if (OwnedWithCounterpart(row->ID) >= allowed || level < row->unLockLevel) continue;
    if (seen.IsNews(row->ID, allowed)) ++count;
  }
  return count;
}

int FarmRedNumRollback() {
  using enum BuildingType;
  const SeenInStore seen;
  int count = 0;
  for (const auto type :
       {PeopleHouse, BuildType, DressType, SpecialType, Special2Type, Prosperity}) {
    for (const auto& row : TileCfg::Instance().GetBuildingByType(static_cast<int>(type))) {
      const int idle = BuildingDataModule()->GetIdleBuildingsCount(row->ID);
      // Adds all idle copies, not just the new ones: seen 1 and idle 3 adds 3.
      if (seen.IsNews(row->ID, idle)) count += idle;
    }
  }
  return count;
}

int ShopMallFreeNum() {
  const ShopMallRows page = ShopMallCfg::Instance().GetByPageType(kNormalShop, kPreferencePage);
  int count = 0;
  for (int slot = 1; slot <= kFreeOfferSlots; ++slot) {
    // Each slot filters its own copy, as erase_if would otherwise drop the rows of later slots.
    ShopMallRows offers = page;
    std::erase_if(offers, [slot](const auto& row) {
      return row->Sort != slot || row->priceType != kFreePriceType;
    });
    if (offers.empty()) continue;
    const auto previous = ShopMallNetHelper::PrevCfg(ShopMallNetHelper::filterItemToShow(offers));
    // The first offer of a chain has nothing before it to cool down: the shop gives it at once,
    // so it counts, and the slots after it are still counted.
    if (!previous || HasCooledDown(*previous)) ++count;
  }
  return count;
}

void StartFreeCD(int cdtime) {
  static constinit RunLocal<Ref<Tween>> freecdtimer;
  // Stops the pending timer, so that just the latest call dispatches the event.
  if (*freecdtimer) (*freecdtimer)->Kill();
  *freecdtimer = DelayedCall(
      cdtime, [] { Game::Event().Dispatch(LocalMessageType::EVENT_SHOPMALL_FREE_CD_FINISH); });
}

}  // namespace thornvale::RedUtil
