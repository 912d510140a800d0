#pragma once

#include <algorithm>
#include <cmath>

#include "characters/animals/animal.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_controller.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "tests/support/journey_player.h"
#include "tests/support/screen_search.h"
#include "util/world_util.h"

// The goat that walks a new player's island, and the bubble over it that asks for corn.
namespace thornvale::goat {

inline constexpr int kGoat = 27001;  // Eats 2 corn, gives 1 milk, rests 600 s.
inline constexpr char kBubble[] = "reparingNode/repairing";

inline Handle<Animal> Goat() {
  const auto goat = FarmElfAIController::Instance().GetAnimalNpcByCid(kGoat);
  return goat ? goat->Get<Animal>() : nullptr;
}

// The pig wants corn too: the goat's bubble is the one straight over it.
inline Handle<Node> Bubble() {
  const float goat = Camera::Main()->WorldToScreen(Goat()->GetNode()->Position()).x;
  const auto across = [goat](const Handle<Node>& bubble) {
    return std::abs(engine::ScreenRect(bubble).center().x - goat);
  };
  return std::ranges::min(screen_search::FindAll(kBubble), {}, across);
}

// Stands the goat still where its bubble hangs over the given point of the screen, long enough for
// a player to aim at it there.
inline void HangTheBubbleOver(JourneyPlayer& player, Vec2 point) {
  const Handle<Node> goat = Goat()->GetNode();
  if (const auto walker = goat->Get<FarmElf_AI>()) {
    walker->StartOrStopBehaviour(false);
    walker->SetBusy(true);
    walker->ClickClear();
  }
  for (int step = 0; step < 5; ++step) {
    const Vec2 bubble = engine::ScreenRect(Bubble()).center();
    const Vec3 shift = WorldUtil::Screen2WorldPos(point) - WorldUtil::Screen2WorldPos(bubble);
    goat->SetPosition(goat->Position() + Vec3(shift.x, shift.y, 0));
    player.Step();
  }
  player.Wait(PointerDispatcher::kAimSeconds);
}

}  // namespace thornvale::goat
