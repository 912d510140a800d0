#pragma once

#include <deque>
#include <string>

#include "core/event_object.h"
#include "core/local_message_type.h"
#include "core/prelude.h"
#include "engine/scene/node.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"

namespace thornvale {

// The HUD's way into the dart or the fane while it runs: the item it spends, the time left and
// the energy spent toward the next free item. Each progress record from the server plays an effect
// and, when items were granted, fills the bar and counts them in; records that come while one
// plays wait their turn.
class GridActivityBtn : public Component, public EventObserver {
 public:
  void Initialize(int id);
  void handleEvent(const EventObject& event) override;
  // Plays the reward sequence of the record held.
  void StartCompleteAnimation();

  // The host's gate: while false the button stays hidden.
  bool isShowBtn = true;
  float sliderDuration = 0.2f;

 protected:
  struct Kind {
    ActivityType type;
    LocalMessageType progressEvent, finishedEvent, refreshCountEvent;
    std::string burstState, rewardState, viewKey, analyticsName;
    // After the reward: the count shown plus the granted, or the count held.
    bool countAddsGranted;
  };
  explicit GridActivityBtn(Kind kind) : _kind(std::move(kind)) {}

  virtual bool IsRunning() const = 0;
  // The activity's bean is held.
  virtual bool HasBean() const = 0;
  // The item that the activity spends, from its configuration row.
  virtual int NetItemId() const = 0;
  virtual Ref<protos::CommonCostViGiftBean> CurrentRecord() const = 0;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetActivityBtn();
  void RefreshScoreView();
  void RefreshProgress(int curVi, int maxVi);
  void OnBtnClick();
  void SetisPlayAni(bool playing);
  void Play(const Ref<protos::CommonCostViGiftBean>& record);
  void PlayAnimatorState(const std::string& state);
  void ShowHeldCount();
  Task<> PlayfishParticle();
  Task<> FullAnimationSequence();
  Task<> AnimateSlider(float startValue, float endValue, float duration);

  Kind _kind;
  int netItemid = 0;
  int _getItemNum = 0;
  int _getShowItemNum = 0;
  Ref<protos::CommonCostViGiftBean> _commonCostViGiftBean;
  bool _isDestroyed = false;
  std::deque<Ref<protos::CommonCostViGiftBean>> m_RecycleQueue;
  bool isPlayAni = false;
  bool _clickBound = false;
};

class DartActivityBtn : public GridActivityBtn {
 public:
  DartActivityBtn();

 protected:
  bool IsRunning() const override;
  bool HasBean() const override;
  int NetItemId() const override;
  Ref<protos::CommonCostViGiftBean> CurrentRecord() const override;
};

class FaneActivityBtn : public GridActivityBtn {
 public:
  FaneActivityBtn();

 protected:
  bool IsRunning() const override;
  bool HasBean() const override;
  int NetItemId() const override;
  Ref<protos::CommonCostViGiftBean> CurrentRecord() const override;
};

}  // namespace thornvale
