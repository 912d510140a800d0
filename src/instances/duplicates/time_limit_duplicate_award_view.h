#pragma once

#include <utility>
#include <vector>

#include "core/container.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RecyclingList;
class Slider;
class Toggle;
}  // namespace engine

namespace thornvale {

class DuplicateGiftUIItem;
class IInstanceDataModule;
class ILimitTimeActivityImp;
class TimeLimitDuplicateAwardViewData;
class TimeLimitDuplicateDataModule;
class TimeLimiteDuplicateRankEnScroll;

// The score that a claimed task flies to the score bar, from where its row showed it.
struct DuplicateScoreDrop {
  int score = 0;
  Vec2 position;
};

// One task of a duplicate: its text, score and progress, and a claim or a find button.
class TimeLimitDuplicateAwardItem : public BaseItem {
 public:
  void SetData(const Ref<protos::DuplicateItem>& task, const Ref<TimeLimitDuplicate_Task>& row);

 private:
  std::string TaskText() const;
  void OnReceiveBtnClick();
  void OnFindBtnClick();

  Ref<protos::DuplicateItem> _data;
  Ref<TimeLimitDuplicate_Task> _tabledata;
  // The task whose claim waits for its reply; a second tap on it meanwhile sends nothing.
  std::string _claiming;
};

// The task list of the award view.
class TimeLimitDuplicateAwardEnScroll : public baseObject {
 public:
  void StartShow(int instanceId);

 protected:
  void Awake() override;

 private:
  void FillRow(Handle<Node> cell, int index);

  Injected<TimeLimitDuplicateDataModule> _dataModule;
  Handle<engine::RecyclingList> scroller;
  int _instanceId = 0;
};

// The rewards of one duplicate: its tasks, the score gifts over the score bar and the countdown to
// its end on one face; its group and final rankings on the other.
class TimeLimitDuplicateAwardView : public BasePopup {
 public:
  static constexpr char kGiftCell[] =
      "Prefab/UI/TimeLimitDuplicateAward/TimeLimitDuplicateRewardItem";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ResetFace();
  void ShowTaskFace();
  void ShowRankFace();
  void ShowGroupRanking();
  void ShowFinalRanking();
  void OnConnect();
  void CreatRewardView();
  void ScrollOnce(int giftCount, float width);
  void RefreshGiftInfo();
  void RefreshProgressInfo();
  void showawardtips();
  void ShowHandleUI();
  void UpdateDuplicateTask(int score, Vec2 position);
  void OnSkip();
  void OnReply(const EventObject& event);
  int D() const;

  Injected<TimeLimitDuplicateDataModule> _dataModule;
  Injected<ILimitTimeActivityImp> ActivityDataService;
  Injected<IInstanceDataModule> _islands;
  int _curType = 0;
  Ref<LimitTimeActivity_ActivityData> activityData;
  int curInstanceId = 0;
  Ref<TimeLimitDuplicateAwardViewData> awardviewdata;
  float progress = 0;
  std::vector<Handle<DuplicateGiftUIItem>> _giftUIItemLst;
  Handle<DuplicateGiftUIItem> firstGiftItem;
  int timerid = 0;
  int connectTimerId = 0;
  std::vector<std::pair<int, int>> dropList;
  Handle<engine::Toggle> _groupTog, _rankTog;
  Handle<Node> _groupBg, _rankBg;
  Handle<TimeLimiteDuplicateRankEnScroll> _rankList;
  Handle<TimeLimitDuplicateAwardEnScroll> _taskList;
};

}  // namespace thornvale
