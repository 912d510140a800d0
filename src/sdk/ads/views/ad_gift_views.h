#pragma once

#include <vector>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityGiftDotItem;
class AdGiftInfoBeanModule;
class JouneryIntroduceDrag;

// A stage of the day on the bar: the ads it needs, its reward and the button that claims it.
class AdGiftProgress : public BaseItem {
 public:
  void SetAdGiftInfo(const Ref<protos::AdGiftRewardBean>& bean,
                     const Ref<AdGift_EveryDayData>& stageData, int index);
  // The state alone.
  void SetAdGiftInfo(const Ref<protos::AdGiftRewardBean>& bean);

 protected:
  void OnDestroy() override;

 private:
  void ShowRankScore();
  void OnGet();

  Ref<AdGift_EveryDayData> _stageData;
  Ref<protos::AdGiftRewardBean> _bean;
};

// One of the seven day chests.
class AdGiftDayItem : public baseObject {
 public:
  void SetData(const Ref<protos::AdGiftStageBean>& bean);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMain();
  void TellWhyNot() const;

  Ref<protos::AdGiftStageBean> _bean;
};

// The blind box at the end of the seven days.
class AdGiftFinalItem : public baseObject {
 public:
  void SetData(int state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMain();

  int _state = 0;
};

// The seven-day gift paid for with watched ads: today's stages on a bar, the day chests and the
// final box.
class AdGiftView : public BaseDialog {
 public:
  static constexpr char ADGIFTPROGRESSPATH[] = "Prefab/UI/AdGift/AdGiftProgress";
  static constexpr float barlength = 875;
  static constexpr float btnoffsize = 44;

  // Where a count of ads stands on a bar with these marks, the first of them 0.
  static float BarPosition(const std::vector<float>& marks, float count);
  static float Remap(float value, float t1, float t2, float s1, float s2) {
    return (value - t1) / (t2 - t1) * (s2 - s1) + s1;
  }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void refreshStage();
  void refreshDay();
  void OnAdBtn();
  void OnTipBtn();
  void OnCloseBtn();

  std::vector<Handle<AdGiftProgress>> _progress;
  std::vector<float> adgiftlist;
  float resultspostionx = 0;
};

// Fills in a missed day for the fixed cost: the day's chest and its missed stages.
class AdGiftFillgaps : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnBuy();

  int day = 0;
  AssetsEntry _needcoin;
};

// How the ad gift works, a page at a time.
class AdGiftIntroduction : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Redraw();

  static constexpr char _countDotPath[] = "Prefab/UI/ActivityGift/ActivityGiftDot";
  Handle<JouneryIntroduceDrag> _drag;
  std::vector<Handle<ActivityGiftDotItem>> _activityDotLst;
};

// Congratulates the player on the ad gift.
class AdGiftPopView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
};

}  // namespace thornvale
