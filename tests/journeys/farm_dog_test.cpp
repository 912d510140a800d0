#include <set>

#include "characters/dog/farm_dog_ai.h"
#include "characters/dog/pet_box_data_module.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/mc_avatar.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "protos/building.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/merge_board.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kDog = 29001;
constexpr int kPetBox = 870201;

class FarmDogJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, kDog); });
    player.EnterIsland();
  }

  static Handle<Node> Dog() { return FarmElfAIController::Instance().DogFigure(); }
  static Handle<FarmDog_AI> Ai() { return Dog()->Get<FarmDog_AI>(); }
  static Vec3i DogCell() { return WorldUtil::WorldPos2CellPos(Dog()->Position()); }
  static std::string State() { return Dog()->Get<McAvatar>()->CurrentState(); }
  static Ref<PetBoxDataModule> Boxes() { return GameApp::Resolve<PetBoxDataModule>(); }
  static Ref<IStorageService> Storage() { return GameApp::Resolve<IStorageService>(); }

  static void BoxWaiting() {
    Storage()->UserSave("boxId0", kPetBox);
    Storage()->UserSave<int64_t>("petBoxTimer", TimeUtil::GetServerSeconds() / 1000);
    Boxes()->starGetBox();
  }

  Vec3i ServerCellOf(int cid) {
    return server.Look([cid](sandbox::Player& farmer) {
      for (const sandbox::Building& building : sandbox::Buildings(farmer))
        if (building->cid == cid) return Vec3i(building->x, building->y, 0);
      return Vec3i(0, 0, 0);
    });
  }

  // Taps the dog where it stands on a free cell, and gives that cell.
  Vec3i TapTheDogOnFreeGround() {
    // Free in front too, where a building would stand over the dog's figure and take the tap.
    player.WaitUntil("the dog stands on free ground", [] {
      const Vec3i cell = DogCell();
      const auto free = [](int x, int y) { return World::Current()->CheckPos(x, y, true); };
      return !Ai()->IsBusy() && free(cell.x, cell.y) && free(cell.x - 1, cell.y) &&
             free(cell.x, cell.y - 1) && free(cell.x - 1, cell.y - 1);
    });
    const Vec3i cell = DogCell();
    player.Tap(Dog()->FindDeep("Figure"));
    return cell;
  }
};

TEST_F(FarmDogJourney, TheDogTrotsAboutTheIsland) {
  ASSERT_TRUE(Dog());
  std::set<std::pair<int, int>> cells;
  std::set<std::string> states;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    player.Step();
    cells.emplace(DogCell().x, DogCell().y);
    states.insert(State());
  }
  EXPECT_GE(cells.size(), 3u);
  EXPECT_TRUE(states.contains("Dog_Story_Walk"));
  EXPECT_TRUE(states.contains("Dog_BarkState"));
  player.Shot("the dog by its kennel");
}

TEST_F(FarmDogJourney, ATapDigsUpTheWaitingBoxWhereTheDogStoodAndItsPanelLeadsThere) {
  BoxWaiting();
  const Vec3i tapped = TapTheDogOnFreeGround();
  player.WaitUntil("the dog is glad", [] { return State() == "Dog_Story_Happy"; });
  EXPECT_TRUE(Ai()->IsBusy());
  player.WaitUntil("the box is dug up", [] { return Boxes()->AppearBoxId() == kPetBox; });
  const Vec3i cell = ServerCellOf(kPetBox);
  EXPECT_LE(std::abs(cell.x - tapped.x) + std::abs(cell.y - tapped.y), 2) << "where it was tapped";
  EXPECT_EQ(World::Current()->GetTileId(World::Layer::Building, cell), kPetBox);
  EXPECT_FALSE(Ai()->IsBusy()) << "it walks on";
  player.Shot("the dog has dug up a pet box");

  EXPECT_FALSE(Ai()->Panel()) << "no panel before the minute's check";
  player.WaitUntil(
      "the panel shows over the dog", [] { return Ai()->Panel() && Ai()->Panel()->ActiveInTree(); },
      61);
  CameraController::Instance()->SmoothMove(Dog()->Position(), 0.2f);
  player.Wait(0.5);
  player.Shot("the dog's panel over it");
  player.Tap(Ai()->Panel()->FindDeep("Image"));
  EXPECT_FALSE(Ai()->Panel()->ActiveInTree());
  player.WaitUntil("the dog barks by its box", [] { return State() == "Dog_BarkState"; }, 30);
  EXPECT_LE(std::abs(DogCell().x - cell.x) + std::abs(DogCell().y - cell.y), 1);
  EXPECT_EQ(Boxes()->getBoxIdList().size(), 1u) << "a run from the panel digs nothing";
}

