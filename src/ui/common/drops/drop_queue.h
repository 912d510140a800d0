#pragma once

#include <deque>
#include <optional>

#include "ui/drop_setting.h"

namespace thornvale {

// How a drop flies. Those of one request start in this order.
enum class DropKind {
  Currency,
  CurrencyLikeItem,
  PetSanctuaryScore,
  Special,
  InventoryItem,
  OtherItem,
  ToCell,
  Building
};

// One entry of a request, waiting to be split into a few flying icons.
struct PendingDrop {
  DropKind kind = DropKind::Currency;
  int AssetId = 0;
  int Count = 0;
  // The most icons.
  int MaxCount = 0;
  // Its origin is in the canvas's space by now.
  DropSetting Settings;
  Vec3i cell{};
  int StartedVisuals = 0;
};

// One icon, and the share of the drop that it carries.
struct DropVisual {
  PendingDrop drop;
  int amount = 0;
  int index = 0;
};

// The drops that have not all taken off yet, oldest first.
class DropQueue {
 public:
  static constexpr int MaxVisibleDrops = 8;

  // Adds to a like drop that has not started, if there is one.
  void Add(PendingDrop drop);
  // None while the screen is too full for the oldest drop.
  std::optional<DropVisual> TakeNext(int iconsOnScreen);
  bool empty() const { return _pendingDrops.empty(); }
  void Clear() { _pendingDrops.clear(); }

 private:
  std::deque<PendingDrop> _pendingDrops;
};

}  // namespace thornvale
