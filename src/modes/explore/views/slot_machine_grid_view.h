#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

struct Explore_Grid;

// The flashing highlight of a winning grid.
class SlotMachineGridSelect : public Component {
 public:
  void Init();
  void SetIconAlpha(float value);
  // Flashes for the set time, then stays lit when `isAlways`, else goes dark.
  Task<> PlayEffect(bool isAlways);
  void Dispose();

 private:
  Handle<Image> _icon;
  float _time = 0;
  float _flashTime = 0;
  Ref<Tween> _tw;
};

// One cell of the slot-machine ring: a grid row's icon on its quality, the selection frame, the
// light that runs round in a roll, the winning flash and the multiplier badge.
class SlotMachineGridView : public Component {
 public:
  void Init(Ref<Explore_Grid> gridData);
  int Count() const { return _count; }
  void SetCount(int count);
  void SetMultiple(int num) { SetCount(num); }
  void AppendMultiple() { SetCount(_count + 1); }
  void Select(bool flag);
  void PlaySliderEffect();
  void PlayTargetEffect();
  Task<> PlayStarLightEffect(bool isAlways);
  void Clear();
  void Dispose();
  void OnBtnClicked();
  Ref<Explore_Grid> ExploreGrid() const { return _exploreGrid; }
  Handle<Node> Root() const { return _root; }

  bool IsTargetGrid = false;

 private:
  void FindParts();
  Task<> RunSlider();
  Task<> ShowTarget();

  Handle<Image> _icon;
  Handle<Image> _bgIcon;
  Handle<Image> _selectEffect;
  Handle<Node> _sliderEffect2;
  Handle<Node> _root;
  Handle<Node> _targetEffect;
  Handle<SlotMachineGridSelect> _lightFlash;
  Handle<Text> _multiple;
  Handle<Button> _btn;
  int _count = 0;
  Ref<Explore_Grid> _exploreGrid;
};

}  // namespace thornvale
