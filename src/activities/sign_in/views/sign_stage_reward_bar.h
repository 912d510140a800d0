#pragma once

#include <string>
#include <vector>

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class SignDataModule;

// A calendar view's named nodes, as the stage bar asks for them.
class ISignStageRewardViewModule {
 public:
  virtual ~ISignStageRewardViewModule() = default;
  virtual Handle<Node> Item(const std::string& name) const = 0;
};

// The track of signed days under a calendar: a slider split into one segment a stage, with the
// stage markers and the count of days.
class SignStageRewardBar : public baseObject {
 public:
  // The parts that the claim animation flies to.
  struct Targets {
    Handle<engine::Image> valueImage;
    Handle<engine::Text> valueText;
    Handle<engine::Image> stageImage;
    Handle<engine::Slider> expSlider;
  };

  void Init(const ISignStageRewardViewModule& vm);
  void SetData(int days);
  Targets GetReward(int signDays) const;
  // Each stage row has an equal share of the track, which fills to its `Days`.
  static float GetSliderValue(const std::vector<Ref<DaySign_Stage>>& rows, int days);
  // The days signed and the next stage's days, or that every prize is won when none is ahead.
  static void ShowDays(Handle<engine::Text> text, int days, int nextDays);

 private:
  void ShowMarker(Handle<Node> marker, const Ref<DaySign_Stage>& row, int days);

  Injected<SignDataModule> _dataModule;
  Handle<Node> _progressRoot;
  Handle<engine::Slider> _expSlider;
  Handle<Node> _rewardScroll;
  Handle<Node> _rewardGroup;
  std::vector<Handle<Node>> _rewardObj;
  Handle<engine::Image> _valueImg;
  Handle<engine::Text> _valueTxt;
};

}  // namespace thornvale
