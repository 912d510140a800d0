/*
 * Gives each direct child that has a rectangle the canvas size, once, at start; deeper nodes are
 * not visited.
 */
#include "battle/views/boss_battle_timeline_adaptation.h"

#include "util/ui_coordinates.h"

namespace thornvale {

void BossBattleTimelineAdaptation::Start() {
  const Vec2 canvas = UIUtil::GetCanvasSize();
  for (int i = 0; i < GetNode()->ChildCount(); ++i) {
    const Handle<Node> child = GetNode()->Child(i);
    if (child->HasRect()) child->SetSize(canvas);
  }
}

}  // namespace thornvale
