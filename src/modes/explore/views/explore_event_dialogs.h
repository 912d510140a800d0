#pragma once

#include <vector>

#include "modes/explore/chapter/explore_events.h"
#include "ui/layer_bases.h"

namespace thornvale {

class CommonRewardGridView;
class ExploreWorldManager;
struct Item_items;

// What the event dialogs share: the event's name and story, and the answer they owe the event.
class ExploreEventDialog : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  // Throws for an argument that is not an event's.
  const ExploreEventViewArg& Arg() const { return _arg; }
  void Answer(bool yes);
  void AnswerIfMet();
  // Item rewards in the dialog's cells; throws for more than it has.
  void ShowRewards();

  Handle<Text> _title;
  Handle<Text> _describe;
  Handle<Text> _btnText;
  bool _isReceive = false;

 private:
  ExploreEventViewArg _arg;
  std::vector<Handle<CommonRewardGridView>> _rewardCells;
};

class ExploreAdsEventView : public ExploreEventDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

class ExploreRewardEventView : public ExploreEventDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

class ExploreInteractiveEventView : public ExploreEventDialog {
 public:
  struct Need {
    Ref<Item_items> item;
    int current = 0;
    int needed = 0;
  };
  // Throws for a malformed need.
  static Need GetItem(const Explore_Event& row);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

class ExplorePlotEventView : public ExploreEventDialog {
 protected:
  void onOpen(const Payload& arg) override;
};

class RequirementEventView : public ExploreEventDialog {
 public:
  static constexpr Color UnReceiveColor{1, 0, 0, 1};
  static constexpr Color CanReceiveColor{0, 1, 0, 1};

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

class ExploreRareEventView : public ExploreEventDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  std::vector<Handle<Node>> _progresses;
  std::vector<Handle<Node>> _rewards;
};

// A fight offered by an event: accepted, it plays in the world and answers with its outcome.
class ExploreFightingEventView : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> OnBtnClicked();
  void OnCloseBtnClicked();

  Handle<Text> _title;
  Handle<Text> _describeText;
  Handle<Text> _btnText;
  ExploreEventViewArg _arg;
  bool _isReceive = false;
  Ref<ExploreWorldManager> _exploreWorldManager;
};

}  // namespace thornvale
