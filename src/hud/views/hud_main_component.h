#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/common/currency_blank.h"

namespace thornvale {

// The player's balances, energy and head, for a view that covers the top bar:
//
//   <Box with="HudMainComponent" diamondText="DiText" coinText="CoText" ...>
//
// It reads everything again each time it is enabled, and hears no events meanwhile.
class HudMainComponent : public Component {
 public:
  void Fields(auto& visit) {
    visit("diamondText", diamondText);
    visit("coinText", coinText);
    visit("enCtl", _enCtl);
    visit("enSlider", _enSlider);
    visit("virtualEnSlider", _virtualEnSlider);
    visit("Diamond", Diamond);
    visit("Shop", Shop);
    visit("ViBackground", ViBackground);
    visit("addVimultiple", addVimultiple);
    visit("EnParticle", EnParticle);
    visit("TipCommon", TipCommon);
    visit("addmultipleText", addmultipleText);
    visit("EnText", EnText);
    visit("headIcon", _headIcon);
    visit("headFrame", _headFrame);
    visit("level", _level);
    visit("IconRed", IconRed);
  }

  void Clear() {}

  Handle<Text> diamondText, coinText;
  Handle<CurrencyBlank> _enCtl;
  Handle<Slider> _enSlider, _virtualEnSlider;
  Handle<Button> Diamond, Shop, ViBackground;
  Handle<Node> addVimultiple, EnParticle, TipCommon, EnText, IconRed;
  Handle<Text> addmultipleText;
  Handle<Image> _headIcon, _headFrame;
  Handle<Text> _level;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void SetEn(int value);
  void OnMultipleTap();
  void ShowHead();

  Handle<Button> ViBackgroundPlus;
  int s_cacheTimer2 = 0;
  int _enValue = 0;
  int MaxVigor = 0;
};

}  // namespace thornvale
