#include <optional>
#include <set>
#include <string>

#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/widgets/image.h"
#include "modes/mine/mine_ids.h"
#include "modes/mine/views/role_mine_grid_view.h"
#include "protos/currency.h"
#include "protos/item.h"
#include "protos/mine.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "tables/Character.h"
#include "tests/support/building_sight.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/mine_grid.h"
#include "tests/support/task_window.h"
#include "ui/ui_data_binder.h"

namespace thornvale {
namespace {

constexpr int kPickax = 10;
constexpr int kDust = 11;
constexpr int kBomb = 43014001;
constexpr int kPickaxCrate = 43014010;
using mine_grid::Cell;
using mine_grid::Dig;
using mine_grid::Mine;

class MineJourney : public Journey {
 protected:
  // The first task's window stands over the mine until it is put away.
  void SetUp() override {
    player.EnterIsland();
    PutTheTaskWindowAway(player);
  }

  void StartOnLayerOne() {
    player.Tap(PictureOf(island::kMine));
    player.WaitFor("RoleMineSelectLayerView/GridRoot/*[0]/Bg");
    player.Shot("layers");
    EXPECT_EQ(player.Reads("RoleMineSelectLayerView/GridRoot/*[0]/Info"), "1");
    player.Tap("RoleMineSelectLayerView/GridRoot/*[0]/Bg");
    player.WaitFor(Cell({0, 0}));
    player.WaitUntilQuiet();
  }

  // A layer under way opens again where it was left.
  void BackToTheLayer() {
    player.Tap(PictureOf(island::kMine));
    player.WaitFor(Cell({0, 0}));
    player.WaitUntilQuiet();
  }

  // Buys the card's goods, takes them and leaves the mine's shop.
  void BuyInTheShop(const std::string& card) {
    player.Tap(card + "/Button");
    player.WaitFor("ConfirmBuy");
    player.Tap("ConfirmBuy/currencyGreenBtn");
    player.WaitFor("RewardView/confirmBtn");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
    player.Back();
    player.WaitUntilGone("MineShopView");
  }

  void EndTheDig() {
    player.Tap("RoleMineView/EndBtn");
    player.WaitUntilGone("RoleMineView");
    player.WaitUntilQuiet();
  }

  // Digs a way up from the entrance and along the top row; the role stands next to the exit.
  MinePoint WalkToTheExit() {
    const int top = Mine()->Height() - 1;
    int exit = 0;
    for (int x = 0; x < Mine()->Width(); ++x) {
      if (Mine()->GetMineGridData(x, top)->GridTypeInternal == MineGridType::ExportGrid) exit = x;
    }
    for (int y = 1; y <= top; ++y) Dig(player, {2, y});
    for (int x = 2; x != exit;) {
      x += exit > x ? 1 : -1;
      Dig(player, {x, top});
    }
    return {exit, top};
  }

  int DustOf(MinePoint point) {
    const auto cell = Mine()->GetMineGridData(point);
    const bool holdsDust = cell->Assets.type == MineItemType::Currency && cell->Assets.id == kDust;
    return cell->DustValue + (holdsDust ? cell->Assets.count : 0);
  }
};

TEST_F(MineJourney, ADigCostsAPickaxeOnceAndPaysItsCellWhenThePlayerLeaves) {
  StartOnLayerOne();
  EXPECT_EQ(server.Count<protos::createNewMine_C>(), 1);
  EXPECT_EQ(player.Reads("RoleMineView/Layer"), "-1 Meter");
  EXPECT_EQ(player.Reads("RoleMineView/ConsumeNumber"), "20");
  EXPECT_TRUE(player.Sees("RoleMineView/TheBestRoleRoot"));
  player.Shot("layer one");

  const int dust = DustOf({2, 1});
  Dig(player, {2, 1});
  EXPECT_EQ(player.Reads("RoleMineView/ConsumeNumber"), "19");
  EXPECT_EQ(Mine()->GetRolePoint(), MinePoint(2, 0));
  EXPECT_TRUE(Mine()->GetMineGridData(2, 2)->IsCanTap());
  // A walk onto the open cell picks up what it held.
  player.Tap(Cell({2, 1}));
  player.WaitUntilQuiet();
  player.Wait(2);
  player.Shot("dug");

  // Left by the back key, the dig is saved as by the end button, and the layer is as it was.
  player.Back();
  player.WaitUntilGone("RoleMineView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::saveProgress_C>(), 1);
  EXPECT_EQ(server.Balance(kPickax), 19);
  BackToTheLayer();
  EXPECT_EQ(player.Reads("RoleMineView/ConsumeNumber"), "19");

  EndTheDig();
  player.Wait(3);
  EXPECT_EQ(server.Balance(kPickax), 19);
  EXPECT_EQ(server.Balance(kDust), dust);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));

