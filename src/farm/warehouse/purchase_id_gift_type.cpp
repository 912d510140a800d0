/*
 * Picks the shop offer for two kinds of warehouse gift. A per-user counter of showings without a
 * purchase chooses a rule group, and the rule table then gives the shop id for that group and
 * type. Only the second kind also requires the user's tag to match.
 */
#include "farm/warehouse/purchase_id_gift_type.h"

#include <optional>
#include <string>

#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/user_side_modules.h"
#include "tables/WareHouse.h"

namespace thornvale {
namespace {

constexpr int kGoldenKeyRules = 1;
constexpr int kGoldBrickRules = 2;
constexpr int kOfferTag = 1;

int Counter(StorageTag tag) {
  const Ref<IUserDataModule> users = Injected<IUserDataModule>();
  const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
  // The user id in the key keeps players on one device apart. Without a user the key is the tag
  // name alone, and a missing entry reads as 0.
  const std::string key = (self ? std::to_string(self->Uid) : std::string()) + EnumName(tag);
  return Game::Storage()->UserLoad<int>(key, 0);
}

std::optional<int> OfferTag() {
  const Ref<UserTagDataModuleImpl> tags = Injected<UserTagDataModuleImpl>();
  if (!tags) return std::nullopt;
  return tags->GetUserTagBeanByType(kOfferTag);
}

// The last row of the group and type wins; a tag, when asked for, must match.
int ChosenOffer(int group, int type, std::optional<int> tag, bool byTag) {
  // 0 is the answer when no row matches.
  int id = 0;
  for (const Ref<WareHouse_waregiftrule>& row : WareHouse_waregiftrule::All()) {
    if (row->GroupID != group || row->type != type) continue;
    // When a tag is required but the user has none, every row is skipped and the result stays 0.
    if (byTag && (!tag || *tag != row->tag)) continue;
    id = row->shopMallId;
  }
  return id;
}

}  // namespace

int PurchaseIdGiftTYPE::JinyaoGroup(int shownNotBought) {
  if (shownNotBought < 1) return 2;
  // The counter wraps round the list: with three entries, 4 gives index 1. The list must not be
  // empty, as its size is the divisor.
  return JinyaoGiftSort.at(shownNotBought % JinyaoGiftSort.size());
}

int PurchaseIdGiftTYPE::JinzhuanGroup(int shownNotBought) {
  if (shownNotBought < 1) return 1;
  // Counts 1 and 2 give groups 2 and 3; from 3 on the list decides.
  if (shownNotBought <= 2) return shownNotBought + 1;
  return JinzhuanGiftSort.at(shownNotBought % JinzhuanGiftSort.size());
}

int PurchaseIdGiftTYPE::JinyaoshiGift() {
  const int shown = Counter(StorageTag::WHJinYaoShowNoBuyNum);
  const int group = JinyaoGroup(shown);
  // The tag plays no part in this choice; it is read below for the log only.
  const int id = ChosenOffer(group, kGoldenKeyRules, std::nullopt, false);
  Log::Debug(" 付费仓库金钥匙  wHJinYaoShowNoBuyNum  {0}  groupID  {1}  curTag  {2}   giftID  {3}",
             shown, group, OfferTag().value_or(0), id);
  return id;
}

int PurchaseIdGiftTYPE::JinzhuanGift() {
  const std::optional<int> tag = OfferTag();
  const int shown = Counter(StorageTag::WHJinZhuanShowNoBuyNum);
  const int group = JinzhuanGroup(shown);
  const int id = ChosenOffer(group, kGoldBrickRules, tag, true);
  Log::Debug(" 付费仓库金砖  wHJinZhuanShowNoBuyNum  {0}  groupID  {1}  curTag  {2}   giftID  {3}",
             shown, group, tag.value_or(0), id);
  return id;
}

}  // namespace thornvale