TEST_F(FarmDogJourney, AnOpenedPetBoxRevealsTheNewFriendInTheBoxThePlayerPicks) {
  BoxWaiting();
  TapTheDogOnFreeGround();
  player.WaitUntil("the box is dug up", [] { return Boxes()->AppearBoxId() == kPetBox; });
  player.WaitUntil("the dog walks on", [] { return !Ai()->IsBusy(); });
  const Vec3i cell = ServerCellOf(kPetBox);
  // The dog, drawn in front of the box while it stands by it, would take the tap.
  Dog()->Get<engine::BehaviorTree>()->DisableBehavior(true);
  Dog()->SetPosition(WorldUtil::CellPos2WorldPos(cell + Vec3i(4, 4, 0)));
  CameraController::Instance()->SmoothMove(WorldUtil::CellPos2WorldPos(cell), 0.2f);
  player.Wait(0.5);
  // Where the box stands its "New!" may hang too, which the tap then reaches: either opens it.
  const Vec2 box(Camera::Main()->WorldToScreen(WorldUtil::CellPos2WorldPos(cell)));
  player.Tap(ScreenPoint{box.x, box.y});
  player.WaitFor("BuildingUnLockTag/repair");
  player.Tap("BuildingUnLockTag/repair");
  player.WaitFor("NewParnerView/content");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_EQ(ServerCellOf(kPetBox), Vec3i(0, 0, 0)) << "the box is gone on the server";
  EXPECT_EQ(Boxes()->AppearBoxId(), 0);
  ASSERT_EQ(player.Count("NewParnerView/content/*"), 3);
  EXPECT_FALSE(player.Sees("NewParnerView/dogName"));
  player.Wait(1);
  player.Shot("boxes to pick from");

  player.Tap("NewParnerView/content/*[2]/boxIcon");
  player.Tap("NewParnerView/content/*[0]/boxIcon");
  player.WaitFor("NewParnerView/Close", 5);
  EXPECT_EQ(player.Reads("NewParnerView/dogName"), "Biscuit");
  EXPECT_FALSE(player.Sees("NewParnerView/Text"));
  EXPECT_FALSE(player.Sees("NewParnerView/content/*[0]/boxIcon")) << "the other boxes faded";
  player.Wait(1);
  player.Shot("the new friend");
  player.Tap("NewParnerView/Close");
  player.WaitUntilGone("NewParnerView");
}

