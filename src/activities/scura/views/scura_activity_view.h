#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/task.h"
#include "protos/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
class ToggleGroup;
}  // namespace engine

namespace thornvale {

class ScuraActivityItem;
class ScuraActivityRewardBar;

// The Scura activity's board: nine order cells, the selected order, the day's count against its
// limit and the countdowns, the battle pass, and the stage bar. Each refresh replays, cell by cell,
// what the server pushed since the last one, then lets the module fold it in. At the day's limit
// the cells merge into a box, which opens once the server has granted its rewards. While it is
// open, what the player earns on it flies to its own marks instead of the HUD's.
class ScuraActivityView : public BasePopup {
 public:
  // The mark on the board for a binder id (-24 the score, -23 the battle pass's points); zero
  // while the board is closed or has no such mark.
  static Vec3 GetCommonTargetPosition(int binderId);
  // When the rules close after a first opening, an arrow shows the way to the battle pass.
  void CloseGuide();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void BindCells();
  void OpenUI();
  void DefaultTaskList();
  void OpenGuide();
  void ShowBgImageByGiftGroupId();
  void RefreshGridList();
  void ShowCells();
  void RefreshGridPosition();
  void RefreshBoxImage();
  Task<> RefreshUI();
  void ShowHeader();
  void ShowPass();
  Task<> RefreshTaskList();
  Task<> RefreshFlipList();
  Task<> RefreshMergeBox();
  Task<> RefreshOpenBox();
  Task<> RefreshRewardBar();
  Task<> ShowReward();
  void SetDefaultItem();
  void OnChangeItem(const Handle<ScuraActivityItem>& cell);
  void SetChooseItem();
  void ShowUnderway(const protos::QuenloLibraryTaskBean& bean);
  void OnCloseClick();
  void OnTipsClick();
  void OnSkipClick();
  void OnItemSkip();
  void OnClickBigBox();
  void OnFinished(const EventObject& event);
  void OnStateChange(const EventObject& event);
  bool BoxWaits() const;

  bool _finish = true;
  int rongcuoIndex = 0;
  bool _firstOpen = false;
  Handle<ScuraActivityItem> _taskItem;
  std::vector<AssetsEntry> _rewards;
  std::vector<Vec2> positions;
  std::vector<Handle<ScuraActivityItem>> _cells;
  Handle<ScuraActivityRewardBar> _rewardBar;
  Handle<engine::ToggleGroup> _group;
  Handle<engine::Animator> _orderAnimator;
  Handle<engine::Slider> _taskSlider;
  Handle<Node> _bigBox;
};

}  // namespace thornvale
