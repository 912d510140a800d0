#pragma once

#include "engine/base/handle.h"

namespace engine {
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class CurrencyBlank;

// The widgets of an activity strip icon drawn from the open button's template: its glow, the
// reward's count and picture, the bar of its score and the time left.
struct OpenButtonWidgets {
  Handle<engine::Node> _effect;
  Handle<CurrencyBlank> _enCtl;
  Handle<engine::Text> _numText, _timeText;
  Handle<engine::Image> _icon;
  Handle<engine::Slider> _proSlider;

  void FindOpenButtonWidgets(const Handle<engine::Node>& icon);
};

}  // namespace thornvale
