// What a completed purchase shows the player: the row's own contents and what the server added.
#include <memory>
#include <utility>

#include "activities/shop_mall/shop_mall_rows.h"
#include "buildings/skins/building_skin_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/task.h"
#include "engine/base/text.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "net/net_manager.h"
#include "sdk/ads/main_ad_controller.h"
#include "sdk/sdk_service_impl.h"
#include "sdk/store/purchase_records.h"
#include "tables/ItemBox.h"
#include "tables/ShopMall.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/rewards/waiting_openings.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Sources of the rows: whose server list is not shown, and the gift features that show their own.
constexpr int kSourceHidingServerList = 35;
constexpr int kSourceGiftBox = 15;
constexpr int kSourceThreeGrid = 16;
constexpr int kSourceSixGrid = 17;
constexpr char kElfView[] = "GetElfView";

bool IsShown(const AssetsEntry& entry) {
  return entry.type == AssetsType::Item || entry.type == AssetsType::Currency;
}

// The items of a box whose kind the reward view shows: items and currencies.
void AddBoxContents(int boxId, std::vector<AssetsEntry>& shown) {
  const auto box = ItemBox_Data::Get(boxId);
  if (!box) return;
  for (const AssetsEntry& entry : CovertToMultAssets(box->content)) {
    if (IsShown(entry)) shown.push_back(entry);
  }
}

int FirstPurchaseBonus(const ShopMall_Purchase& row) {
  if (row.rewardAdd.empty() || Injected<BuildingSkinModule>()->isBuyPurchaseId(row.ID)) return 0;
  const auto parts = Split(row.rewardAdd, '_');
  return parts.size() < 3 ? 0 : TryParseInt(parts[2]).value_or(0);
}

std::vector<AssetsEntry> RowContents(const ShopMall_Purchase& row) {
  std::vector<AssetsEntry> shown;
  if (row.diamond > 0) shown.push_back(AssetsEntry::OfCurrency(CurrencyType::Di, row.diamond));
  if (row.coin > 0) shown.push_back(AssetsEntry::OfCurrency(CurrencyType::Co, row.coin));
  if (row.giftid > 0) AddBoxContents(row.giftid, shown);
  if (row.specialgiftid > 0) {
    if (const auto special = ShopMall_SpGift::Get(row.specialgiftid)) {
      AddBoxContents(special->giftid, shown);
    }
  }
  MainAdController& offers = MainAdController::Instance();
  if (row.viGift > 0 && offers.buyNum > 0) {
    offers.OnPurchSuccess();
    shown.push_back(AssetsEntry::OfCurrency(CurrencyType::Vi, offers.buyNum));
  }
  if (!row.reward.empty()) {
    const int bonus = FirstPurchaseBonus(row);
    for (AssetsEntry entry : CovertToMultAssets(row.reward)) {
      if (!IsShown(entry)) continue;
      entry.count += bonus;
      shown.push_back(entry);
    }
  }
  return shown;
}

// An elf that a purchase brought is met in the view of a new elf, which shows and names it: a row
// of the reward view has no picture of a character, and showed the elf bought as a gift box. An
// offer of a hero has opened that view already, as the hero arrived.
std::vector<int> ElvesToMeet(const std::vector<AssetsEntry>& shown) {
  std::vector<int> elves;
  if (Game::UI()->IsOpened(kElfView)) return elves;
  for (const AssetsEntry& entry : shown) {
    if (entry.type == AssetsType::Hero) elves.push_back(entry.id);
  }
  return elves;
}

void MeetTheElves(const std::vector<int>& elves) {
  for (const int elf : elves) Game::Sequence()->Insert(ShowUIFormChunkSetting(kElfView, elf));
}

void AnnounceGridBoxes(const ShopMall_Purchase& row, const std::vector<BoxRandom>& boxes) {
  if (row.Source == kSourceThreeGrid && !boxes.empty()) {
    EventSystem::Instance().Dispatch(LocalMessageType::ActivityGiftThreeRandomResult, boxes);
  }
  if (row.Source == kSourceSixGrid) {
    EventSystem::Instance().Dispatch(LocalMessageType::ActivityGiftSixRandomResult, boxes);
  }
}

