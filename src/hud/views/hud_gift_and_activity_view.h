#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "engine/base/ordered_map.h"
#include "guide/arrow_helper.h"
#include "hud/strip/icon_view.h"
#include "services/activities/activity_type.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Tween;
}  // namespace engine

namespace thornvale {

class ActivityCenterIslandIcon;
class ActivityInfo;
class DuplicateRankIcon;
struct HudEntry;
class RedNode;

// The HUD's strip of activities and gifts: two rows that slide out from the side, each behind its
// button with a red dot, and a carousel of offers. Each icon stands for one activity or gift and
// shows itself while it is open.
class HudGiftAndActivityView : public BaseHud, public IHandleView {
 public:
  static constexpr float SliderOffset = 80;
  static constexpr float RefreshInternal = 0.5f;

  // Zero while the view is closed.
  static Vec3 GetHudDropTargetPosition(CConst::SpecialType type);
  static Vec3 GetHudDropTargetPosition(int binderId);
  static bool GiftShowBtnActive();
  // Points the guide's hand at the button of that name on the island's duplicate icon; false when
  // the strip is not open or the button not shown.
  static bool Handle_To_DuplicateActivityContentScrapsIconBtn(const std::string& buttonName,
                                                              int instanceId);
  // Where the score of the activity's island flies to: its rank button in the instance column.
  // Zero when the column has none.
  Vec3 GetDuplicateIconPosById(const Ref<ActivityInfo>& activityInfo) const;
  // Slides the gift row ("libao") or the activity row ("huodong") and calls back once it is there.
  static void ChangedSlider(bool isOpen, const std::string& sliderType, Callback<> callBack);
  // The guide's arrow at the island button of that name, or at the entry of the activity column.
  static bool Handle_To_DuplicateBtn(const std::string& buttonName);
  // The same at the button of the open duplicate of the highest island id.
  static bool ScuraHandle_To_DuplicateBtn(const std::string& buttonName);
  static bool Handle_To_DuplicateActivityContent(const std::string& entryName);
  // For the entries' own parts: a timer that stops when the strip closes.
  int StartEntryTimer(float seconds, Callback<> done);
  void StopEntryTimer(int timerId);

  bool Handle_To_Node(const std::vector<std::string>& nodeNames,
                      const ArrowSetting& setting) override;

  // Binds the island icons of the column to the activity of the island the player stands on;
  // nothing at home.
  void SetDuplicateIcon();

  bool IsShow() const { return _isShow; }
  bool IsShowGift() const { return _isShowGift; }
  void SetIsShow(bool show);
  void SetIsShowGift(bool show);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  // The strip, while it is open.
  static Ref<HudGiftAndActivityView> OpenStrip();

  // An icon of the template, and the contract that it keeps.
  template <class Contract>
  struct Hosted {
    Handle<Component> component;
    Contract* Get() const { return component ? dynamic_cast<Contract*>(component.get()) : nullptr; }
  };

  void RegisterActivityIcons();
  void RegisterGiftIcons();
  void InitializeNamed(const char* name);
  void DisposeIcons();
  void BindStripEvents();
  void BindSliderButtons();

  Vec3 GetTargetPos(bool show);
  Vec3 GetGiftTargetPos(bool show);
  void ChangedShowOrHide(bool isShow, bool isTween, Callback<> callBack = {});
  void ChangedShowOrHideGift(bool isShow, bool isTween, Callback<> callBack = {});
  void Slide(Handle<Node> root, Handle<Node> showBtn, Handle<Node> hideBtn, Vec3 target,
             bool isShow, bool isTween, Callback<> callBack, Ref<Tween>& running);
  Task<> HideOrShowSliderBtn(bool isTween, float delay);
  Task<> HideOrShowGiftSliderBtn(bool isTween, float delay);
  bool AnyActivityOpen() const;
  bool AnyGiftOpen() const;
  void RefreshRedDots();
  void RefreshIcon();
  void KeepShownRowsBesideTheirArrows();
  void StartCarousel();
  int CarouselPeriod() const;
  void OnChampionRank();
  // The replies that change what the columns offer; false for any other event.
  bool OnReply(const EventObject& event);
  void OnActivitiesChanged();

