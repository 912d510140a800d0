#pragma once

#include <map>
#include <string>

#include "ui/layer_bases.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace protos {
struct ActivityGiftBagBean;
}

namespace thornvale {

struct ActivityGiftBag_Config;
struct ShopMall_Purchase;
struct AssetsEntry;
class ActivityInfo;

// The one store bag of a gift-bag activity: its title, the time left, the discount, its rewards
// and price. Inside the hub it stands on the hub's page.
class ActivityGiftBagBeanView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  Handle<Node> ChangeRootParent() override;

 private:
  static bool IsCanLoadOvSit(int type);
  void BuildContent();
  void SetData();
  void ShowRewards();
  void FillCell(Handle<Node> cell, const AssetsEntry& reward, int count);
  void OnBuy();
  void OnRefresh();

  Handle<Button> closeButton;
  Handle<Node> viewRoot;
  Handle<Node> bg;
  Handle<Node> content;
  Handle<Node> centerRoot, centerRoot2;
  Handle<Text> titletext, timeText, discountText;
  Handle<Button> unexchangeButton;
  Ref<protos::ActivityGiftBagBean> activityGridData;
  Ref<ActivityInfo> curActivityInfo;
  bool IsOverallSituation = false;
  std::map<std::string, Handle<Node>> viewDic;
  Ref<ActivityGiftBag_Config> curActivityGiftBag_Config;
  Ref<ShopMall_Purchase> curShopMall_Purchase;
  int activityType = 0;
  bool _isPaying = false;
};

}  // namespace thornvale
