/*
 * Merges incoming drops and deals them out one icon at a time. Add joins a drop to a like one that
 * has not started, or else queues it last, and TakeNext splits the front entry's count over its
 * icons. The front leaves once its last icon is handed out.
 */
#include "ui/common/drops/drop_queue.h"

#include <algorithm>
#include <limits>

namespace thornvale {
namespace {

// Where they start does not matter.
bool SameDropTarget(const DropSetting& a, const DropSetting& b) {
  const auto route = [](const DropSetting& s) {
    return std::tie(s.flyEndPos, s.isStraightLineFly, s.IsOnlyShow, s.IsTaskAssets,
                    s.IsDisplayPriorityThanLogic, s.jumpDirection, s.straightLineFlyDirection,
                    s.ScreenOriginScale);
  };
  return route(a) == route(b);
}

bool CanTakeIn(const PendingDrop& waiting, const PendingDrop& drop) {
  return waiting.StartedVisuals == 0 && waiting.kind == drop.kind &&
         drop.kind != DropKind::ToCell && waiting.AssetId == drop.AssetId &&
         waiting.MaxCount == drop.MaxCount && SameDropTarget(waiting.Settings, drop.Settings) &&
         waiting.Count <= std::numeric_limits<int>::max() - drop.Count;
}

}  // namespace

void DropQueue::Add(PendingDrop drop) {
  if (drop.Count <= 0) return;
  for (PendingDrop& waiting : _pendingDrops) {
    if (CanTakeIn(waiting, drop)) {
      waiting.Count += drop.Count;
      return;
    }
  }
  _pendingDrops.push_back(std::move(drop));
}

std::optional<DropVisual> DropQueue::TakeNext(int iconsOnScreen) {
  if (empty()) return {};
  PendingDrop& head = _pendingDrops.front();
  if (iconsOnScreen >= std::max(MaxVisibleDrops, head.MaxCount)) return {};

  // Add lets in only positive counts, so the upper bound is at least 1, as clamp requires.
  const int visuals = std::clamp(head.MaxCount, 1, head.Count);
  const int index = head.StartedVisuals++;
  // The remainder goes to the first icons: 10 over 4 gives 3, 3, 2, 2.
  DropVisual visual{head, head.Count / visuals + (index < head.Count % visuals ? 1 : 0), index};
  if (head.StartedVisuals == visuals) _pendingDrops.pop_front();
  return visual;
}

}  // namespace thornvale
