#pragma once

#include <vector>

#include "activities/ranking/views/show_rank_reward_view.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class ShowRankRewardItem;

// A page of an island championship's ceremony asks the ceremony what the rank reward popup is
// asked, and answers as the popup's own pages do.
using IRankingActivityRewardView = IRewardView;
using IRankingActivityRewardSubview = IRewardSubview;

// The ceremony of an island championship's reward, in place of the rank reward popup's own page:
// the winner's congratulation, then the player's rewards, or the winner's own page.
class RankingActivityRewardView : public Component, public IRewardSubview, public IRewardView {
 public:
  // Takes the host popup's reward when it is an island championship's with a named winner.
  bool Open(IRewardView& host) override;
  void Close() override;
  Ref<protos::ActivityReward> activityReward() const override;
  void OnCompleted() override;
  void OnLetterBtn();

 private:
  void Collect();
  bool OpenFrom(size_t index);

  std::vector<IRankingActivityRewardSubview*> _subviews;
  std::vector<Handle<Component>> _pages;
  size_t _subviewIndex = 0;
  IRewardView* _rewardView = nullptr;
};

// A page: the winner's head, frame and name.
class RankingActivityRewardSubview : public BaseItem, public IRankingActivityRewardSubview {
 public:
  bool Open(IRankingActivityRewardView& view) override;
  void Close() override;

 protected:
  bool WinnerIsThePlayer() const;
  void Done();

  IRankingActivityRewardView* _view = nullptr;
  Ref<protos::ActivityReward> _reward;
};

// A page with the player's rewards, claimed free or, where the activity offers it, paid for more.
class RankingActivityRewardSubview_1 : public RankingActivityRewardSubview {
 public:
  static constexpr char _itemPath[] = "Prefab/UI/ShowRankRewardView/ShowRankRewardItem";

  bool Open(IRankingActivityRewardView& view) override;
  void Close() override;
  void OnFreeBtn();
  void OnPayBtn();
  void Drop();

 private:
  Ref<ShopMall_Purchase> ExtraPurchase() const;

  Handle<Node> _itemRoot;
  Handle<engine::Button> _freeBtn, _payBtn;
  std::vector<AssetsEntry> _rewards;
  std::vector<Handle<ShowRankRewardItem>> _itemList;
  bool _claimed = false;
};

// Congratulates the winner, who is another player.
class RankingActivityRewardSubview1 : public RankingActivityRewardSubview {
 public:
  bool Open(IRankingActivityRewardView& view) override;
  void OnNextBtn() { Done(); }
};

// The winner's own page.
class RankingActivityRewardSubview2 : public RankingActivityRewardSubview_1 {
 public:
  bool Open(IRankingActivityRewardView& view) override;
};

// The rewards of a player who did not win, with tips that alternate on a tap.
class RankingActivityRewardSubview3 : public RankingActivityRewardSubview_1 {
 public:
  bool Open(IRankingActivityRewardView& view) override;
  void OnTipsBtn(int index);

 private:
  int _tipsIndex = 0;
};

}  // namespace thornvale
