#pragma once

#include <map>

#include "ui/layer_bases.h"

namespace thornvale {

// What an expedition's claim or an event granted, summed: currencies in a row, items in a grid
// with a tip on each. Closing flies them all to the HUD.
class ExploreReceiveRewardView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void showCurrency();
  void showItems();
  Handle<Node> getChild(const Handle<Node>& parent, const Handle<Node>& item, int count, int idx,
                        const std::string& name);
  void OnCloseBtnClicked();

  Handle<Button> _btn;
  Handle<Node> _currecyParent;
  Handle<Node> _itemParent;
  Handle<Node> _itemItemplate;
  Handle<Node> _currItemplate;
  Callback<> _callBack;
  std::map<int, int> dictCurrecy;
  std::map<int, int> dictItem;
};

}  // namespace thornvale