  // The same mark in a second save charges and pays nothing more.
  BackToTheLayer();
  EXPECT_EQ(player.Reads("RoleMineView/ConsumeNumber"), "19");
  EndTheDig();
  EXPECT_EQ(server.Count<protos::saveProgress_C>(), 3);
  EXPECT_EQ(server.Balance(kPickax), 19);
  EXPECT_EQ(server.Balance(kDust), dust);
}

// A back key while the miner walks to a cell and digs it leaves the mine once the dig is done, and
// the dig is saved as by any leaving; a second back key meanwhile leaves no more than once.
TEST_F(MineJourney, TheBackKeyDuringADigLeavesOnceTheDigIsDone) {
  StartOnLayerOne();
  player.Tap(Cell({2, 1}));
  player.Wait(0.2);
  player.Back();
  player.Wait(0.3);
  player.Back();
  player.WaitUntilGone("RoleMineView", 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::saveProgress_C>(), 1);
  EXPECT_EQ(server.Balance(kPickax), 19);
  // Nor does the second back key go on to offer to quit the game.
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Popup_tip_twoBtnOneX"));
}

// The answer to the save of a leaving is lost, and the shop's save of the same grid goes in its
// place before it is sent again: the shop opens, and the leaving's own save is never answered.
// Back from the shop, the end button still saves and leaves.
TEST_F(MineJourney, ALeavingWhoseSaveTheShopsSaveTookOverStillLeaves) {
  StartOnLayerOne();
  Dig(player, {2, 1});
  server.Drop<protos::saveProgress_C>();
  player.Back();
  player.WaitUntil("the save is sent", [&] { return server.Count<protos::saveProgress_C>() == 1; });
  player.Tap("RoleMineView/ShopBtn");
  player.WaitFor("MineShopView/SmallContent/*[0]/Button");
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone("MineShopView");
  player.Tap("RoleMineView/EndBtn");
  player.WaitUntilGone("RoleMineView", 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(Mine()->MineStatus(), MineStatus::Running);
  EXPECT_EQ(server.Balance(kPickax), 19);
}

// Pickaxes bought in the mine's shop count on the layer as soon as the shop closes.
TEST_F(MineJourney, PickaxesBoughtInTheShopCountOnTheLayer) {
  server.Set(sandbox::Diamonds(100));
  player.Sync();
  StartOnLayerOne();
  Dig(player, {2, 1});
  player.Tap("RoleMineView/ShopBtn");
  player.WaitFor("MineShopView/SmallContent/*[0]/Button");
  player.WaitUntilQuiet();
  BuyInTheShop("MineShopView/SmallContent/*[0]");
  EXPECT_EQ(server.Balance(kPickax), 19 + 5);
  EXPECT_EQ(player.Reads("RoleMineView/ConsumeNumber"), "24");
}

TEST_F(MineJourney, TheOpenWayDownLeadsToTheNextLayer) {
  StartOnLayerOne();
  player.Tap(Cell(WalkToTheExit()));
  player.WaitFor("RoleMineView/Layer");
  player.WaitUntil("the next layer",
                   [&] { return player.Reads("RoleMineView/Layer") == "-2 Meter"; });
  player.WaitUntilQuiet();
  player.Shot("layer two");
  EXPECT_EQ(server.Count<protos::enterNextMine_C>(), 1);
  EXPECT_EQ(Mine()->Layer(), 2);
}

// Guides find each cell by its number in the dialog, the closed cells wear every cover of the
// mine's art, and a character stands facing up the grid until it is talked to. Left and opened
// again, the dialog listens once to whether it was.
TEST_F(MineJourney, TheCellsAreNumberedForGuidesAndTheCharacterFacesUpTheGrid) {
  StartOnLayerOne();
  const auto binder = FindViewBinder(player.Find("RoleMineView"));
  ASSERT_TRUE(binder);
  MinePoint npcPoint = MinePoint::None;
  std::set<std::string> covers;
  for (int x = 0; x < Mine()->Width(); ++x) {
    for (int y = 0; y < Mine()->Height(); ++y) {
      EXPECT_EQ(binder->FindByID(x * Mine()->Height() + y + 1), player.Find(Cell({x, y})));
      const auto cell = Mine()->GetMineGridData(x, y);
      if (cell->GridTypeInternal == MineGridType::NpcGrid) npcPoint = {x, y};
      if (cell->GridTypeInternal != MineGridType::StoneGrid &&
          cell->TapStatusInternal() == MineGridTapStatus::Lock) {
        covers.insert(player.Find(Cell({x, y}))->FindDeep<Image>("CoverIcon")->sprite->name);
      }
    }
  }
  EXPECT_EQ(covers, (std::set<std::string>{"frame_mine_1", "frame_mine_2", "frame_mine_3",
                                           "frame_mine_4"}));
  ASSERT_NE(npcPoint, MinePoint::None);
  const Handle<McAvatar> npc =
      player.Find(Cell(npcPoint))->Get<NpcRoleMineGridView>()->GetMcAvatar();
  ASSERT_TRUE(npc);
  EXPECT_LT(glm::distance(npc->Facing(), Vec3(55, 180, 0)), 1e-3) << "up the grid";
  const Ref<MineNpcData> character = Mine()->GetMineGridData(npcPoint)->Npc;
  EXPECT_EQ(character->TalkedProperty().onChanged.size(), 1);
  EndTheDig();
  BackToTheLayer();
  EXPECT_EQ(character->TalkedProperty().onChanged.size(), 1);
}

// A character whose model was made without a body of its own is given one, and stands facing up
// the grid as any other.
// The old miner is shown by a model made without a body of its own: a pan.
class MineJourneyWithABodilessCharacter : public MineJourney {
 protected:
  void SetUp() override {
    MineJourney::SetUp();
    row = Character_PropertyData::Get(kOldMiner);
    ASSERT_TRUE(row);
    kept = std::exchange(row->modelId, "Role_banana_Pan");
  }
  void TearDown() override {
    if (row) row->modelId = kept;
    MineJourney::TearDown();
  }

  static constexpr int kOldMiner = 93001001;
  Ref<Character_PropertyData> row;
  std::string kept;
};

TEST_F(MineJourneyWithABodilessCharacter, ItStillTurns) {
  StartOnLayerOne();
  for (int x = 0; x < Mine()->Width(); ++x) {
    for (int y = 0; y < Mine()->Height(); ++y) {
      if (Mine()->GetMineGridData(x, y)->GridTypeInternal != MineGridType::NpcGrid) continue;
      ASSERT_TRUE(player.Find(Cell({x, y}))->FindDeep("Pan")) << "the character's model";
      const auto npc = player.Find(Cell({x, y}))->Get<NpcRoleMineGridView>()->GetMcAvatar();
      ASSERT_TRUE(npc);
      EXPECT_LT(glm::distance(npc->Facing(), Vec3(55, 180, 0)), 1e-3) << "up the grid";
      return;
    }
  }
  FAIL() << "the layer has no character";
}

// The stones light on the guide's word, and only they, on a layer laid out in the cells of another.
TEST_F(MineJourney, TheStoneLightFallsOnTheStonesOfTheLayerShown) {
  const auto stones = [] {
    std::vector<MinePoint> points;
    for (int x = 0; x < Mine()->Width(); ++x) {
      for (int y = 0; y < Mine()->Height(); ++y) {
        if (Mine()->GetMineGridData(x, y)->GridTypeInternal == MineGridType::StoneGrid)
          points.push_back({x, y});
      }
    }
    return points;
  };
  const auto stoneLight = [&](MinePoint point) {
    return player.Find(Cell(point))->FindDeep<Node>("StoneLight")->ActiveSelf();
  };
  StartOnLayerOne();
  const std::vector<MinePoint> firstStones = stones();
  player.Tap(Cell(WalkToTheExit()));
  player.WaitUntil("the next layer",
                   [&] { return player.Reads("RoleMineView/Layer") == "-2 Meter"; });
  player.WaitUntilQuiet();
  const std::vector<MinePoint> secondStones = stones();
  ASSERT_FALSE(std::ranges::all_of(firstStones, [&](MinePoint point) {
    return std::ranges::count(secondStones, point) > 0;
  })) << "a cell that held a stone shows another kind";

  EventSystem::Instance().Dispatch(MineIds::CC_MINE_STONE_LIGHT_OPEN);
  for (int x = 0; x < Mine()->Width(); ++x) {
    for (int y = 0; y < Mine()->Height(); ++y) {
      EXPECT_EQ(stoneLight({x, y}), std::ranges::count(secondStones, MinePoint(x, y)) > 0)
          << MinePoint(x, y).ToString();
    }
  }
  player.Shot("stones lit");
  EventSystem::Instance().Dispatch(MineIds::CC_MINE_STONE_LIGHT_CLOSE);
  for (const MinePoint point : secondStones) EXPECT_FALSE(stoneLight(point));
}

// The run's end reaches the server, but its answer is lost with a server restart and the client
// gives up on it: the player can still save and leave, and the run is over on both sides.
class MineJourneyOnARestartingServer : public MineJourney {
 protected:
  void SetUp() override {
    server.KeepPlayersOnDisk();
    MineJourney::SetUp();
  }
};

TEST_F(MineJourneyOnARestartingServer, ARunEndedUnbeknownStillLetsThePlayerLeave) {
  StartOnLayerOne();
  Dig(player, {2, 1});
  server.Hold<protos::endProgress_C>();
  player.Tap("RoleMineView/ResetBtn");
  player.WaitUntil("the end is asked for",
                   [&] { return server.Count<protos::endProgress_C>() == 1; });
  server.Stop();
  server.Start();
  player.WaitUntilQuiet();
  server.ExpectRefusal(sandbox::kNotReady);
  player.Tap("RoleMineView/EndBtn");
  player.WaitUntilGone("RoleMineView");
  player.WaitUntilQuiet();
  EXPECT_EQ(Mine()->MineStatus(), MineStatus::None);
}

// The reset's end reaches the server but its answer is slow, and the save before the shop finds
// the run over there meanwhile: with no layer left to dig, the dialog closes as an end closes it,
// where its cells stayed on the screen for taps that found no run. The reset's answer still offers
// the next run, as a reset answered at once does.
TEST_F(MineJourney, ARunFoundOverWhileItsEndIsOnItsWayClosesTheDialog) {
  StartOnLayerOne();
  Dig(player, {1, 0});
  player.Tap(Cell({1, 0}));
  player.WaitUntilQuiet();
  server.Hold<protos::endProgress_C>();
  player.Tap("RoleMineView/ResetBtn");
  player.WaitUntil("the end is asked for",
                   [&] { return server.Count<protos::endProgress_C>() == 1; });
  server.ExpectRefusal(sandbox::kNotReady);
  player.Tap("RoleMineView/ShopBtn");
  player.WaitUntilGone("RoleMineView");
  server.Release();
  player.WaitFor("RoleMineRecoverPickaxView/ProgressText");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("MineShopView"));
  EXPECT_EQ(Mine()->MineStatus(), MineStatus::None);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
}

// A grid that the server refuses is refused at every save, as one that opened a stone which its
// layer offered to dig: the dialog takes the server's layer over, without the digs that went with
// the refusal, and the end button then leaves.
TEST_F(MineJourney, AGridThatTheServerRefusesGivesWayToItsOwnAndTheEndThenLeaves) {
  const MinePoint farCorner{0, 6};
  server.Rewrite<protos::createNewMine_C>([&](protos::Common_response_S& response) {
    const auto reply = protos::Parse<protos::createNewMine_S>(*response.data->info);
    for (const auto& cell : reply->mineData->mineGridDates) {
      if (cell->x == farCorner.X && cell->y == farCorner.Y) cell->mineGridTapStatus = 2;
    }
    response.data->info = protos::Serialize(*reply);
  });
  StartOnLayerOne();
  Dig(player, {2, 1});
  server.ExpectRefusal(sandbox::kBadRequest);
  player.Tap("RoleMineView/EndBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  player.Shot("the server's layer");
  EXPECT_TRUE(player.Sees("RoleMineView"));
  EXPECT_FALSE(Mine()->GetMineGridData(farCorner)->IsUnlock());
  EXPECT_TRUE(Mine()->GetMineGridData(2, 1)->IsCanTap());
  EXPECT_EQ(player.Reads("RoleMineView/ConsumeNumber"), "20");
  EndTheDig();
  EXPECT_EQ(server.Count<protos::saveProgress_C>(), 2);
  EXPECT_EQ(server.Balance(kPickax), 20);
}

// While the way down is asked for, a tap on a closed cell of the old layer digs nothing.
TEST_F(MineJourney, NoDigFallsOnTheOldLayerWhileTheWayDownIsOnItsWay) {
  StartOnLayerOne();
  const MinePoint exit = WalkToTheExit();
  MinePoint closed = MinePoint::None;
  for (int x = 0; x < Mine()->Width(); ++x) {
    for (int y = 0; y < Mine()->Height(); ++y) {
      if (Mine()->GetMineGridData(x, y)->IsCanTap()) closed = {x, y};
    }
  }
  ASSERT_NE(closed, MinePoint::None);
  server.Hold<protos::enterNextMine_C>();
  player.Tap(Cell(exit));
  player.WaitUntil("the way down is asked for",
                   [&] { return server.Count<protos::enterNextMine_C>() == 1; });
  player.Tap(Cell(closed));
  player.Wait(1);
  EXPECT_TRUE(player.SeesText("The miner is busy."));
  EXPECT_TRUE(Mine()->GetMineGridData(closed)->IsCanTap());
  server.Release();
  player.WaitUntil("the next layer",
                   [&] { return player.Reads("RoleMineView/Layer") == "-2 Meter"; });
  player.WaitUntilQuiet();
  EXPECT_EQ(Mine()->Layer(), 2);
  EXPECT_EQ(player.Reads("RoleMineView/ConsumeNumber"), std::to_string(server.Balance(kPickax)));
}

// The start of a run answers after its list was left and opened again: the next choice goes into
// the run that began.
TEST_F(MineJourney, ALayerChosenAfterALateStartLeadsIntoTheRunThatBegan) {
  const std::string layerOne = "RoleMineSelectLayerView/GridRoot/*[0]/Bg";
  server.Hold<protos::createNewMine_C>();
  player.Tap(PictureOf(island::kMine));
  player.Tap(layerOne);
  player.WaitUntil("the run is asked for",
                   [&] { return server.Count<protos::createNewMine_C>() == 1; });
  player.Back();
  player.WaitUntilGone("RoleMineSelectLayerView");
  player.Tap(PictureOf(island::kMine));
  player.WaitFor(layerOne);
  server.Release();
  player.WaitUntilQuiet();
  player.Tap(layerOne);
  player.WaitFor(Cell({0, 0}));
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("RoleMineSelectLayerView"));
  EXPECT_EQ(server.Count<protos::createNewMine_C>(), 1);
  EXPECT_EQ(Mine()->Layer(), 1);
}

// The miner stands, walks and digs by its clips with its mattock in hand, and a dig opens its cell
// once the swing of the digging clip is nearly through. It turns toward each cell it digs, up the
// grid or along it, within a tenth of a second, showing that facing's picture.
TEST_F(MineJourney, TheMinerDigsByItsClipAndFacesTheCellItDigs) {
  StartOnLayerOne();
  const Handle<Node> body = player.Find("RoleMineView/RoleEntityRoot/Body");
  const Handle<Animator> animator = body->Get<Animator>();
  const Handle<McAvatar> miner = body->Parent()->Get<McAvatar>();
  const Handle<Image> figure = player.Find("RoleMineView/RoleEntityRoot/Figure")->Get<Image>();
  EXPECT_EQ(animator->State(), "EatIdleState");
  EXPECT_TRUE(player.Sees("RoleMineView/RoleEntityRoot/Mattock"));
  EXPECT_FALSE(player.Sees("RoleMineView/RoleEntityRoot/Sword"));
  EXPECT_LT(glm::distance(miner->Facing(), Vec3(55, 180, 0)), 1e-3) << "up the grid";
  EXPECT_EQ(figure->sprite->name, "miner_front");

  double swingStarted = 0;
  double cellOpened = 0;
  EventSystem::Instance().Listen(MineIds::CC_MINE_MINING,
                                 {GameApp::Instance().get(), [&] { cellOpened = Clock::Time(); }});
  player.Tap(Cell({2, 1}));
  player.WaitUntil("the swing starts",
                   [&] { return animator->State() == "Role_CarrotA_work_Cave"; });
  swingStarted = Clock::Time();
  EXPECT_TRUE(player.Sees("RoleMineView/RoleEntityRoot/Mattock"));
  player.WaitUntil("the cell opens", [&] { return cellOpened > 0; });
  const float swing = animator->ClipLength("Role_CarrotA_work_Cave");
  EXPECT_NEAR(cellOpened - swingStarted, swing - 0.3, 0.05);
  player.WaitUntil("the miner stands", [&] { return animator->State() == "EatIdleState"; });

  ASSERT_TRUE(Mine()->GetMineGridData(3, 1)->IsCanTap());
  player.Tap(Cell({3, 1}));
  player.WaitUntil("the walk starts", [&] { return animator->State() == "Story_Run"; });
  player.WaitUntil("the swing starts",
                   [&] { return animator->State() == "Role_CarrotA_work_Cave"; });
  player.Wait(0.1);
  EXPECT_LT(glm::distance(miner->Facing(), Vec3(0, 90, 305)), 1e-3) << "along the grid, right";
  EXPECT_EQ(figure->sprite->name, "miner_side");
  EXPECT_LT(figure->GetNode()->LocalScale().x, 0) << "the side picture mirrored";
  player.Shot("digging to the right");
}

// A player who has stored many layers: more than the dialog holds at once.
class MineJourneyWithStoredLayers : public MineJourney {
 protected:
  void SetUp() override {
    server.Rewrite<protos::getCurRunningMine_C>([](protos::Common_response_S& response) {
      const auto reply = protos::Parse<protos::getCurRunningMine_S>(*response.data->info);
      reply->mineData->mineEntity->storageLayer.clear();
      for (int layer = 5; layer <= kDeepest; layer += 5)
        reply->mineData->mineEntity->storageLayer.push_back(layer);
      response.data->info = protos::Serialize(*reply);
    });
    MineJourney::SetUp();
  }

