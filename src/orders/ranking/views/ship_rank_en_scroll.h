#pragma once

#include "core/container.h"
#include "ui/base_item.h"

namespace engine {
class RecyclingList;
}

namespace thornvale {

class IShipRankImp;
class ShipRankItem;

// Fills the leaderboard's list with its rows, and while the player's own row is scrolled out of
// sight keeps a copy of it pinned to the edge it left by.
class ShipRankEnScroll : public baseObject {
 public:
  // Set in the template: the shade under the pinned row, the pinned row, the upper pin mark.
  Handle<Node> MainMask, MainRank, Top;

  void Fields(auto& visit) {
    visit("MainMask", MainMask);
    visit("MainRank", MainRank);
    visit("Top", Top);
  }

  void StartShow();
  void onDispose();

 protected:
  void Awake() override;

 private:
  void Update() override;
  void MeasurePins();
  void FillRow(Handle<Node> cell, int index);
  void Pin(Vec2 at, float maskScale, Vec3 maskPosition);
  void Unpin();
  Vec3 InPinSpace(Handle<Node> node) const;

  Injected<IShipRankImp> _dataModule;
  Handle<RecyclingList> scroller;
  Handle<ShipRankItem> rank, mine;
  // Where the pinned row stands below and above the list, in the space of its parent.
  Vec2 minY{0}, maxY{0};
  bool _pinsMeasured = false;
  int _mineRankIndex = -1;
};

}  // namespace thornvale
