#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/input/button_sightings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class BlindBoxItem;
class StepGiftBoardView;

// Where a tile keeps its widgets: the three-grid and the six-grid boards name them apart.
struct TilePaths {
  std::string noBuy, buyBtn, buyText, grayText, box, introduction;
  // Each reward slot's image and count text.
  std::vector<std::pair<std::string, std::string>> slots;
};

// How a kind of tile shows its step.
struct TileLayout {
  int rewards = 0;       // Rewards drawn.
  float side = 0;        // The larger side of a reward's icon; 0 keeps its native size.
  bool box = false;      // Shows a blind box, whose contents open in a bubble.
  bool toggles = false;  // A tap on the box while its bubble is open closes it.
};

// One step of a step gift's board: its rewards, or a blind box, and its price or the free text on
// a button that only the current step has.
class StepGiftTile : public BaseItem {
 public:
  virtual void SetData(const Ref<GongGeGiftBag_Data>& step, bool isCurrent,
                       const Ref<ShopMall_Purchase>& purchase, int index);
  virtual void SetBox(const Ref<ActivityBlindbox_Data>& box);
  void SetBoard(Ref<StepGiftBoardView> board) { _board = std::move(board); }
  int Index() const { return _index; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void handleEvent(const EventObject& event) override;
  virtual TilePaths Paths() const = 0;
  virtual TileLayout Layout() const = 0;

 private:
  void FillDataDic(const GongGeGiftBag_Data& step);
  void ShowRewards();
  void BuyClick();
  void OnBoxClick();
  void OpenBubble();
  void CloseBubble();
  void OnTouchScreen();

  Ref<StepGiftBoardView> _board;
  OrderedMap<std::string, int> DataDic;
  Handle<Node> NoBuy;
  Handle<Button> BuyBtn;
  Handle<Text> BuyText, grayText;
  int num = 0;
  bool Ispay = false;
  int purchase_id = 0;
  int LbID = 0;
  int _index = 0;
  Handle<Button> BoxBtn, IntroductionBtn;
  Handle<Node> _rewardView, _rewardViewBG;
  Handle<Text> RewardViewTitleText;
  Handle<Node> _rewardViewScroll;
  std::vector<Handle<BlindBoxItem>> _rewardItemList;
  Ref<ActivityBlindbox_Data> _activityBlindboxData;
  bool HadTouchScreenToTarget = false;
  int64_t _openedInFrame = -1;
  ButtonSightings _buySeen;
};

// The three-grid board's tiles, named after their kinds of `ItemNum`.
class ThreegridactivityItem : public StepGiftTile {
 protected:
  TilePaths Paths() const override;
};
class ThreegridactivityItem1 final : public ThreegridactivityItem {
  TileLayout Layout() const override { return {.rewards = 1, .side = 240}; }
};
class ThreegridactivityItem2 final : public ThreegridactivityItem {
  TileLayout Layout() const override { return {.rewards = 2, .side = 100}; }
};
class ThreegridactivityItem3 final : public ThreegridactivityItem {
  TileLayout Layout() const override { return {.rewards = 3, .side = 100}; }
};
class ThreegridactivityItem4 final : public ThreegridactivityItem {
  TileLayout Layout() const override { return {.box = true, .toggles = true}; }
};
class ThreegridactivityItem5 final : public ThreegridactivityItem {
  TileLayout Layout() const override { return {.rewards = 2, .box = true}; }
};
class ThreegridactivityItem6 final : public ThreegridactivityItem {
  TileLayout Layout() const override { return {.rewards = 3, .box = true}; }
};

// The six-grid board's tiles.
class SixgridactivityItem : public StepGiftTile {
 protected:
  TilePaths Paths() const override;
};
class SixgridactivityItem1 final : public SixgridactivityItem {
  TilePaths Paths() const override;
  TileLayout Layout() const override { return {.rewards = 1}; }
};
class SixgridactivityItem2 final : public SixgridactivityItem {
  TileLayout Layout() const override { return {.rewards = 2, .side = 100}; }
};
class SixgridactivityItem3 final : public SixgridactivityItem {
  TileLayout Layout() const override { return {.rewards = 3, .side = 100}; }
};
class SixgridactivityItem4 final : public SixgridactivityItem {
  TileLayout Layout() const override { return {.box = true, .toggles = true}; }
};

}  // namespace thornvale
