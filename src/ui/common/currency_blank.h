#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

// A currency's number, which counts its way to a new value:
//
//   <Row with="CurrencyBlank" countTxt="Text" currencyIcon="Icon">
class CurrencyBlank : public Component {
 public:
  void Fields(auto& visit) {
    visit("deltaTime", deltaTime);
    visit("maxProcessTime", maxProcessTime);
    visit("countScaleEffect", countScaleEffect);
    visit("countTxt", countTxt);
    visit("currencyIcon", currencyIcon);
    visit("plusIcon", plusIcon);
    visit("textEffectBg", textEffectBg);
  }

  // With a maximum of 1 or more it shows "count/maximum".
  void Init(int count, int maxValue = 0, bool showsIconEffect = false);
  void SetCount(int count, bool anim = true, bool force = false);
  // Shows the number at once, counts on from it, and keeps later changes from counting until Stop.
  void Refresh(int count);
  void Stop();
  // What to show when the count that is running ends; 0 for where it got to.
  void SetTargetCount(int value) { _realTargetCount = value; }
  void UpdateMaxValue(int max) { _maxValue = max; }
  int GetMaxValue() const { return _maxValue; }
  int GetCurCount() const { return mCurCount; }

  float deltaTime = 0.05f;
  float maxProcessTime = 0.5f;
  float countScaleEffect = 1.2f;
  Handle<Text> countTxt;
  Handle<Node> currencyIcon;
  Handle<Node> plusIcon;
  // Flashes at each change; it is clear at rest.
  Handle<Image> textEffectBg;

 private:
  void OnDisable() override;
  void StopCounting();
  void PlayRiseEffect();
  void Pulse();
  Task<> CountBy(int step);
  void ShowCount(int count);

  int _maxValue = 0;
  int _realTargetCount = 0;
  int mTargetCount = 0;
  int mCurCount = 0;
  bool _counting = false;
  bool forceBreak = false;
  bool currencyIconIsShowEffect = false;
  Ref<Tween> countSequence;
};

}  // namespace thornvale
