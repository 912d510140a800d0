#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// A dialog whose pictures and texts are all in its template: both of its buttons close it.
class StaticTipDialog : public BaseDialog {
 protected:
  StaticTipDialog(const char* goButton, bool hasImage) : _goButton(goButton), _hasImage(hasImage) {}
  void InitUI() override;
  void onOpen(const Payload&) override {}
  void WireButtons();

  Handle<Node> mTitle1;
  Handle<Node> mTitle2;
  Handle<Button> mCloseButton;
  Handle<Button> mHomeView;
  Handle<Image> mShowImage;

 private:
  const char* _goButton;
  bool _hasImage;
};

// Its argument 50 shows the first of its two titles, anything else the common one.
class AdvancedTips final : public StaticTipDialog {
 public:
  AdvancedTips() : StaticTipDialog("GoButton", true) {}

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

#define THORNVALE_STATIC_TIP(Name, goButton, hasImage) \
  class Name final : public StaticTipDialog {          \
   public:                                             \
    Name() : StaticTipDialog(goButton, hasImage) {}    \
  };

THORNVALE_STATIC_TIP(AdvancedTips1, "button", true)
THORNVALE_STATIC_TIP(AdvancedTips2, "button", true)
THORNVALE_STATIC_TIP(AdvancedTips3, "button", true)
THORNVALE_STATIC_TIP(AdvancedTips4, "button", true)
THORNVALE_STATIC_TIP(Adventure, "Button", false)
THORNVALE_STATIC_TIP(Adventure_1, "Button", false)
THORNVALE_STATIC_TIP(Adventure_Zoo_tips, "Button", true)
THORNVALE_STATIC_TIP(Adventure_Zoo_tips1, "Button", true)
THORNVALE_STATIC_TIP(Ocean_Adventure, "button", true)
THORNVALE_STATIC_TIP(Ocean_Adventure_1, "button", true)

#undef THORNVALE_STATIC_TIP

}  // namespace thornvale
