#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "buildings/building_model.h"
#include "buildings/tags/tag_shortcuts.h"
#include "characters/dog/farm_dog_ai.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_talker.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "core/constants/c_const_enums.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "guide/arrow_helper.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "instances/instance_data_module.h"
#include "protos/building.h"
#include "protos/hero.h"
#include "sandbox/activities.h"
#include "sandbox/characters.h"
#include "sandbox/guide.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/building_records.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "tables/CharacterStatic.h"
#include "tests/support/elf_food_button.h"
#include "tests/support/flying_drops.h"
#include "tests/support/goat.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/plots.h"
#include "tests/support/screen_search.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kMoss = 18020;
constexpr int kBerry = 18021;
constexpr int kSky = 18022;
constexpr int kMiser = 18024;
constexpr int kPineapple = 18025;
constexpr int kGoat = 27001;
constexpr Vec2i kBrambleDen{22, 139};
// The den's front corner, which its tag, standing over the back, leaves to the finger.
constexpr Vec2i kDensFrontCell{21, 138};
constexpr int kDog = 29001;        // A new farmer's dog, which walks by its kennel.
constexpr float kFigureReach = 2;  // How far from a cell a figure can stand and still cover it.
constexpr float kShadow = 40;  // A margin about a popup's parts, so a tap on its veil falls clear.

class CharactersJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    player.EnterIsland();
  }

  static FarmElfAIController& Characters() { return FarmElfAIController::Instance(); }

  static Handle<Node> Figure(int serialId) {
    const Handle<Entity> entity = GameApp::Resolve<IEntityService>()->GetEntity(serialId);
    return entity ? entity->GetNode() : Handle<Node>();
  }

  static Handle<FarmElf_AI> Elf(int cardId) {
    const Handle<FarmElfAI_Common> common = Characters().GetHeroByCid(cardId);
    return common ? common->FarmAi() : Handle<FarmElf_AI>();
  }

  // A figure standing on or beside a cell takes a tap there itself.
  static bool AnyFigureAt(Vec2i cell) {
    for (const auto* figures : {&Characters().ModelDic(), &Characters().NpcModelDic()}) {
      for (const auto& [key, serialId] : *figures) {
        const Handle<Node> figure = Figure(serialId);
        const Vec3 spot = WorldUtil::CellPos2WorldPos(Vec3i(cell.x, cell.y, 0));
        if (figure && glm::distance(Vec2(figure->Position()), Vec2(spot)) < kFigureReach)
          return true;
      }
    }
    return false;
  }

  // Of a few cells of open grass, one that no figure covers and that shows clear of the given
  // parts of the screen, the farthest from the goat as it may wander there; none while figures
  // stand on all of them.
  std::optional<Vec2i> FreeGrass(const std::vector<Rect>& covered) {
    const Handle<Node> goat = Characters().GetAnimalNpcByCid(kGoat)->GetNode();
    const Vec3i at = WorldUtil::WorldPos2CellPos(goat->Position());
    const Vec2i meadow = island::kMeadow;
    std::vector<Vec2i> free;
    for (const Vec2i cell :
         {meadow, meadow + Vec2i(3, 0), meadow + Vec2i(0, 3), meadow + Vec2i(3, 3)}) {
      const std::optional<Vec2> shown = player.OnScreen(cell);
      const bool hidden = !shown || std::ranges::any_of(covered, [&](const Rect& part) {
        return Rect::FromMinMax(part.min() - kShadow, part.max() + kShadow).Contains(*shown);
      });
      if (!hidden && !AnyFigureAt(cell)) free.push_back(cell);
    }
    if (free.empty()) return std::nullopt;
    return *std::ranges::max_element(
        free, {}, [&](Vec2i cell) { return glm::length(Vec2(cell - Vec2i(at.x, at.y))); });
  }

  Vec2i WaitForFreeGrass(const std::vector<Rect>& covered = {}) {
    std::optional<Vec2i> free;
    player.WaitUntil("a cell of grass lies free",
                     [&] { return (free = FreeGrass(covered)).has_value(); });
    return *free;
  }

  // The first task's card leads to its building on the island: the go-to hand's picture there.
  Handle<Node> FollowTheFirstTasksGoTo() {
    player.WaitFor("MainTaskWindowView/Find");
    player.Wait(0.5);
    player.Tap("MainTaskWindowView/Find");
    player.WaitFor("WorkNodeView_ArrowGuide2", 3);
    player.Wait(0.5);
    return FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer();
  }

  void WaitUntilStill(const Handle<FarmElf_AI>& elf) {
    Vec3 was = elf->GetPosition();
    int stillFrames = 0;
    player.WaitUntil(
        "the elf stands still a moment",
        [&] {
          stillFrames = elf->GetPosition() == was ? stillFrames + 1 : 0;
          was = elf->GetPosition();
          return stillFrames > 20;
        },
        30);
  }

  static Vec2i CellOf(const Handle<FarmElf_AI>& elf) {
    const Vec3i cell = elf->CurrentCell();
    return {cell.x, cell.y};
  }

  std::set<int> ServerCards() {
    return server.Look([](sandbox::Player& farmer) {
      std::set<int> cards;
      for (const auto& [sid, character] : farmer.Part<sandbox::Characters>().bySid) {
        const auto row = farmer.Row<CharacterStatic_Data>(character->cardId);
        if (!row->ModelID.empty()) cards.insert(character->cardId);
      }
      return cards;
    });
  }
};

TEST_F(CharactersJourney, EachOwnedCharacterStandsOnItsStartCellOncePerCard) {
  std::set<int> shown;
  for (const auto& [cid, serialId] : Characters().ModelDic()) {
    ASSERT_TRUE(Figure(serialId)) << cid;
    shown.insert(cid);
  }
  for (const auto& [sid, serialId] : Characters().NpcModelDic()) {
    ASSERT_TRUE(Figure(serialId));
    shown.insert(Figure(serialId)->Get<FarmElfAI_Common>()->Config()->ID);
  }
  if (Characters().DogFigure()) shown.insert(kDog);
  EXPECT_EQ(shown, ServerCards()) << "the screen shows those of the server's list with a figure";
  EXPECT_EQ(shown, (std::set<int>{kMoss, kBerry, kSky, kMiser, kPineapple, kGoat, kDog}));
  EXPECT_EQ(Elf(kMoss)->ResetPos(), Vec3i(30, 135, 0));
  EXPECT_EQ(Elf(kBerry)->ResetPos(), Vec3i(32, 136, 0));
  player.Shot("the elves and the goat on the island");

  server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, kMoss); });
  player.Restart();
  EXPECT_EQ(Characters().ModelDic().size(), 5u) << "a second elf of one card stays away";
}

