#pragma once

#include <string>
#include <vector>

#include "activities/activity_info.h"
#include "core/container.h"
#include "engine/base/ordered_map.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class ILimitTimeActivityImp;

// The horizontal extent of the view's background, on the canvas, that bounds a card's nail.
struct ActivityCenterExtent {
  float bgminX = 0;
  float bgmaxX = 0;
};

// One description line of a card: a text and its icon.
class ActivityCenterView_DescItem : public BaseItem {
 public:
  void SetData(const std::string& desc, const std::string& icon);
};

// One card of the activity center: an activity with its name, background, state, countdown,
// descriptions and go button; or the card of what is still to come.
class ActivityCenterView_ActivityItem : public BaseItem {
 public:
  void SetData(const Ref<ActivityInfo>& activity, ActivityCenterExtent extent);
  void SetWaitData(ActivityCenterExtent extent);
  // The next duplicate of the chain that opens by level, before it is announced.
  void SetLevelDuplidateData(const Ref<LimitTimeActivity_LimitTime>& row,
                             ActivityCenterExtent extent);
  const Ref<ActivityInfo>& Activity() const { return activityInfo; }
  void Expand();
  // False, with a toast, when the building is not on the island.
  static bool skipBuildingNotExit(int buildingId);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Initialize();
  void SetUnlockBtnText(const LimitTimeActivity_LimitTime& row, ActivityState state);
  void SetUnlockDescText(ActivityState state);
  void ShowCountdown(ActivityState state);
  void FillDescriptions(const LimitTimeActivity_LimitTime& row);
  void ShowLook(bool running, bool waiting);
  void Collapse();
  void CollapseNow();
  void SlideContentToCard();
  Task<> Go();
  static void SayWhyClosed(const LimitTimeActivity_LimitTime& row);
  static bool HasReachedItsEra(const LimitTimeActivity_LimitTime& row);
  void OnDelayMoved(const EventObject& event);

  Handle<Node> _self;
  Handle<Text> activityNameText, unlockdescText, unlockBtnText, timeText, lockText;
  Handle<Node> unlocktState, lockState, twoContent, threeContent, fangButton, suoButton,
      Activityscrollview, nailImage2, waiteState, arrowBgImage;
  Handle<Image> activityBgImage;
  std::vector<Handle<ActivityCenterView_DescItem>> _descItems;
  Ref<LimitTimeActivity_LimitTime> localactivitydata;
  OrderedMap<std::string, std::string> desc_icon;
  ActivityCenterExtent _extent;
  float nailimagePosX = 0;
  bool iswaiteState = false;
  int _timer = 0;
  Ref<ActivityInfo> activityInfo;
};

// The activities of the moment as a row of cards, and a last card for what is to come.
class ActivityCenterView : public BasePopup {
 public:
  Handle<ActivityCenterView_ActivityItem> createActivityItem();
  ActivityCenterExtent getBG3MinMaxPos() const;
  void CreatLevelDuplicateItem(ActivityCenterExtent extent);
  Handle<Node> ContentNode() const { return Content; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> Build();
  Task<> ExpandSelected(ActivityType type);

  Injected<ILimitTimeActivityImp> ActivityDataModule;
  Handle<Node> Content, bgImage3;
  Handle<Button> closeButton;
  std::vector<Handle<ActivityCenterView_ActivityItem>> activityItemList;
};

}  // namespace thornvale