  // The instance column.
  void InitIslandOpen();
  bool IslandOpenShows() const;
  void RefreshIslandOpen();
  void PlayIslandOpen();
  void ShowIslandsAfterOpening();
  std::vector<Ref<ActivityInfo>> RunningDuplicates() const;
  void UpdateOpenStart();
  void AddDuplicateIcon(const Ref<ActivityInfo>& info, const Handle<Node>& column);
  void DuplicateEndDeleteRankIconRefresh(Handle<DuplicateRankIcon> rankicon);
  std::vector<Handle<DuplicateRankIcon>> ShownDuplicateIcons() const;
  bool PointAtDuplicateButton(const Handle<DuplicateRankIcon>& icon, const std::string& btnName);
  void ScrollColumnTo(const Handle<Node>& entry);
  bool To_DuplicateBtn(const std::string& btnName);
  bool To_ScuraDuplicateBtn(const std::string& btnName);
  bool To_DuplicateActivityContentScrapsIconBtn(const std::string& btnName, int instanceId);
  bool To_DuplicateActivityContent(const std::string& entryName);
  void InitIslandIcons();
  void DisposeIslandIcons();
  void StartLoop();
  void ScheduleLoop();
  void LoopIndex();
  static bool IsHeld(const Handle<Node>& column);
  void StopLoop();
  void DisposeDuplicateIcons();
  void OnDuplicateEvent(const EventObject& event);

  // The entry buttons beside the rows.
  void BindEntryButtons();
  void UnbindEntryButtons();
  void BindEntryEvents();
  void RegisterEntryReds();
  void UnregisterEntryReds();
  void OnEntryRed(const HudEntry& entry, const RedNode& node);
  struct EntryActivity {
    ActivityType type;
    Handle<Node> node;
    Callback<void(ActivityState)> callback;
  };
  void RegisterEntryActivities();
  void UnregisterEntryActivities();
  bool IsEntryOpen() const;
  void UpdateEntryButtons();
  void UpdateEntry(const HudEntry& entry);
  void ShowLevelGiftCondition();
  void OnLevelGiftClick();
  void PlayLevelGiftUnlock();
  void ShowLevelGiftParts(bool show);
  void OpenLevelGiftReward();
  void OnEntryEvent(const EventObject& event);

  Handle<Button> _showBtn, _hideBtn, _giftShowBtn, _giftHideBtn, _activityCenterBtn;
  Handle<Node> _iconRoot, _activityRoot, _redNode, _gitIconRoot, _giftRoot, _giftRedNode,
      _operatingCenterBtn, _activityCollection, _carouselRoot, _heroGiftBtn, _levelGift;
  bool _isShow = false, _isShowGift = false;
  Ref<Tween> _tween, _giftTween;
  Vec2 _cacheOriginSliderPosition{}, _cacheOriginGiftSliderPosition{};
  float _refreshInternal = 0;
  int loopIntervalTime = 5;
  Ref<Tween> _loopTween;
  std::vector<Handle<DuplicateRankIcon>> activityDuplicateList;
  std::vector<Handle<ActivityCenterIslandIcon>> _islandIcons;
  std::vector<EntryActivity> _entryActivities;
  std::optional<Vec3> _columnHome;
  OrderedMap<ActivityIconKey, Hosted<IActivityIconView>> _allActivityIconViews;
  std::vector<Hosted<IIconView>> _allGiftIconViews;
  std::vector<Hosted<IIconView>> _namedIcons;
  std::vector<Handle<Node>> carouselList;
  int carouselIndex = 0;
  int carouselTimerId = 0;
};

}  // namespace thornvale