// A character takes taps on its figure only: the ground just below its feet, where a plot or a
// building may lie, is left to them.
TEST_F(CharactersJourney, ACharacterTakesTapsOnItsFigureNotOnTheGroundAtItsFeet) {
  constexpr float kBelowTheFeet = 25;
  constexpr float kAboveTheFeet = 20;  // On the smallest figure, the goat.
  const auto takes = [](const Handle<Node>& figure, Vec2 point) {
    return std::ranges::any_of(engine::PickNodes(Camera::Main(), point),
                               [&](const Handle<Node>& hit) { return hit->IsWithin(figure); });
  };
  std::vector<Handle<Node>> figures;
  for (const auto* all : {&Characters().ModelDic(), &Characters().NpcModelDic()}) {
    for (const auto& [key, serialId] : *all) figures.push_back(Figure(serialId));
  }
  ASSERT_EQ(figures.size(), 6u);
  for (const Handle<Node>& figure : figures) {
    const Vec2 feet(Camera::Main()->WorldToScreen(figure->Position()));
    EXPECT_TRUE(takes(figure, feet + Vec2(0, kAboveTheFeet))) << figure->name;
    EXPECT_FALSE(takes(figure, feet - Vec2(0, kBelowTheFeet))) << figure->name;
  }
}

// A dog granted while the game runs is the farm's dog at once, as it is after a login.
TEST_F(CharactersJourney, ADogGrantedInPlayWalksAsTheFarmsDog) {
  server.Arrange([](sandbox::Player& farmer) {
    std::erase_if(farmer.Part<sandbox::Characters>().bySid,
                  [](const auto& entry) { return entry.second->cardId == kDog; });
  });
  player.Restart();
  ASSERT_FALSE(Characters().DogFigure());

  server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, kDog); });
  player.Sync();
  player.WaitUntilQuiet();
  const Handle<Node> dog = Characters().DogFigure();
  ASSERT_TRUE(dog);
  EXPECT_TRUE(dog->Get<FarmDog_AI>());
  EXPECT_EQ(Characters().ModelDic().Find(kDog), nullptr) << "it walks as no elf";
}

bool IsIdleAct(const std::string& state) {
  return state == "Specialact1" || state == "Wave" || state == "Specialact2";
}

// The elves' rows wait four to nine seconds between acts, so in a minute the three of them
// play more acts than one each, which is all a half-minute wait would leave room for.
TEST_F(CharactersJourney, TheElvesWanderAndPlayTheirIdleActs) {
  std::map<int, std::set<Vec2i, decltype([](Vec2i a, Vec2i b) {
                           return a.x != b.x ? a.x < b.x : a.y < b.y;
                         })>>
      cells;
  std::map<int, std::string> lastState;
  std::set<std::string> states;
  int acts = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    player.Step();
    for (const int card : {kMoss, kBerry, kSky}) {
      const Handle<FarmElf_AI> elf = Elf(card);
      cells[card].insert(CellOf(elf));
      const std::string state = elf->Ava()->CurrentState();
      if (IsIdleAct(state) && state != lastState[card]) ++acts;
      lastState[card] = state;
      states.insert(state);
    }
  }
  for (const int card : {kMoss, kBerry, kSky}) EXPECT_GE(cells[card].size(), 3u) << card;
  EXPECT_TRUE(states.contains("Story_Walk"));
  EXPECT_TRUE(states.contains("EatIdleState"));
  EXPECT_GT(acts, 3) << "idle acts played in a minute";
  player.Shot("the elves wandering");
}

// What the miser has dug up and holds aloft: the copies of its finds' templates.
std::vector<Handle<Node>> DugUpFinds() {
  std::vector<Handle<Node>> finds;
  for (const Handle<Node>& root : engine::SceneRoots()) {
    if (root->name.starts_with("miser")) finds.push_back(root);
  }
  return finds;
}

// The miser digs about its home cell and the pineapple elf ambles, each under its own tree. What
// the miser digs up rises a moment over it and goes: none is left standing on the grass.
TEST_F(CharactersJourney, TheMiserDigsNearHomeAndThePineappleAmbles) {
  constexpr int kFindsRiseFrames = 60 * 2;
  const Handle<FarmElf_AI> miser = Elf(kMiser);
  const Handle<FarmElf_AI> pineapple = Elf(kPineapple);
  EXPECT_EQ(miser->GetNode()->Get<engine::BehaviorTree>()->behaviorName, "Miser");
  EXPECT_EQ(pineapple->GetNode()->Get<engine::BehaviorTree>()->behaviorName, "boluo");
  const Vec3i home = miser->ResetPos();
  std::set<std::string> digs;
  std::set<std::pair<int, int>> pineappleCells;
  std::vector<std::pair<Handle<Node>, int>> finds;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    player.Step();
    for (const Handle<Node>& find : DugUpFinds()) {
      if (std::ranges::none_of(finds,
                               [&](const auto& seen) { return seen.first && seen.first == find; }))
        finds.emplace_back(find, frame);
    }
    for (const auto& [find, since] : finds)
      ASSERT_FALSE(find && frame - since > kFindsRiseFrames) << "a find left on the grass";
    const Vec3i at = WorldUtil::WorldPos2CellPos(miser->GetNode()->Position());
    ASSERT_LE(std::abs(at.x - home.x), 3) << "the miser keeps near home";
    ASSERT_LE(std::abs(at.y - home.y), 3) << "the miser keeps near home";
    const std::string state = miser->Ava()->CurrentState();
    if (state == "AttackState" || state == "SkillState" || state == "DeathState")
      digs.insert(state);
    const Vec2i cell = CellOf(pineapple);
    pineappleCells.emplace(cell.x, cell.y);
  }
  player.Shot("the miser and the pineapple elf");
  EXPECT_FALSE(digs.empty()) << "the miser dug";
  EXPECT_FALSE(finds.empty()) << "the miser dug something up";
  EXPECT_GE(pineappleCells.size(), 2u) << "the pineapple elf walked";
}

TEST_F(CharactersJourney, ATapOnWalkableGroundSendsTheNearestFreeElf) {
  for (const int card : {kMoss, kBerry, kSky}) Elf(card)->ClearWork();
  const Vec2i kGround = WaitForFreeGrass();
  player.Tap(kGround);
  player.WaitUntil(
      "an elf reaches the tapped cell",
      [&] {
        for (const int card : {kMoss, kBerry, kSky}) {
          if (CellOf(Elf(card)) == kGround) return true;
        }
        return false;
      },
      20);
  player.Shot("an elf at the tapped cell");
}

// The offer to quit shuts at a tap anywhere on its veil; that tap is the offer's, not the ground's
// behind it, though the veil has gone by the time the island hears of the press.
TEST_F(CharactersJourney, ATapThatShutsTheOfferToQuitSendsNoElf) {
  for (const int card : {kMoss, kBerry, kSky}) Elf(card)->ClearWork();
  player.WaitFor("MainTaskWindowView");
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
  player.Back();
  player.WaitFor("Popup_tip_twoBtnOneX");
  const Vec2i kGround =
      WaitForFreeGrass({ScreenRect(player.Find("Popup_tip_twoBtnOneX/popup")),
                        ScreenRect(player.Find("Popup_tip_twoBtnOneX/CloseBtn"))});
  const Vec2 ground = player.OnScreen(kGround).value();
  player.Click(ScreenPoint{ground.x, ground.y});
  player.WaitUntilGone("Popup_tip_twoBtnOneX", 1);
  for (double waited = 0; waited < 20; waited += 0.5) {
    player.Wait(0.5);
    for (const int card : {kMoss, kBerry, kSky}) {
      ASSERT_NE(CellOf(Elf(card)), kGround) << "an elf walked to where the offer was shut";
    }
  }
}

