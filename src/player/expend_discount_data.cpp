/*
 * Picks the discount that applies to a type and writes the changed amounts into labels. Queries
 * filter the held discounts down to the running ones and sort them, and the front of that list
 * decides both the time left and the result. The label methods share one pattern: test for a
 * positive amount and a running discount, show or hide the node of the full amount, then compute
 * the new amount with GetDiscountAfter. Nothing is cached, so the answers follow the clock and the
 * player's diamonds from call to call.
 */
#include "player/expend_discount_data.h"

#include <algorithm>

#include "core/game.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "core/string_utils.h"
#include "engine/widgets/text.h"
#include "player/currency_data_module.h"
#include "tables/CostDiscount.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"

namespace thornvale {
namespace {

using enum ExpendDiscountType;
using Event = LocalMessageType;

constexpr char kPriceChild[] = "diamondDiscount";
constexpr char kTimeChild[] = "timeBuffDiscount";
constexpr char kShortColor[] = "#DF4944";

// A type that is not listed, such as All, is dispatched without any event.
constexpr std::pair<ExpendDiscountType, Event> kEvents[] = {
    {Di, Event::EVENT_UPDATE_EXPEND_DISCOUNT_DIAMOND},
    {Vi, Event::EVENT_UPDATE_EXPEND_DISCOUNT},
    {FarmBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_Farm},
    {FactoryBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_Factory},
    {RankScoreBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_RankScore},
    {ActivityLevelRankScoreBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_LevelRankScore},
    {OrderBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_Order},
    {AdventureEnhancementBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_AdventureEnhancement},
    {LevelEntranceBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_LevelEntrance},
    {DayRewardBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_DayRewar},
    {RewardBoxBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_RewardBox},
    {LevelStageRewardBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_LevelStage},
    {PhotoAlbumCardSetBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_PhotoAlbumCardSet},
};

// By type, and then the best first.
std::pair<int, int> Rank(const Ref<ExpendDiscountInfo>& discount) {
  const int off = discount->GetDiscountNum();
  const int number = off < 0 ? discount->GetLocalDiscount()->discount : -off;
  Log::Debug("sortGetNum   GetId {0}    num  {1}", discount->GetId(), number);
  return {discount->GetCurrencyType(), IsRaisingDiscount(discount->Type()) ? -number : number};
}

int Diamonds() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di); }

// Shows or hides the node of the full amount, and gives its label if it is shown.
Handle<Text> ShowFullAmount(Handle<Node> node, Handle<Text> label, std::string_view child,
                            bool shown) {
  // Without a node from the caller, the label's own child of that name is used.
  if (!node) node = label->GetNode()->Find<Node>(child);
  SelfSetActive(node, shown);
  if (!node || !shown) return {};
  // Inactive labels are searched too, so a label that is itself switched off can still be filled.
  // An empty handle tells the caller that there is nothing to write.
  return node->GetInChildren<Text>(Include::Inactive);
}

}  // namespace

std::span<const std::pair<ExpendDiscountType, Event>> ExpendDiscountData::DiscountEvents() {
  return kEvents;
}

void ExpendDiscountData::DispatchEventByType(ExpendDiscountType type) {
  for (const auto& [each, event] : kEvents) {
    if (each == type) DispatchEvent(event);
  }
}

ExpendDiscountData::Discounts ExpendDiscountData::GetActiveDiscountInfo(DiscountKey key) const {
  Discounts running;
  for (const auto& [type, discounts] : _discountInfos) {
    if (key.type != All && key.type != type) continue;
    // A discount without an end reports 0 seconds and is therefore left out here, just like one
    // that has ended.
    std::ranges::copy_if(discounts, std::back_inserter(running),
                         [](const auto& discount) { return discount->GetTimerEndSecond() > 0; });
  }
  // The type is compared before the strength. With the key All, the front is thus the best
  // discount of the lowest type number, not the best of them all.
  std::ranges::sort(running, {}, Rank);
  return running;
}

float ExpendDiscountData::GetTimerEndSecond(DiscountKey type) const {
  const Discounts running = GetActiveDiscountInfo(type);
  return running.empty() ? 0 : running.front()->GetTimerEndSecond();
}

bool ExpendDiscountData::HasDiscount(const AssetsEntry& asset) const {
  // The asset type is tested first because ids are only read as currency numbers: another kind of
  // asset with id 2 must not pass for diamonds.
  return asset.type == AssetsType::Currency && HasDiscount(asset.id);
}

