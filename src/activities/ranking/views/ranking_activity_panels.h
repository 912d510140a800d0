#pragma once

#include <vector>

#include "activities/ranking/views/ranking_activity_view.h"
#include "engine/scene/node.h"
#include "protos/fwd.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class RankingActivityScroll;

// The panel of a group day: its cup, countdown and buffs, the player's milestone track with the
// points counter, the go-to and rules buttons, and the group's list.
class RankingActivityGroupPanel : public Component, public IRankingActivityPanel {
 public:
  void SetData(IRankingActivityView& view) override;
  void SetActive(bool active) override { GetNode()->SetActive(active); }
  void UpdateView(ActivityType type) override;
  void RefreshView(bool first) override;
  void OpenDesc() override { OnDescClick(); }
  void OnDescClick();

  // How far the points have come along milestones at those thresholds, each owning an equal
  // share of the track.
  static float Progress(int score, const std::vector<int>& thresholds);

 private:
  void ShowBuffs();
  void ShowMineReward(int score);
  void FitTrack(float progress);
  void ShowMilestones(int score, const std::vector<Ref<Champion_TimeLimit>>& milestones);
  void MoveSlider(const Ref<protos::ChampionShips>& ships, float from, float to);
  void PayMilestones(const Ref<protos::ChampionShips>& ships);
  void CountPoints(int score);
  void OnSkipButton();
  void OnArrow();
  void ShowEdgeFades();

  IRankingActivityView* goDic = nullptr;
  Handle<engine::Text> _titleTxt, _valueTxt, _skipTxt;
  Handle<engine::Image> _capBg, _valueImg;
  Handle<Node> _buffRoot, _timerTxt, _progressRoot, _rewardContent, _rewardGroup, _rewardScroll;
  Handle<Node> _leftFade, _rightFade;
  Handle<engine::Button> _descBtn, _skipButton, _arrowBtn;
  Handle<RankingActivityScroll> _rankingScroll;
  Handle<engine::Slider> _expSlider;
  std::vector<Handle<Node>> _rewardObj;
  ActivityType _activityType = ActivityType::Unknow;
  Ref<engine::Tween> _sliderTween, _countTween;
};

// The panel of the final day: its cup, countdown and list.
class RankingActivityFinalPanel : public Component, public IRankingActivityPanel {
 public:
  void SetData(IRankingActivityView& view) override;
  void SetActive(bool active) override { GetNode()->SetActive(active); }
  void UpdateView(ActivityType type) override;
  void RefreshView(bool first) override;
  void OpenDesc() override {}

 private:
  IRankingActivityView* goDic = nullptr;
  Handle<engine::Text> _titleTxt;
  Handle<engine::Image> _capBg;
  Handle<Node> _timerTxt;
  Handle<RankingActivityScroll> _rankingScroll;
  ActivityType _activityType = ActivityType::Unknow;
};

}  // namespace thornvale
