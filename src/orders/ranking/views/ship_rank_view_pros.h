#pragma once

#include <vector>

#include "core/container.h"
#include "orders/ranking/views/ship_rank_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RecyclingList;
}  // namespace engine

namespace thornvale {

class IShipRankImpPros;
class ProsperityRankRewardInfo;
class ViewBinderShipRankViewPros;
class ViewBinderShipRankViewProsReward;

// A row of the prosperity leaderboard: a ship row with the player's head and level, whose own row
// is marked by its background.
class ShipRankItemPros : public ShipRankItem {
 public:
  void SetData(const Ref<ShipRankModule>& row, bool isMine);

 protected:
  void Awake() override;

 private:
  Routines _heads;
};

// Fills the prosperity leaderboard, and while the player's row is out of sight pins a copy of it
// to the edge that it left by.
class ShipRankEnScrollPros : public baseObject {
 public:
  // Set in the template: the pinned row and the mark of its upper place.
  Handle<Node> MainRank, Top;

  void Fields(auto& visit) {
    visit("MainRank", MainRank);
    visit("Top", Top);
  }

  void StartShow();
  void SetUpPos();
  void SetDownPos();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void FillRow(Handle<Node> cell, int index);
  void Hide();

  Injected<IShipRankImpPros> _dataModule;
  Handle<RecyclingList> scroller;
  Vec3 minY{0};
  int _mineRankIndex = -1;
};

// One milestone of prosperity on the leaderboard: its score, and its reward, which glows once it
// can be collected and shows open once it has been.
class ShipRankViewProsRewardView : public RefCounted {
 public:
  explicit ShipRankViewProsRewardView(Handle<Node> slot);
  void UpdateView(Ref<ProsperityRankRewardInfo> info);
  void OnClickReward();

 private:
  Ref<ViewBinderShipRankViewProsReward> _binder;
  Ref<ProsperityRankRewardInfo> _rewardInfo;
};

// The prosperity leaderboard, the player's own place and score, and the track of six milestones.
class ShipRankViewPros : public BasePopup {
 public:
  static constexpr int kSlots = 6;

  void UpdateView();
  void UpdateReward();
  void OnClickGo();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RegRewardView(const std::vector<Handle<Node>>& slots);
  void OnRanking(const EventObject& event);
  void OnRankRewardCollected(const EventObject& event);

  Ref<ViewBinderShipRankViewPros> _binder;
  Handle<ShipRankEnScrollPros> _scroll;
  std::vector<Ref<ShipRankViewProsRewardView>> _rewardViews;
};

}  // namespace thornvale
