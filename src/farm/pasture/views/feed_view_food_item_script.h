#pragma once

#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace thornvale {

enum class FoodItemState { unenoughState, enoughState, completeState, nullState };

// A list cell for handing in one required item or currency. Whoever shows it sets its fields.
class FeedView_FoodItemScript : public BaseItem {
 public:
  void Fields(auto& visit) { visit("eatPoint", eatPoint); }

  int GetNotEnoughNum() const { return assetsNumber - ownItemNum; }
  void ShowuiByState(FoodItemState state);
  void SetNull(bool isNull);
  // Flies the icon to the eater, after those of a lower order.
  void FeedFinish(int order);

  AssetsType assetsType = AssetsType::Item;
  int assetsId = 0;
  int assetsNumber = 0;
  int ownItemNum = 0;
  Vec3 eatPoint{0};

 private:
  void Awake() override;
  void ShowWhereToGet();
  void PayIn();
  void OfferMissing();
  void BuyMissing();

  FoodItemState foodState = FoodItemState::nullState;
  int consumeItemNum = 0;
  int needDiamond = 0;
};

}  // namespace thornvale
