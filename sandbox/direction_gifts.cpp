// Directional gifts: a timed store offer of a currency that the player runs short of, granted when
// the client reports the shortage, one at a time for each currency, and again only after a pause.
#include <algorithm>
#include <map>

#include "engine/base/parse.h"
#include "protos/gift.h"
#include "protos/login.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Common.h"
#include "tables/DirectionalGiftBag.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

using thornvale::DirectionalGiftBag_Data;

constexpr int kUnlockRow = 137;
constexpr int kVigorThresholdRow = 255;
constexpr int kCoinThresholdRow = 256;
constexpr char kPauseKey[] = "DirectionalGiftBag_CD";

struct Live {
  int key = 0;
  int64_t endTime = 0;  // Unix milliseconds.

  void Fields(auto& visit) {
    visit("key", key);
    visit("endTime", endTime);
  }
};

struct DirectionGifts {
  static constexpr char kName[] = "direction_gifts";
  std::vector<Live> live;
  std::map<int, int64_t> nextByType;  // The millisecond from which a currency may be offered again.

  void Fields(auto& visit) {
    visit("live", live);
    visit("nextByType", nextByType);
  }
};

int Setting(Player& player, int id) {
  const auto row = player.FindRow<thornvale::Common_items>(id);
  return row ? engine::ParseInt(row->value) : 0;
}

int64_t PauseMs(Player& player) {
  const auto value = CommonSetting(player, kPauseKey);
  return value ? engine::ParseInt(*value) * kSecondMs : 0;
}

bool Unlocked(Player& player) {
  const auto row = player.FindRow<thornvale::Unlock_Data>(kUnlockRow);
  return row && Profile(player).ageLevel >= row->Level;
}

// Ended gifts go, and their currency waits out the pause.
void DropEnded(Player& player) {
  DirectionGifts& gifts = player.Part<DirectionGifts>();
  std::erase_if(gifts.live, [&](const Live& gift) {
    if (gift.endTime > player.Now()) return false;
    if (const auto row = player.FindRow<DirectionalGiftBag_Data>(gift.key)) {
      gifts.nextByType[row->Type] = gift.endTime + PauseMs(player);
    }
    return true;
  });
}

bool IsShort(Player& player, int currency) {
  if (currency == kCoins) return Balance(player, kCoins) < Setting(player, kCoinThresholdRow);
  if (currency == kEnergy) return Balance(player, kEnergy) < Setting(player, kVigorThresholdRow);
  return false;
}

// The first gift of each short currency that has none live and is past its pause.
void GrantForShortages(Player& player) {
  DirectionGifts& gifts = player.Part<DirectionGifts>();
  for (const auto& row : player.Rows<DirectionalGiftBag_Data>()) {
    if (!IsShort(player, row->Type) || player.Now() < gifts.nextByType[row->Type]) continue;
    const bool held = std::ranges::any_of(gifts.live, [&](const Live& gift) {
      const auto other = player.FindRow<DirectionalGiftBag_Data>(gift.key);
      return other && other->Type == row->Type;
    });
    if (!held) gifts.live.push_back({row->ID, player.Now() + row->EndTime * kSecondMs});
  }
}

std::vector<Ref<protos::DirectionalGiftData>> Messages(Player& player) {
  std::vector<Ref<protos::DirectionalGiftData>> list;
  for (const Live& gift : player.Part<DirectionGifts>().live) {
    auto message = MakeRef<protos::DirectionalGiftData>();
    message->key = gift.key;
    message->endTime = gift.endTime;
    list.push_back(message);
  }
  return list;
}

void List(Player& player, const protos::GetAllDirectionalGiftInfo_C&,
          protos::GetAllDirectionalGiftInfo_S& reply) {
  DropEnded(player);
  if (Unlocked(player)) GrantForShortages(player);
  reply.dataInfos = Messages(player);
}

void ListAtLogin(Player& player, Login& login) {
  DropEnded(player);
  login.data.giftDatas = Messages(player);
}

Ref<DirectionalGiftBag_Data> GiftOfPurchase(Player& player, int purchaseId) {
  for (const auto& row : player.Rows<DirectionalGiftBag_Data>()) {
    if (row->PurchaseID == purchaseId) return row;
  }
  return nullptr;
}

// A gift is sold only while it is live.
void RefuseWhatIsNotLive(Player& player, OfferAsked& asked) {
  const auto row = GiftOfPurchase(player, asked.purchaseId);
  if (!row) return;
  DropEnded(player);
  const auto& live = player.Part<DirectionGifts>().live;
  Require(std::ranges::any_of(live, [&](const Live& gift) { return gift.key == row->ID; }),
          kBadRequest, "the gift is not on offer");
}

// A bought gift goes, and its currency waits out the pause.
void DropBought(Player& player, OrderPaid& paid) {
  const auto row = GiftOfPurchase(player, paid.purchaseId);
  if (!row) return;
  DirectionGifts& gifts = player.Part<DirectionGifts>();
  std::erase_if(gifts.live, [&](const Live& gift) { return gift.key == row->ID; });
  gifts.nextByType[row->Type] = player.Now() + PauseMs(player);
}

const Feature kDirectionGifts("direction_gifts", [](Registry& registry) {
  registry.Route(List);
  registry.On(ListAtLogin);
  registry.On(RefuseWhatIsNotLive);
  registry.On(DropBought);
});

}  // namespace
}  // namespace sandbox
