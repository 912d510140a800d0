#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace engine {
class Slider;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

// A wheel view that the strip waits for while it spins.
class ISpinningWheelView {
 public:
  virtual ~ISpinningWheelView() = default;
  virtual bool IsSpinning() const = 0;
  // Run once when the current spin ends.
  virtual void TurnEndSetCallBack(Callback<> callback) = 0;
};

// The strip under a wheel of the ranking rewards of its group: the player's score against each
// reward's threshold, a slider over the cells, a score counter, and once the server has granted
// rewards, a fill of the slider and the reward popup. The popup waits while the wheel spins.
class TurnTableGroupPanel : public Component {
 public:
  void SetActive(bool value) { GetNode()->SetActive(value); }
  void SetData(const OrderedMap<std::string, Handle<Node>>& goDic);
  void ShowMineReward(int groupId);
  // The rules of the ranking.
  void OpenDesc();
  // Where the cell of the first reward that the score has not passed stands.
  Vec3 GetFlyStartPos(int score) const;

 protected:
  explicit TurnTableGroupPanel(ActivityType type) : _activityType(type) {}
  // For the log.
  virtual std::string ClassName() const = 0;
  void OnDisable() override;

  // Whether the record holds rewards that the panel is to show.
  virtual bool HasRewards(const protos::ChampionShips& ships) const = 0;
  virtual std::string WheelView() const = 0;
  virtual void ShowIcon(int groupId, const LimitTimeActivity_LimitTime& tableData) = 0;
  // Once the slider has filled.
  virtual void PayRewards(Ref<protos::ChampionShips> ships) = 0;

  Handle<engine::Image> _valueImg;
  ActivityType _activityType;

 private:
  void DrawCells(int score);
  void OpenTips(Handle<Node> button, const Ref<Champion_TimeLimit>& row);
  void Fill(Ref<protos::ChampionShips> ships, float target);
  void CountScore(int score, int last);
  void LayOut();
  void OnArrow();
  float Progress(int score) const;

  Handle<Node> _progressRoot;
  Handle<engine::Slider> _expSlider;
  Handle<Node> _rewardScroll, _rewardContent, _rewardGroup;
  std::vector<Handle<Node>> _rewardObj;
  Handle<engine::Text> _valueTxt;
  std::vector<Ref<Champion_TimeLimit>> rewardList;
};

// The strip of the wheel of escalating costs.
class TimeLimitActivityGroupPanel_TurnTable : public TurnTableGroupPanel {
 public:
  TimeLimitActivityGroupPanel_TurnTable() : TurnTableGroupPanel(ActivityType::TurnTable) {}
  // Shows the reward popup that waited for another reward view.
  void ShowGetReward();

 private:
  bool HasRewards(const protos::ChampionShips& ships) const override;
  std::string ClassName() const override { return "TimeLimitActivityGroupPanel_TurnTable"; }
  std::string WheelView() const override { return "TurnTableView2"; }
  void ShowIcon(int groupId, const LimitTimeActivity_LimitTime& tableData) override;
  void PayRewards(Ref<protos::ChampionShips> ships) override;

  Callback<> getRewardAction;
};

// The strip of the wheel of one or ten diamond spins.
class TimeLimitActivityGroupPanel_TurnTable42 : public TurnTableGroupPanel {
 public:
  TimeLimitActivityGroupPanel_TurnTable42() : TurnTableGroupPanel(ActivityType::TurnTable42) {}

 private:
  bool HasRewards(const protos::ChampionShips& ships) const override;
  std::string ClassName() const override { return "TimeLimitActivityGroupPanel_TurnTable42"; }
  std::string WheelView() const override { return "TurnTableView42"; }
  void ShowIcon(int groupId, const LimitTimeActivity_LimitTime& tableData) override;
  void PayRewards(Ref<protos::ChampionShips> ships) override;
};

}  // namespace thornvale