// A reward view that the game takes away unconfirmed, as a guide's start or an island switch does,
// ends its purchase all the same: the goods came with the server's answer, and the row is to be
// bought again. A return to the login forgets the purchase with the rest of that login instead.
Task<> EndAfterAClose(Callback<> end) {
  if (NetManager::IsClosing()) co_return;
  // A confirmed view runs its own callback just after it has closed, and that one ends it first.
  co_await NextFrame();
  end();
}

}  // namespace

void SDKServiceImpl::SendReward(const std::string& orderId, int64_t sid, int purchaseId,
                                const std::vector<AssetsEntry>& assetsList, const std::string& json,
                                const std::vector<BoxRandom>& boxRandomList) {
  SendRewardNew(orderId, sid, purchaseId, assetsList, json, boxRandomList);
}

void SDKServiceImpl::ShowServerAssets(const ShopMall_Purchase& row,
                                      const std::vector<AssetsEntry>& assetsList,
                                      const std::vector<BoxRandom>& boxRandomList,
                                      std::vector<AssetsEntry>& shown) {
  if (!assetsList.empty() && row.Source != kSourceHidingServerList) {
    if (row.Source == kSourceGiftBox) {
      Broadcast(LocalMessageType::ActivityGiftBoxResult, assetsList);
      if (!boxRandomList.empty()) {
        Broadcast(LocalMessageType::ActivityGiftBoxRandomResult, boxRandomList);
      }
    } else {
      shown.insert(shown.end(), assetsList.begin(), assetsList.end());
    }
  }
  AnnounceGridBoxes(row, boxRandomList);
}

void SDKServiceImpl::SendRewardNew(const std::string& orderId, int64_t sid, int purchaseId,
                                   const std::vector<AssetsEntry>& assetsList,
                                   const std::string& json,
                                   const std::vector<BoxRandom>& boxRandomList) {
  std::vector<AssetsEntry> shown;
  if (const auto row = ShopMall_Purchase::Get(purchaseId)) {
    shown = RowContents(*row);
    ShowServerAssets(*row, assetsList, boxRandomList, shown);
  }
  std::vector<RewardTemplate> rewards;
  for (const AssetsEntry& entry : shown) {
    if (entry.type != AssetsType::JouneryPhotos && entry.type != AssetsType::Hero)
      rewards.emplace_back(entry);
  }
  const std::vector<int> elves = ElvesToMeet(shown);
  const auto finish = [this, orderId, sid, purchaseId, json, elves] {
    ShopMallNetHelper::Refesh();
    ThirdPaySuccessful(orderId, sid, purchaseId, json);
    MeetTheElves(elves);
  };
  if (!rewards.empty()) {
    const auto ended = std::make_shared<bool>(false);
    const Callback<> end{this, [finish, ended] {
                           if (!std::exchange(*ended, true)) finish();
                         }};
    OpenThen("RewardView", RewardModule(std::move(rewards), end),
             {this, [end] { EndAfterAClose(end); }});
    return;
  }
  finish();
  Broadcast(LocalMessageType::PlayNextCardPack);
  Injected<HeroPhotosShopDataModule>()->PlayOpenCardPack(0, true);
}

void SDKServiceImpl::SendRewardOld(const std::string& orderId, int64_t sid, int purchaseId,
                                   const std::vector<AssetsEntry>& assetsList,
                                   const std::string& json,
                                   const std::vector<BoxRandom>& boxRandomList) {
  if (const auto row = ShopMall_Purchase::Get(purchaseId)) {
    for (const AssetsEntry& entry : RowContents(*row)) {
      DropHelper::Drop(DropSetting(entry.type, entry.id, entry.count), {});
    }
    if (!assetsList.empty() && row->Source == kSourceGiftBox) {
      Broadcast(LocalMessageType::ActivityGiftBoxResult, assetsList);
      if (!boxRandomList.empty()) {
        Broadcast(LocalMessageType::ActivityGiftBoxRandomResult, boxRandomList);
      }
    } else if (!assetsList.empty()) {
      DropHelper::Drop(DropSetting(assetsList), {});
    }
    AnnounceGridBoxes(*row, boxRandomList);
  }
  ShopMallNetHelper::Refesh();
  ThirdPaySuccessful(orderId, sid, purchaseId, json);
}

}  // namespace thornvale
