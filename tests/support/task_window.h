#pragma once

#include <string>

#include <gtest/gtest.h>

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "sandbox/characters.h"
#include "sandbox/tasks.h"
#include "tests/support/island.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "tests/support/story_dialog.h"
#include "util/world_util.h"
#include "world/camera_controller.h"

namespace thornvale {

// A farm that has built the flowerbed and visited the market, the first era's last tasks: the
// second era brings it the carrots and Sky.
inline void FinishTheFirstEraTasks(JourneyServer& server) {
  constexpr int kBuildAFlowerbed = 10012;
  constexpr int kVisitTheMarket = 10013;
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::CompleteTask(farmer, kBuildAFlowerbed);
    sandbox::CompleteTask(farmer, kVisitTheMarket);
  });
}

// The window of the first task, which the login pops beside the strip and which stands over the
// island for a while; the back key puts it away, and put away first, it stays away.
inline void PutTheTaskWindowAway(JourneyPlayer& player) {
  player.WaitFor("MainTaskWindowView");
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
}

// The same window, if it stands there now.
inline void PutAnOpenTaskWindowAway(JourneyPlayer& player) {
  if (player.Sees("MainTaskWindowView")) PutTheTaskWindowAway(player);
}

// The strip's cell of a running task, by the name of its slot.
inline std::string CellOfTask(JourneyPlayer& player, int task) {
  for (int place = 0; place < player.Count("MainTaskView/Content/*"); ++place) {
    const std::string cell = Format("MainTaskView/Content/*[{0}]", place);
    if (player.Find(cell)->name.find(std::to_string(task)) != std::string::npos) return cell;
  }
  ADD_FAILURE() << "no cell of task " << task;
  return "MainTaskView/Content/*[0]";
}

// Each new task's window that comes by itself, put away in turn.
inline void PutEveryTaskWindowAway(JourneyPlayer& player) {
  for (int window = 0; window < 5 && player.Sees("MainTaskWindowView"); ++window) {
    player.Back();
    player.Wait(1.5);
  }
}

// What Sky says as its task of two sheaves of wheat comes.
inline constexpr char kSkysWords[] =
    "Sky, the elf in blue, is hungry. Tap Sky: a bubble asks for two sheaves of wheat. Tap the "
    "wheat to hand them over!";
// And where more wheat grows, for a farmer whose orders have taken the last sheaf.
inline constexpr char kSkysWordsOnWheat[] =
    "No wheat left in the warehouse? Sow a plot with wheat and reap it, then bring Sky two "
    "sheaves.";

// In the second era, once the first chain is done, Sky asks for two sheaves of wheat for a task of
// its own, and its words come as the player enters the island.
inline void EnterAtSkysTask(JourneyServer& server, JourneyPlayer& player) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GiveStartingFarmCharacters(farmer);
    sandbox::CompleteTask(farmer, 10013);
  });
  server.SetLevel(2);
  player.EnterIsland();
  HearTheDialog(player, {kSkysWords, kSkysWordsOnWheat});
}

// Sky, the elf in blue, and its task of two sheaves of wheat.
inline constexpr int kSky = 18022;
inline constexpr int kSkysTask = 60021;
// The bubble over Sky that asks for the task's wheat.
inline constexpr char kSkysAsk[] = "FarmElfAskForTaskTag";

// Sky's mind on the home island, once the farm's characters are there.
inline Handle<FarmElf_AI> SkysAI() {
  const auto common = FarmElfAIController::Instance().GetHeroByCid(kSky);
  return common ? common->FarmAi() : nullptr;
}

// Sky stops wandering and stands on a cell of the home island.
inline void StandSkyOn(Vec3i cell) {
  SkysAI()->StartOrStopBehaviour(false);
  SkysAI()->SetPosition(WorldUtil::CellPos2WorldPos(cell));
}

// Sky stands where it was put for as long as a player takes to aim at it: a tap on a figure that
// has only just come there is meant for what lay there before it.
inline void LetSkyStand(JourneyPlayer& player) { player.Wait(PointerDispatcher::kAimSeconds); }

// Sky stands still on open grass, clear of the buildings' bubbles, where its ask can be seen.
inline void StandSkyInTheOpen() { StandSkyOn({35, 137, 0}); }

// In the second era a visit to the market brings Sky's task, whose words come over the market;
// the market put away, the visit's last words follow.
inline void VisitTheMarketForSkysTask(JourneyPlayer& player) {
  for (int words = 0; words < 10 && player.Sees(kStoryDialog); ++words) TapThroughTheDialog(player);
  PutEveryTaskWindowAway(player);
  player.Tap(island::kMarket);
  HearTheDialog(player, {kSkysWords, kSkysWordsOnWheat});
  player.Shot("the market open after Sky's words");
  for (int view = 0; view < 5 && (player.Sees("MarketViewTips") || player.Sees("MarketView"));
       ++view) {
    player.Back();
    player.Wait(1);
  }
  player.WaitFor(std::string(kStoryDialog) + "/TextContent");
  HearTheDialog(player, {"The whole market is talking about your island now. Well done!"});
  player.Wait(3);
  player.WaitUntilQuiet();
}

// A point on the window's round magnifier at the corner, on its half that stands out of the card.
inline Vec2 OuterHalfOfTheMagnifier(JourneyPlayer& player) {
  const Rect button = ScreenRect(player.Find("MainTaskWindowView/Find"));
  const Rect card = ScreenRect(player.Find("MainTaskWindowView/TipCommon_1"));
  const Vec2 away = glm::sign(button.center() - card.center());
  return button.center() + away * button.size() / 4.f;
}

// The camera slides so that what stands at `world` lies under the screen's `point`.
inline void BringUnder(JourneyPlayer& player, Vec3 world, Vec2 point) {
  const Camera& camera = *Camera::Main();
  const Vec3 under = camera.ScreenToWorld({point.x, point.y, 0});
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  CameraController::Instance()->SmoothMove(
      camera.ScreenToWorld({middle.x, middle.y, 0}) + world - under, 0.2f);
  player.Wait(0.5);
}

}  // namespace thornvale
