#pragma once

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_talker.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "tests/support/journey_player.h"
#include "ui/ui_service.h"
#include "util/world_util.h"

// The food button that follows an elf about the island.
namespace thornvale::elf_food_button {

inline Handle<ClickBehaviourShowView> Over(const Handle<Node>& elf) {
  for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
    if (const auto button = shown->Get<ClickBehaviourShowView>(); button && button->Target() == elf)
      return button;
  }
  return nullptr;
}

// Stands the elf still and hushes it, as its own words would make its button step aside, and gives
// its button.
inline Handle<ClickBehaviourShowView> StillAndHushed(const Handle<FarmElf_AI>& elf) {
  elf->ClearWork();
  elf->StartOrStopBehaviour(false);
  elf->GetNode()->Get<FarmElf_Talker>()->Dispose();
  return Over(elf->GetNode());
}

// The elf is walked over until its food button lies at `point`.
inline void WalkOver(JourneyPlayer& player, const Handle<FarmElf_AI>& elf,
                     ClickBehaviourShowView& food, Vec2 point) {
  for (int step = 0; step < 5; ++step) {
    const Vec2 button = engine::ScreenRect(food.GetNode()->FindDeep("FoodBtn")).center();
    const Vec3 shift = WorldUtil::Screen2WorldPos(point) - WorldUtil::Screen2WorldPos(button);
    elf->GetNode()->SetPosition(elf->GetNode()->Position() + Vec3(shift.x, shift.y, 0));
    player.Step();
  }
}

// The elf is walked over until the middle of its figure lies at `point`.
inline void WalkTheFigureOver(JourneyPlayer& player, const Handle<FarmElf_AI>& elf, Vec2 point) {
  constexpr float kFeetToMiddle = 0.5f;  // In world units, as the elves' taps are taken.
  const Vec3 middle = WorldUtil::Screen2WorldPos(point);
  for (int step = 0; step < 5; ++step) {
    elf->GetNode()->SetPosition(
        Vec3(middle.x, middle.y - kFeetToMiddle, elf->GetNode()->Position().z));
    player.Step();
  }
}

}  // namespace thornvale::elf_food_button
