#pragma once

#include <optional>

#include "engine/base/ordered_map.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace thornvale {

class ITemplateActivity;
class ITemplateActivityTask;
class TemplateActivityGiftRoot;
class TemplateActivityPrizeRoot;

// The festival of an opening argument: its type, or the type's name.
std::optional<ActivityType> TemplateActivityTypeOf(const Payload& arg);

// One task slot of the festival window.
class TemplateActivityTaskItem : public BaseItem {
 public:
  static constexpr char kRewardIconPath[] = "Root/RwardRoot/Icon";

  void Initialize(Ref<ITemplateActivityTask> activityTask, Callback<void(int)> callBack,
                  Callback<void(Ref<TemplateActivity_TaskPool>)> jumpCallBack);
  void UpdateData(int amount);
  // Ends when the removal has played.
  Task<> PlayDelAnimation();
  void Dispose();
  Ref<ITemplateActivityTask> ActivityTask() const { return _activityTask; }

 private:
  void ShowReward();
  void OnDelBtnClicked();
  void OnJumpBtnClicked();

  Ref<ITemplateActivityTask> _activityTask;
  Callback<void(int)> _callBack;
  Callback<void(Ref<TemplateActivity_TaskPool>)> _jumpCallBack;
};

// The window of both template festivals: the tasks with the score they earn, the prize stations
// and the festival's gift pack, one tab at a time. Opening it claims the finished tasks.
class TemplateActivityView : public BasePopup {
 public:
  static constexpr int ScrollRectMaxCount = 6;
  static constexpr char TaskItemPath[] = "Prefab/UI/TemplateActivityView/TemplateActivityTaskItem";
  static constexpr char TemplatePrizePath[] = "Prefab/UI/TemplateActivityView/PrizeRoot/";

  // Go-to leads nowhere for these kinds.
  static bool IsCanJump(int taskType, int taskTarget);

  bool OnBgClick() override;
  void handleEvent(const EventObject& event) override;
  bool IsTaskMode() const;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;

 private:
  bool IsEaster() const { return _activityType == static_cast<int>(ActivityType::EasterDay); }
  void SetToggles(bool task, bool prize, bool gift);
  void LockToggles();
  void OnTaskToggle(bool isOn);
  void OnPrizeToggle(bool isOn);
  void OnGiftToggle(bool isOn);
  void ShowSide();
  void BuildRows();
  Handle<TemplateActivityTaskItem> AddRow(const Ref<ITemplateActivityTask>& task);
  void RefreshRefreshArea();
  void RefreshProgress();
  void UpdateAwardRedPoint();
  void SetPrice(int price);

  Task<> PlayClaim(std::vector<int> indexes);
  void PlayFlyToHp(int index);
  Task<> TryDelTasks(int index);
  void TryAddTask(int index);
  void OnDelete(int index);
  void OnJump(Ref<TemplateActivity_TaskPool> task);
  void OnPayRefresh();
  void OnHelp();

  Handle<Node> HpTarget() const;

  int _activityType = -1;
  Ref<ITemplateActivity> _templateActivity;
  OrderedMap<int, Handle<TemplateActivityTaskItem>> _taskItems;
  Handle<TemplateActivityPrizeRoot> _templateActivityPrizeRoot;
  Handle<TemplateActivityGiftRoot> _templateActivityGiftRoot;
  Handle<engine::Toggle> _taskToggle, _prizeToggle, _giftToggle;
  Handle<engine::Text> _number;
  bool _refreshHooked = false;
  bool _taskRepliesBound = false;
  int _lastPrice = 0;
};

}  // namespace thornvale
