#pragma once

#include <vector>

#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

// The reward bar of the fishing screen: the steps of the fishing reward activity in a row, with the
// player's score beside them and a slider under them showing how far it has come.
class FishingItemSliderView : public baseObject {
 public:
  static constexpr int netItemid = 43021604;

  // The activity whose score and steps are shown, set by the layout.
  int activityType = static_cast<int>(ActivityType::FiShingReward);

  void Fields(auto& visit) { visit("activityType", activityType); }

  // Redraws the whole bar from the champion data; `first` shows the score last paid for instead.
  void UpdateProgressReward(bool first);
  // The slider's value for a score along steps of an equal share each, scaled to the slider's
  // part of the strip; beyond the last step it is full.
  static float ShowSlider(const std::vector<Ref<Champion_TimeLimit>>& steps, int score,
                          float sliderScale);

 protected:
  void OnEnable() override;

 private:
  void MakeStepObjects(size_t count);
  void ShowSteps(const std::vector<Ref<Champion_TimeLimit>>& steps, int score);
  void ShowNetIcon();
  void LayOut(const std::vector<Ref<Champion_TimeLimit>>& steps, int score);
  void ScrollToProgress(const std::vector<Ref<Champion_TimeLimit>>& steps, int score);

  Handle<Node> _progressRoot, _rewardScroll, _rewardContent, _rewardGroup;
  Handle<engine::Slider> _expSlider;
  Handle<engine::Image> _valueImg;
  Handle<engine::Text> _valueTxt;
  std::vector<Handle<Node>> _rewardObj;
  float _sliderScale = 1;
  bool _made = false;
};

}  // namespace thornvale
