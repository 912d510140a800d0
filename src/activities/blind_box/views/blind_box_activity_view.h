#pragma once

#include <string>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace protos {
struct IAPStorer;
}

namespace thornvale {

class BlindBoxActivityModule;
struct GiftBag_Package;
struct ShopMall_Purchase;

// One reward of a blind box: its icon and its count.
class BlindBoxItem : public BaseItem {
 public:
  void SetData(int assetsType, int id, int count);

 protected:
  void Awake() override;

 private:
  Handle<Image> _icon;
  Handle<Text> _num;
};

// The hero panel: a farm character for a while, sold by the cycle shop until its refresh time.
class BuyElves : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("_timeText", _timeText);
    visit("_leftTopReward", _leftTopReward);
    visit("_leftTopReward1", _leftTopReward1);
    visit("_discountText", _discountText);
    visit("_buyBtn", _buyBtn);
    visit("_BuyNum", _BuyNum);
    visit("_image1_mj", _image1_mj);
    visit("_image2_ygb", _image2_ygb);
    visit("_image3_", _image3_);
  }

  void SetData(int MailID, int characterid, int64_t timeout);

 private:
  void OnBuy();

  Handle<Text> _timeText;
  Handle<Node> _leftTopReward;
  Handle<Node> _leftTopReward1;
  Handle<Text> _discountText;
  Handle<Button> _buyBtn;
  Handle<Text> _BuyNum;
  Handle<Node> _image1_mj;
  Handle<Node> _image2_ygb;
  Handle<Node> _image3_;
  Ref<ShopMall_Purchase> purchasedata;
  int timeID = 0;
};

// One blind box of a kind, in the panel of its package, beside the hero panel; the side buttons
// slide between the two.
class BlindBoxActivityView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void Refresh();
  void BuildGiftPanel();
  void BuildBackground();
  void ShowRewards();
  void ShowReward(Handle<Node> slot, int index);
  void ShowGiftPanelAlone();
  void RefreshHero();
  Handle<BuyElves> HeroPanel();
  void PlaceForHero(bool animated);
  void PlaceForGift();
  void CloseWithHub();
  void CloseWithHosts();
  void Buy();

  Ref<BlindBoxActivityModule> _blindBoxActivityImp;
  int _param = 1;
  Ref<protos::IAPStorer> _iapStorer;
  Ref<GiftBag_Package> _giftBagPackages;
  Ref<ShopMall_Purchase> _shopMallPurchase;
  Handle<Node> _giftPanel;
  Handle<Node> _background;
  Handle<BuyElves> _heroPanel;
  Handle<Node> _leftButton;
  Handle<Node> _rightButton;
  int coolDownId = 0;
  bool isInit = false;
  bool isOnlyHero = false;
  bool ismove = false;
  float movePosX = 1800;
  int _elvestimeid = 0;
};

}  // namespace thornvale
