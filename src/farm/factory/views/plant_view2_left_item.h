#pragma once

#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace thornvale {

// One material of the chosen recipe: what is held of it, what is needed, and a way to get the rest.
class PlantView2LeftItem : public BaseItem {
 public:
  void SetIcon(AssetsType assettype, int id);
  // An item: "held/needed".
  void SetText(int owned, int needed);
  // A currency: the needed amount alone.
  void SetCurrencyText(int owned, int needed);
  // `action` is what the go-get button does.
  void SetOnClickListener(Callback<> action);
  Handle<Node> FlagBtn() const;

  bool isEnough = true;

 private:
  void SetConsumeDiamond(int price);
  void ShowMarks();
  void Buy();

  AssetsType _assettype = AssetsType::Item;
  int _id = 0;
  int _buynum = 0;
  int _neednum = 0;
  Callback<> _action;
};

}  // namespace thornvale
