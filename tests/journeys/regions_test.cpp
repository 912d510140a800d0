/*
 * Plays the locked ground of the home island: how regions open through cleared obstacles,
 * purchases and server updates, and what the player sees and hears meanwhile. Most tests act by
 * taps or direct calls on the client, then compare three views of the outcome, namely the requests
 * the server received, the server's holdings, and the client's modules, tiles and views. The
 * fixture enters the island first and listens for region announcements throughout. Server values
 * that a test changes have to reach the client, by a sync or a new launch, before the tap that
 * depends on them. Several tests restart at the end to show that an opening was stored.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/sprite_renderer.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "player/item_data_module.h"
#include "protos/building.h"
#include "protos/envelope.h"
#include "protos/map_records.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "services/sound/play_sound_params.h"
#include "services/sound/sound_agent_helper.h"
#include "services/sound/sound_group.h"
#include "services/sound/sound_service.h"
#include "tables/BuildingLock.h"
#include "tasks/main_task_module.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/price_discount.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/farm_unlock_helper.h"
#include "world/regions/lock_anim.h"
#include "world/regions/region_data_module_impl.h"
#include "world/regions/region_point_util.h"
#include "world/regions/resend_unlock_manager.h"
#include "world/regions/ruin_farm_event.h"
#include "world/regions/ruins_data_module.h"
#include "world/regions/views/farm_unlock_view.h"
#include "world/regions/views/unlocking_conditions_view.h"
#include "world/world.h"
#include "world/world_controller.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr int kOpenGround = 10001;
constexpr int kWestRegion = 10003;
constexpr int kEastRegion = 10004;
constexpr int kLandForSale = 10006;
constexpr int kWood = 1501;
constexpr int kSaleSign = 1091;
// What the world answers for a cell of the Auto layer once its cloud or sign has gone.
constexpr int kNoTile = -1;
constexpr int kBoulder = 860007;
constexpr Vec3i kWestOfTheBoulder{31, 153, 0};
constexpr Vec3i kUnderWestFog{32, 156, 0};
constexpr int kCloud = 1090;

Vec3i Cell(Vec2i place) { return {place.x, place.y, 0}; }

// The regions of the home island, each behind its boulder.
class RegionJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
  }

  static WorldLockController& Locks() { return WorldLockController::Instance(); }
  static Ref<IRegionDataModule> Regions() { return GameApp::Resolve<IRegionDataModule>(); }

  // Takes the boulder out of the server's records directly, so nothing is paid and no clearing is
  // requested. Both coordinates are compared because several boulders share the kind, and removing
  // by kind alone would clear the way to the other regions too.
  void ClearBoulder(Vec2i boulder) {
    server.Arrange([boulder](sandbox::Player& farmer) {
      for (const auto& building : sandbox::BuildingsOfKind(farmer, kBoulder)) {
        if (building->x == boulder.x && building->y == boulder.y)
          sandbox::RemoveBuilding(farmer, building->sid);
      }
    });
  }

  // A slow drag to the left brings the east shore into view.
  void LookEast() {
    player.Press(ScreenPoint{1500, 600});
    player.MoveTo(ScreenPoint{800, 500}, 1);
    player.Lift();
    player.Wait(1);
  }

  // The regions that RegionUnlock has told of, one list an event.
  struct Listener : EventSubscriber {
    Listener() { BindEvent(LocalMessageType::RegionUnlock); }
    void handleEvent(const EventObject& event) override {
      heard.push_back(event.Data<std::vector<int>>());
    }
    std::vector<std::vector<int>> heard;
  };

  // Has to stay declared before the reference below, which is bound to this object's list as the
  // members are initialised in order. It also exists before SetUp runs, so an announcement made
  // while the island is entered would be in the list as well.
  Ref<Listener> listener = MakeRef<Listener>();
  std::vector<std::vector<int>>& announced = listener->heard;
};

TEST_F(RegionJourney, OnlyTheFirstGroundIsOpenAtTheStart) {
  EXPECT_EQ(Regions()->GetAllUnlockRegion(), std::vector<int>{kOpenGround});
  // The tile module keeps its own account of the open ground, and it has to agree with the region
  // module.
  EXPECT_EQ(GameApp::Resolve<IUnlockTileDataModule>()->GetUnlockLTileInfo(),
            std::vector<int>{kOpenGround});

  EXPECT_FALSE(Locks().IsLockTile(Cell(island::kMeadow)));
  EXPECT_TRUE(Regions()->IsUnlockRegion(Cell(island::kMeadow)));
  // The lock map answers with the region's id, the tap with another number for the same cell:
  // 10004 against 3 here. Neither can stand in for the other.
  EXPECT_EQ(Locks().GridLockMap()[Cell(island::kFog)], kEastRegion);
  EXPECT_TRUE(Locks().IsLockTile(Cell(island::kFog)));
  EXPECT_EQ(Locks().GetTapRegionInfo(Cell(island::kFog)), 3);
  EXPECT_EQ(Locks().GetTapRegionInfo(Cell(island::kMeadow)), 0);
  // The sea belongs to no region, and what lies off the map is locked too.
  for (const Vec3i cell : {Cell(island::kSea), Vec3i(700, 10, 0), Vec3i(-1, 10, 0)}) {
    EXPECT_TRUE(Locks().IsUnGridTile(cell));
    EXPECT_TRUE(Locks().IsLockTile(cell));
    // Being locked is not enough to be offered for opening: these cells count as locked, yet a tap
    // on them gives the same 0 as open ground.
    EXPECT_EQ(Locks().GetTapRegionInfo(cell), 0);
  }
}

// The fog's clouds lie over its locked cells only: no puff of one hangs over open ground, where a
// building may be put down and would then stand half under the clouds.
TEST_F(RegionJourney, NoCloudHangsOverOpenGround) {
  constexpr int kStep = 4;  // Pixels of the cloud's picture between two points looked at.
  const Handle<World> world = World::Current();
  int clouds = 0;
  // Many sampled pixels fall on the same cell, so the set reports a cell once however much cloud
  // hangs over it.
  std::set<std::pair<int, int>> open;
  for (const Handle<CloudInLockPanel>& cloud :
       world->GetNode()->GetAllInChildren<CloudInLockPanel>()) {
    const auto picture = cloud->AnimTarget ? cloud->AnimTarget->Get<SpriteRenderer>() : nullptr;
    if (!picture || !picture->GetSprite()) continue;
    ++clouds;
    const Bitmap& pixels = picture->GetSprite()->texture->Pixels();
    const Rect bounds = picture->WorldBounds();
    for (int y = 0; y < pixels.height; y += kStep) {
      for (int x = 0; x < pixels.width; x += kStep) {
        // Pixels that are less than half opaque are the soft rim of a puff and do not count as
        // covering the ground.
        if (pixels.At(x, y).a < 128) continue;
        // Maps the middle of a pixel to the world. Rows are counted from the top of the picture
        // while the world's y grows upwards, hence the flip: in a picture 100 pixels high, row 0
        // lands at 0.995 of the height, just under the upper edge.
        const Vec2 at = bounds.min() + bounds.size() * Vec2((x + 0.5f) / pixels.width,
                                                            1 - (y + 0.5f) / pixels.height);
        const Vec3i cell = WorldUtil::WorldPos2CellPos(Vec3(at, 0));
        if (!world->IsLockTile(cell, true)) open.insert({cell.x, cell.y});
      }
    }
  }
  // Without this the test would pass on an island where no cloud was found, since there would be
  // no pixel to look at.
  EXPECT_GT(clouds, 20);
  for (const auto& [x, y] : open)
    ADD_FAILURE() << "a cloud hangs over the open cell " << x << "_" << y;
}

TEST_F(RegionJourney, ARegionOpensOnlyOnceTheWayToItIsClear) {
  // The boulder still bars the way, so the request does go out and it is the server that says no.
  server.ExpectRefusal(sandbox::kNotReady);
  FarmNetHelper::RemoveRuinsTile(kWestRegion, {}, nullptr);
  player.WaitUntilQuiet();
  EXPECT_FALSE(Regions()->IsUnlockRegion(kWestRegion));

  // A refusal does not keep the region from being asked for again.
  ClearBoulder(island::kWestBoulder);
  FarmNetHelper::RemoveRuinsTile(kWestRegion, {}, nullptr);
  // The second call comes while the first is still unanswered and sends nothing. The count of 2
  // below is therefore the refused request and one more, not three.
  FarmNetHelper::RemoveRuinsTile(kWestRegion, {}, nullptr);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::UpdateRuinsTile_C>(), 2);
  EXPECT_TRUE(Regions()->IsUnlockRegion(kWestRegion));
  EXPECT_EQ(announced, std::vector<std::vector<int>>{{kWestRegion}});
  EXPECT_FALSE(Locks().IsLockTile(kWestOfTheBoulder));

  // Asked again on purpose, it changes nothing.
  FarmNetHelper::RemoveRuinsTile(kWestRegion, {}, nullptr, true);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::UpdateRuinsTile_C>(), 3);
  EXPECT_EQ(announced.size(), 1);

  // What holds after the restart comes from what was stored, not from the state the running game
  // had built up.
  player.Restart(60);
  player.EnterIsland();
  EXPECT_TRUE(Regions()->IsUnlockRegion(kWestRegion));
  EXPECT_FALSE(Locks().IsLockTile(kWestOfTheBoulder));
  EXPECT_FALSE(Regions()->IsUnlockRegion(kEastRegion));
}

TEST_F(RegionJourney, EachUpdateAddsARegionOnceAndTellsOfTheNewOnes) {
  // Hands an update straight to the region module, so that the lists and the full sync flag can be
  // chosen freely without a server reply.
  const auto send = [](std::vector<int> cids, bool fullSync) {
    protos::Updates updates;
    updates.unlockTile = MakeRef<protos::UnlockTile>();
    updates.unlockTile->cids = std::move(cids);
    Injected<RegionDataModuleImpl>()->ToUpdateData(0, updates, fullSync, nullptr);
  };
  struct Case {
    std::vector<int> before, cids;
    bool fullSync;
    std::vector<int> after;
    std::vector<std::vector<int>> told;
  };
  // In the first row 6 is known already and 5 comes twice, so 5 is added once and told once. The
  // same list as a full sync is appended just as it comes, repeats included, and nobody is told.
  // The third row brings nothing new and so causes no event at all, not an event with an empty
  // list. The last shows that several new regions share one event.
  const std::vector<Case> cases = {
      {{6}, {5, 6, 5}, false, {6, 5}, {{5}}},
      {{6}, {5, 6, 5}, true, {6, 5, 6, 5}, {}},
      {{6}, {6}, false, {6}, {}},
      {{}, {7, 8}, false, {7, 8}, {{7, 8}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.cids));
    // The starting list goes in as a full sync because that adds without announcing. Clearing the
    // announcements afterwards drops what the case before has left, so only the second update is
    // judged.
    Regions()->ClearAllRegion();
    send(test.before, true);
    announced.clear();
    send(test.cids, test.fullSync);
    EXPECT_EQ(Regions()->GetAllUnlockRegion(), test.after);
    EXPECT_EQ(announced, test.told);
  }
}

TEST_F(RegionJourney, ClearingABoulderPaysForItAndOpensTheRegionBehindItForGood) {
  // Looks at the cloud tile of one cell behind the boulder, which tells whether the picture of the
  // map follows the lock state.
  const auto cloud = [] { return World::Current()->GetTileId(World::Layer::Auto, kUnderWestFog); };
  server.Set(sandbox::Energy(20));
  // The energy was set on the server's side alone; the client has to learn of it before the tap,
  // which it checks against what it knows.
  player.Sync();
  EXPECT_EQ(cloud(), kCloud);
  player.Shot("under_fog");
  // The world's own tap, with all its checks: a tap on the cell does not reach it yet.
  player.Tap(island::kWestBoulder);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  // The ring runs down for the boulder's three seconds of work; then the coins and experience
  // that it gives fly from it to the top bar.
  WaitForFlying(player, {"coin", "experience"}, 8);
  player.Shot("boulder_rewards_flying");
  player.WaitUntilQuiet();
  player.Shot("region_opened");

  const auto request = server.Only<protos::BuildingUnLock_C>();
  // The clearing itself names the region that it opens, so no separate request for the region is
  // needed.
  EXPECT_EQ(request->regionIds, std::vector<int>{kWestRegion});
  EXPECT_EQ(request->x, island::kWestBoulder.x);
  EXPECT_EQ(server.Energy(), 15);
  // Compares the amount with its slash, which keeps 15 from matching 150 and leaves the number
  // behind the slash open.
  EXPECT_EQ(player.Reads("hud_main/EnText").substr(0, 3), "15/");
  // The server has the coins at once, while the counter follows only as they land, so the test
  // waits for the text to catch up instead of comparing it right away.
  const std::string coins = std::to_string(server.Coins());
  player.WaitUntil(
      "the coins to land", [&] { return player.Reads("hud_main/CoText") == coins; }, 6);
  EXPECT_TRUE(Regions()->IsUnlockRegion(kWestRegion));
  EXPECT_FALSE(Locks().IsLockTile(kWestOfTheBoulder));
  EXPECT_EQ(cloud(), kNoTile);
  EXPECT_FALSE(Regions()->IsUnlockRegion(kEastRegion));
  // The boulders of the other regions are still there: one was cleared, not the kind.
  EXPECT_EQ(server.Owned(kBoulder), 2);

  player.Restart(60);
  player.EnterIsland();
  EXPECT_FALSE(Locks().IsLockTile(kWestOfTheBoulder));
  EXPECT_EQ(cloud(), kNoTile);
  EXPECT_FALSE(World::Current()->HasBuilding(Cell(island::kWestBoulder)));
}

// A cloud takes a second to drift off and the island a second more to settle; ground without
// covers says so at once. Put back, the covers stand again.
TEST_F(RegionJourney, TheCoversOfARegionPlayOffBeforeItsOpeningGoesOn) {
  constexpr int kOpenGroundRow = 1;
  constexpr int kWestRow = 2;
  std::vector<bool> told;
  const auto record = [&told](bool played) { told.push_back(played); };
  // Ground without covers answers false within the call itself, so the result can be checked
  // without any waiting.
  FarmUnlockHelper::OnPanelUnlock(kOpenGroundRow, {kNoOwner, record});
  EXPECT_EQ(told, std::vector<bool>{false});

  told.clear();
  const int clouds = player.Count("cloud");
  FarmUnlockHelper::OnPanelUnlock(kWestRow, {kNoOwner, record});
  // The two waits close in on the two seconds: at 1.9 nothing has been told, at 2.1 the callback
  // has come, once and with true for covers that were played.
  player.Wait(1.9);
  EXPECT_TRUE(told.empty());
  player.Wait(0.2);
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_LT(player.Count("cloud"), clouds);

  FarmUnlockHelper::OnPanelReset(kWestRow);
  player.Wait(3);
  EXPECT_EQ(player.Count("cloud"), clouds);
  // Putting the covers back does not call the earlier callback again.
  EXPECT_EQ(told.size(), 1);
}

TEST_F(RegionJourney, AnObstacleHemmedInOnEverySideRefusesToBeCleared) {
  player.Tap(island::kEnclosedStump);
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("Clear the way to it first"));
  EXPECT_FALSE(player.Sees("BuildingUnLockTag"));
  // The client turns the tap down by itself; the server is never asked.
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
  EXPECT_TRUE(World::Current()->HasBuilding(Cell(island::kEnclosedStump)));
}

// The weeds under the hemmed-in stump, once cleared, offer the bush beside them at once.
TEST_F(RegionJourney, ClearingAnObstacleOffersTheOneBesideIt) {
  constexpr Vec2i kWeeds{24, 147};
  constexpr Vec2i kBush{23, 148};
  // A tree in front hides the weeds, so the tap goes to their cell itself.
  WorldController::Instance()->OnTap(WorldUtil::CellPos2WorldPos(Cell(kWeeds)));
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.Wait(3);
  EXPECT_FALSE(World::Current()->HasBuilding(Cell(kWeeds)));
  // Nothing was tapped since the weeds' own button, so the tag that stands here now is the one
  // offered for the bush. The cells in the two requests below confirm it.
  EXPECT_TRUE(player.Sees("BuildingUnLockTag/repair"));
  player.Shot("next_offered");

  player.Tap("BuildingUnLockTag/repair");
  player.Wait(3);
  const auto requests = server.All<protos::BuildingUnLock_C>();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(Vec2i(requests[0]->x, requests[0]->y), kWeeds);
  EXPECT_EQ(Vec2i(requests[1]->x, requests[1]->y), kBush);
}

TEST_F(RegionJourney, TheRuinListsBothOfItsCostsAndIsClearedForThem) {
  server.Set(sandbox::Coins(40));
  player.Sync();
  player.Tap(island::kRuin);
  player.WaitFor("BuildingUnlockView");
  // The texts read as what the player has, then what is needed.
  EXPECT_EQ(player.Reads("BuildingUnlockView/expend1/num"), "40/30");
  EXPECT_EQ(player.Reads("BuildingUnlockView/expend2/num"), "60/4");
  EXPECT_FALSE(player.Sees("BuildingUnlockView/expend3"));
  player.Shot("ruin_costs");

  player.Tap("BuildingUnlockView/repairBtn");
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  // The ruin bars no region, so its request carries an empty list, unlike that of a boulder.
  EXPECT_TRUE(server.Only<protos::BuildingUnLock_C>()->regionIds.empty());
  // The ruin takes 30 coins and gives 10 back as a reward, which leaves 20 of the 40; of the 60
  // energy 4 are spent.
  EXPECT_EQ(server.Coins(), 40 - 30 + 10);
  EXPECT_EQ(server.Energy(), 60 - 4);
}

// While energy costs half, a clearing takes the discounted energy that its tag and the ruin's panel
// show, and the ruin's coins in full.
TEST_F(RegionJourney, WhileEnergyCostsHalfAClearingTakesTheEnergyThatItShows) {
  server.Set(sandbox::Energy(20));
  server.Set(sandbox::Coins(40));
  RunADiscount(server, player, kHalfPriceEnergy, 60);

  player.Tap(island::kWestBoulder);
  player.WaitFor("BuildingUnLockTag");
  player.Shot("the boulder at half price");
  // Half of the boulder's 5 is 2.5, and the tag shows 2; the full 5 stands beside it as the price
  // before the discount. The ruin's 4 becomes 2. So 20 energy falls to 18 and then to 16, and what
  // is shown is exactly what is taken.
  EXPECT_EQ(player.Reads("BuildingUnLockTag/repair/num"), "2");
  EXPECT_EQ(player.Reads("BuildingUnLockTag/repair/discountParent/discount/Text"), "5");
  player.Tap("BuildingUnLockTag/repair");
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), 20 - 2);

  // Read anew because clearing the boulder has paid out coins, so the 40 set above no longer
  // holds.
  const int coins = server.Coins();
  player.Tap(island::kRuin);
  player.WaitFor("BuildingUnlockView");
  EXPECT_EQ(player.Reads("BuildingUnlockView/expend1/num"), std::to_string(coins) + "/30");
  EXPECT_EQ(player.Reads("BuildingUnlockView/expend2/num"), "18/2");
  player.Tap("BuildingUnlockView/repairBtn");
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), 18 - 2);
  EXPECT_EQ(server.Coins(), coins - 30 + 10);
  EXPECT_EQ(player.Reads("hud_main/EnText").substr(0, 3), "16/");
}

// With its honey the hive gives the elves' tea, the island's own food for vigor.
TEST_F(RegionJourney, TheFullBeehiveGivesItsHoneyAtATapAndThenShowsHowLongItNeeds) {
  constexpr int kHoney = 1603;
  constexpr int kTea = 1701;
  const int honey = server.Stock(kHoney);
  // The order bubble of the cottage in front covers the hive's cell, so a player reaches it
  // only by its edge; the tap goes to the cell itself.
  const auto tapHive = [] {
    WorldController::Instance()->OnTap(WorldUtil::CellPos2WorldPos(Cell(island::kBeehive)));
  };
  tapHive();
  player.WaitUntilQuiet();
  // The request is one string that begins with the hive's cell, its parts joined by underscores.
  EXPECT_EQ(server.Only<protos::ReplaceOrnamentBuilding_C>()->strStream,
            Format("{0}_{1}_841102_0", island::kBeehive.x, island::kBeehive.y));
  EXPECT_EQ(server.Stock(kHoney), honey + 1);
  EXPECT_EQ(server.Stock(kTea), 1);
  // The client's own count has to match the server's, since the tea arrives with the reply and not
  // by a sync.
  EXPECT_EQ(Game::DataItem()->getItemNumById(kTea), 1);

  tapHive();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("CDBuildingTagV2"));
  // The second tap is answered with the countdown alone; the count stays at the one request from
  // the first.
  EXPECT_EQ(server.Count<protos::ReplaceOrnamentBuilding_C>(), 1);
}

TEST_F(RegionJourney, TheConditionsListALevelOnlyWhileThePlayerIsBelowIt) {
  UnlockingConditionsView::Show({"", 5});
  player.WaitFor("UnlockingConditionsView");
  EXPECT_EQ(player.Count("UnlockingConditionsView/mainBtn"), 1);
  EXPECT_EQ(player.Reads("UnlockingConditionsView/titleTex"), "Reach era 5");
  player.WaitUntilQuiet();
  player.Shot("conditions");
  player.Tap("UnlockingConditionsView/mainBtn");
  player.WaitFor("LevelShowView");
  EXPECT_FALSE(player.Sees("UnlockingConditionsView"));
  player.Back();

  // Era 1 is already reached, so the view still opens but has no row to tap.
  UnlockingConditionsView::Show({"", 1});
  player.WaitFor("UnlockingConditionsView");
  EXPECT_EQ(player.Count("UnlockingConditionsView/mainBtn"), 0);
}

// The pointer at the task points right at the right edge of the task's card.
TEST_F(RegionJourney, ARunningTaskOfTheConditionsLeadsToTheTaskWithAnArrowOnItsRight) {
  player.WaitUntilQuiet();
  const auto running = GameApp::Resolve<IMainTaskModule>()->GetWipMainTaskGroup();
  ASSERT_FALSE(running.empty());
  const int task = running.front()->Id();
  UnlockingConditionsView::Show({std::to_string(task), 0});
  player.WaitFor("UnlockingConditionsView/mainBtn");
  player.Tap("UnlockingConditionsView/mainBtn");
  player.WaitFor("WorkNodeView_ArrowGuide2");
  player.Wait(0.5);
  player.Shot("the task pointed at");
  // The arrow goes away by itself, as the end of the test shows, so it is looked up and measured
  // while it is still up.
  const auto arrow = FindOpenView<WorkNodeView_ArrowGuide2>();
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->CurrentType(), ArrowType::Arrow);
  // Looks up the card by the task's id among the cards of the task view, so the arrow is measured
  // against this task and not merely the first one shown.
  const Handle<Node> target = FindViewBinder(player.Find("MainTaskView"))->FindByID(task);
  ASSERT_TRUE(target);
  EXPECT_EQ(arrow->Pointer()->Get<engine::Animator>()->State(), "point_right");
  const Rect card = ScreenRect(target);
  const float tip = ScreenRect(arrow->Pointer()).center().x;
  // The middle of the pointer has to lie in the right half of the card, or at most 10 past its
  // right edge. The animator's state alone would not show where the arrow stands.
  EXPECT_GT(tip, card.center().x) << "at the task's right edge, not its middle";
  EXPECT_LT(tip, card.max().x + 10);
  player.Wait(3);
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
}

TEST_F(RegionJourney, ARuinThatWaitsForALevelSaysWhichAndLeadsToTheLevels) {
  constexpr int kOldBakery = 842002;
  constexpr int kNeededLevel = 3;
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kOldBakery, island::kMeadow.x, island::kMeadow.y);
  });
  // The bakery was added to the server's records only; launching again makes the client load an
  // island that has it.
  player.Quit();
  player.Launch();
  player.EnterIsland();
  // Changes the loaded row of the table in place, after the launch and before the tap that is
  // judged by it.
  BuildingLock_tile::Get(kOldBakery)->repairNeedLevel = kNeededLevel;

  player.Tap(island::kMeadow);
  player.WaitFor("UnlockNoticeView/skipToExpButton");
  EXPECT_EQ(player.Reads("UnlockNoticeView/tileText"), "The bakery can be rebuilt in era 3");
  EXPECT_FALSE(player.Sees("RepairBuildingView"));
  player.WaitUntilQuiet();
  player.Shot("unlock_notice");
  player.Tap("UnlockNoticeView/skipToExpButton");
  player.WaitFor("LevelShowView");
  EXPECT_FALSE(player.Sees("UnlockNoticeView"));
}

// A reply that comes after the countdown, as one that comes during it, clears the ground and
// tells the island that things were cleared.
TEST_F(RegionJourney, APowderKegClearsTheObstaclesAroundItButNotTheBoulders) {
  constexpr int kPowderKeg = 870001;
  constexpr int kSpentKeg = 870002;
  constexpr int kBush = 860003;
  constexpr Vec2i kKeg{40, 150};
  // Counts the announcements rather than the things cleared, so a blast that clears two bushes in
  // one go has to show as 1.
  struct Unlocks : EventSubscriber {
    Unlocks() { BindEvent(LocalMessageType::CC_Unlock_Building); }
    void handleEvent(const EventObject&) override { ++count; }
    int count = 0;
  };
  const auto bushes = [&] { return server.Owned(kBush); };
  const int bushesBefore = bushes();
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "a late reply" : "a prompt reply");
    // Each round needs the same ground: the spent keg of the round before is removed from the
    // cell, then two bushes and a fresh keg are put down. Both bushes should go, which is why the
    // server's number has to come back to the one taken before the loop.
    server.Arrange([&](sandbox::Player& farmer) {
      for (const auto& spent : sandbox::BuildingsOfKind(farmer, kSpentKeg))
        sandbox::RemoveBuilding(farmer, spent->sid);
      sandbox::AddBuilding(farmer, kBush, kKeg.x - 1, kKeg.y);
      sandbox::AddBuilding(farmer, kBush, kKeg.x, kKeg.y - 1);
      sandbox::AddBuilding(farmer, kPowderKeg, kKeg.x, kKeg.y);
    });
    // Drops the requests seen so far, so that the look for a single bomb request below does not
    // trip over the previous round.
    server.Forget();
    // Has to come before the island is entered, because the keg goes off by itself and its request
    // would otherwise be answered promptly.
    if (late) server.Hold<protos::TryBomb_C>();
    // A keg that the island holds goes off once the island is shown.
    player.Quit();
    player.Launch();
    // Bound after the new launch but before the island is entered, so it is listening when the keg
    // goes off.
    const auto unlocks = MakeRef<Unlocks>();
    player.EnterIsland();
    player.Wait(3);
    if (late) {
      // Three seconds on, the keg still stands: the ground is changed by the reply, not by the
      // countdown running out.
      EXPECT_TRUE(World::Current()->HasBuilding(Cell(kKeg)));
      server.Release();
    }
    player.WaitUntilQuiet();

    // The keg names the two bushes and nothing else.
    EXPECT_EQ(server.Only<protos::TryBomb_C>()->tryBombBuildingSids.size(), 2);
    EXPECT_EQ(bushes(), bushesBefore);
    // The keg leaves a spent keg where it stood.
    EXPECT_EQ(World::Current()->GetBuildingId(Cell(kKeg)), kSpentKeg);
    EXPECT_FALSE(World::Current()->HasBuilding(Cell(kKeg) - Vec3i(1, 0, 0)));
    EXPECT_TRUE(World::Current()->HasBuilding(Cell(island::kNorthBoulder)));
    EXPECT_EQ(unlocks->count, 1);
  }
}

TEST_F(RegionJourney, ARegionThatIsNotForSaleCannotBeBought) {
  // The 2 is the same number by which the covers of the west region are played off above. The
  // region can be shown in this view although it has no price, and it is the server that refuses
  // to sell it.
  OpenView<FarmUnLockView>(2);
  player.WaitFor("FarmUnLockView");
  EXPECT_EQ(player.Reads("FarmUnLockView/txt"), "Open it");
  player.Shot("buy_region");
  server.ExpectRefusal(sandbox::kBadRequest);
  player.Tap("FarmUnLockView/Button");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::UpdateRuinsTile_C>()->flag, FarmUnLockView::RuinsTileFlag_ADD);
  EXPECT_FALSE(Regions()->IsUnlockRegion(kWestRegion));
}

TEST_F(RegionJourney, LandForSaleShowsItsPriceAndIsBoughtOpenForGood) {
  // Land for sale carries a sign in the layer that holds the clouds, so buying has to clear that
  // tile too.
  const auto sign = [] {
    return World::Current()->GetTileId(World::Layer::Auto, Cell(island::kSaleSign));
  };
  EXPECT_EQ(Locks().GridLockMap()[Cell(island::kForSale)], kLandForSale);
  EXPECT_TRUE(Locks().IsLockTile(Cell(island::kForSale)));
  EXPECT_EQ(sign(), kSaleSign);
  LookEast();
  player.Shot("sign");
  player.Tap(island::kForSale);
  player.WaitFor("FarmUnLockView");
  EXPECT_EQ(player.Reads("FarmUnLockView/ExpendContent/*[0]/num"), "x300");
  EXPECT_EQ(player.Reads("FarmUnLockView/ExpendContent/*[1]/num"), "x5");
  EXPECT_EQ(player.Reads("FarmUnLockView/ExpendContent/*[2]/num"), "x5");
  player.WaitUntilQuiet();
  player.Shot("land_for_sale");

  // The land's fog drifts away rather than vanishing.
  const int clouds = player.Count("cloud");
  player.Tap("FarmUnLockView/Button");
  player.Wait(0.2);
  // Shortly after the tap no cloud has gone yet; only the later count, after the drift, is lower.
  EXPECT_EQ(player.Count("cloud"), clouds);
  player.WaitUntilGone("FarmUnLockView");
  player.Wait(2);
  EXPECT_LT(player.Count("cloud"), clouds);
  player.Shot("land_bought");
  // From 500 coins, 50 diamonds and 6 wood, the costs of 300, 5 and 5 leave 200, 45 and 1.
  EXPECT_EQ(server.Coins(), 500 - 300);
  EXPECT_EQ(server.Diamonds(), 50 - 5);
  EXPECT_EQ(server.Stock(kWood), 6 - 5);
  EXPECT_TRUE(Regions()->IsUnlockRegion(kLandForSale));
  EXPECT_FALSE(Locks().IsLockTile(Cell(island::kForSale)));
  EXPECT_EQ(sign(), kNoTile);

  player.Restart(60);
  player.EnterIsland();
  EXPECT_FALSE(Locks().IsLockTile(Cell(island::kForSale)));
  EXPECT_EQ(sign(), kNoTile);
}

// Whether a sound of the world plays from that clip now.
bool WorldPlays(std::string_view clip) {
  const auto& agents = Injected<ISoundService>()->GetSoundGroup(SoundGroup::Sound)->Agents();
  return std::ranges::any_of(agents, [clip](const auto& agent) {
    const AudioSource& source = *agent->Helper()->Source();
    // The source may have no clip, so that is tested before its name is read.
    return source.IsPlaying() && source.clip && source.clip->name == clip;
  });
}

// The island's places sound: the sea goes on for the whole stay, and the land for sale chimes every
// few seconds until it is bought.
TEST_F(RegionJourney, TheLandForSaleChimesUntilItIsBoughtWhileTheSeaGoesOn) {
  // Keeps the asset names of sounds as they start, which catches a short chime between two looks
  // at the agents. Names are matched by a part of them.
  struct Ear : EventSubscriber {
    Ear() { BindEvent(LocalMessageType::SoundPlayed); }
    void handleEvent(const EventObject& event) override {
      played.push_back(event.Data<PlaySoundSuccessEventArgs>().SoundAssetName);
    }
    int Count(std::string_view sound) const {
      return std::ranges::count_if(
          played, [&](const std::string& name) { return name.find(sound) != std::string::npos; });
    }
    std::vector<std::string> played;
  };
  const Ref<Ear> ear = MakeRef<Ear>();
  player.Wait(20);
  EXPECT_GE(ear->Count("World/Chime"), 2);
  EXPECT_TRUE(WorldPlays("Sea"));
  EXPECT_TRUE(WorldPlays("Birds"));

  LookEast();
  player.Tap(island::kForSale);
  player.WaitFor("FarmUnLockView");
  player.Tap("FarmUnLockView/Button");
  player.WaitUntilGone("FarmUnLockView");
  player.Wait(2);
  ASSERT_TRUE(Regions()->IsUnlockRegion(kLandForSale));
  // The same 20 seconds brought at least two chimes before the purchase, so an unchanged count
  // after it means that they have stopped.
  const int chimes = ear->Count("World/Chime");
  player.Wait(20);
  EXPECT_EQ(ear->Count("World/Chime"), chimes);
  EXPECT_TRUE(WorldPlays("Sea"));
}

// Wood that is lacking is told of; diamonds lead away to where they are sold; coins say nothing.
TEST_F(RegionJourney, LandForSaleIsNotBoughtWithoutEverythingItCosts) {
  struct Case {
    int coins, diamonds, wood;
    const char* toast;
    bool staysOpen;
  };
  LookEast();
  // Each case falls one short in a single thing, 4 of 5 wood, 299 of 300 coins or 4 of 5 diamonds,
  // so the reaction can be put down to that thing alone.
  for (const Case test : {Case{500, 50, 4, "Some materials are still missing.", true},
                          Case{299, 50, 6, nullptr, true}, Case{500, 4, 6, nullptr, false}}) {
    SCOPED_TRACE(testing::Message() << test.coins << " coins, " << test.diamonds << " diamonds, "
                                    << test.wood << " wood");
    // All three holdings are set in each pass, since the case before has left its own shortage
    // behind.
    server.Set(sandbox::Coins(test.coins));
    server.Set(sandbox::Diamonds(test.diamonds));
    server.Set(sandbox::Items(kWood, test.wood));
    player.Sync();
    player.Tap(island::kForSale);
    player.WaitFor("FarmUnLockView");
    player.Tap("FarmUnLockView/Button");
    player.WaitUntilQuiet();
    if (test.toast) EXPECT_TRUE(player.SeesText(test.toast));
    EXPECT_EQ(server.Count<protos::UpdateRuinsTile_C>(), 0);
    EXPECT_EQ(player.Sees("FarmUnLockView"), test.staysOpen);
    // Only an open view needs closing; where the lack of diamonds has already closed it, going
    // back would act on whatever is shown instead. The wait that follows keeps the next tap from
    // meeting the old view.
    if (test.staysOpen) player.Back();
    player.WaitUntilGone("FarmUnLockView");
  }
  EXPECT_TRUE(Locks().IsLockTile(Cell(island::kForSale)));
}

TEST_F(RegionJourney, ATapOnFogShowsTheRouteFromItsBoulderForAWhile) {
  // The route starts at the boulder that bars the region and ends at the cell asked about. Open
  // ground has none.
  EXPECT_EQ(RegionPointUtil::GetRegionPoints(Cell(island::kFog)),
            (std::vector<Vec3i>{Cell(island::kEastBoulder), Cell(island::kFog)}));
  EXPECT_TRUE(RegionPointUtil::GetRegionPoints(Cell(island::kMeadow)).empty());

  // The world's own tap, as for the boulder.
  player.Tap(island::kFog);
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("AiUnreachableTag"));
  EXPECT_GE(player.Count("Progress"), 1);
  player.Shot("route");
  // One second past the time after which the route hides, so its marks and its tag have to be
  // gone.
  player.Wait(RegionPointUtil::HideTime + 1);
  EXPECT_EQ(player.Count("Progress"), 0);
  EXPECT_FALSE(player.Sees("AiUnreachableTag"));
}

// A strawberry bush behind the west boulder stands on locked ground: a tap on it shows the way from
// the boulder that bars its region, and offers no pick.
TEST_F(RegionJourney, AnObstacleOnLockedGroundShowsTheWayFromItsBoulderAndOffersNoClearing) {
  constexpr Vec2i kBushBehindTheBoulder{37, 159};
  const Vec3i bush = Cell(kBushBehindTheBoulder);
  ASSERT_TRUE(Locks().IsLockTile(bush));
  EXPECT_EQ(RegionPointUtil::GetRegionPoints(bush).front(), Cell(island::kWestBoulder));
  // The bush may lie out of view, and the tap goes through the screen; the camera is brought there
  // and given time to arrive.
  BuildingManager::CameraToBuilding(bush, World::Current()->GetBuildingId(bush));
  player.Wait(2);

  player.Tap(kBushBehindTheBoulder);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("BuildingUnLockTag"));
  EXPECT_TRUE(player.Sees("AiUnreachableTag"));
  EXPECT_GE(player.Count("Progress"), 1);
  player.Shot("the way to a bush on locked ground");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
}

TEST_F(RegionJourney, AnUnlockThatWaitsForItsRegionIsToldAgainUntilTheRegionOpens) {
  struct Announcements : EventSubscriber {
    Announcements() { BindEvent(LocalMessageType::CC_Unlock_Building); }
    void handleEvent(const EventObject&) override { ++count; }
    int count = 0;
  };
  const auto heard = MakeRef<Announcements>();
  // Files a record as though the unlock had just been sent: the send time is set to now, so the
  // repeats are spaced from this moment. The server takes no part in it.
  const auto pending = [](const std::string& sid, std::vector<int> regions) {
    const auto record = MakeRef<BuildUnlockReSendData>();
    record->buildingUnLock_C = MakeRef<protos::BuildingUnLock_C>();
    record->buildingUnLock_C->sid = sid;
    record->buildingUnLock_C->cid = kBoulder;
    record->buildingUnLock_C->regionIds = std::move(regions);
    record->UpdateLastSendTime();
    GameApp::Resolve<IResendUnlockManager>()->AddBuildingUnlockRepeatRequest(sid, record);
  };
  pending("1", {kWestRegion});
  player.Wait(20);
  EXPECT_EQ(heard->count, 3);
  player.Wait(60);
  // Six more in a further 60 seconds, so about one every ten seconds for as long as the region
  // stays closed.
  EXPECT_EQ(heard->count, 9);

  // A report of the region ends every record that waits for it.
  heard->count = 0;
  pending("2", {kWestRegion});
  // This record waits for two regions, and the report of the west one alone is enough to end it.
  // The record filed first is still pending as well and has to end with the others, or the count
  // would not stay at 0.
  pending("3", {kEastRegion, kWestRegion});
  EventSystem::Instance().Dispatch(LocalMessageType::SYNC_UNLOCK_REGIONS,
                                   UnlockRegion{{kWestRegion}});
  player.Wait(20);
  EXPECT_EQ(heard->count, 0);
}

TEST_F(RegionJourney, ARuinsTileKeepsItsFirstStartAndAnyRemovalIsTold) {
  const Ref<RuinsDataModuleImpl> ruins = GameApp::Resolve<RuinsDataModuleImpl>();
  const auto tile = [](int region, int start) {
    auto record = MakeRef<protos::RuinTile>();
    record->cid = region;
    record->startTime = start;
    return record;
  };
  protos::Updates updates;
  updates.ruinsTile = {tile(kWestRegion, 5)};
  ruins->ToUpdateData(0, updates, false, nullptr);
  // The west region comes again with a start of 9 and keeps its 5, even though this is a full
  // sync, while the east one is new and is taken with its 7.
  updates.ruinsTile = {tile(kWestRegion, 9), tile(kEastRegion, 7)};
  ruins->ToUpdateData(0, updates, true, nullptr);
  EXPECT_EQ(ruins->GetData(kWestRegion)->startTime, 5);
  EXPECT_EQ(ruins->GetData(kEastRegion)->startTime, 7);

  struct Removals : EventSubscriber {
    // Bound to the ruins module as the sender, because the message type by itself does not say
    // whose records were removed.
    explicit Removals(Sender module) { BindEvent(LocalMessageType::EVENT_REMOVE, module); }
    void handleEvent(const EventObject& event) override { told = event.Data<std::vector<int>>(); }
    std::vector<int> told;
  };
  const auto removals = MakeRef<Removals>(ruins.get());
  protos::Removes removes;
  // No tile 42 was ever added. The announcement repeats the ids as they were asked to be removed,
  // so a listener may hear of one that was not held.
  removes.ruinsTile = {kEastRegion, 42};
  ruins->ToRemoveData(0, removes);
  EXPECT_EQ(removals->told, (std::vector<int>{kEastRegion, 42}));
  EXPECT_FALSE(ruins->GetData(kEastRegion));
  EXPECT_TRUE(ruins->GetData(kWestRegion));
}

TEST_F(RegionJourney, AFirePutOutStaysOutAndIsStoredOnce) {
  const auto boulder = server.Look(
      [](sandbox::Player& farmer) { return sandbox::BuildingsOfKind(farmer, kBoulder).front(); });
  const auto model = MakeRef<BuildingModel>(boulder->sid, Vec3i(boulder->x, boulder->y, 0), false);
  // Builds a bare ruin with a sprite and a flame under the effect node, which is what the event
  // looks for, and starts the event on it. Both calls use the same model, so the second ruin
  // stands for the same building shown again.
  const auto light = [&model] {
    const Handle<Node> ruin = Node::Create("Ruin");
    Node::Create("Sprite", ruin)->Add<SpriteRenderer>()->sortingOrder = 7;
    const Handle<Node> fire =
        Node::Create("uitx_tudi_ranshao1", Node::Create(CConst::EffNodeName, ruin));
    const Handle<SpriteRenderer> flame = fire->Add<SpriteRenderer>();
    const Handle<RuinFarmEvent> burning = ruin->Add<RuinFarmEvent>();
    burning->Init(model, {0, 0, 0});
    return std::pair{burning, flame};
  };
  const auto stored = [] {
    return Game::Storage()->UserLoad<std::vector<std::string>>(StorageTag::FarmFire, {});
  };

  std::vector<Vec3i> putOut;
  // Serves as the owner of the subscription below and has to live as long as the event is to be
  // heard.
  const Ref<RefCounted> listener = MakeRef<RefCounted>();
  Game::Event().Listen(LocalMessageType::CC_GUIDE_PUTOUT_FIRE,
                       {listener.get(), [&](const EventObject& event) {
                          putOut.push_back(event.m_eventData.GetOr<Vec3i>());
                        }});

  const auto [first, flame] = light();
  ASSERT_EQ(first->effList.size(), 1);
  // The flame is drawn one step above the ruin's own sprite, whose order is 7, and so is not
  // hidden behind it.
  EXPECT_EQ(flame->sortingOrder, 8);
  first->FireFighting();
  EXPECT_TRUE(first->effList.empty());
  EXPECT_EQ(putOut, std::vector<Vec3i>{model->cellPos}) << "the fire guide hears of it";
  EXPECT_EQ(stored(), std::vector<std::string>{boulder->sid});

  const auto [again, _] = light();
  // The building's id is in the stored list by now, so the new ruin starts with no flames to put
  // out.
  EXPECT_TRUE(again->effList.empty());
  // An effect is added by hand so that the second call has something to put out. The id must still
  // be stored a single time.
  again->effList.push_back(Node::Create("Smoke"));
  again->FireFighting();
  EXPECT_EQ(stored(), std::vector<std::string>{boulder->sid});
}

}  // namespace
}  // namespace thornvale