// The dog that dug a box up may stand beside it, its panel over the price that a tap on the box
// shows: the panel's button steps aside while the price is up, and the Free is pressed whole. Once
// the box is opened the panel goes.
TEST_F(FarmDogJourney, ThePanelStepsAsideFromTheBoxsPriceAndGoesWithTheBox) {
  const Vec3i cell{island::kFreeCell.x, island::kFreeCell.y, 0};
  Boxes()->OnEnter(Format("{0}_{1}_{2}_0", cell.x, cell.y, kPetBox));
  player.WaitUntilQuiet();
  Boxes()->ReplaceBuilding();
  Dog()->Get<engine::BehaviorTree>()->DisableBehavior(true);
  Dog()->SetPosition(WorldUtil::CellPos2WorldPos(cell + Vec3i(1, 0, 0)));
  player.WaitUntil(
      "the panel shows over the dog", [] { return Ai()->Panel() && Ai()->Panel()->ActiveInTree(); },
      61);
  CameraController::Instance()->SmoothMove(WorldUtil::CellPos2WorldPos(cell), 0.2f);
  player.Wait(0.5);
  const Handle<Node> paw = Ai()->Panel()->FindDeep("Image");
  ASSERT_TRUE(paw->ActiveInTree());
  player.Tap(Vec2i(cell.x, cell.y));
  player.WaitFor("BuildingUnLockTag/repair");
  player.Shot("the box's price beside the dog");
  EXPECT_FALSE(paw->ActiveInTree());
  player.Tap("BuildingUnLockTag/repair");
  player.WaitFor("NewParnerView/content");
  // With the box opened, the next minute's check puts the panel away: there is no box to lead to.
  player.WaitUntil("the panel is put away", [] { return !Ai()->Panel()->ActiveInTree(); }, 61);
}

// The dog stays home while the merge board is played, and so does its panel: the paw stood over
// the board and the boss fights where it had last been over the dog, and the minute's checks went
// on showing it there.
TEST_F(FarmDogJourney, ThePanelStaysHomeWithTheDogWhileAModeIsPlayed) {
  const Vec3i cell{island::kFreeCell.x, island::kFreeCell.y, 0};
  Boxes()->OnEnter(Format("{0}_{1}_{2}_0", cell.x, cell.y, kPetBox));
  player.WaitUntilQuiet();
  Boxes()->ReplaceBuilding();
  player.WaitUntil(
      "the panel shows over the dog", [] { return Ai()->Panel() && Ai()->Panel()->ActiveInTree(); },
      61);
  const Handle<Node> paw = Ai()->Panel()->FindDeep("Image");
  ArrangeMergeGame(server, {}, 20);
  player.Sync();
  EnterTheRunningMergeGame(player);
  player.Shot("the board, the dog's panel left at home");
  EXPECT_FALSE(paw->ActiveInTree());
  player.Wait(61);
  EXPECT_FALSE(paw->ActiveInTree()) << "a check while the dog is away shows nothing";

  player.Tap("MergeGameMainView/reurnFarm");
  player.WaitUntilGone("MergeGameMainView");
  player.WaitUntilQuiet();
  EXPECT_TRUE(Ai()->Panel()->FindDeep("Image")->ActiveInTree()) << "the box still waits";
}

TEST_F(FarmDogJourney, WithNoBoxWaitingATapOnlyMakesTheDogBark) {
  player.Wait(2);
  ASSERT_EQ(Boxes()->getBoxIdList().size(), 1u) << "a first start earns a box at once";
  Storage()->UserDelete("boxId0");
  Storage()->UserSave<int64_t>("petBoxTimer", TimeUtil::GetServerSeconds() / 1000);
  Boxes()->starGetBox();
  ASSERT_TRUE(Boxes()->getBoxIdList().empty());
  TapTheDogOnFreeGround();
  player.WaitUntil("the dog barks", [] { return State() == "Dog_BarkState"; });
  player.WaitUntilQuiet();
  EXPECT_EQ(Boxes()->AppearBoxId(), 0);
}

TEST_F(FarmDogJourney, TheBoxCheckKeepsItsSecondsAcrossARestart) {
  player.Wait(20);
  player.Restart();
  const int saved = Storage()->UserLoad<int>("dogTimer");
  EXPECT_NEAR(saved, 40, 4);
  ASSERT_TRUE(Dog());
  EXPECT_LE(Ai()->SecondsToBoxCheck(), saved);
  EXPECT_GT(Ai()->SecondsToBoxCheck(), saved - 8) << "not the minute of a first start";
}

}  // namespace
}  // namespace thornvale
