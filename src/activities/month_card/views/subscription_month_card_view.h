#pragma once

#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

class SubScriptionMonthCardModule;

// One reward of the subscription: its icon and count, marked once received; a tap
// shows what it is above it.
class SubscriptionReward : public BaseItem {
 public:
  void SetData(const AssetsEntry& entry, bool isOver);
};

// The subscription card: its price and discount, what it gives at once and each day with the
// month's totals, and the button that subscribes or collects today's gift.
class SubscriptionMonthCardView : public BaseDialog {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshUI();
  void DrawRewards(const char* parent, const std::string& rewards, bool received);
  void DrawMonthTotal(const char* text, const std::string& rewards, int currency);
  void DrawState(int price);
  void OnBuyClick();
  SubScriptionMonthCardModule& Module() const;
};

}  // namespace thornvale