  // The cell that the dialog's binder numbers with that layer.
  Handle<Node> CellOfLayer(int layer) {
    const auto binder = FindViewBinder(player.Find("RoleMineSelectLayerView"));
    return binder ? binder->FindByID(layer) : Handle<Node>();
  }

  static constexpr int kDeepest = 60;
};

// The list scrolls down to the deepest layer and back, its cells taking other layers on the way,
// and a tap then asks once for a run on the layer that the cell shows. The server has no such
// layer stored, so it refuses, and the list stays open.
TEST_F(MineJourneyWithStoredLayers, TheDeepestLayerIsReachedByScrollingAndAskedForOnce) {
  player.Tap(PictureOf(island::kMine));
  player.WaitFor("RoleMineSelectLayerView/GridRoot");
  player.WaitUntilQuiet();
  ASSERT_TRUE(CellOfLayer(5));
  EXPECT_FALSE(CellOfLayer(kDeepest));
  const std::string grid = "RoleMineSelectLayerView/GridRoot";
  player.Wheel(grid, -20);
  player.Wheel(grid, 20);
  player.Wheel(grid, -20);
  player.Wait(1);
  player.Shot("the deepest layers");
  const Handle<Node> deepest = CellOfLayer(kDeepest);
  ASSERT_TRUE(deepest);
  EXPECT_EQ(player.Reads("RoleMineSelectLayerView/=60"), "60");
  server.ExpectRefusal(sandbox::kLocked);
  player.Tap(deepest->FindDeep("Bg"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::createNewMine_C>()->layer, kDeepest);
  EXPECT_TRUE(player.Sees("RoleMineSelectLayerView"));
  EXPECT_FALSE(player.Sees("RoleMineView"));
}

// A tool dug up and walked over counts on the tool bar while the layer is still under way.
TEST_F(MineJourney, AToolFoundInTheLayerCountsOnTheToolBarAtOnce) {
  StartOnLayerOne();
  const int top = Mine()->Height() - 1;
  int found = 0;
  for (int y = 1; y <= top; ++y) {
    const auto& assets = Mine()->GetMineGridData(2, y)->Assets;
    if (y < top && assets.type == MineItemType::Item && assets.id == kBomb) found += assets.count;
    Dig(player, {2, y});
  }
  ASSERT_GT(found, 0) << "no bomb lies on the way up";
  player.WaitUntilQuiet();
  player.Wait(2);
  player.Shot("tool found");
  EXPECT_EQ(player.Reads("RoleMineView/ToolRoot/*[0]/Count"), std::to_string(found));
}

TEST_F(MineJourney, ABombSpentOnceOpensItsPatchAndIsSavedWithoutPickaxes) {
  server.Give(sandbox::Items(kBomb, 1));
  player.Sync();
  StartOnLayerOne();
  player.Tap("RoleMineView/ToolRoot/*[0]/Icon");
  player.WaitUntil("the bomb is in hand",
                   [] { return static_cast<bool>(Mine()->SelectMineTool().Get()); });
  player.Tap(Cell({2, 1}));
  // The bomb is out already: the second tap spends nothing.
  player.Tap(Cell({2, 1}));
  player.WaitUntilQuiet();
  player.Wait(3);
  player.Shot("bombed");
  // One bomb taken; a bomb found in the opened cells may come back.
  const auto spent = server.Only<protos::AddOrRmItem_C>();
  EXPECT_FALSE(spent->isAdd);
  EXPECT_EQ(spent->item.at(0)->cid, kBomb);
  EXPECT_EQ(spent->item.at(0)->num, 1);
  EXPECT_EQ(server.Count<protos::saveProgress_C>(), 1);
  EXPECT_TRUE(Mine()->GetMineGridData(2, 1)->IsUnlock());
  EXPECT_TRUE(Mine()->GetMineGridData(2, 3)->IsUnlock());
  EXPECT_EQ(server.Balance(kPickax), 20);
  EXPECT_FALSE(Mine()->SelectMineTool().Get());
}

TEST_F(MineJourney, EndingTheRunLeadsToTheRecoveryOfPickaxes) {
  StartOnLayerOne();
  Dig(player, {2, 1});
  player.Tap("RoleMineView/ResetBtn");
  player.WaitFor("RoleMineRecoverPickaxView/ProgressText");
  player.WaitUntilQuiet();
  player.Shot("recovery");
  EXPECT_EQ(player.Reads("RoleMineRecoverPickaxView/ProgressText"), "19/20");
  EXPECT_EQ(server.Count<protos::endProgress_C>(), 1);
  EXPECT_EQ(Mine()->MineStatus(), MineStatus::None);

  // Its pickaxe bobs up and back while the view is open, and stands still again once closed.
  const Handle<Node> pickax = player.Find("RoleMineRecoverPickaxView/MovePickax");
  const auto height = [&pickax] { return pickax->LocalPosition().y; };
  std::vector<float> heights;
  for (int second = 0; second < 8; ++second) {
    heights.push_back(height());
    player.Wait(1);
  }
  EXPECT_GT(std::ranges::max(heights) - std::ranges::min(heights), 10);
  EXPECT_LT(std::ranges::max(heights) - std::ranges::min(heights), 15.5);
  player.Tap("RoleMineRecoverPickaxView/CloseBtn");
  player.WaitUntilGone("RoleMineRecoverPickaxView");
  const float closedAt = height();
  player.Wait(1);
  EXPECT_EQ(height(), closedAt);
}

// A crate of pickaxes bought for dust in the mine's shop waits for the pickaxes to run short, and
// then refills them enough to choose a layer again.
TEST_F(MineJourney, APickaxeCrateFromTheMinesShopTakesThePlayerBackIntoTheMine) {
  server.Set(sandbox::Currency(kDust, 100));
  player.Sync();
  StartOnLayerOne();
  Dig(player, {2, 1});
  player.Tap("RoleMineView/ShopBtn");
  const std::string crate = "MineShopView/SmallContent/*[4]";
  player.WaitFor("MineShopView/ScrollView");
  player.WaitUntilQuiet();
  player.Wheel("MineShopView/ScrollView", -10);
  player.Wait(1);
  player.Shot("crates in the shop");
  EXPECT_EQ(player.Reads(crate + "/name"), "Pickaxe Crate");
  BuyInTheShop(crate);
  EXPECT_EQ(server.Stock(kPickaxCrate), 1);

  player.Tap("RoleMineView/ResetBtn");
  player.WaitFor("RoleMineRecoverPickaxView/RightBtn");
  player.WaitUntilQuiet();
  player.Shot("a crate to use");
  player.Tap("RoleMineRecoverPickaxView/RightBtn");
  player.WaitFor("RoleMineSelectLayerView/GridRoot/*[0]/Bg");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("RoleMineRecoverPickaxView"));
  EXPECT_EQ(server.Stock(kPickaxCrate), 0);
  EXPECT_EQ(server.Balance(kPickax), 19 + 5);
}

// Pickaxes refused for an opened crate give the crate back: neither is lost.
TEST_F(MineJourney, PickaxesRefusedForACrateGiveTheCrateBack) {
  server.Give(sandbox::Items(kPickaxCrate, 1));
  player.Sync();
  StartOnLayerOne();
  Dig(player, {2, 1});
  player.Tap("RoleMineView/ResetBtn");
  player.WaitFor("RoleMineRecoverPickaxView/RightBtn");
  player.WaitUntilQuiet();
  server.Refuse<protos::CurrencyChanged_C>();
  player.Tap("RoleMineRecoverPickaxView/RightBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::AddOrRmItem_C>(), 2);
  EXPECT_EQ(server.Stock(kPickaxCrate), 1);
  EXPECT_EQ(server.Balance(kPickax), 19);
  EXPECT_EQ(player.Reads("RoleMineRecoverPickaxView/ProgressText"), "19/20");
}

// The coins of a cell fly to the mine's own counter, so none fly to the HUD's: leaving by the back
// key or by the end button, the HUD shows at once what the mine showed and the save paid.
TEST_F(MineJourney, TheCoinsOfALayerShowOnTheHudAsSoonAsThePlayerLeaves) {
  StartOnLayerOne();
  const MinePoint coins[] = {{1, 0}, {1, 1}};
  ASSERT_EQ(Mine()->GetMineGridData(coins[0])->Assets, (MineAssets{MineItemType::Currency, 1, 30}));
  ASSERT_EQ(Mine()->GetMineGridData(coins[1])->Assets, (MineAssets{MineItemType::Currency, 1, 30}));
  for (const bool byBackKey : {true, false}) {
    const MinePoint cell = coins[byBackKey ? 0 : 1];
    if (!byBackKey) BackToTheLayer();
    const int before = server.Coins();
    Dig(player, cell);
    player.Tap(Cell(cell));
    const std::string paid = std::to_string(before + 30);
    player.WaitUntil("the coins count in the mine",
                     [&] { return player.Reads("RoleMineView/Shop/CoText") == paid; });
    player.WaitUntilQuiet();
    if (byBackKey) {
      player.Back();
    } else {
      player.Tap("RoleMineView/EndBtn");
    }
    player.WaitUntilGone("RoleMineView");
    EXPECT_EQ(server.Coins(), before + 30) << "by the back key " << byBackKey;
    EXPECT_EQ(player.Reads("hud_main/CoText"), paid) << "by the back key " << byBackKey;
  }
}

// The mine covers the top bar, so the coins of a cell land on the mine's own counter, not where
// the top bar's would be.
TEST_F(MineJourney, TheCoinsOfACellFlyToTheMinesCounter) {
  StartOnLayerOne();
  const MinePoint cell{1, 0};
  ASSERT_EQ(Mine()->GetMineGridData(cell)->Assets, (MineAssets{MineItemType::Currency, 1, 30}));
  Dig(player, cell);
  player.WaitUntil("the dust has landed", [] { return FlyingDrops().empty(); });
  player.Tap(Cell(cell));
  std::optional<Vec2> landing;
  player.WaitUntil("the coins fly", [&] { return !FlyingDrops().empty(); });
  player.WaitUntil("the coins land", [&] {
    for (const Handle<Node>& icon : screen_search::FindAll("HudDropView/Icon")) {
      landing = screen_search::ScreenCentre(icon);
    }
    return FlyingDrops().empty();
  });
  player.Shot("coins landed");
  ASSERT_TRUE(landing);
  const Vec2 counter = screen_search::ScreenCentre(player.Find("RoleMineView/Shop/CoIcon"));
  EXPECT_LT(glm::distance(*landing, counter), 40)
      << "landed at " << landing->x << "," << landing->y << ", the counter at " << counter.x << ","
      << counter.y;
}

}  // namespace
}  // namespace thornvale