// What a passer-by says stands behind the cost that a tap brought up over the weeds, where a line
// said later covered the price and the button of the cost.
TEST_F(CharactersJourney, ALineSaidOverTheCostOfClearingStandsBehindIt) {
  player.Tap(island::kWeeds);
  player.WaitFor("BuildingUnLockTag");
  const Handle<Node> cost = player.Find("BuildingUnLockTag");
  const Handle<Node> weeds =
      World::Current()->GetBuildingGameObject(Vec3i(island::kWeeds.x, island::kWeeds.y, 0));
  ASSERT_TRUE(weeds);
  const int line = ShowTalkTag(weeds, Vec3(0), "building_elf_miller_3");
  player.Wait(0.2);
  player.Shot("a line said over the cost of clearing");
  const Handle<Node> words = Injected<IEntityService>()->GetEntity(line)->GetNode();
  ASSERT_EQ(words->Parent(), cost->Parent());
  ASSERT_TRUE(ScreenRect(words).Overlaps(ScreenRect(cost->FindDeep("repair"))));
  EXPECT_LT(words->SiblingIndex(), cost->SiblingIndex());
  player.Tap("BuildingUnLockTag/repair");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
}

// A line said at either side of the screen moves in to stand wholly on it, where it was cut at the
// screen's edge, and its tail moves back toward the speaker.
TEST_F(CharactersJourney, ALineSaidAtTheScreensSideStandsWhollyOnIt) {
  const Handle<Node> weeds =
      World::Current()->GetBuildingGameObject(Vec3i(island::kWeeds.x, island::kWeeds.y, 0));
  ASSERT_TRUE(weeds);
  const Handle<Camera> camera = CameraController::Instance()->MainCamera();
  const auto width = static_cast<float>(Screen::Width());
  for (const float x : {10.0f, width - 10}) {
    SCOPED_TRACE(x);
    const Handle<Node> speaker = Node::Create("Speaker", weeds->Parent());
    speaker->SetPosition(camera->ScreenToWorld(Vec3(x, Screen::Height() / 2.0f, 0)));
    const int line = ShowTalkTag(speaker, Vec3(0), "building_elf_miller_3");
    player.Wait(0.2);
    player.Shot("a line said at the screen's side");
    const Handle<Node> words = Injected<IEntityService>()->GetEntity(line)->GetNode();
    const Rect drawn = ScreenRect(words);
    EXPECT_GE(drawn.x, 0);
    EXPECT_LE(drawn.max().x, width);
    const Rect tail = ScreenRect(words->FindDeep("Tail"));
    EXPECT_LT(std::abs(tail.center().x - x), 60) << "the tail points at the speaker";
    Injected<IEntityService>()->HideEntity(line);
    speaker->Destroy();
    player.Wait(0.2);
  }
}

TEST_F(CharactersJourney, AnElfClearsAnObstacleWithOneRequest) {
  const int energy = server.Energy();
  player.Tap(island::kWeeds);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  const Handle<FarmElf_AI> worker = Elf(kMoss);
  player.WaitUntil("the elf works at the weeds", [&] { return worker->IsWork(); }, 10);
  player.WaitUntil(
      "the elf swings its tool", [&] { return worker->Ava()->CurrentState() == "work_wood"; }, 20);
  player.Shot("an elf clearing the weeds");
  player.WaitUntil("the elf is done", [&] { return !worker->IsWork(); }, 20);
  // What the weeds give flies to the top bar, whose energy shows the one spent.
  WaitForFlying(player, {"coin", "experience"});
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_EQ(server.Energy(), energy - 1);
  EXPECT_THAT(player.Reads("hud_main/EnText"),
              testing::StartsWith(std::to_string(energy - 1) + "/"));
  EXPECT_EQ(World::Current()->GetBuildingId(Vec3i(island::kWeeds.x, island::kWeeds.y, 0)), -1)
      << "the weeds are gone on screen";
  const bool onServer = server.Look([](sandbox::Player& farmer) {
    for (const auto& building : sandbox::Buildings(farmer)) {
      if (building->x == island::kWeeds.x && building->y == island::kWeeds.y) return true;
    }
    return false;
  });
  EXPECT_FALSE(onServer) << "and on the server";
  EXPECT_FALSE(worker->IsBusy()) << "the elf wanders again";
}

// The server clears the rock as the elf sets to work, and the elf goes on for its two seconds: a
// tap on the rock meanwhile offers no second price, and the rock is gone once the elf is done.
// Paid again, the second clearing had undone the first, leaving the rock on the island.
TEST_F(CharactersJourney, ARockPaidForIsNotOfferedAgainWhileTheElfFinishesIt) {
  const Vec3i rock(island::kRock, 0);
  player.Tap(island::kRock);
  player.WaitFor("BuildingUnLockTag/repair");
  const Vec2 price = ScreenRect(player.Find("BuildingUnLockTag/repair")).center();
  player.Tap("BuildingUnLockTag/repair");
  const Handle<FarmElf_AI> worker = Elf(kMoss);
  const auto onServer = [this] {
    return server.Look([](sandbox::Player& farmer) {
      return std::ranges::any_of(sandbox::Buildings(farmer), [](const auto& building) {
        return building->x == island::kRock.x && building->y == island::kRock.y;
      });
    });
  };
  player.WaitUntil("the rock is cleared on the server", [&] { return !onServer(); }, 10);
  player.Wait(0.3);
  ASSERT_TRUE(worker->IsWork()) << "the elf still works at the rock";
  player.Tap(island::kRock);
  player.Wait(0.3);
  EXPECT_FALSE(player.Sees("BuildingUnLockTag")) << "no price for the rock once more";
  player.Click(ScreenPoint{price.x, price.y});
  player.WaitUntil("the elf is done", [&] { return !worker->IsWork(); }, 10);
  player.WaitUntilQuiet();
  EXPECT_FALSE(World::Current()->HasBuilding(rock)) << "the rock is gone on screen";
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
}

// Quitting while it works, the elf's clearing ends with the game: the obstacles around are not
// offered next.
TEST_F(CharactersJourney, QuittingWhileAnElfClearsAnObstacleStartsNothingElse) {
  const Vec2i besideTheStump = island::kEnclosedStump + Vec2i(0, 1);
  player.Tap(besideTheStump);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.WaitUntil("the elf works", [&] { return Elf(kMoss)->IsWork(); }, 10);
  player.Restart();
  player.WaitUntilQuiet();
}

// Quit before the elf reaches the weeds, they are still there to be cleared; quit while it works,
// they are gone for good.
TEST_F(CharactersJourney, QuittingInTheMiddleOfAClearingLeavesTheObstacleClearableOrCleared) {
  const Vec3i weeds(island::kWeeds, 0);
  player.Tap(island::kWeeds);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  ASSERT_EQ(server.Count<protos::BuildingUnLock_C>(), 0) << "the elf is still on its way";
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
  ASSERT_TRUE(World::Current()->HasBuilding(weeds));

  player.Tap(island::kWeeds);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.WaitUntil(
      "the elf sets to work", [&] { return server.Count<protos::BuildingUnLock_C>() == 1; }, 10);
  ASSERT_TRUE(Elf(kMoss)->IsWork());
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_FALSE(World::Current()->HasBuilding(weeds));
}

