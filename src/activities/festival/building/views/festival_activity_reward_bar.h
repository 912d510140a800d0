#pragma once

#include <tuple>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Slider;
}

namespace thornvale {

// The festival view's strip of stage rewards over a progress bar: the i-th reward may be claimed
// once i stages are done, and a tap on any other shows what it holds.
class FestivalActivityRewardBar : public baseObject {
 public:
  void SetData(Handle<Node> viewRoot, const Ref<protos::QingRenJieDataBean>& bean);
  void SetProgress(int score);
  // The stage reward of that id and its cell, after drawing the cells again; none for another id.
  std::tuple<Ref<FestivalActivity_StageReward_Stage>, Handle<Node>> PlayReward(int stageId);
  // The picture that flies when a stage reward is taken.
  Handle<Image> FlyBoxIcon() const { return flyBoxIcon; }

 protected:
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void ShowCostIcon();
  void ShowCells();
  void ShowCell(Handle<Node> cell, const Ref<FestivalActivity_StageReward_Stage>& row, int index,
                int score);
  void OnCell(Handle<Node> cell, const Ref<FestivalActivity_StageReward_Stage>& row, bool canGet);
  void PlayText(int score);
  void PlaySlider(int score);
  float GetProgress(int score) const;
  void ScrollOn();
  int GroupId() const;

  Handle<Node> _progressRoot;
  Handle<engine::Slider> _expSlider;
  Handle<Node> _rewardScroll;
  Handle<Node> _rewardContent;
  Handle<Node> _rewardGroup;
  Handle<Image> _valueImg;
  Handle<Text> _valueTxt;
  Handle<Image> flyBoxIcon;
  int _score = 0;
  Ref<protos::QingRenJieDataBean> mQingRenJieDataBean;
};

}  // namespace thornvale
