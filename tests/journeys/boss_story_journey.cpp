// The comic and the brag that open a boss's challenge.
#include <cmath>

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/scene/brag_controller.h"
#include "battle/scene/bullet.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/views/boss_battle_mask_view.h"
#include "battle/views/boss_battle_view.h"
#include "characters/mc_avatar.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/device/preferences.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "guide/talk_bg_script.h"
#include "protos/battle.h"
#include "tests/support/boss_battle_journey.h"
#include "tests/support/monkey.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Where a fighter's pictures stand on the screen, its shadow included.
Rect OnTheScreen(const Handle<BossBattlePlayerController>& fighter) {
  std::optional<Rect> shown;
  for (const auto& picture : fighter->GetNode()->GetAllInChildren<SpriteRenderer>()) {
    if (!picture->GetNode()->ActiveInTree()) continue;
    const Rect world = picture->WorldBounds();
    const Vec2 low = Camera::Main()->WorldToScreen(Vec3(world.min(), 0));
    const Vec2 high = Camera::Main()->WorldToScreen(Vec3(world.max(), 0));
    const Rect rect = Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
    shown = shown ? Rect::FromMinMax(glm::min(shown->min(), rect.min()),
                                     glm::max(shown->max(), rect.max()))
                  : rect;
  }
  return shown.value_or(Rect{});
}

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min()) && outer.Contains(inner.max());
}

// A boss's first challenge opens with its comic on a curtain: taps step through the pages, the
// slit opens on the boss's brag, and the fight begins; the second challenge starts without it.
TEST_F(BossBattleJourney, ABossFirstChallengeShowsItsComicAndTheSecondDoesNot) {
  comicSeen = false;
  player.EnterIsland();
  ShowTheBog();
  player.Tap(kBogHollow);
  player.Tap("btnPanel");
  player.WaitFor("BattleBossSelectView");
  player.Tap("BattleBossSelectView/StartBattle");
  player.WaitFor("BossBattleMaskView");
  player.Wait(0.5);
  player.Shot("the comic's first page");
  const auto page = [&](int number) {
    return player.Sees(Format("BossBattleMaskView/BG/BogComic{0}", number));
  };
  EXPECT_TRUE(page(1));
  constexpr char kTapHint[] = "BossBattleMaskView/TapHint";
  EXPECT_FALSE(player.Sees(kTapHint));
  // Once a page has played, the hint asks for the tap that opens the next.
  for (int next = 2; next <= 3; ++next) {
    player.Wait(2.6);
    EXPECT_TRUE(player.Sees(kTapHint)) << next;
    // The hint stands below the page, clear of its frame.
    const Rect frame =
        ScreenRect(player.Find(Format("BossBattleMaskView/BogComic{0}/Frame", next - 1)));
    EXPECT_FALSE(ScreenRect(player.Find(kTapHint)).Overlaps(frame)) << next;
    if (next == 2) player.Shot("a page waits for a tap");
    player.Tap("BossBattleMaskView/ClickImg");
    player.Wait(0.2);
    EXPECT_TRUE(page(next)) << next;
    EXPECT_FALSE(page(next - 1)) << next;
    EXPECT_FALSE(player.Sees(kTapHint)) << next;
  }
  player.WaitUntil("the slit opens on the brag", [&] {
    const auto view = RefCast<BossBattleMaskView>(Game::UI()->GetVmByName("BossBattleMaskView"));
    return view && view->mode() == BossBattleMaskView::Mode::Talking;
  });
  player.Shot("the brag through the slit");
  // The boss speaks first, then a frog of its side, each line in a bubble over the speaker.
  const auto said = [] {
    const auto& bubbles = BragController::Instance().talkGos;
    const auto text =
        bubbles.empty() || !bubbles.back() ? nullptr : bubbles.back()->GetInChildren<Text>();
    return text ? text->GetText() : std::string();
  };
  player.WaitUntil("the boss brags", [&] { return said() == "The bog is ours!"; });
  player.Shot("the boss brags");
  // The slit shows every fighter whole, and the bubble over the boss stands inside it.
  const Rect slit = ScreenRect(player.Find("BossBattleMaskView/Hole"));
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  for (const auto* side : {&data->MygameObjects, &data->OthergameObjects}) {
    for (const auto& fighter : *side)
      EXPECT_TRUE(Holds(slit, OnTheScreen(fighter))) << fighter->Cid;
  }
  EXPECT_TRUE(Holds(slit, ScreenRect(BragController::Instance().talkGos.back())));
  // The bubble hangs over the comic's curtain, where it rises above the slit: were it to take
  // taps, it would be the first thing under the finger.
  const Handle<Node> bubble = BragController::Instance().talkGos.back();
  bubble->GetInChildren<Image>()->passive = false;
  const auto front = PointerDispatcher::Current().HitTest(screen_search::ScreenCentre(bubble));
  bubble->GetInChildren<Image>()->passive = true;
  ASSERT_FALSE(front.empty());
  EXPECT_TRUE(front.front().object->IsWithin(bubble)) << front.front().object->Path();
  player.WaitUntil("a frog croaks", [&] { return said() == "Ribbit"; });
  player.WaitUntilGone("BossBattleMaskView", 60);
  EXPECT_EQ(Game::Storage()->UserLoad<std::vector<int>>(kComicsSeen, {}),
            std::vector<int>{kToadKing});
  player.WaitFor("LoseView", 300);
  player.Tap("LoseView/Icon_ui_Button001");
  player.WaitUntil("the island is back",
                   [&] { return ClientState::IsCurrent(ClientState::STATE_BUILDFARM); });
  player.WaitUntilQuiet();

  ShowTheBog();
  StartAt(kBogHollow);
  EXPECT_FALSE(player.Sees("BossBattleMaskView"));
}

