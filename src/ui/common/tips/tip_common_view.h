#pragma once

#include "ui/base_item.h"
#include "ui/common/tips/tip_data.h"

namespace thornvale {

// The panel of a hover tip. TipControl shows and hides it.
class TipCommonView : public BaseItem {
 public:
  void SetData(const TipData& tipData, Handle<Node> target);
  // The go-to action while its button is being pressed; otherwise none.
  Callback<> OnSkip();
  // Goes to where the product of the first of these recipes ("id|id") is got that has a way.
  static bool tryOtherItemSkip(const std::string& list);

 private:
  void Fill(Handle<Node> bg);
  void LoadShowItem(Handle<Node> content);
  void LoadUpgradeLimit(Handle<Node> panel) const;
  void SetDirectionData(Handle<Node> bg, Handle<Node> target);
  void OnSkipBtn();

  TipData _tipData;
  Handle<Button> btnObject;
};

}  // namespace thornvale
