#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "protos/fwd.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

// What fills the bubbles of special buildings.
namespace thornvale {

// A bubble that counts a day down on a ring: the ring fills as the wait shortens.
class DayCountdownNode : public Component {
 public:
  void SetCountDown();
  // Whole seconds to wait; below 2 counts as none.
  int GetCountDownTime() const;

 protected:
  // The wait as the feature tells it.
  virtual int TimeSource() const = 0;
  // Whether the node counts of its own accord when it is switched on.
  virtual bool ShowCondition() const = 0;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void OpenTimer();
  void Restart();
  void waiteforsecondsUpdate();
  void circleUpdate(float fill);

  Handle<engine::Image> timeCircle;
  Handle<engine::Text> timeText;
  float alltime = 0;
  Ref<engine::Tween> tweener;
  Ref<engine::Tween> _tick;
  int countdowntime = 0;
  int timerid = 0;
};

// The time until the balloon's bosses are renewed, once none can be challenged.
class RedNode_BallonDuplicate : public DayCountdownNode {
 protected:
  int TimeSource() const override;
  bool ShowCondition() const override;
};

// The holiday building's countdown to its next gift, after the daily refresh.
class RedNode_Holidaybuilding : public DayCountdownNode {
 protected:
  int TimeSource() const override;
  bool ShowCondition() const override;
};

// The bubbles that take a tap: they listen to their button while they are switched on.
class RedButtonNode : public Component {
 public:
  virtual void OnClick() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  Handle<engine::Button> _button;
};

// The faces of the bubbles over the buildings of festivals, the mail and the lucky oar, each drawn
// from its building.
// The Christmas tree's bubble: the next stage that its items pay for, the big reward to take, or
// locked while stages remain that cannot be paid for.
class RedTipNodeChristmasBuilding : public RedButtonNode {
 public:
  void RefresData();
  // The number of the next stage when its items are held; 0 otherwise.
  int HasEnougthNextResource() const;
  void OnClick() override;

 private:
  void FindParts();

  Handle<Node> _enable, _disable, _upgrade, _ok;
  Handle<engine::Text> _num;
};
// A festival building's bubble: an upgrade that can be paid for, a stage reward to take, or locked.
class RedTipNodeValentineBuilding : public RedButtonNode {
 public:
  void RefresData(Handle<Node> building);
  int HasEnoughNextResource();
  bool IsReward() const;
  void OnClick() override;

 private:
  void FindParts();
  bool FestivalRuns() const;
  void HideFaces();

  Handle<Node> _enable, _disable, _upgrade, _ok;
  Handle<engine::Text> _num;
  Handle<engine::Image> _icon;
  std::string mSid;
  Ref<protos::QingRenJieDataBean> mBean;
};
// A mark while mail waits: an untaken gift, or mail not read.
class RedTipNodeMaillBuilding : public RedButtonNode {
 public:
  void RefresData(Handle<Node> building);
  void OnClick() override;

 private:
  Handle<Node> _haveMaill;
};
// The lucky oar's bubble over its boat: shown while the oar runs for a player past the first
// guide, a tap leading to the board.
class RedTipNodeLuckyOarBuilding : public Component {
 public:
  void RefresData(Handle<Node> building);
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindParts();

  Handle<Node> _luckyOarTip;
  Handle<engine::Image> _icon;
  Handle<engine::Button> _button;
};

// Opens the view that its building's row names.
class RedNpcTipNode : public RedButtonNode {
 public:
  void SetBuildingCid(int cid) { _cid = cid; }
  void OnClick() override;

 private:
  int _cid = 0;
};

}  // namespace thornvale
