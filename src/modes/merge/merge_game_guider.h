#pragma once

#include <string>

#include "core/event_object.h"
#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

// The scripted first games: while its step is not -1 the next items come in the order of
// "MERGE_GAME_GUIDE_ITEM", and while the beginner guide runs a merge step only its cell takes one.
class MergeGameGuider : public RefCounted, public EventObserver, public Singleton<MergeGameGuider> {
 public:
  static constexpr char Local_Key[] = "MergeGameGuideData";

  MergeGameGuider();

  bool IsGuide() const;
  int GetGuideIndex() const;
  // The Merge_Reward id of this step.
  int GetGuideItem() const;
  void NextStep();
  bool InCommonGuide() const;
  void SetGuideNextPlacePanel(Vec3i cellPos) { cacheCellPos = cellPos; }
  Vec3i GetGuideNextPlacePanel() const { return cacheCellPos; }
  void handleEvent(const EventObject& event) override;

  // The cell of "x|y"; none for another shape.
  static std::optional<Vec3i> ParsePlace(std::string_view text);

  Vec3i cacheCellPos{0};

 private:
  int StoredIndex() const;
};

}  // namespace thornvale
