#pragma once

#include <string>
#include <vector>

#include "protos/fwd.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

// The button above the task strip while the limit-time power activity runs: its timed task with
// the progress, a ring and the time left. A finished task plays its award, and the next is shown.
class LimitTimePowerIcon : public baseObject {
 public:
  void OnUpdateLimitTimePowerActivity();
  void RefreshLimitPowerIcon();
  void ShowLimitPowerAward();
  void ShowAward(std::vector<AssetsEntry> assets, int taskId);
  static int BackgroundWidth(int target);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FindNodes();
  Ref<protos::CycleTaskBean> Bean() const;
  std::string KeyOf(const protos::CycleTaskBean& bean) const;
  int SecondsLeft(const protos::CycleTaskBean& bean) const;
  void ShowButton(std::string key, int taskId);
  void ShowProgress(const protos::CycleTaskBean& bean);
  void HidePanel();
  bool IsOpen() const;
  bool AwardHeldBack() const;
  void OfferTheWindow();
  void PlayOpen();
  void PlayClose();
  void ShowLimitPowerEffect();

  Handle<Node> mLimitPowerActivityView, mLimitPowerBtn, mLimitTimeBg, _LimitPowerTick,
      mLimitPowerOpenAni, mLimitPowerCloseAni, _LimitPowerEffect, _EnParticle;
  Handle<Text> mLimitTimePowerText, mLimitTimePowerLeftTimeText;
  Handle<Image> mLimitTimePowerPorgress;
  Handle<Animator> mLimitTimeActivityAnimator;
  std::vector<Handle<Node>> LimitPowerEffects;

  std::string mLimitPowerId;
  std::string mLimitPowerShowAwardId;
  Ref<protos::CycleTaskBean> mLimitPowerBean;
  int mLastTaskId = 0;
  int mLimitTimeActivityLeftTime = 0;
  bool mLimitPowerNeedTip = false;
  double mDelayShowTipTime = 0;
  double mLimitSettleTime = 0;
  float mLimitTimeRefreshInternal = 0;
  Vec3 mFlyPos{-8.6f, 2.8f, 0};
};

}  // namespace thornvale