TEST_F(CharactersJourney, ATapOnBerryPlaysItsTalkAndGivesItBackToItsTree) {
  const Handle<FarmElf_AI> berry = Elf(kBerry);
  WaitUntilStill(berry);
  player.Tap(berry->GetNode()->Find("Body/Figure"));
  player.WaitUntil("Berry greets", [&] { return player.SeesText("Hello there!"); }, 5);
  player.Shot("Berry greets");
  const auto tree = berry->GetNode()->Get<engine::BehaviorTree>();
  EXPECT_FALSE(tree->Enabled()) << "its tree waits while it talks";
  player.WaitUntil("Berry's tree goes on", [&] { return tree->Enabled(); }, 10);
  EXPECT_FALSE(player.SeesText("Hello there!"));
}

// The moment a pan of the island comes to rest, a share of the idle elves sets off into the new
// view. (Those that the player is dealing with stay: see Berry's talk and the feeding of Moss.)
TEST_F(CharactersJourney, APanThatComesToRestCallsIdleElvesOver) {
  struct Rest : RefCounted {
    bool heard = false;
  };
  const Ref<Rest> rest = MakeRef<Rest>();
  EventSystem::Instance().Listen(LocalMessageType::Camera_Move_End,
                                 {rest.get(), [rest](const EventObject&) { rest->heard = true; }});
  // On the screen: where the middle of the view is sea or a stall, the nearest free cell may lie
  // several cells out.
  const auto inView = [](const Handle<FarmElf_AI>& elf) {
    const Vec3 at = Camera::Main()->WorldToScreen(elf->GetNode()->Position());
    return at.x >= 0 && at.y >= 0 && at.x < Screen::Width() && at.y < Screen::Height();
  };
  for (int notch = 0; notch < 20; ++notch) player.Wheel(ScreenPoint{960, 540}, 1);
  player.Press(ScreenPoint{1700, 300});
  player.MoveTo(ScreenPoint{200, 900}, 0.5);
  player.Wait(0.5);
  // An elf already on its own errand is not called.
  std::set<int> busyBefore;
  for (const int card : {kMoss, kBerry, kSky}) {
    if (Elf(card)->IsBusy()) busyBefore.insert(card);
  }
  rest->heard = false;
  player.Lift();
  player.WaitUntil("the camera comes to rest", [&] { return rest->heard; }, 5);
  player.Wait(0.1);
  std::vector<Handle<FarmElf_AI>> called;
  for (const int card : {kMoss, kBerry, kSky}) {
    // One that wandered into the new view by itself may be called from there too.
    if (Elf(card)->IsBusy() && !busyBefore.contains(card)) called.push_back(Elf(card));
  }
  ASSERT_FALSE(called.empty()) << "an elf sets off as the camera stops";
  player.WaitUntil(
      "the called elves come over",
      [&] { return std::ranges::all_of(called, [&](const auto& elf) { return inView(elf); }); },
      30);
  player.Shot("an idle elf comes over");
}

// Moss says one of its lines now and then as it stands, and the bubble goes before it walks on.
TEST_F(CharactersJourney, MossSaysItsLinesAsItStandsAbout) {
  const auto saysALine = [&] {
    return player.SeesText("What a sunny day!") || player.SeesText("A fine day for a walk.") ||
           player.SeesText("I love the sea breeze.");
  };
  player.WaitUntil("Moss says a line", saysALine, 90);
  player.Shot("Moss says a line");
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  const Vec3 standing = moss->GetPosition();
  player.WaitUntil("the bubble goes", [&] { return !saysALine(); }, 5);
  EXPECT_EQ(moss->GetPosition(), standing) << "it stands while it speaks";
  EXPECT_EQ(FarmElf_Talker::talk_Num, 0);
}

// Moss's bubble stands over Moss as it speaks, a fixed 50 over the feet and a part that shrinks as
// the camera zooms out, so that the tip of its tail comes down on Moss: at the usual zoom, closer,
// and while a crop is reaped, which puts the food buttons away.
TEST_F(CharactersJourney, MossesBubblePointsDownAtMossWhereverItSpeaks) {
  const auto entities = GameApp::Resolve<IEntityService>();
  const auto zoomIn = [this] { player.Wheel(ScreenPoint{960, 540}, 4); };
  const auto reap = [this] {
    plots::Sow(player, {island::kPlotA});
    player.Wait(20);
    player.Tap(island::kPlotA);
    player.WaitFor("dialog_farm_reap", 30);
  };
  const struct {
    const char* where;
    std::function<void()> go;
  } places[] = {{"at the usual zoom", [] {}}, {"zoomed in", zoomIn}, {"while reaping", reap}};
  for (const auto& [where, go] : places) {
    SCOPED_TRACE(where);
    go();
    player.WaitUntil("Moss says a line", [] { return FarmElf_Talker::talk_Num > 0; }, 90);
    player.Wait(0.2);
    player.Shot(std::string("Moss speaks ") + where);
    const Handle<Node> moss = Elf(kMoss)->GetNode();
    const auto bubbles = entities->GetEntities(EntityUtilKeys::KeyFarmElfTalkTag);
    ASSERT_EQ(bubbles.size(), 1u);
    const Handle<Node> bubble = bubbles.front()->GetNode();
    const float zoom = CameraController::Instance()->MainCamera()->orthographicSize;
    const float rise = bubble->LocalPosition().y - ViewTools::WorldToUI(moss->Position()).y;
    EXPECT_NEAR(rise, 50 + (4 + FarmElf_Talker::kLineOffset.y) / zoom, 1) << zoom;
    const Rect tail = bubble->FindDeep("Tail")->WorldRect();
    const Rect figure = ClickBehaviourShowView::DrawnOnTheInterface(moss).value();
    EXPECT_GT(tail.y, figure.y);
    EXPECT_LT(tail.y, figure.max().y) << "the tip stands on Moss, not over it";
    EXPECT_GT(tail.center().x, figure.x);
    EXPECT_LT(tail.center().x, figure.max().x);
    player.WaitUntil("the bubble goes", [] { return FarmElf_Talker::talk_Num == 0; }, 10);
  }
}

