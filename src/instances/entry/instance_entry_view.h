/*
 * Declares the island picker, a popup that lists tabs and pages by handle and keeps the layer it
 * should land on apart from both. BasePopup drives it through InitUI, onOpen, OnUpdate, onClose
 * and handleEvent, and the back key joins the close button's path. The private methods fall into
 * four groups that share the fields below: opening and layers, page layout, finish rewards, and
 * side buttons. Reward work waits in two queues, one of chests with their cells and one of plain
 * callbacks. Timers are held by id and tweens by Ref, so that closing can reach them.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "instances/entry/instance_entry_param.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"

namespace engine {
// Incomplete types are enough here, because the class needs them only for handles, refs and
// reference parameters. A source that calls into one of them must include its header.
class Animator;
class Button;
class Image;
class ScrollView;
class ToggleGroup;
class Tween;
struct PointerEvent;
}  // namespace engine

namespace thornvale {

class IInstanceDataModule;
class InstanceEntryItem;
class InstanceEntryToggle;
class InstanceEntryToggleClosed;
class TimeLimitDuplicateDataModule;

// The picker of islands: a page per layer (the main line, and each duplicate with its children),
// a tab per layer, side buttons, and the chests of finished islands.
class InstanceEntryView : public BasePopup {
 public:
  void RefreshUI();
  void SelectToggle(Handle<InstanceEntryToggle> toggle);
  void TryAutoSelectNextToggle();
  // The vector is the caller's own copy, but its Refs still point at shared layers, so a change
  // made through one is seen by other holders.
  std::vector<Ref<InstanceEntryLayer>> GetAllLayersInOrder();
  // The chests of finished islands.
  void RefreshReward();
  void PopupReward(Ref<protos::FinishRewardBean> bean, Handle<InstanceEntryItem> item);
  bool HasReward() const;
  // The back key closes the page as its close button does, not while a chest plays.
  void OnEscape() override { OnCloseBtnClick(); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  // One page: a row of cells for one layer.
  struct DuplicateRootData {
    Handle<Node> root, rootGo;
    std::vector<Handle<Node>> children;
    std::vector<Handle<InstanceEntryItem>> items;
    Ref<InstanceEntryLayer> layer;
  };
  // Pairs a bean with the cell it belongs to, the same two values PopupReward takes, so that both
  // wait together in _rewardQueue.
  struct FlyData {
    Ref<protos::FinishRewardBean> bean;
    Handle<InstanceEntryItem> item;
  };

  // Opening and the layers.
  int TargetOf(const Payload& arg);
  void ChooseSnapInstance(int target);
  void CheckSnapInstance();
  void CreateLocalInstance();
  void CreateRemoteInstance();
  Ref<InstanceEntryItemParam> MakeParam(Ref<Instance_Data> row, int status);
  void SpawnMainToggles();
  void SpawnSpecialToggles();
  void SpawnToggles();
  Handle<InstanceEntryToggle> ToggleAt(size_t index);
  void UpdateAwardSlider(const std::vector<Ref<InstanceEntryLayer>>& layers);
  bool OfferSnapToTabs();
  void AddLockItem();
  Handle<InstanceEntryToggle> TabOf(const Ref<InstanceEntryLayer>& layer,
                                    bool duplicatesFirst) const;
  bool IsActiveTab(const Handle<InstanceEntryToggle>& tab) const;
  void OfferFirstEntry(const Ref<InstanceEntryLayer>& layer);
  void CountDownDuplicate(const Ref<InstanceEntryLayer>& layer);
  void GoHome();
  void OnCloseBtnClick();
  void OnUnlockTabs();
  void PlayLockedTabUnlock();

  // Pages and layout.
  void EnsureAllDuplicateRootsCreated();
  void SpawnEntities();
  Ref<InstanceEntryLayer> ChooseSnapLayer();
  void ShowTitleOf(const Instance_Data& row);
  // The page comes by reference. If it is an element of _duplicateRootDataList, the reference goes
  // stale when that vector grows, so no page may be added during the call.
  void SpawnItemsForLayer(DuplicateRootData& rootData, bool playAnimation);
  Handle<InstanceEntryItem> ItemAt(DuplicateRootData& rootData, size_t index,
                                   const Instance_Data& row);
  void LayOutRow(DuplicateRootData& rootData, int shown);
  int FindRootIndexByLayer(const Ref<InstanceEntryLayer>& layer) const;
  void ScrollToRootIndex(int targetIndex, bool forceNoAnimation);
  void MeasurePages();
  bool IsExplorePage(int index) const;
  void UpdateTypeChangeButtons();
  void InstanceTypeChange(int direction);
  void OnSwipeBeginDrag(engine::PointerEvent& pointer);
  void OnSwipeEndDrag(engine::PointerEvent& pointer);
  void SizeToggleStrip();
  void ScrollToSelectedToggle();
  void UpdateToggleArrows();
  void OnToggleScrollChanged(Vec2 position);
  void ToggleGroupLeftBtnFun(int direction);
  void MoveStart2();
  void SlideItems();
  void SnapToFirst();
  void PointAt(Handle<InstanceEntryItem> item);
  void ClearPages();

  // Finish rewards.
  void OpenReward(FlyData data);
  // Takes no data, unlike the overload above, so what it opens has to come from the view's own
  // fields.
  void OpenReward();
  void FindChest();
  // Takes its data by value, so the task has its own copy even after the queue entry or the
  // caller's variable is gone.
  Task<> PlayChest(FlyData data);
  void DropReward();
  // The callback has the element type of mRewardActionQueue, so it can be stored there and run
  // later. Whatever it captures must live that long.
  void ShowBlindBoxReward(RewardModule otherReward, std::function<void()> jouneryPhotosReward);
  void ShowBilndBox(int blindBoxId, std::vector<RewardTemplate> templateList);
  void RunNextRewardAction();

  // Side buttons.
  void RefreshButtonsByToggleType();
  void RefreshOarBtn();
  void RefreshLotteryBtn();
  void RefreshSpecialInstanceBtn();
  void OnReSetRefreshTimer();
  void OnLotteryReSetRefreshTimer();
  void RefreshSpecialInstanceTimerLeftText(const Ref<InstanceEntryItemParam>& param,
                                           const std::string& viewKey);
  void OnSpecialInstanceExpired();
  void RequestActivityRefresh();
  void CloseSideTimers();

  // Runs the action later, unless the view has closed by then.
  Ref<engine::Tween> Later(float seconds, std::function<void()> action);

  // The modules are fetched through these calls and not kept in a field, so the view holds no Ref
  // to them between calls.
  Ref<TimeLimitDuplicateDataModule> dataModule() const;
  Ref<IInstanceDataModule> InstanceDataModule() const;

  // These ids start at 0, which IInstanceDataModule also uses for no island.
  int _snapInstanceId = 0;
  int _skipInstanceId = 0;
  int _showBoxTipId = 0;
  Ref<InstanceEntryLayer> _snapLayer;
  Handle<InstanceEntryToggle> _snapEntryToggle;
  std::vector<Handle<InstanceEntryToggle>> _InstanceEntryToggleLst;
  Handle<InstanceEntryToggle> InstanceEntryToggle_Main, InstanceEntryToggle_Special;
  Handle<InstanceEntryToggleClosed> mDuplicateTogglePath_Lock;
  // Starts true: a view that has been built but not opened counts as closed.
  bool _isClosed = true;
  int _specialToggleActivityTimerId = 0;
  Ref<engine::Tween> _tipTween;
  InstanceEntryParam _allInstanceParams;

  Handle<Node> _bgImage, _titleText, DuplicateRootParent, _duplicateRootTemplate, _scrollView,
      scrollViewContent, AwardSlider, mToggleGroupRoot, _toggleScrollRect, _arrowRight, _arrowLeft,
      _goHomeButton, _typeChangeRight, _typeChangeLeft, _timeText, _timePill;
  Handle<engine::ToggleGroup> _toggleGroup;
  std::vector<DuplicateRootData> _duplicateRootDataList;
  float _duplicateRootOriginalX = 0;
  float _duplicateRootInitialX = 0;
  bool _duplicateRootInited = false;
  // -1 is no valid position in a vector, so it stands for no page yet. Check it before using it as
  // an index.
  int _curIndex = -1;
  float slideOffsetX = 1;
  bool _isFirstSpawn = true;
  std::vector<Handle<InstanceEntryItem>> _InstanceEntryItemLst;
  int _snapEntityIndex = 0;
  float _aspectScaleFactor = 0;
  // Two separate tweens, so that one can be replaced or stopped without touching the other.
  Ref<engine::Tween> _tweener, _toggleScrollTweener;
  Vec2 _dragStartPos{};
  bool _isSwiping = false;
  float _swipeThreshold = 100;
  int itemOffsetY = 0;
  int _duplicateTimerId = 0;

  std::deque<FlyData> _rewardQueue;
  // Empty when there is no current chest, so test it before reading the bean or the cell.
  std::optional<FlyData> _flyData;
  std::deque<std::function<void()>> mRewardActionQueue;
  Handle<Node> _flyGo, _flyRoot, _flyFx;
  Handle<engine::Animator> _flyAni;
  Handle<engine::Image> _flyImg, _flyBg;

  Handle<Node> OarBtn, OarTimerLeftText, LotteryBtn, LotteryTimerLeftText, SpecialInstanceBtn,
      SpecialInstanceBtn_icon, SpecialInstanceTimerLeftText;
  int LuckyOarTimerid = 0;
  int LotteryTimerid = 0;
  int _specialBtnActivityTimerId = 0;
  bool _isSpecialInstanceExpiredHandling = false;
};

}  // namespace thornvale
