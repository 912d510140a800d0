#pragma once

#include "activities/gifts/new_present.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

struct ShopMall_Purchase;

// The main cell of a new present: the count of its first reward.
class NewPresentItem : public BaseItem {
 public:
  void SetData(const std::string& title, int num);
};

// A paid gift of the shop offered for a while to a player who lacks the goods that it holds.
class NewPresentView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void ShowRewards();
  void setItem(Handle<Node> cell, const AssetsEntry& asset);
  void ShowBuilding(Handle<Node> cell, Handle<Image> icon, int id);
  static void TipReward(Handle<Node> cell, const AssetsEntry& asset);
  void StartCoolDown();
  void OnBuy();
  void OnBought();

  NewPresentParams _params;
  int _giftId = 0;
  Ref<ShopMall_Purchase> _purchase;
  int _coolDownTime = 0;
  Handle<NewPresentItem> _item;
};

}  // namespace thornvale
