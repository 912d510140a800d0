#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace engine {
class Image;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class BaseUIView;

// The score stages of the Scura activity as a strip of stage nodes over a slider: the score counts
// up from what these bars showed last, and stage rewards that the server granted are shown once.
// Each stage takes an equal share of the slider, whatever its threshold.
class ScuraStageBar : public Component {
 public:
  // Binds the bar to the owning view's nodes; once, at the view's creation.
  void SetData(const BaseUIView& view);
  void SetActive(bool value);
  // Opens the stages' description, unless a guide runs.
  void OpenDesc();

  // The slider's share for a score; `scale` shortens every share but the past-the-end one.
  static float ShowSlider(const std::vector<Ref<Champion_TimeLimit>>& stages, float score,
                          float scale = 1);

 protected:
  // How the two bars differ.
  struct Twin {
    const char* valueRoot;
    bool scaledSlider;
    bool photoTips;
    bool flyOnlyWithGetOrder;
    bool photosOutOfPopup;
  };

  explicit ScuraStageBar(Twin twin) : _twin(twin) {}
  // Redraws the stages and starts the display; gives the length of its waits in seconds.
  float Show(bool atLastClaim);
  void OnDisable() override;
  // After the display: the Time-limit view offers its share popup.
  virtual void Share(const protos::ChampionShips&) {}

 private:
  void DrawStages(const std::vector<Ref<Champion_TimeLimit>>& stages, int score);
  void Arrange();
  void StepArrow();
  void PlaceContent(float share);
  float Display(const std::vector<Ref<Champion_TimeLimit>>& stages,
                const Ref<protos::ChampionShips>& record, int score, int from);
  void FlyTakenOrders();
  void ShowRewards(const Ref<protos::ChampionShips>& record);

  Twin _twin;
  Handle<Node> _owner;
  Handle<Node> _progressRoot, _rewardScroll, _rewardContent, _rewardGroup;
  Handle<engine::Slider> _expSlider;
  std::vector<Handle<Node>> _rewardObj;
  Handle<engine::Image> _valueImg;
  Handle<engine::Text> _valueTxt;
  Ref<engine::Tween> _seq;
  ActivityType _activityType = ActivityType::QuenloLibrary;
  float _sliderScale = 1;
};

// The stage bar of the Scura board: it shows the score at the last stage claim when it opens.
class ScuraActivityRewardBar : public ScuraStageBar {
 public:
  ScuraActivityRewardBar() : ScuraStageBar({"RewardValue", true, true, true, true}) {}
  float ShowProgressReward(bool first) { return Show(first); }
};

// The stage bar of the time-limit view.
class TimeLimitActivityGroupPanel : public ScuraStageBar {
 public:
  TimeLimitActivityGroupPanel() : ScuraStageBar({"RankValue", false, false, false, false}) {}
  float ShowProgressReward() { return Show(false); }

 protected:
  void Share(const protos::ChampionShips& record) override;
};

}  // namespace thornvale
