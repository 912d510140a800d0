#pragma once

#include <optional>
#include <vector>

#include "activities/level_fund/level_fund_data_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RecyclingList;
}

namespace thornvale {

class IGestureService;
class IGuideService;
class IStorageService;
class IUserDataModule;

// The cell before the first reward.
class FirstItem : public BaseItem {};

// The wall between the levels reached and those still locked.
class PartitionWallItem : public BaseItem {
 public:
  static constexpr const char* IdleSpine = "idles";
  static constexpr const char* HideSpine = "open";
  static constexpr const char* ShowSpine = "close";

  void SetData();
  // Starts the gate opening, and waits for as long as the caller gives it.
  Task<> PlayHide(float seconds);
  // Until the gate is shut.
  Task<> PlayShow();
  // Lifts the wall out of its cell, where it stays while the cells move.
  void ClearParent();
  // Puts it back into its cell.
  void Reset();

 private:
  void ShowParticles(bool locked, bool unlocked);
  Handle<Node> Root();

  Handle<Node> _root;
};

// One fund row: its paid reward on top, its free reward below, its level between them.
// Nested, as the reward popups have a cell of this name too.
namespace level_fund {

class RewardItem : public BaseItem {
 public:
  using ClickCallBack = Callback<void(int level, bool isPay)>;

  void SetData(int index, int level, ClickCallBack clickCallBack);
  void UpdatePayAndFreeStatus(int index, LevelFundStatus freeStatus, LevelFundStatus payStatus);
  // Lifts the cell's content out of it, so that it stays in place while the cells move; once
  // lifted, a number of seconds slides it into its cell from wherever the cell now is.
  void RefreshCellView(std::optional<float> seconds = std::nullopt);
  void Dispose();

 private:
  void OnHalfClicked(bool isPay);
  Handle<Node> Root();

  Injected<ILevelFundDataModule> LevelFundDataModule;
  ClickCallBack _clickCallBack;
  int _index = 0;
  Handle<Node> _root;
};

}  // namespace level_fund

// The level fund's page: the rewards of each account level, a wall at the level reached, the fund's
// purchase and the claims.
class LevelFundViewModule : public BaseDialog {
 public:
  bool OnBgClick() override;

  int GetIndex(int level) const;
  int MathfCellNumber() const;
  int GetLastLevel() const;
  // The fund level that each cell shows, -1 for the first cell and the wall.
  const std::vector<int>& CacheDates() const { return _cacheDates; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  Handle<Node> TemplateOf(int index) const;
  void FillCell(Handle<Node> cell, int index);
  void ReloadDates(int level, float scrollPositionFactor);
  Task<> JumpTo(int index, float tweenTime);
  Task<> Jump(int fromLevel, int toLevel);
  // The wall opens and gives up its room; then it opens a gap where it closes.
  Task<> HideLock(int index);
  Task<> ShowLock(int index);
  void RefreshVisibleCells(std::optional<float> seconds = std::nullopt);
  Task<> GuideJump();
  Handle<PartitionWallItem> WallAt(int index) const;
  int RealLevel() const;
  bool GuideRuns() const;

  void RefreshReceiveBtn();
  void RefreshPayBtn();
  void RefreshTotalDescribe();
  void OnCloseBtnClicked();
  void OnPayBtnClicked();
  void OnReceiveBtnClicked();
  void OnClickCallBack(int index, bool isPay);
  void OnReceivedOnce(const EventObject& event);
  void OnReceivedAll(const EventObject& event);

  Injected<ILevelFundDataModule> LevelFundDataModule;
  Injected<IUserDataModule> UserDataModule;
  Injected<IGestureService> GestureService;
  Injected<IStorageService> StorageService;
  Injected<IGuideService> GuideService;

  Handle<engine::RecyclingList> _scroller;
  Handle<Node> _firstCellViewTemplate;
  Handle<Node> _dataCellViewTemplate;
  Handle<Node> _wallCellViewTemplate;
  float _startWaitTime = 0.3f;
  float _waitSpineAnimation = 0.2f;
  float _moveSpeed = 2.0f;
  float _cellMoveSpeed = 0.3f;
  // While the wall moves, a wall cell that comes into view waits closed.
  bool _wallWaits = false;

  int _cellsNumber = 0;
  int _wallIndex = 0;
  std::vector<int> _cacheDates;
  int _reloadUseLevel = 0;
};

}  // namespace thornvale
