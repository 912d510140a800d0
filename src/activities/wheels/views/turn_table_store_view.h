#pragma once

#include <string>
#include <vector>

#include "tables/fwd.h"
#include "ui/common/tips/touch_tips_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class FlipView;

// The panel of a store card's contents.
class TurnTableStoreTips : public Component {
 public:
  Handle<Node> RewardViewBG, TitleText, RewardScroll;

  void Fields(auto& visit) {
    visit("RewardViewBG", RewardViewBG);
    visit("TitleText", TitleText);
    visit("RewardScroll", RewardScroll);
  }
};

// One entry of that panel.
class TurnTableStoreTipsItem : public Component {
 public:
  Handle<Node> RewardIcon, RewardNumText;

  void Fields(auto& visit) {
    visit("RewardIcon", RewardIcon);
    visit("RewardNumText", RewardNumText);
  }
};

// One page of the wheel's store: a pack sold for money, or a trade paid in a game currency. Its buy
// button asks the wheel's module to buy it; its treasure button shows what the pack holds until the
// next touch.
class TurnTableStoreItem : public TouchTipsItem {
 public:
  static constexpr char SkinPath[] = "Prefab/UI/TurnTableView/StoreItem_";
  static constexpr char RewardTipsPath[] = "Prefab/UI/TurnTableView/RewardTips";

  void SetData(const Ref<TurnTable_Data>& data, const std::string& skinId, int purchaseId);
  void SetTradeData(const Ref<TurnTable_Data>& data, int tradeId);

 private:
  void ShowCard(const std::string& skin, const std::string& reward, int discount);
  void BuyClick();

  Ref<TurnTable_Data> _data;
  Ref<ShopMall_Purchase> _purchaseData;
  Ref<ShopMall_Trade> _tradeData;
  Handle<Node> _orderItem;
};

// The wheel's store: its packs and trades page by page.
class TurnTableStoreView : public BasePopup {
 public:
  static constexpr char StoreItemPath[] = "Prefab/UI/TurnTableView/TurnTableStoreItem";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Ref<TurnTable_Data> _data;
  Handle<FlipView> _flipView;
  std::vector<Handle<TurnTableStoreItem>> _items;
};

}  // namespace thornvale
