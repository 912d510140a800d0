/*
 * Draws the rewards and discount of a store pack into slots given by the caller, and starts its
 * purchase. FillTopLeft spreads the rewards over two rows and leaves each slot to FillSlot, which
 * picks the picture by reward type.
 */
#include "activities/gifts/instance_gift_offer.h"

#include "activities/shop_mall/shop_mall_data_module.h"
#include "core/log.h"
#include "engine/widgets/layout.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kPhotoAssets = 10;
constexpr char kCardIcons[] = "Atlas/CardIcon_1%CardIcon_1.";

// The face of the character of that card.
std::string HeroFace(int cardId) {
  // Rows of the card without an icon are passed over, and the first that has one wins. An empty
  // result makes FillSlot leave the slot's picture alone.
  for (const auto& row : Character_PropertyData::All()) {
    if (row->CardID == cardId && !row->Icon.empty()) return kCardIcons + row->Icon;
  }
  return {};
}

}  // namespace

// "3_4" gives 3 and 4, and "3" alone gives 2 and 1. Each part falls back by itself, so "x_4" gives
// 2 and 4.
std::pair<int, int> RewardShow(const std::string& text) {
  const auto parts = Split(text, '_');
  if (text.empty() || parts.size() < 2) return {2, 1};
  return {TryParseInt(parts[0]).value_or(2), TryParseInt(parts[1]).value_or(1)};
}

void ShowDiscount(Handle<Text> text, int discount) {
  if (!text) return;
  SetContent(text, std::to_string(discount) + "%");
  SelfSetActive(text->GetNode()->Parent(), discount > 0);
}

void FillSlot(Handle<Node> slot, const AssetsEntry& reward, const ShopMall_Purchase& purchase,
              Handle<Node> prompt) {
  SetContent(slot->FindDeep<Text>("num"), std::to_string(reward.count));
  const auto icon = slot->FindDeep<Image>("icon");
  if (reward.type == AssetsType::Hero) {
    if (const std::string face = HeroFace(reward.id); !face.empty()) LoadSprite(icon, face);
    return;
  }
  if (static_cast<int>(reward.type) != kPhotoAssets)
    return LoadSprite(icon, reward.type, reward.id);
  LoadSprite(icon, purchase.GiftBg);
  if (prompt) TipControlExtension::JouneryPhotosCardPackageTip(prompt, reward.id, TipDirection::Up);
}

void FillTopLeft(Handle<Node> first, Handle<Node> second, const std::vector<AssetsEntry>& rewards,
                 int shown, const ShopMall_Purchase& purchase, Handle<Node> prompt) {
  const int inFirst = first ? first->ChildCount() : 0;
  for (int i = 0; i < inFirst; ++i) {
    const Handle<Node> slot = first->Child(i);
    const bool used = i < shown && i < std::ssize(rewards);
    slot->SetActive(used);
    if (used) FillSlot(slot, rewards.at(i), purchase, prompt);
  }
  if (second) {
    for (int j = 0; j < second->ChildCount(); ++j) {
      const Handle<Node> slot = second->Child(j);
      // The second row goes on where the first ends: with three slots above and 4 shown, its slot
      // 0 takes reward 3 and its slot 1, index 4, is hidden. Without a first row it starts at
      // reward 0.
      const int index = inFirst + j;
      const bool used = index < shown && index < std::ssize(rewards);
      slot->SetActive(used);
      if (used) FillSlot(slot, rewards.at(index), purchase, prompt);
    }
    RebuildLayout(second);
  }
  if (first) RebuildLayout(first);
}

void BuyInstanceGift(const ShopMall_Purchase& purchase) {
  Log::Guard([&] {
    const auto cid = TryParseInt(purchase.CusParam);
    // This return leaves only the lambda: a parameter that is no number skips the building's
    // record, and the purchase below still goes out.
    if (!cid) return;
    const auto shop = Injected<IShopMallDataModule>();
    if (auto params = shop->GetInstanceGiftParamsByBuildCid(*cid)) {
      params->Giftid = purchase.ID;
      shop->SaveInstanceGiftParam(*params);
    }
  });
  Game::Event().Dispatch(LocalMessageType::DuplicateActivityGiftPay,
                         Format("{0}|{1}", purchase.ID, purchase.price));
  PlayNormalUIBtnSound();
}

}  // namespace thornvale
