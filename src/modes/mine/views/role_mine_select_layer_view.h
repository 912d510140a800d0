#pragma once

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Where a new run starts: layer 1 and every stored layer.
class RoleMineSelectLayerView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> OnBtnClicked(int layer);

  bool _choosing = false;
};

// One layer's button.
class RoleMineSelectGridView : public BaseItem {
 public:
  void SetData(int layer, Callback<void(int)> onCellClicked);

 private:
  int _layer = 0;
};

}  // namespace thornvale