int ExpendDiscountData::GetDiscountAfter(DiscountKey key, int count) const {
  constexpr std::array kApplied = {Di, Vi, FarmBuff, FactoryBuff, RankScoreBuff};
  // Other types, All included, get their count back unchanged even while a discount runs.
  if (std::ranges::count(kApplied, key.type) == 0) return count;
  const Discounts running = GetActiveDiscountInfo(key);
  // The mark set when a discount ends is honoured as well as the clock. With a row of 50, a count
  // of 15 becomes 7, and without a usable discount it stays 15.
  if (running.empty() || running.front()->IsExpired()) return count;
  return running.front()->GetDiscountResult(count);
}

bool ExpendDiscountData::isEnoughNeedDiamond(int needdiamond) const {
  // Compares with the discounted price: a need of 100 under a row of 50 is met by 50 diamonds.
  return Diamonds() >= GetDiscountAfter(Di, needdiamond);
}

float ExpendDiscountData::GetCurActiveDiscounNum(DiscountKey key) const {
  const Discounts running = GetActiveDiscountInfo(key);
  if (running.empty()) return 1;
  const float share = static_cast<float>(running.front()->GetLocalDiscount()->discount) /
                      ExpendDiscountInfo::DiscountRatio;
  return IsRaisingDiscount(key.type) ? 1 + share : 1 - share;
}

void ExpendDiscountData::currencyDiamondDiscount(Handle<Text> aftertxt, int costdiamond,
                                                 const std::string& costformat,
                                                 Handle<Node> beforeobj,
                                                 const std::string& outLineColor) const {
  if (!aftertxt) return;
  SetOutLineColor(aftertxt, outLineColor);
  const bool discounted = costdiamond >= 1 && HasDiscount(Di);
  // Done before the return for a cost below 1, so that a full price left from an earlier call is
  // hidden then too.
  if (const auto full = ShowFullAmount(beforeobj, aftertxt, kPriceChild, discounted)) {
    SetContent(full, costdiamond);
  }
  if (costdiamond < 1) return SetTips(aftertxt, "10029");

  const int price = GetDiscountAfter(Di, costdiamond);
  // Judged by the discounted price, so a player with 60 diamonds is not short for a cost of 100
  // under a row of 50.
  const bool isShort = Diamonds() < price;
  // Has to follow the first outline call, which would otherwise overwrite the white. A caller that
  // passed no outline colour gets no white one either.
  if (isShort && !outLineColor.empty()) SetOutLineColor(aftertxt, "#FFFFFF");
  const std::string number =
      isShort ? Game::FormatColor(price, kShortColor) : std::to_string(price);
  // The number is already a string here and may carry its colour, so costformat must take a string
  // and not a number.
  SetContent(aftertxt, costformat.empty() ? number : Format(costformat, number));
}

int ExpendDiscountData::currencyDiamondDiscount2(Handle<Text> text, int costDiamond) const {
  const bool discounted = costDiamond > 0 && HasDiscount(Di);
  const int price = discounted ? GetDiscountAfter(Di, costDiamond) : costDiamond;
  // The price is worked out before this test, so a caller without a label can still ask for it.
  // The discounted price is only returned; the label's own text is left to the caller.
  if (!text) return price;
  // At a cost of 100 and a row of 50, a player with 30 diamonds sees the 100 as well, and one with
  // 60 does not.
  if (const auto full = ShowFullAmount({}, text, kPriceChild, discounted && Diamonds() < price)) {
    SetContent(full, costDiamond);
  }
  return price;
}

void ExpendDiscountData::RankScoreBuffTimeDiscount(DiscountKey type, Handle<Text> aftertxt,
                                                   int beforeNum, Handle<Node> beforeobj) const {
  if (!aftertxt) return;
  const bool discounted = beforeNum > 0 && HasDiscount(type);
  if (const auto full = ShowFullAmount(beforeobj, aftertxt, kPriceChild, discounted)) {
    SetContent(full, StringUtils::FormatCurrency(beforeNum, 1));
  }
  // The label keeps its old text for zero or less; only the full amount has been hidden. A score
  // of 200 under a row of 150 is written as 300.
  if (beforeNum <= 0) return;
  SetContent(aftertxt, StringUtils::FormatCurrency(GetDiscountAfter(type, beforeNum), 1));
}

void ExpendDiscountData::FarmBuffTimeDiscount(DiscountKey type, Handle<Text> aftertxt,
                                              int beforeTime, Handle<Node> beforeobj) const {
  if (!aftertxt) return;
  const bool discounted = beforeTime > 0 && HasDiscount(type);
  if (const auto full = ShowFullAmount(beforeobj, aftertxt, kTimeChild, discounted)) {
    ToTimeShowForSecond(full, beforeTime);
  }
  // As with scores, a time of zero or less leaves the label's text alone. Under a row of 50, 60
  // seconds are shown as 30.
  if (beforeTime > 0) ToTimeShowForSecond(aftertxt, GetDiscountAfter(type, beforeTime));
}

}  // namespace thornvale
