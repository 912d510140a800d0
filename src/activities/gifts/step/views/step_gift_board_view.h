#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tables/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Text;
}

namespace thornvale {

class StepGiftModule;
class StepGiftTile;

// Slides a row of tiles one place on: the first shrinks away, each other takes the place of the
// one before it.
void SlideRowOn(const std::vector<Handle<Node>>& tiles, float moveSeconds);

// The board of a step gift: the current step and those after it as tiles in a row. Only the
// current one can be taken; once it is, its rewards fly, the row slides one place on and is drawn
// again from the module.
class StepGiftBoardView : public BasePopup {
 public:
  // A tile's button: a free step is asked of the server, a bought one goes to the store.
  void BuyStep(bool paid, int lbId, int purchaseId);
  // The arrow of the board beside a tile, which its open bubble hides.
  virtual Handle<Node> ArrowOf(int) const { return {}; }
  // Stops the tiles' running tweens.
  void StopDotweenAni();

  // The template and the class of the tiles of one `ItemNum`.
  struct TileKind {
    std::string path;
    std::function<Handle<StepGiftTile>(StepGiftBoardView&, const std::string&, Handle<Node>)> make;
  };

 protected:
  struct Board {
    std::string key;
    std::string backgroundPrefix;
    // By `ItemNum`.
    std::map<std::string, TileKind> tiles;
    float moveSeconds = 0;
    float redrawDelay = 0;
  };

  explicit StepGiftBoardView(Board board) : _setting(std::move(board)) {}

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  virtual StepGiftModule& Module() const = 0;
  // Where tile `index` stands.
  virtual Vec3 SlotPosition(int index) const = 0;
  // What a board adds to a tile it has just made, and to its opening.
  virtual void PlaceTile(const Handle<StepGiftTile>&, int) {}
  virtual void OnOpened(const Payload&) {}
  virtual void ReportClick(bool) {}

  void ShowBoard();
  void Slide();
  int Skin() const { return _skin; }

  std::vector<Handle<StepGiftTile>> _rewardItemLlist;
  std::vector<Ref<GongGeGiftBag_Data>> _gongGeGiftBagDatas;
  std::vector<Ref<ShopMall_Purchase>> _shopMallPurchases;
  bool _GetReward = false;
  std::vector<AssetsEntry> assets;
  int num = 0;
  Handle<Text> TimerText;
  Handle<Node> Jiantou, DituTransform, bgRoot;

 private:
  void MakeTile(const Ref<GongGeGiftBag_Data>& step);
  void OnStepTaken(const EventObject& event);
  void ShowBoxRewards(std::vector<AssetsEntry> contents);
  void OnBoxRewardsClosed();
  void OnActivityEnd(const EventObject& event);

  Board _setting;
  int _skin = 1;
  bool _drawWhenShown = false;
  // A free claim is on its way: a second tap before its answer would ask for the step twice.
  bool _claiming = false;
  // A step was taken and the row slides on: until it is drawn again, its buttons still hold the
  // steps they were drawn with.
  bool _sliding = false;
  Handle<Node> _background;
};

// The three-grid gift's board of three steps.
class ThreegridactivityView : public StepGiftBoardView {
 public:
  ThreegridactivityView();

 protected:
  StepGiftModule& Module() const override;
  Vec3 SlotPosition(int index) const override;
  void ReportClick(bool paid) override;
};

// The six-grid gift's board of six steps, joined by arrows.
class SixgridactivityView : public StepGiftBoardView {
 public:
  SixgridactivityView();
  Handle<Node> ArrowOf(int index) const override;

 protected:
  StepGiftModule& Module() const override;
  Vec3 SlotPosition(int index) const override;
  void PlaceTile(const Handle<StepGiftTile>& tile, int index) override;
  void OnOpened(const Payload& arg) override;

 private:
  std::vector<Handle<Node>> TransformsList;
};

}  // namespace thornvale
