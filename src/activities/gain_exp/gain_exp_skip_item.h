#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

// One way to gain experience, with the button "skipButton" that leads there, or "unskipButton" in
// its place while the way is closed.
class GainExpSkipView_Item : public BaseItem {
 public:
  void SetData(const Ref<ItemSkip_GetExp>& row);

 private:
  bool isCanSkip() const;
  void skipButtonHandler();
  void SkipToResources();
  void SkipToFactory();

  Ref<ItemSkip_GetExp> _getExpData;
};

// The ways to gain experience, from the level panel.
class GainExpSkipView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
};

// Opens the island instances' entry and points at it, when neither of the ways leads anywhere.
void OpenInstanceEntryWithArrow();

}  // namespace thornvale
