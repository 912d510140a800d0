#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/abstract_data_module.h"
#include "engine/base/ordered_map.h"
#include "player/expend_discount_info.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace thornvale {

enum class LocalMessageType : int32_t;

// The timed discounts that the server has granted: `Game::Data().ExpendDiscount`. The spending
// discounts' offer keeps them and announces them.
class ExpendDiscountData : public AbstractDataModule {
 public:
  using Discounts = std::vector<Ref<ExpendDiscountInfo>>;

  // The running ones, best first.
  Discounts GetActiveDiscountInfo(DiscountKey type) const;
  float GetTimerEndSecond(DiscountKey type) const;
  bool HasDiscount(DiscountKey type) const { return GetTimerEndSecond(type) > 0; }
  bool HasDiscount(const AssetsEntry& asset) const;
  // Only diamonds, vigor, farm and factory times and rank scores are changed by this.
  int GetDiscountAfter(DiscountKey type, int count) const;
  bool isEnoughNeedDiamond(int needdiamond) const;
  // 1 without a discount; else 1 plus or minus its `discount` percent.
  float GetCurActiveDiscounNum(DiscountKey type) const;

  // These write an amount into a label. While a discount runs, `beforeobj` shows the full amount;
  // without one given it is the label's child "diamondDiscount" (for times "timeBuffDiscount").
  void currencyDiamondDiscount(Handle<Text> aftertxt, int costdiamond,
                               const std::string& costformat = {}, Handle<Node> beforeobj = {},
                               const std::string& outLineColor = {}) const;
  void RankScoreBuffTimeDiscount(DiscountKey type, Handle<Text> aftertxt, int beforeNum,
                                 Handle<Node> beforeobj = {}) const;
  void FarmBuffTimeDiscount(DiscountKey type, Handle<Text> aftertxt, int beforeTime,
                            Handle<Node> beforeobj = {}) const;
  // Gives the discounted price, and shows the full one only while the player cannot afford that.
  int currencyDiamondDiscount2(Handle<Text> text, int costDiamond) const;

  // The discounts held of each type, in the order in which they came; the offer keeps them.
  const OrderedMap<ExpendDiscountType, Discounts>& Held() const { return _discountInfos; }
  void Hold(const Ref<ExpendDiscountInfo>& discount) {
    _discountInfos[discount->Type()].push_back(discount);
  }

  // For the popup: the discount to open on, and the one being bought, which needs no announcing.
  void SetViewSelectId(int discountId) { curViewSelectId = discountId; }
  int GetViewSelectId() const { return curViewSelectId; }
  void AddPurchaseBuffId(DiscountKey type, int buffid) { purchaseBuffIdDic[type.type] = buffid; }
  void RemovePurchaseBuff(DiscountKey type) { purchaseBuffIdDic.erase(type.type); }
  bool IsBeingBought(const ExpendDiscountInfo& discount) const {
    const int* bought = purchaseBuffIdDic.Find(discount.Type());
    return bought && *bought == discount.GetId();
  }
  // The event that announces the changes of each type.
  static std::span<const std::pair<ExpendDiscountType, LocalMessageType>> DiscountEvents();
  static void DispatchEventByType(ExpendDiscountType type);

 private:
  OrderedMap<ExpendDiscountType, Discounts> _discountInfos;
  OrderedMap<ExpendDiscountType, int> purchaseBuffIdDic;
  int curViewSelectId = 0;
};

}  // namespace thornvale
