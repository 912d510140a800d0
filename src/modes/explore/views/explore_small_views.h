#pragma once

#include <map>
#include <utility>
#include <vector>

#include "ui/layer_bases.h"

namespace engine {
class Sequence;
}

namespace thornvale {

class ExploreEventPointView;
class ExploreWorldManager;
struct Explore_Chapter;
struct Explore_Grid;

// The name of an area just entered, on a banner that slides down, stays two seconds and goes.
class ExploreTitleView : public BasePopup {
 public:
  static constexpr float TARGET_POS_OFFSET_Y = 147.0f;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<Node> _root;
  Handle<Text> _text;
  Vec2 _initPos{};
  Ref<Sequence> _seq;
};

// The seconds left while the team looks a found box over.
class ExploreFindBoxCountdownView : public BaseToast {
 public:
  // Seconds left.
  void UpdateCountDown(float progress);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void SetTimeValue(int value);

  Handle<Image> _countDown;
  Handle<Text> _timeShow;
  Handle<Node> _root;
  int _timeValue = -1;
  int _maxTime = 0;
};

// What a grid of the slot machine is: its title and story, or those of the asset it pays.
class ExploreSlotMachineTipView : public BaseToast {
 public:
  // Above the grid, clear of it, in the interface's units.
  static constexpr Vec2 OFFSET{0, 150};
  struct Arg {
    Ref<Explore_Grid> row;
    Vec2 position{};
  };

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Handle<Text> _title;
  Handle<Text> _describe;
};

// Kept for the end of an expedition; it shows nothing of its own.
class ExploreFinishedView : public BaseDialog {
 protected:
  void InitUI() override {}
  void onOpen(const Payload&) override {}
};

// Another area's slot machine: its picture, the chapter's ring, and the adventures that wait there.
// It stands among the popups, over the map that opens it.
class ExploreOtherAreaSlotMachineView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void InitGrid();
  void InitBgAndEvent(int areaId);
  void OnCloseBtnClicked();

  Handle<Image> _bg;
  Handle<ExploreEventPointView> _template;
  Handle<Node> _gridRoot;
  Handle<Button> _closeBtn;
  Ref<ExploreWorldManager> _exploreWorldManager;
  std::vector<std::pair<Handle<Image>, Handle<Image>>> _gridIcons;
  Ref<Explore_Chapter> _areaData;
  std::map<int, Handle<ExploreEventPointView>> _events;
};

}  // namespace thornvale