// Two quick taps on the brag skip its two lines: the frog's line, skipped before it showed, never
// shows, and the fighters walk in.
TEST_F(BossBattleJourney, QuickTapsSkipTheBragLinesWithoutSayingThemLater) {
  comicSeen = false;
  player.EnterIsland();
  // At the slowest speed the frog's line waits long enough for the second tap.
  Preferences::SetInt(BossBattleView::Battle_Speed_Key, 1);
  ShowTheBog();
  player.Tap(kBogHollow);
  player.Tap("btnPanel");
  player.Tap("BattleBossSelectView/StartBattle");
  player.WaitFor("BossBattleMaskView");
  for (int page = 2; page <= 3; ++page) {
    player.Wait(2.6);
    player.Tap("BossBattleMaskView/ClickImg");
  }
  const auto& bubbles = BragController::Instance().talkGos;
  const auto saying = [&](const std::string& line) {
    return std::ranges::any_of(bubbles, [&](const Handle<Node>& bubble) {
      const auto text = bubble ? bubble->GetInChildren<Text>() : nullptr;
      return text && text->GetText() == line;
    });
  };
  player.WaitUntil(
      "the boss brags through the slit",
      [&] {
        const auto view =
            RefCast<BossBattleMaskView>(Game::UI()->GetVmByName("BossBattleMaskView"));
        return view && view->mode() == BossBattleMaskView::Mode::Talking &&
               saying("The bog is ours!");
      },
      60);
  player.DoubleTap("BossBattleMaskView/ClickImg");
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  player.WaitUntil("the heroes walk in", [&] {
    return data->MygameObjects.front()->m_mcAvatar->CurrentState() == "MoveState";
  });
  bool frogSpoke = false;
  for (int frame = 0; frame < 120 && !frogSpoke; ++frame) {
    frogSpoke = saying("Ribbit");
    player.Wait(1.0f / 30);
  }
  EXPECT_FALSE(frogSpoke);
}

// A page of the comic that has played waits for the tap that turns it: a player who stops on
// the second page and only later looks for the island goes on through the comic and the fight.
TEST_F(BossBattleJourney, TheComicLeftOnItsSecondPageIsPlayedThroughToTheIsland) {
  comicSeen = false;
  player.EnterIsland();
  ShowTheBog();
  player.Tap(kBogHollow);
  player.Tap("btnPanel");
  player.Tap("BattleBossSelectView/StartBattle");
  player.WaitFor("BossBattleMaskView");
  player.Wait(2.6);
  player.Tap("BossBattleMaskView/ClickImg");
  player.Wait(2.6);
  ASSERT_TRUE(player.Sees("BossBattleMaskView/BG/BogComic2"));
  player.Back();
  Monkey(player, server, 1).Settle();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  EXPECT_FALSE(player.Sees("BossBattleMaskView"));
}

// The battle's report loses its reply twice while the fight stands paused under its settings, and
// the back key does nothing off the island: the settings' continue goes on with the fight, whose
// result leads home once the third report is answered.
TEST_F(BossBattleJourney, APausedFightWhoseReportCameLateGoesOnToTheIsland) {
  player.EnterIsland();
  int reports = 0;
  server.Intercept(protos::BossBattle_building_C::kId, JourneyServer::kAlways,
                   [&](const JourneyServer::Send&, const auto& pass) {
                     if (++reports > 2) return pass();
                     pass();
                     return sandbox::HttpReply{sandbox::HttpReply::kCutOff};
                   });
  StartAtTheDen();
  player.WaitUntil("the fight begins", [&] {
    return player.Find("BossBattleView/setting")->Get<Button>()->interactable;
  });
  player.Tap("BossBattleView/setting");
  player.Wait(0.5);
  for (int press = 0; press < 3; ++press) player.Back();
  EXPECT_TRUE(player.Sees("BossBattleView/settingPanel"));
  Monkey(player, server, 1).Settle();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  EXPECT_GE(reports, 3);
}

}  // namespace
}  // namespace thornvale
