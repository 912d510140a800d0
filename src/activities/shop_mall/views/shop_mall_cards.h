#pragma once

#include <optional>
#include <vector>

#include "activities/shop_mall/shop_mall_rows.h"
#include "ui/base_item.h"

namespace thornvale {

// A view that holds shop cards, redrawn after a purchase that changes more than one card.
class IShopMallView {
 public:
  virtual ~IShopMallView() = default;
  virtual void ReceshScroll() = 0;
};

// One row of ShopMall_Data on a shop's page: its goods, its price or the word for free, its limit,
// and the whole purchase of the row when tapped. The kinds draw their own content after the base.
class ShopMallBaseCardView : public BaseItem {
 public:
  enum class PriceType { Currency = 0, RMB = 1, Ad = 2 };

  void InitNode(Handle<Node> parentNode, Ref<BaseUIView> view, ShopMallCardModel model);
  virtual void Init();
  void OnClick();
  void SendBuy(int num = 1);
  void refreshSelf();
  void refreshui(int cid);
  void StartCd(int time);
  void ShowFreeWait(bool waiting);
  void ShowReferencePrice();
  void sellout();
  void changeState(bool isEnbable, bool btncanclick);
  void DisplayPriceNode(PriceType type);
  void SetEffNode(Handle<Node> parentNode, int effIndex);
  // A diamond price is marked when the diamonds held fall short of it, so it is weighed again
  // whenever they change.
  void ReweighDiamondPrice();

  const Ref<ShopMall_Data>& Row() const { return cfgData; }

 protected:
  void OnDestroy() override;
  // The first of the row's goods, if it has any.
  std::optional<AssetsEntry> FirstGoods() const;
  void ShowFirstChargeBonus(Handle<Node> bonus, std::optional<int> iconItem);
  void ShowIcon(Handle<Image> icon) const;
  void clearGos();

  Ref<ShopMall_Data> cfgData;
  std::optional<ShopMallCardModel> model;
  std::vector<Handle<Node>> createdGos;  // The effects of the last draw.

 private:
  void FindWidgets();
  bool ShowLevelGate();
  bool ShowChainCoolDown();
  bool ShowCountAndLimit();
  void ShowPrice();
  void ShowCornerTag();
  void ShowFreeReady();
  void RecountFreeGifts() const;
  void LightRedDot();
  void SendFree();
  void ConfirmCurrencyPrice(const AssetsEntry& price);
  void OnBought(std::vector<AssetsEntry> assets);
  void ShowBoxView(const std::vector<AssetsEntry>& granted);
  void StopTick();

  Ref<BaseUIView> parentView;
  Handle<Node> chaozhiPanel, priceNode, discountNode, rmbNode, limitBuyNode, redDot, adIcon;
  Handle<Text> chaozhiText, priceText, rmbText, selloutTxt, hadBuyTimesText, limitBuyText;
  Handle<Image> chaozhiImg, currencyIcon;
  Handle<Button> Btn;
  std::string _freeTxt, _soldTxt;
  int _disposableCD = 0;
  int activityTimerid = 0;
};

// A small card: one icon with its tip, its title and count, its frame and reference price.
class ShopMallSmallCardView : public ShopMallBaseCardView {
 public:
  void Init() override;
};

// The page's first slot: up to three goods laid out side by side, under a title picture.
class ShopMallPreferCardView : public ShopMallBaseCardView {
 public:
  void Init() override;

 private:
  void ShowGoods(const std::vector<std::string>& entries);
  std::vector<Handle<Node>> _createInstantiateGos;
};

// An elf's card, for a row whose goods are a character: the character's card name and picture,
// its quality badge, on the row's frame.
class ShopMallElfCardView : public ShopMallBaseCardView {
 public:
  void Init() override;
};

}  // namespace thornvale
