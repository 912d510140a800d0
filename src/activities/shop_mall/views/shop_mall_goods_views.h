#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

// What a shop purchase brought: the bought row, and the updates of the purchase's reply.
struct ShopMallGetViewParam {
  Ref<ShopMall_Data> cfgData;
  Ref<protos::Updates> update;
};

// The contents of an item box, each with its tip.
class ShopMallBuyView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnBGClick() { CloseView(); }
  void SetItem(const AssetsEntry& entry);
};

// What a purchase brought: the row's goods, and the contents of its box beside them. Closing it
// flies all of them to the HUD.
class ShopMallGetView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  struct dropTarget {
    Handle<Node> iconTran;
    AssetsEntry asset;
  };

  void OnBGClick();
  void SetItem(const AssetsEntry& entry, Handle<Node> parentNode);
  void DoDropAnim();

  std::vector<dropTarget> DropTargets;
};

}  // namespace thornvale