// A line said as the game starts again in another language goes with the old island: the new
// island shows no bubble of it, and Moss goes on speaking in the new language.
TEST_F(CharactersJourney, MossSpeaksTheNewLanguageAfterTheGameStartsAgainInIt) {
  const std::vector<std::string> english = {"What a sunny day!", "A fine day for a walk.",
                                            "I love the sea breeze."};
  const auto saysEnglish = [&] {
    return std::ranges::any_of(english,
                               [&](const std::string& line) { return player.SeesText(line); });
  };
  player.Tap("hud_main/yuan");
  player.Tap("SettingToggleView/SettingToggle");
  player.Tap("SettingAllView/BtnSystem");
  player.OpenBy("SettingView/Language", "ChooseLanguageView/SV");
  player.Tap("ChooseLanguageView/SV/Content/*[1]");
  player.WaitFor("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntil("Moss says a line", [&] { return FarmElf_Talker::talk_Num > 0; }, 90);
  const auto entities = GameApp::Resolve<IEntityService>();
  std::vector<int> before;
  for (const Handle<Entity>& entity : entities->GetAllLoadedEntities())
    before.push_back(entity->Id());
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.Wait(3);
  player.EnterIsland();
  std::vector<std::string> outlived;
  for (const int id : before) {
    if (const Handle<Entity> entity = entities->GetEntity(id))
      outlived.push_back(entity->EntityAssetName());
  }
  EXPECT_THAT(outlived, testing::IsEmpty()) << "these stay from the old island";
  EXPECT_FALSE(saysEnglish()) << "a bubble of the old island stays";
  EXPECT_EQ(FarmElf_Talker::talk_Num,
            entities->GetEntities(EntityUtilKeys::KeyFarmElfTalkTag).size())
      << "the bubbles counted are those shown";
  player.WaitUntil(
      "Moss says a line in Chinese",
      [&] {
        return player.SeesText("今天阳光真好！") || player.SeesText("庄稼看起来渴了。") ||
               player.SeesText("我喜欢海风。");
      },
      90);
  EXPECT_FALSE(saysEnglish());
  player.Shot("Moss speaks Chinese after the switch");
}

// Fern is lent to another island: here she shows only while her time lasts, and once it is over
// she is given back. Her end and the server's clock are both in milliseconds.
TEST_F(CharactersJourney, ALentElfStaysAwayAndIsGivenBackOnlyOnceHerTimeIsOver) {
  constexpr int kFern = 18023;
  const int64_t now = server.Now();
  int fernSid = 0;
  server.Arrange([&](sandbox::Player& farmer) {
    const auto fern = sandbox::AddCharacter(farmer, kFern);
    fern->endTime = now + 3'600'000;
    fernSid = fern->sid;
  });
  player.Restart();
  EXPECT_FALSE(Characters().GetHeroByCid(kFern)) << "lent to another island";
  EXPECT_EQ(server.Count<protos::HeroDel_C>(), 0) << "her time is not over";

  server.Arrange([&](sandbox::Player& farmer) {
    sandbox::FindCharacter(farmer, fernSid)->endTime = now - 1000;
  });
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_FALSE(Characters().GetHeroByCid(kFern));
  EXPECT_EQ(server.Count<protos::HeroDel_C>(), 1);
  EXPECT_EQ(Characters().ModelDic().size(), 5u) << "the others stay";
}

TEST_F(CharactersJourney, ElvesHiddenForAStoryWanderAgainOnceShown) {
  Characters().HideAllAi();
  player.Wait(1);
  EXPECT_FALSE(Elf(kMoss)->GetNode()->ActiveInTree());
  EXPECT_TRUE(Characters().GetAnimalNpcByCid(kGoat)->GetNode()->ActiveInTree())
      << "the animals stay";
  Characters().ShowAllAi();
  const Vec2i start = CellOf(Elf(kMoss));
  player.WaitUntil("Moss walks on", [&] { return CellOf(Elf(kMoss)) != start; }, 40);
}

// Each elf comes home from another island with its food button over it, where the elves stood bare
// after a sail, until the game started again, and a farmer took the buttons for a festival's that
// had ended.
TEST_F(CharactersJourney, EachElfComesHomeFromAnotherIslandWithItsFoodButton) {
  constexpr int kLevelWithWillow = 17;
  server.SetLevel(kLevelWithWillow);
  player.Sync();
  player.WaitUntilQuiet();
  ASSERT_TRUE(elf_food_button::Over(Elf(kMoss)->GetNode()));
  willow_isle::SailFromHome(player);
  willow_isle::SailHome(player);
  player.Shot("the elves at home after a sail");

  for (const int elf : {kMoss, kBerry, kSky}) {
    ASSERT_TRUE(Elf(elf)) << elf;
    EXPECT_TRUE(elf_food_button::Over(Elf(elf)->GetNode())) << elf;
  }
}

// With the elves away for a story, the weeds are cleared all the same: the ring runs down in their
// place, and a job handed to a hidden elf is answered as dropped.
TEST_F(CharactersJourney, ObstaclesAreClearedWhileTheElvesAreHidden) {
  Characters().HideAllAi();
  player.Tap(island::kWeeds);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.WaitUntil(
      "the weeds are gone", [] { return !World::Current()->HasBuilding(Vec3i(island::kWeeds, 0)); },
      10);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_FALSE(Elf(kMoss)->IsBusy());

  int dropped = 0;
  const auto shell = MakeRef<BuildingModel>("shell", 0, Vec3i(island::kMeadow, 0), false,
                                            ModelType::BeachModelType);
  Elf(kMoss)->StartCollectBeach(shell, 1, 1, {kNoOwner, [] { return true; }}, {}, {},
                                {kNoOwner, [&dropped] { ++dropped; }});
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(Elf(kMoss)->HasCollectTarget());
}

class NewCharactersJourney : public CharactersJourney {
 protected:
  void SetUp() override {
    server.Arrange(sandbox::MeetBeginnerGuide);
    CharactersJourney::SetUp();
  }
};

// An elf that walks over the guide's hole must not catch the tap that the guide waits for.
TEST_F(NewCharactersJourney, TheElvesTakeNoTapWhileTheFirstGuideLeads) {
  const auto colliders = [] {
    return Elf(kMoss)->GetNode()->GetAllInChildren<engine::Collider>(Include::Inactive);
  };
  player.WaitUntil("the guide leads", [] { return Game::Guide()->HasGoingGuide(); }, 20);
  player.Step();
  for (const auto& collider : colliders()) EXPECT_FALSE(collider->Enabled());
}

TEST_F(CharactersJourney, AJobGoesToTheFirstFreeChoiceOfItsKind) {
  for (const auto& collider :
       Elf(kMoss)->GetNode()->GetAllInChildren<engine::Collider>(Include::Inactive))
    EXPECT_TRUE(collider->Enabled()) << "without a guide an elf takes taps";
  // Obstacles are the work of Moss, else Sky, else Berry.
  EXPECT_EQ(Characters().CheckAIModel(1)->Config()->ID, kMoss);
  Elf(kMoss)->SetBusy(true);
  EXPECT_EQ(Characters().CheckAIModel(1)->Config()->ID, kSky);
  Elf(kSky)->SetBusy(true);
  Elf(kBerry)->SetBusy(true);
  EXPECT_EQ(Characters().CheckAIModel(1)->Config()->ID, kMoss) << "all busy: the first choice";
  EXPECT_FALSE(Characters().CheckAIModel(99)) << "a kind of work without a row";
}

// An elf that stands by an obstacle while its price shows hangs its food button over the price;
// the price is the player's to press, and a click on it clears the obstacle.
TEST_F(CharactersJourney, AnElfStandingByAnObstacleLeavesItsPriceToThePlayer) {
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  moss->ClearWork();
  moss->StartOrStopBehaviour(false);
  moss->SetBusy(true);
  player.Tap(island::kRock);
  player.WaitFor("BuildingUnLockTag/repair");
  player.Wait(0.5);
  const Handle<ClickBehaviourShowView> food = elf_food_button::Over(moss->GetNode());
  ASSERT_TRUE(food);
  const Vec2 price = ScreenRect(player.Find("BuildingUnLockTag/repair")).center();
  elf_food_button::WalkOver(player, moss, *food, price);
  player.Shot("an elf's food button by the price of the rock");
  player.Click(ScreenPoint{price.x, price.y});
  player.WaitUntil(
      "the rock is cleared", [] { return !World::Current()->HasBuilding(Vec3i(island::kRock, 0)); },
      20);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

// The first task's go-to hand points at a building, and an elf walks by with its food button under
// the hand: the button steps aside, so that a tap on the hand goes where the hand points, where it
// opened the elf's food for a newcomer who tapped where the game pointed.
TEST_F(CharactersJourney, AnElfsFoodButtonStepsAsideFromTheGoToHandAtABuilding) {
  const Handle<Node> hand = FollowTheFirstTasksGoTo();
  ASSERT_FALSE(ArrowHelper::WalkerPointedAt()) << "the hand points at a building, not at an elf";
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  const Handle<ClickBehaviourShowView> food = elf_food_button::StillAndHushed(moss);
  ASSERT_TRUE(food);
  const Handle<Node> button = food->GetNode()->FindDeep("FoodBtn");
  const Vec2 onTheHand = ScreenRect(hand).center();
  elf_food_button::WalkOver(player, moss, *food, onTheHand);
  player.Shot("an elf's food button under the go-to hand at a building");
  ASSERT_TRUE(ScreenRect(button).Overlaps(ScreenRect(hand)));
  EXPECT_FALSE(screen_search::IsVisible(button));
  player.Click(ScreenPoint{onTheHand.x, onTheHand.y});
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

// The goat wanders by the building that the first task's go-to hand points at, and its ask for
// corn comes under the hand: a tap on the hand goes where the hand points, where the ask took it
// and asked for diamonds for the corn.
TEST_F(CharactersJourney, TheGoatsAskUnderTheGoToHandAtABuildingLeavesTheTapToTheHand) {
  const Handle<Node> hand = FollowTheFirstTasksGoTo();
  const Vec2 onTheHand = ScreenRect(hand).center();
  goat::HangTheBubbleOver(player, onTheHand);
  player.Shot("the goat's ask under the go-to hand at a building");
  ASSERT_TRUE(screen_search::IsVisible(goat::Bubble()));
  ASSERT_TRUE(ScreenRect(goat::Bubble()).Contains(onTheHand));
  player.Click(ScreenPoint{onTheHand.x, onTheHand.y});
  player.Wait(1);
  EXPECT_FALSE(player.Sees("BuyCommonView"));
}

// An elf's food button is drawn over speech: it steps aside while the words that it meets last,
// where it covered a line said beside it.
TEST_F(CharactersJourney, AnElfsFoodButtonStepsAsideFromTheWordsThatItMeets) {
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  // Its own words would make its button step aside as well.
  moss->GetNode()->Get<FarmElf_Talker>()->Dispose();
  player.Wait(0.5);
  const Handle<ClickBehaviourShowView> food = elf_food_button::Over(moss->GetNode());
  ASSERT_TRUE(food);
  const Handle<Node> button = food->GetNode()->FindDeep("FoodBtn");
  const int line = ShowTalkTag(moss->GetNode(), Vec3(0), "building_elf_miller_3");
  player.Wait(0.2);
  player.Shot("a line over an elf's food button");
  const Handle<Node> words = Injected<IEntityService>()->GetEntity(line)->GetNode();
  ASSERT_TRUE(ScreenRect(words).Overlaps(ScreenRect(button)));
  EXPECT_FALSE(screen_search::IsVisible(button));
  Injected<IEntityService>()->HideEntity(line);
  player.Wait(0.2);
  EXPECT_TRUE(screen_search::IsVisible(button));
}

// The den's tag is made at the first tap and kept: an elf whose food button came after it, as one
// that lands on the island later, stands behind the tag once a tap brings it up again, and a click
// on the tag opens the den's bosses, not the elf's food.
TEST_F(CharactersJourney, AnElfBehindTheDensTagLeavesTheTagToThePlayer) {
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  moss->ClearWork();
  moss->StartOrStopBehaviour(false);
  moss->SetBusy(true);
  player.Tap(kBrambleDen);
  const Handle<Node> tag = player.Find("BossEnterTag/frame/btnPanel");
  ASSERT_TRUE(tag) << "the den's tag shows on the first tap";
  // The island's first den keeps its tag up: the next tap after its five seconds shows it again.
  player.Wait(5.5);
  const Handle<ClickBehaviourShowView> food = elf_food_button::Over(moss->GetNode());
  ASSERT_TRUE(food);
  food->GetNode()->SetAsLastSibling();

  player.Tap(kDensFrontCell);
  player.Wait(0.5);
  const Vec2 centre = ScreenRect(tag).center();
  elf_food_button::WalkOver(player, moss, *food, centre);
  player.Shot("an elf's food button behind the den's tag");
  player.Click(ScreenPoint{centre.x, centre.y});
  player.WaitFor("BattleBossSelectView", 5);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

// An elf walks under the pointer just as the player clicks the warehouse behind it: the click was
// aimed at the warehouse, which takes it, where the elf that came there took it and opened its
// food. An elf, or its food button, that stood there a moment before the click takes it.
struct ElfUnderTheClick {
  const char* name;
  bool onTheButton;  // Else on the elf's figure.
  bool stoodThere;
};

class AnElfUnderTheClickJourney : public CharactersJourney,
                                  public testing::WithParamInterface<ElfUnderTheClick> {};

TEST_P(AnElfUnderTheClickJourney, TakesItOnlyHavingStoodThere) {
  const ElfUnderTheClick& click = GetParam();
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  const Handle<ClickBehaviourShowView> food = elf_food_button::StillAndHushed(moss);
  ASSERT_TRUE(food);
  // The button shows where it stands, no longer stepping aside from the words just hushed.
  player.Wait(0.5);
  const Vec2 warehouse(
      Camera::Main()->WorldToScreen(WorldUtil::CellPos2WorldPos(Vec3i(island::kWarehouse, 0))));
  if (click.onTheButton) {
    elf_food_button::WalkOver(player, moss, *food, warehouse);
    ASSERT_TRUE(ScreenRect(food->GetNode()->FindDeep("FoodBtn")).Contains(warehouse));
  } else {
    elf_food_button::WalkTheFigureOver(player, moss, warehouse);
    ASSERT_TRUE(std::ranges::any_of(
        engine::PickNodes(Camera::Main(), warehouse),
        [&](const Handle<Node>& hit) { return hit->IsWithin(moss->GetNode()); }));
  }
  if (click.stoodThere) player.Wait(PointerDispatcher::kAimSeconds);
  player.Click(ScreenPoint{warehouse.x, warehouse.y});
  player.Wait(1.5);
  player.Shot("after the click");
  EXPECT_EQ(player.Sees("ElfFeedView"), click.stoodThere);
  if (!click.stoodThere && !click.onTheButton) EXPECT_TRUE(player.Sees("BuildUp"));
}

INSTANTIATE_TEST_SUITE_P(Each, AnElfUnderTheClickJourney,
                         testing::Values(ElfUnderTheClick{"ButtonJustCome", true, false},
                                         ElfUnderTheClick{"ButtonThatStood", true, true},
                                         ElfUnderTheClick{"ElfJustCome", false, false},
                                         ElfUnderTheClick{"ElfThatStood", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player aims at an elf's food button standing over the warehouse, and as the click comes the
// elf begins to speak and the button steps aside from its words: the click was meant for the
// button, and reaches neither its food nor the warehouse behind, where it opened the building
// that stood there. A click a moment later, aimed anew, reaches the warehouse.
TEST_F(CharactersJourney, AClickOnAnElfsButtonAsItStepsAsideReachesNothingBehind) {
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  const Handle<ClickBehaviourShowView> food = elf_food_button::StillAndHushed(moss);
  ASSERT_TRUE(food);
  player.Wait(0.5);
  const Handle<Node> button = food->GetNode()->FindDeep("FoodBtn");
  const Vec2 warehouse(
      Camera::Main()->WorldToScreen(WorldUtil::CellPos2WorldPos(Vec3i(island::kWarehouse, 0))));
  elf_food_button::WalkOver(player, moss, *food, warehouse);
  player.Wait(PointerDispatcher::kAimSeconds);
  ASSERT_TRUE(ScreenRect(button).Contains(warehouse));

  ShowTalkTag(moss->GetNode(), Vec3(0), "building_elf_miller_3");
  player.Step();
  ASSERT_FALSE(screen_search::IsVisible(button));
  player.Click(ScreenPoint{warehouse.x, warehouse.y});
  player.Wait(1.5);
  player.Shot("after the click");
  EXPECT_FALSE(player.Sees("ElfFeedView"));
  EXPECT_FALSE(player.Sees("BuildUp"));

  player.Click(ScreenPoint{warehouse.x, warehouse.y});
  player.WaitFor("BuildUp", 3);
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

constexpr int kSeaside = 301001;
constexpr int64_t kSixWeeksMs = 42LL * 86'400'000;

using Ground = CConst::TileMapType;
constexpr Ground kDryGround[] = {Ground::GroundSand, Ground::GroundStone, Ground::GroundSnow,
                                 Ground::GroundGrass};

bool Holds(const World& world, Ground layer, Vec3i cell) {
  const Handle<TileMap> map = world.GetTileMap(layer);
  return map && map->GetTile(cell) != nullptr;
}

bool HasGround(const World& world, Vec3i cell) {
  return !Holds(world, Ground::Water, cell) &&
         std::ranges::any_of(kDryGround, [&](Ground layer) { return Holds(world, layer, cell); });
}

// A cell with the sea or a pond beside it, straight or aslant.
bool AtTheWatersEdge(const World& world, Vec3i cell) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (!HasGround(world, cell + Vec3i(dx, dy, 0))) return true;
    }
  }
  return false;
}

// The farm's characters come along to the seaside island, whose open sand runs to the surf.
class SeasideCharactersJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(10);
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    server.StartActivitiesAgo(kSixWeeksMs + 60'000);
    player.EnterIsland();
    player.WaitUntilQuiet();
    CloseTheLoginPopups(player);
    GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kSeaside);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
    CloseTheLoginPopups(player);
  }
};

// Wandering for minutes, the elves and the goat cross the sand but never stand at its edge, where
// they would seem to stand in the sea.
TEST_F(SeasideCharactersJourney, TheWanderersCrossTheSandButKeepOffTheWatersEdge) {
  FarmElfAIController& characters = FarmElfAIController::Instance();
  const Handle<World> world = World::Current();
  ASSERT_TRUE(world);
  int onSand = 0;
  std::set<std::string> atTheEdge;
  for (int sample = 0; sample < 60; ++sample) {
    player.Wait(4);
    for (const auto* figures : {&characters.ModelDic(), &characters.NpcModelDic()}) {
      for (const auto& [key, serialId] : *figures) {
        const Handle<FarmElf_AI> ai = characters.GetAi(serialId);
        if (!ai || !ai->GetNode()->ActiveInTree()) continue;
        const Vec3i cell = ai->CurrentCell();
        if (AtTheWatersEdge(*world, cell))
          atTheEdge.insert(Format("{0} at {1}_{2}", ai->GetNode()->name, cell.x, cell.y));
        if (!Holds(*world, Ground::GroundGrass, cell)) ++onSand;
      }
    }
  }
  player.Shot("the wanderers on the seaside island");
  EXPECT_THAT(atTheEdge, testing::IsEmpty());
  EXPECT_GT(onSand, 0) << "no character stepped onto the sand";
}

// An errand into the pond is refused, whether the elf would walk there or, from far off, jump;
// the dry cell beside the pond takes it. Sent there, as to step out under a task's hand, an elf
// stood in the middle of the water.
TEST_F(CharactersJourney, NoErrandEndsInThePond) {
  const Handle<World> world = World::Current();
  const Vec3i pond(island::kPond, 0);
  const Vec3i shore(island::kPond.x + 2, island::kPond.y + 2, 0);
  ASSERT_TRUE(HasGround(*world, shore) && !HasGround(*world, pond));
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  struct Case {
    const char* what;
    Vec3i from;
  };
  for (const Case& test :
       {Case{"a walk", shore + Vec3i(1, 1, 0)}, Case{"a jump", Vec3i(41, 150, 0)}}) {
    moss->ClearWork();
    moss->StartOrStopBehaviour(false);
    moss->SetPosition(SubWorld4FarmElf::GetCenterPos(test.from));
    EXPECT_FALSE(moss->MoveToTarget(pond, {})) << test.what;
    player.Wait(3);
    EXPECT_TRUE(HasGround(*world, moss->CurrentCell())) << test.what;
    const auto arrived = std::make_shared<bool>(false);
    const auto atTheShore = [arrived, moss, shore](bool reached) {
      *arrived = reached && moss->CurrentCell() == shore;
    };
    EXPECT_TRUE(moss->MoveToTarget(shore, {kNoOwner, atTheShore})) << test.what;
    player.WaitUntil("Moss reaches the shore", [&] { return *arrived; }, 10);
  }
}

// Whether any of the ground that a figure's feet cover, a little about the point it stands on, is
// water: the feet of a figure at the very corner of the pond are in it.
bool FeetInTheWater(const World& world, Vec3 feet) {
  constexpr float kFeet = 0.15f;  // Across the screen; half as much up and down.
  for (const Vec3 side :
       {Vec3(kFeet, 0, 0), Vec3(-kFeet, 0, 0), Vec3(0, kFeet / 2, 0), Vec3(0, -kFeet / 2, 0)}) {
    if (!HasGround(world, WorldUtil::WorldPos2CellPos(feet + side))) return true;
  }
  return false;
}

// A walk along the front of the pond, from one side of its near corner to the other, goes round
// the water, whether an elf or the goat walks it. Its steps aslant went over the pond's corners,
// where a hold or a tap that stopped the figure left it standing in the water.
TEST_F(CharactersJourney, AWalkPastThePondsCornerKeepsItsFeetOutOfTheWater) {
  const Handle<World> world = World::Current();
  const Vec3i from(island::kPond.x - 2, island::kPond.y, 0);
  const Vec3i to(island::kPond.x, island::kPond.y - 2, 0);
  ASSERT_FALSE(HasGround(*world, from + Vec3i(1, 0, 0)));
  ASSERT_FALSE(HasGround(*world, to + Vec3i(0, 1, 0)));
  struct Case {
    const char* what;
    Handle<FarmElf_AI> walker;
  };
  for (const Case& test : {Case{"an elf", Elf(kMoss)},
                           Case{"the goat", Characters().GetAnimalNpcByCid(kGoat)->FarmAi()}}) {
    const Vec3 stood = test.walker->GetPosition();
    test.walker->ClearWork();
    test.walker->StartOrStopBehaviour(false);
    test.walker->SetPosition(SubWorld4FarmElf::GetCenterPos(from));
    const auto arrived = std::make_shared<bool>(false);
    ASSERT_TRUE(
        test.walker->StartMoveToTarget(to, {kNoOwner, [arrived](bool) { *arrived = true; }}))
        << test.what;
    std::set<std::string> wet;
    for (int frame = 0; frame < 10 * 60 && !*arrived; ++frame) {
      player.Step();
      const Vec3i cell = test.walker->CurrentCell();
      if (FeetInTheWater(*world, test.walker->GetPosition()))
        wet.insert(Format("{0}_{1}", cell.x, cell.y));
    }
    EXPECT_TRUE(*arrived) << test.what;
    EXPECT_EQ(test.walker->CurrentCell(), to) << test.what;
    EXPECT_THAT(wet, testing::IsEmpty()) << test.what;
    // Out of the way of the next walker.
    test.walker->SetPosition(stood);
    player.Step();
  }
}

// A walk that a feature sends an elf on, as to place a building box, reaches its goal and tells
// its caller so, though a task's hand holds the elf on its way or its work is cleared while it
// turns to jump: held, the elf stopped short and the box was never placed, and a jump cleared in
// its turn landed without a word to its caller.
TEST_F(CharactersJourney, AWalkWithACallerReachesItsGoalThroughAHoldOrAClearedJump) {
  const Vec3i shore(island::kPond.x + 2, island::kPond.y + 2, 0);
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  struct Case {
    const char* what;
    Vec3i from;
    void (*meanwhile)(FarmElf_AI&);
  };
  for (const Case& test : {Case{"a walk under a task's hand", shore + Vec3i(1, 1, 0),
                                [](FarmElf_AI& elf) { elf.HoldStill(3); }},
                           Case{"a jump cleared in its turn", shore + Vec3i(16, 16, 0),
                                [](FarmElf_AI& elf) { elf.ClearWork(); }}}) {
    moss->ClearWork();
    moss->StartOrStopBehaviour(false);
    moss->SetPosition(SubWorld4FarmElf::GetCenterPos(test.from));
    moss->RotateToDirection(CConst::ElfDirection::UP);
    const auto reports = std::make_shared<std::vector<bool>>();
    const auto reached = [reports](bool arrived) { reports->push_back(arrived); };
    ASSERT_TRUE(moss->StartMoveToTarget(shore, {kNoOwner, reached})) << test.what;
    test.meanwhile(*moss);
    player.WaitUntil(test.what, [&] { return !reports->empty(); }, 10);
    EXPECT_EQ(*reports, std::vector<bool>{true}) << test.what;
    EXPECT_EQ(moss->CurrentCell(), shore) << test.what;
    EXPECT_FALSE(moss->IsBusy()) << test.what;
    EXPECT_FALSE(moss->IsHeld()) << test.what;
  }
}

// An elf that a task's hand holds in the fading steps of a long walk stands there shown, with its
// shadow: it stood on faded half away, a ghost of an elf about the island.
TEST_F(CharactersJourney, AnElfHeldAsItFadesOnALongWalkStandsThereShown) {
  const Vec3i shore(island::kPond.x + 2, island::kPond.y + 2, 0);
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  moss->ClearWork();
  moss->StartOrStopBehaviour(false);
  moss->SetPosition(SubWorld4FarmElf::GetCenterPos(shore + Vec3i(10, 10, 0)));
  ASSERT_TRUE(moss->MoveToTarget(shore, {}));
  player.WaitUntil(
      "the elf fades on its way", [&] { return moss->Ava()->ChangeAmount() > 0.3f; }, 3);
  moss->HoldStill(3);
  player.Wait(1.5);
  EXPECT_EQ(moss->Ava()->ChangeAmount(), 0);
  const Handle<Node> shadow = moss->GetNode()->FindDeep("touying");
  ASSERT_TRUE(shadow);
  EXPECT_TRUE(shadow->ActiveSelf());
}

// The home island with its townsfolk, who walk among the farm's characters.
class TownCharactersJourney : public CharactersJourney {
 protected:
  void SetUp() override {
    player.settings = "[island]\ntownsfolk = true\n";
    CharactersJourney::SetUp();
  }
};

// Wandering for minutes, no character on the home island ever stands in its pond.
TEST_F(TownCharactersJourney, NoCharacterStandsInThePond) {
  FarmElfAIController& characters = FarmElfAIController::Instance();
  const Handle<World> world = World::Current();
  ASSERT_TRUE(world);
  std::vector<int> serialIds = characters.Townsfolk();
  for (const auto* figures : {&characters.ModelDic(), &characters.NpcModelDic()}) {
    for (const auto& [key, serialId] : *figures) serialIds.push_back(serialId);
  }
  ASSERT_EQ(serialIds.size(), 8u) << "the elves, the goat and the townsfolk";
  std::set<std::string> inTheWater;
  for (int sample = 0; sample < 4 * 60 * 10; ++sample) {
    player.Wait(0.25);
    for (const int serialId : serialIds) {
      const Handle<Node> figure = Figure(serialId);
      if (!figure || !figure->ActiveInTree()) continue;
      const Vec3i cell = WorldUtil::WorldPos2CellPos(figure->Position());
      if (!HasGround(*world, cell))
        inTheWater.insert(Format("{0} at {1}_{2}", figure->name, cell.x, cell.y));
    }
  }
  EXPECT_THAT(inTheWater, testing::IsEmpty());
}

// The editor hides the HUD, and the elves' buttons with it, while the elves walk on. Back on the
// island, a quick click on a button where it now stands opens its elf's food: where it stood before
// the editor says nothing of what the click was aimed at.
TEST_F(CharactersJourney, AQuickClickOnAnElfsButtonBackFromTheEditorOpensItsFood) {
  constexpr float kWalk = 300;  // Pixels to the right, while the editor is open.
  const Handle<FarmElf_AI> moss = Elf(kMoss);
  const Handle<ClickBehaviourShowView> food = elf_food_button::StillAndHushed(moss);
  ASSERT_TRUE(food);
  player.Wait(0.5);
  const Handle<Node> button = food->GetNode()->FindDeep("FoodBtn");
  const Rect before = ScreenRect(button);
  const Vec3 walk = WorldUtil::Screen2WorldPos(before.center() + Vec2(kWalk, 0)) -
                    WorldUtil::Screen2WorldPos(before.center());

  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Wait(1);
  moss->GetNode()->SetPosition(moss->GetNode()->Position() + Vec3(walk.x, walk.y, 0));
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntil("the elf's button is back", [&] { return button->ActiveInTree(); });
  const Vec2 now = ScreenRect(button).center();
  ASSERT_FALSE(before.Contains(now));
  player.Click(ScreenPoint{now.x, now.y});
  player.WaitFor("ElfFeedView", 3);
}

}  // namespace
}  // namespace thornvale
