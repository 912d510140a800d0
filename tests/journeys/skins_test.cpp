#include <gmock/gmock.h>

#include <set>
#include <string>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_picture.h"
#include "buildings/building_utils.h"
#include "buildings/skins/build_skin_pop_up_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "instances/instance_data_module.h"
#include "orders/order_data_module.h"
#include "protos/building.h"
#include "protos/visit.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "sandbox/sign_in.h"
#include "services/entities/entity_service.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Item.h"
#include "tables/SkinAtlas.h"
#include "tables/SkinBuilding.h"
#include "tests/support/building_sight.h"
#include "tests/support/holdings.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/skin_shop.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kBench = 850003;
constexpr int kSkyBench = 880002;
constexpr int kSkinCoin = 43040006;
constexpr int kSkinsLevel = 4;
constexpr char kFirstEntry[] = "BuildingSkinMainView/shopItemContent/*[0]";

class SkinJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(kSkinsLevel);
    server.Set(sandbox::Items(kSkinCoin, 100));
    player.EnterIsland();
  }

  void OpenTheShop() {
    player.Tap("FeaturesView/SkinBtn");
    player.WaitFor(kFirstEntry);
  }

  static int ClientsBenchSkin() { return BuildingDataModule()->GetBuildingByCid(kBench)->skinId; }

  int ServersBenchSkin() {
    return server.Look([](sandbox::Player& farmer) {
      return sandbox::BuildingsOfKind(farmer, kBench).front()->skinId;
    });
  }

  void BuyTheSkyBench() {
    OpenTheShop();
    player.Shot("the shop");
    // The skin's picture stands clear of its price.
    EXPECT_FALSE(ScreenRect(player.Find(std::string(kFirstEntry) + "/spineRoot"))
                     .Overlaps(ScreenRect(player.Find(std::string(kFirstEntry) + "/priceBtn"))));
    player.OpenBy(std::string(kFirstEntry) + "/priceBtn", "BuySkinView/Buy");
    player.Shot("buying with skin coins");
    player.Tap("BuySkinView/Buy");
    player.WaitFor("SkinPopUp/confirmBtn");
    player.Wait(2);
    player.Shot("the new skin");
    player.Tap("SkinPopUp/confirmBtn");
    player.Wait(1.5);
  }

  // The screen's y grows upward: a ship the chooser dresses sails above its panel and tabs.
  void ExpectAboveTheChooser(int entityId, const char* hull) {
    const auto entity = Injected<IEntityService>()->GetEntity(entityId);
    ASSERT_TRUE(entity);
    const Handle<Node> part = entity->GetNode()->Find(hull);
    ASSERT_TRUE(part);
    const float ship = Camera::Main()->WorldToScreen(part->Position()).y;
    const Rect tabs = ScreenRect(player.Find("SkinListView/ShipToggleGroup"));
    EXPECT_GT(ship, tabs.max().y);
    EXPECT_LT(ship, Screen::Height());
  }

  // The building that is dressed stands in sight above the chooser, its foot included, and
  // clear of the tabs.
  void ExpectInSightAboveTheChooser(Vec2i cell) {
    const Vec3 foot =
        Camera::Main()->WorldToScreen(WorldUtil::CellPos2WorldPos({cell.x, cell.y, 0}));
    const Vec3 middle = Camera::Main()->WorldToScreen(PictureOf(cell)->Position());
    EXPECT_GT(foot.y, ScreenRect(player.Find("SkinListView/SkinPanel")).max().y);
    EXPECT_LT(middle.y, Screen::Height());
    for (int tab = 0; player.Sees("SkinListView/Tab" + std::to_string(tab)); ++tab) {
      const Rect shown = ScreenRect(player.Find("SkinListView/Tab" + std::to_string(tab)));
      EXPECT_FALSE(shown.Contains({middle.x, middle.y})) << "under tab " << tab;
      EXPECT_FALSE(shown.Contains({foot.x, foot.y})) << "under tab " << tab;
    }
  }

  void LookAtItOnTheBench() {
    player.OpenBy("BuildingSkinMainView/=Sky Blue Bench/../useBtn", "SkinListView/SkinItem");
  }
};

TEST_F(SkinJourney, ASkinBoughtWithSkinCoinsIsPreviewedWornWithOneRequestAndKeptAfterARestart) {
  BuyTheSkyBench();
  EXPECT_EQ(server.Stock(kSkinCoin), 70);
  EXPECT_EQ(player.Reads("BuildingSkinMainView/skinCoinText"), "70");
  EXPECT_EQ(server.Stock(kSkyBench), 1);

  // In the chooser the bench wears it at once, and closing without using it takes it off again.
  LookAtItOnTheBench();
  player.Shot("the sky bench in the chooser");
  EXPECT_EQ(ClientsBenchSkin(), kSkyBench);
  player.Tap("SkinListView/closeBtn");
  player.WaitUntilGone("SkinListView");
  EXPECT_NE(ClientsBenchSkin(), kSkyBench);
  // Moving on to another building takes the preview off as well.
  OpenTheShop();
  LookAtItOnTheBench();
  player.Tap("SkinListView/rightBtn");
  player.Wait(1.5);
  EXPECT_NE(ClientsBenchSkin(), kSkyBench);
  player.Back();
  player.WaitUntilGone("SkinListView");
  EXPECT_EQ(server.Count<protos::BuildingSkinOperation_C>(), 0);

  OpenTheShop();
  LookAtItOnTheBench();
  player.Tap("SkinListView/Content/*[1]/useBtn");
  player.WaitUntilGone("SkinListView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::BuildingSkinOperation_C>()->type, 1);
  EXPECT_EQ(ServersBenchSkin(), kSkyBench);
  // The bench shines as it puts the skin on, above everything around it.
  const Handle<Node> sparks = player.Find("jianzhushengji/Sparks");
  ASSERT_TRUE(sparks);
  EXPECT_EQ(sparks->Get<engine::Renderer>()->sortingOrder, 30000);
  EXPECT_EQ(server.Stock(kSkyBench), 0);

  player.Restart();
  player.EnterIsland();
  EXPECT_EQ(ClientsBenchSkin(), kSkyBench);
  player.Shot("the sky bench after a restart");
}

// A skin bought for the only building that wears it is no longer missing: the tab's total for one
// of each loses its price while the shop stays open.
TEST_F(SkinJourney, ASkinOwnedEverywhereLeavesTheTabsTotalAtOnce) {
  constexpr char kTotal[] = "BuildingSkinMainView/nowIcon/../nowPrice";
  OpenTheShop();
  const int total = std::stoi(player.Reads(kTotal));
  player.OpenBy(std::string(kFirstEntry) + "/priceBtn", "BuySkinView/Buy");
  player.Tap("BuySkinView/Buy");
  player.WaitFor("SkinPopUp/confirmBtn");
  player.Tap("SkinPopUp/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kSkyBench), 1);
  EXPECT_EQ(std::stoi(player.Reads(kTotal)), total - 30);
}

// Looked at from the editor's skin shop, a skin leaves the HUD and the island's bubbles hidden
// under the editor once its chooser closes; they come back with the editor's leaving.
TEST_F(SkinJourney, TheChooserOpenedFromTheEditorLeavesTheHudHiddenUnderIt) {
  BuyTheSkyBench();
  player.Back();
  player.WaitUntilGone("BuildingSkinMainView");
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/ModeBtns/SkinBtn");
  player.OpenBy("dialog_edit/ModeBtns/SkinBtn", "BuildingSkinMainView");
  LookAtItOnTheBench();
  player.Tap("SkinListView/closeBtn");
  player.WaitUntilGone("SkinListView");
  player.Wait(1);
  player.Shot("the editor after the chooser");
  EXPECT_TRUE(player.Sees("dialog_edit/normalBackBtn"));
  EXPECT_FALSE(player.Sees("CommonView/ChangedModeBtn")) << "the HUD came back over the editor";
  EXPECT_FALSE(Game::UI()->PendNode()->ActiveInTree()) << "the bubbles came back in the editor";

  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  player.WaitFor("CommonView/ChangedModeBtn");
  EXPECT_TRUE(Game::UI()->PendNode()->ActiveInTree());
}

// A player with no skin coins gets them where the shop's "+" leads: its skin page, for diamonds.
TEST_F(SkinJourney, SkinCoinsComeFromTheShopsSkinPageForDiamonds) {
  server.Set(sandbox::Items(kSkinCoin, 0));
  server.Set(sandbox::Diamonds(100));
  player.Sync();
  OpenTheShop();
  OpenTheShopsSkinPage(player);
  player.Shot("the shop's skin page");
  EXPECT_EQ(player.Reads(std::string(kSkinCoinPile) + "/Title"), "Skin coins");
  BuyTheFirstSkinCoins(player);
  EXPECT_EQ(server.Stock(kSkinCoin), 50);
  EXPECT_EQ(server.Diamonds(), 80);
  CloseTheShop(player);
  EXPECT_EQ(player.Reads("BuildingSkinMainView/skinCoinText"), "50");
}

// The skin coins' "+" opens the shop on its skin page, whichever page it was left on.
TEST_F(SkinJourney, TheShopOpenedFromTheSkinShopLightsTheTabOfThePageItShows) {
  OpenTheShop();
  for (int time = 0; time < 2; ++time) {
    player.Tap("BuildingSkinMainView/skinCoinPlus");
    player.WaitFor("ShopMallView");
    player.Wait(1);
    EXPECT_TRUE(player.Sees("ShopMallView/Tab4/selected")) << time;
    EXPECT_FALSE(player.Sees("ShopMallView/Tab1/selected")) << time;
    EXPECT_TRUE(player.OnScreen(std::string(kSkinCoinPile) + "/Button").has_value()) << time;
    player.Tap("ShopMallView/Tab1");
    player.Wait(1);
    CloseTheShop(player);
  }
}

// Leaving while the camera still moves to the next building leaves each building in its own look.
TEST_F(SkinJourney, LeavingTheChooserAsItMovesOnKeepsEachBuildingsLook) {
  BuyTheSkyBench();
  for (const char* arrow : {"SkinListView/rightBtn", "SkinListView/leftBtn"}) {
    if (!player.Sees("BuildingSkinMainView")) OpenTheShop();
    LookAtItOnTheBench();
    player.Tap(arrow);
    player.Back();
    player.WaitUntilGone("SkinListView");
    player.Wait(2);
    EXPECT_EQ(ClientsBenchSkin(), ServersBenchSkin()) << arrow;
  }
}

// A card's prosperity stands clear of its picture, which is drawn over the card's texts, and of its
// button.
TEST_F(SkinJourney, AChoosersCardShowsItsProsperityClearOfItsPicture) {
  BuyTheSkyBench();
  LookAtItOnTheBench();
  player.Wait(0.5);
  const std::string card = "SkinListView/Content/*[1]";
  player.Shot("the sky bench's card");
  ASSERT_TRUE(player.Sees(card + "/pGo"));
  EXPECT_EQ(player.Reads(card + "/pNum"), "+ 5");
  const Rect badge = player.Find(card + "/pGo")->WorldRect();
  const Handle<Node> picture = player.Find(card + "/spineRoot")->Child(0);
  ASSERT_TRUE(picture);
  EXPECT_FALSE(GetAllRectByRectTran(picture).Overlaps(badge));
  EXPECT_FALSE(player.Find(card + "/useBtn")->WorldRect().Overlaps(badge));
}

// A bench put away in storage wears the skin in the chooser without coming out onto the island.
TEST_F(SkinJourney, LookingAtASkinOnAStoredBuildingLeavesItStored) {
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& bench : sandbox::BuildingsOfKind(farmer, kBench)) {
      bench->idle = 1;
      bench->x = 0;
      bench->y = 0;
      sandbox::ReportBuilding(farmer, bench);
    }
  });
  player.Sync();
  BuyTheSkyBench();
  LookAtItOnTheBench();
  player.Back();
  player.WaitUntilGone("SkinListView");
  player.WaitUntilQuiet();

  EXPECT_TRUE(BuildingDataModule()->GetBuildingByCid(kBench)->isIdle);
  const Holdings servers =
      server.Look([](sandbox::Player& farmer) { return Holdings::OfTheServer(farmer); });
  EXPECT_THAT(Differences(Holdings::OfTheClient(), servers), testing::IsEmpty());
}

TEST_F(SkinJourney, TheShopsResetPutsTheDefaultLookBackAndTheSkinIntoTheInventory) {
  constexpr int kWoodenBench = 880001;
  BuyTheSkyBench();
  LookAtItOnTheBench();
  player.Tap("SkinListView/Content/*[1]/useBtn");
  player.WaitUntilGone("SkinListView");
  player.WaitUntilQuiet();
  ASSERT_EQ(ServersBenchSkin(), kSkyBench);

  // Worn on the only bench, the skin offers the default look back.
  OpenTheShop();
  constexpr char kCount[] = "BuildingSkinMainView/=Sky Blue Bench/../Itemnum";
  EXPECT_EQ(player.Reads(kCount), "1/1");
  player.Tap("BuildingSkinMainView/=Sky Blue Bench/../resetBtn");
  player.WaitUntilQuiet();
  // Taken off, the one skin waits in the inventory: it is still one of one.
  EXPECT_EQ(player.Reads(kCount), "1/1");
  const auto reset = server.All<protos::BuildingSkinOperation_C>().back();
  EXPECT_EQ(reset->type, 0);
  EXPECT_EQ(reset->skinId, kWoodenBench);
  EXPECT_EQ(ServersBenchSkin(), kWoodenBench);
  EXPECT_EQ(ClientsBenchSkin(), kWoodenBench);
  EXPECT_EQ(server.Stock(kSkyBench), 1);
  EXPECT_TRUE(player.Sees("BuildingSkinMainView/=Sky Blue Bench/../useBtn"));
}

// A quick double click on a filter flips it once; a second later it answers again.
TEST_F(SkinJourney, AFilterButtonRestsForASecondAfterAClick) {
  OpenTheShop();
  player.DoubleClick("BuildingSkinMainView/btnbuild");
  EXPECT_FALSE(player.Find("BuildingSkinMainView/BuildSelect")->Get<Image>()->Enabled());
  player.Wait(1);
  player.Click("BuildingSkinMainView/btnbuild");
  EXPECT_TRUE(player.Find("BuildingSkinMainView/BuildSelect")->Get<Image>()->Enabled());
}

// The cargo ship's look on sale in the shop, to a player whose lighthouse has gone.
class ShipSkinOnSaleJourney : public SkinJourney {
 protected:
  void SetUp() override {
    ReplaceTable<SkinBuilding_SkinShop>(
        "ID,SkinShopType,tabName,Reward,Discount,Sort,PresentPrice,OriginalPrice,CommodityType,ver",
        {"1,1,skin_tab_hot,880002,0,30,1_43040006_30,1_43040006_0,0,1",
         "10,1,skin_tab_hot,8231011,0,5,1_43040006_30,1_43040006_0,0,1"});
    Journey::SetUp();
    server.SetLevel(kSkinsLevel);
    server.Arrange([](sandbox::Player& farmer) {
      for (const auto& lighthouse : sandbox::BuildingsOfKind(farmer, 823101))
        sandbox::RemoveBuilding(farmer, lighthouse->sid);
    });
    player.EnterIsland();
  }
};

TEST_F(ShipSkinOnSaleJourney, AShipsLookWithoutItsShipLeavesTheShopOpen) {
  OpenTheShop();
  player.Tap("BuildingSkinMainView/=The cargo ship/../smallBtn");
  player.Wait(2);
  player.Shot("the cargo ship's look without a ship");
  EXPECT_TRUE(player.Sees("BuildingSkinMainView"));
  EXPECT_FALSE(player.Sees("SkinListView"));
}

// A decoration on sale whose ground row is missing: here the skin coin itself, which has none.
class TilelessDecorationJourney : public SkinJourney {
 protected:
  void SetUp() override {
    ReplaceTable<SkinBuilding_SkinShop>(
        "ID,SkinShopType,tabName,Reward,Discount,Sort,PresentPrice,OriginalPrice,CommodityType,ver",
        {"1,1,skin_tab_hot,880002,0,30,1_43040006_30,1_43040006_0,0,1",
         "11,1,skin_tab_hot,43040006,0,5,1_43040006_10,1_43040006_0,1,1"});
    SkinJourney::SetUp();
  }
};

TEST_F(TilelessDecorationJourney, ItsConfirmationOffersOnlyTheCloseButton) {
  OpenTheShop();
  player.OpenBy("BuildingSkinMainView/=Skin Coin/../priceBtn", "BuySkinView/closeButton");
  player.Shot("a decoration with nowhere to stand");
  EXPECT_FALSE(player.Sees("BuySkinView/Buy"));
  EXPECT_FALSE(player.Sees("BuySkinView/skingroup"));
  player.Tap("BuySkinView/closeButton");
  player.WaitUntilGone("BuySkinView");
  // The next confirmation, of a skin, has its button again.
  player.Tap("BuildingSkinMainView/=Sky Blue Bench/../priceBtn");
  player.WaitFor("BuySkinView/Buy");
  EXPECT_TRUE(player.Sees("BuySkinView/Buy"));
}

// A second bench sold as a decoration for skin coins, which the player puts down on the island.
class BenchOnSaleJourney : public SkinJourney {
 protected:
  void SetUp() override {
    ReplaceTable<SkinBuilding_SkinShop>(
        "ID,SkinShopType,tabName,Reward,Discount,Sort,PresentPrice,OriginalPrice,CommodityType,ver",
        {"12,1,skin_tab_hot,850003,0,5,1_43040006_10,1_43040006_0,1,1"});
    SkinJourney::SetUp();
  }
};

// The server refuses it once put down: it leaves the island, and nothing is paid.
TEST_F(BenchOnSaleJourney, ARefusedDecorationLeavesTheIsland) {
  const int benches = server.Look(
      [](sandbox::Player& farmer) { return sandbox::BuildingsOfKind(farmer, kBench).size(); });
  OpenTheShop();
  player.OpenBy(std::string(kFirstEntry) + "/priceBtn", "BuySkinView/Buy");
  player.Tap("BuySkinView/Buy");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(island::kMeadow);
  player.Wait(0.5);
  server.Refuse<protos::BuildingSkinShopBuy_C>(sandbox::kLimitReached);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Shot("a refused bench");
  EXPECT_EQ(World::Current()->GetBuildingId({island::kMeadow.x, island::kMeadow.y, 0}), -1);
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return sandbox::BuildingsOfKind(farmer, kBench).size();
  }),
            benches);
  EXPECT_EQ(server.Stock(kSkinCoin), 100);
  EXPECT_FALSE(player.Sees("Cur_Btns"));
  EXPECT_TRUE(player.Sees("hud_main"));
}

// A third bench skin that is neither held nor sold shows its card locked, with the level it needs.
class LockedSkinJourney : public SkinJourney {
 protected:
  void SetUp() override {
    ReplaceTable<SkinBuilding_Skin>(
        "ID,SkinNameID,BuildingID,UnlockLevel,PrefabId,Scale,UseType,isDefaultSkin,"
        "BuildingUnlockLevel",
        {"880001,skin_bench,850003,1,850003,1,0,0,0",
         "880002,skin_bench_sky,850003,1,880002,1,0,1,0",
         "880003,skin_bench_sky,850003,1,880002,1,0,1,3",
         "880011,skin_lamp,850002,1,850002,1,0,0,0",
         "880012,skin_lamp_brass,850002,1,880012,1,0,1,0",
         "880021,skin_scarecrow,850004,1,850004,1,0,0,0",
         "880022,skin_scarecrow_harvest,850004,1,880022,1,0,1,0",
         "880031,skin_well,850005,1,850005,1,0,0,0",
         "880032,skin_well_stone,850005,1,880032,1,0,1,0",
         "880033,skin_well_rose,850005,1,880033,1,0,1,0",
         "880041,skin_flowerbed,850001,1,850001,1,0,0,0",
         "880042,skin_flowerbed_violet,850001,1,880042,1,0,1,0",
         "880051,skin_fountain,850006,1,850006,1,0,0,0",
         "880052,skin_fountain_gold,850006,1,880052,1,0,1,0",
         "8221012,skin_order_boat,822101,1,8221,1,2,0,0",
         "8231011,skin_cargo_ship,823101,1,8231,1,1,0,0"});
    SkinJourney::SetUp();
  }
};

// Its marker is no take-off: a tap selects the card, a second one sends nothing.
TEST_F(LockedSkinJourney, TheLevelMarkerOfALockedCardTakesNothingOff) {
  BuyTheSkyBench();
  LookAtItOnTheBench();
  constexpr char kLocked[] = "SkinListView/Content/*[2]/resetBtn";
  EXPECT_EQ(player.Reads(std::string(kLocked) + "/TxtReset"), "Needs level 3");
  player.Tap(kLocked);
  player.Wait(0.5);
  player.Tap(kLocked);
  player.WaitUntilQuiet();
  player.Shot("a locked card selected");
  EXPECT_EQ(server.Count<protos::BuildingSkinOperation_C>(), 0);
  EXPECT_TRUE(player.Sees(kLocked));
  EXPECT_FALSE(player.Sees("SkinListView/Content/*[2]/useBtn"));
}

TEST_F(SkinJourney, TheShipsOrderBoardLeadsToTheLighthousesChooserAndItsShipTab) {
  player.OpenBy(island::kLighthouseTop, "ShipOrderView/SkinListViewCallBtn");
  player.OpenBy("ShipOrderView/SkinListViewCallBtn", "SkinListView/ShipToggleGroup");
  player.Wait(1);
  // The lighthouse's own tab comes first, with its usual look in use.
  player.Shot("the lighthouse in the chooser");
  ExpectInSightAboveTheChooser(island::kLighthouse);
  EXPECT_EQ(player.Count("SkinListView/Content/*"), 1);
  EXPECT_TRUE(player.Sees("SkinListView/Content/=Striped Lighthouse"));
  EXPECT_TRUE(player.Sees("SkinListView/Tab1"));
  EXPECT_FALSE(player.Sees("SkinListView/Tab2"));
  player.OpenBy("SkinListView/Tab1", "SkinListView/Content/*[0]");
  player.Shot("the cargo ship in the chooser");
  ExpectAboveTheChooser(Injected<OrderDataModule>()->BigBoatEntityID, "ship");
  // The selected tab carries its red dot further out, and both show the big ship's icon.
  const auto dot = [&](const char* tab) {
    return player.Find(std::string("SkinListView/") + tab)->Find("reddot1")->AnchoredPosition();
  };
  EXPECT_EQ(dot("Tab1"), Vec2(242, 66.3f));
  EXPECT_EQ(dot("Tab0"), Vec2(181, 66.3f));
  for (const char* face : {"Tab1/selectedRoot/", "Tab0/"}) {
    const std::string icons = std::string("SkinListView/") + face;
    EXPECT_TRUE(player.Find(icons + "Image0")->Get<Image>()->Enabled()) << face;
    EXPECT_FALSE(player.Find(icons + "Image2")->Get<Image>()->Enabled()) << face;
  }
  EXPECT_EQ(player.Count("SkinListView/Content/*"), 1);
  player.Tap("SkinListView/closeBtn");
  player.WaitUntilGone("SkinListView");
  EXPECT_EQ(server.Count<protos::BuildingSkinOperation_C>(), 0);
}

// The board's skin button closes the board and moves to the pier, whose boat has a tab of its own.
TEST_F(SkinJourney, TheOrderBoardLeadsToThePiersChooserAndItsBoatTab) {
  player.OpenBy("FeaturesView/OrderBtn", "OrderView/SkinListViewCallBtn");
  player.Shot("the order board with its skin button");
  player.Tap("OrderView/SkinListViewCallBtn");
  player.WaitUntilGone("OrderView");
  player.WaitFor("SkinListView/ShipToggleGroup");
  player.Wait(1);
  // The pier's own tab comes first, with its usual look in use.
  player.Shot("the pier in the chooser");
  ExpectInSightAboveTheChooser(island::kPier);
  EXPECT_EQ(player.Count("SkinListView/Content/*"), 1);
  EXPECT_TRUE(player.Sees("SkinListView/Content/=Wooden Pier"));
  EXPECT_TRUE(player.Sees("SkinListView/Tab1"));
  player.OpenBy("SkinListView/Tab1", "SkinListView/Content/*[0]");
  player.Shot("the order boat in the chooser");
  ExpectAboveTheChooser(Injected<OrderDataModule>()->SmallBoatEntityID, "Root");
  EXPECT_EQ(player.Count("SkinListView/Content/*"), 2);
  EXPECT_TRUE(player.Sees("SkinListView/Content/=Speedboat"));
  player.Back();
  player.WaitUntilGone("SkinListView");
  EXPECT_EQ(server.Count<protos::BuildingSkinOperation_C>(), 0);
}

// The order boat sails in its speedboat look from the start.
class SpeedboatAtThePierJourney : public SkinJourney {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(kSkinsLevel);
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::BuildingsOfKind(farmer, 822101).front()->skinOtherId = 8221013;
    });
    player.EnterIsland();
  }
};

// A tab tapped while the camera coasts does not turn the chooser, which stays lit on the tab it
// shows, over that tab's cards; left then, it puts back the look of the tab it was on: the pier
// keeps its own look and the order boat its boat.
TEST_F(SpeedboatAtThePierJourney, LeavingThePiersChooserAsItTurnsToTheOtherTabKeepsBothLooks) {
  struct Turn {
    const char* from;
    const char* fromCard;
    const char* to;
    const char* leaveBy;
  };
  for (const Turn turn : {Turn{"Tab1", "=Speedboat", "Tab0", "SkinListView/skinCoinBuyBtn"},
                          Turn{"Tab0", "=Wooden Pier", "Tab1", "SkinListView/closeBtn"}}) {
    ASSERT_EQ(BuildingDataModule()->GetBuildingByCid(822101)->SkinOtherId(1), 8221013);
    const auto pier = BuildingDataModule()->GetBuildingByCid(822101);
    const int pierLook = pier->skinId;
    player.OpenBy("FeaturesView/OrderBtn", "OrderView/SkinListViewCallBtn");
    player.OpenBy("OrderView/SkinListViewCallBtn", "SkinListView/ShipToggleGroup");
    if (!player.Sees(std::string("SkinListView/Content/") + turn.fromCard))
      player.OpenBy(std::string("SkinListView/") + turn.from,
                    std::string("SkinListView/Content/") + turn.fromCard);
    // The camera still coasts from a swipe over the island, and so refuses the turn's move.
    player.Press(ScreenPoint{800, 800});
    player.MoveTo(ScreenPoint{1000, 800}, 0.05);
    player.Lift();
    player.Tap(std::string("SkinListView/") + turn.to);
    player.Shot(std::string("a refused turn from ") + turn.from);
    EXPECT_TRUE(player.Sees(std::string("SkinListView/") + turn.from + "/selectedRoot"))
        << turn.from;
    EXPECT_FALSE(player.Sees(std::string("SkinListView/") + turn.to + "/selectedRoot"))
        << turn.from;
    EXPECT_TRUE(player.Sees(std::string("SkinListView/Content/") + turn.fromCard)) << turn.from;
    player.Tap(turn.leaveBy);
    player.WaitUntilGone("SkinListView");
    player.Wait(2);
    EXPECT_EQ(pier->skinId, pierLook) << turn.from;
    EXPECT_EQ(pier->SkinOtherId(1), 8221013) << turn.from;
    if (player.Sees("ShopMallView")) CloseTheShop(player);
    player.WaitUntilQuiet();
  }
}

// The chooser puts a pier's own look back as no skin at all, which leaves the order boat in its
// default look rather than without a boat.
TEST_F(SkinJourney, TheOrderBoatPutBackWithNoSkinSailsInItsOwnLook) {
  player.WaitUntilQuiet();
  const Ref<OrderDataModule> orders = Injected<OrderDataModule>();
  const int before = orders->SmallBoatEntityID;
  ASSERT_NE(before, 0);
  Game::Event().Dispatch(LocalMessageType::SmallShip_Skin_Change, 0);
  player.Wait(0.5);
  player.Shot("the boat back at the pier");
  EXPECT_NE(orders->SmallBoatEntityID, before) << "a boat of its own look came in its place";
  EXPECT_TRUE(Injected<IEntityService>()->GetEntity(orders->SmallBoatEntityID));
}

// The order boat's second look, bought in the shop's boat tab, is put on in the pier's chooser
// and taken off again in the shop.
TEST_F(SkinJourney, TheSpeedboatIsBoughtWornOnTheOrderBoatAndTakenOffInTheShop) {
  constexpr int kLittleBoat = 8221012;
  constexpr int kSpeedboat = 8221013;
  const auto serversBoat = [&] {
    return server.Look([](sandbox::Player& farmer) {
      return sandbox::BuildingsOfKind(farmer, 822101).front()->skinOtherId;
    });
  };
  OpenTheShop();
  player.OpenBy("BuildingSkinMainView/=Boats", "BuildingSkinMainView/=Speedboat");
  player.Shot("the boats' tab");
  player.Tap("BuildingSkinMainView/=Speedboat/../priceBtn");
  player.WaitFor("BuySkinView/Buy");
  player.OpenBy("BuySkinView/Buy", "SkinPopUp/confirmBtn");
  player.Tap("SkinPopUp/confirmBtn");
  player.Wait(1.5);
  EXPECT_EQ(server.Stock(kSpeedboat), 1);

  player.OpenBy("BuildingSkinMainView/=Speedboat/../useBtn", "SkinListView/Content/=Speedboat");
  player.Shot("the speedboat at the pier");
  EXPECT_TRUE(player.Sees("SkinListView/Tab1/selectedRoot"));
  player.Tap("SkinListView/Content/=Speedboat/../useBtn");
  player.WaitUntilGone("SkinListView");
  player.WaitUntilQuiet();
  const auto worn = server.All<protos::BuildingSkinOperation_C>().back();
  EXPECT_EQ(worn->positionType, 1);
  EXPECT_EQ(serversBoat(), kSpeedboat);
  EXPECT_EQ(BuildingDataModule()->GetBuildingByCid(822101)->SkinOtherId(1), kSpeedboat);

  OpenTheShop();
  player.Tap("BuildingSkinMainView/=Boats");
  player.WaitFor("BuildingSkinMainView/=Speedboat/../resetBtn");
  // Only the stall's swan boat is left to buy there: the first tab's total does not stay.
  EXPECT_EQ(player.Reads("BuildingSkinMainView/nowIcon/../nowPrice"), "40");
  player.Tap("BuildingSkinMainView/=Speedboat/../resetBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(serversBoat(), kLittleBoat);
  EXPECT_EQ(BuildingDataModule()->GetBuildingByCid(822101)->SkinOtherId(1), kLittleBoat);
  EXPECT_EQ(server.Stock(kSpeedboat), 1);
}

// Skin coins enough for a look on each of the five boats of the beach stall.
class StallBoatsJourney : public SkinJourney {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(kSkinsLevel);
    server.Set(sandbox::Items(kSkinCoin, 200));
    player.EnterIsland();
  }
};

// Stepped to from the lighthouse's chooser, the beach stall's own tab shows its usual look, in use,
// with the stall in sight above the chooser.
TEST_F(StallBoatsJourney, TheStallsOwnTabShowsItsUsualLook) {
  player.OpenBy(island::kLighthouseTop, "ShipOrderView/SkinListViewCallBtn");
  player.OpenBy("ShipOrderView/SkinListViewCallBtn", "SkinListView/ShipToggleGroup");
  player.OpenBy("SkinListView/rightBtn", "SkinListView/Content/=The cargo ship");
  player.OpenBy("SkinListView/rightBtn", "SkinListView/Content/=Beach Stall");
  player.Wait(1);
  player.Shot("the beach stall in its chooser");
  EXPECT_EQ(player.Count("SkinListView/Content/*"), 1);
  EXPECT_TRUE(player.Sees("SkinListView/Tab5"));
  ExpectInSightAboveTheChooser(island::kBeachStall);
}

// The elves' boats at the beach stall: five swan looks bought at once in the boats' tab, each worn
// in the next free boat's slot of the stall's chooser, and the first boat put back to its canoe
// by the shop's reset.
TEST_F(StallBoatsJourney, SwanBoatsAreWornBoatByBoatAndTheFirstIsResetInTheShop) {
  constexpr int kCanoe = 8241011;
  constexpr int kSwan = 8241012;
  const auto serversBoat = [&](int slot) {
    return server.Look([slot](sandbox::Player& farmer) {
      const auto stall = sandbox::BuildingsOfKind(farmer, 824101).front();
      const int slots[] = {stall->skinOtherId, stall->skinOtherId2, stall->skinOtherId3,
                           stall->skinOtherId4, stall->skinOtherId5};
      return slots[slot - 1];
    });
  };
  OpenTheShop();
  player.OpenBy("BuildingSkinMainView/=Boats", "BuildingSkinMainView/=Swan Boat");
  player.Shot("the swan boat in the boats' tab");
  EXPECT_EQ(player.Reads("BuildingSkinMainView/=Swan Boat/../Itemnum"), "0/5");
  player.Tap("BuildingSkinMainView/=Swan Boat/../priceBtn");
  player.WaitFor("BuySkinView/Buy");
  for (int more = 0; more < 4; ++more) player.Tap("BuySkinView/AddBtn");
  player.OpenBy("BuySkinView/Buy", "SkinPopUp/confirmBtn");
  player.Tap("SkinPopUp/confirmBtn");
  player.Wait(1.5);
  EXPECT_EQ(server.Stock(kSwan), 5);

  for (int slot = 1; slot <= 5; ++slot) {
    if (slot > 1) {
      OpenTheShop();
      player.Tap("BuildingSkinMainView/=Boats");
    }
    player.OpenBy("BuildingSkinMainView/=Swan Boat/../useBtn", "SkinListView/Content/=Swan Boat");
    if (slot == 1) {
      player.Wait(0.5);
      player.Shot("the swan boat in the stall's chooser");
      EXPECT_EQ(player.Count("SkinListView/Content/*"), 2);
      EXPECT_TRUE(player.Sees("SkinListView/Content/=The elves' canoe"));
    }
    player.Tap("SkinListView/Content/=Swan Boat/../useBtn");
    player.WaitUntilGone("SkinListView");
    player.WaitUntilQuiet();
    const auto worn = server.All<protos::BuildingSkinOperation_C>().back();
    EXPECT_EQ(worn->positionType, slot);
    EXPECT_EQ(serversBoat(slot), kSwan) << slot;
    EXPECT_EQ(BuildingDataModule()->GetBuildingByCid(824101)->SkinOtherId(slot), kSwan) << slot;
  }
  EXPECT_EQ(server.Stock(kSwan), 0);

  OpenTheShop();
  player.Tap("BuildingSkinMainView/=Boats");
  player.WaitFor("BuildingSkinMainView/=Swan Boat/../resetBtn");
  player.Shot("every boat a swan, with the reset");
  player.Tap("BuildingSkinMainView/=Swan Boat/../resetBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(serversBoat(1), kCanoe);
  EXPECT_EQ(serversBoat(2), kSwan);
  EXPECT_EQ(BuildingDataModule()->GetBuildingByCid(824101)->SkinOtherId(1), kCanoe);
  EXPECT_EQ(server.Stock(kSwan), 1);
  EXPECT_EQ(player.Reads("BuildingSkinMainView/=Swan Boat/../Itemnum"), "5/5");
}

// On a display with a notch at its left, the ship tabs' strip starts clear of it.
TEST_F(SkinJourney, TheChoosersShipTabsStandClearOfANotch) {
  constexpr float kNotch = 96;
  Game::UI()->CalibrationCanvas(Rect{0, 0, kNotch, 1080});
  player.OpenBy("FeaturesView/OrderBtn", "OrderView/SkinListViewCallBtn");
  player.OpenBy("OrderView/SkinListViewCallBtn", "SkinListView/ShipToggleGroup");
  player.Shot("the ship tabs beside a notch");
  EXPECT_FLOAT_EQ(player.Find("SkinListView/ShipToggleGroup")->AnchorMin().x,
                  kNotch / Screen::Size().x);
  EXPECT_TRUE(player.Sees("SkinListView/Tab1"));
}

// Two seconds after it opens, the chooser says so, though it was closed in the meantime.
TEST_F(SkinJourney, TheChooserClosedAtOnceStillTellsItOpenedTwoSecondsLater) {
  int told = 0;
  const Ref<RefCounted> listener = MakeRef<RefCounted>();
  Game::Event().Listen(LocalMessageType::SkinListViewOpen, {listener.get(), [&] { ++told; }});
  player.OpenBy("FeaturesView/OrderBtn", "OrderView/SkinListViewCallBtn");
  player.Tap("OrderView/SkinListViewCallBtn");
  player.WaitFor("SkinListView/closeBtn");
  player.Back();
  player.WaitUntilGone("SkinListView");
  EXPECT_EQ(told, 0);
  player.Wait(2);
  EXPECT_EQ(told, 1);
}

TEST_F(SkinJourney, BuyingAllOfATabPaysOnlyForWhatThePlayerCanUseAndShowsItAll) {
  constexpr int kVioletBed = 880042;
  OpenTheShop();
  player.Tap("BuildingSkinMainView/tabButtonContent/*[1]/Btn");
  player.Wait(0.5);
  // Of the new skins only the flower beds' is of use: the island has no well and no fountain.
  EXPECT_THAT(player.Reads("BuildingSkinMainView/nowIcon/../nowPrice"), testing::HasSubstr("30"));
  player.OpenBy("BuildingSkinMainView/buyall", "BuyMulitySkinView/Buy");
  player.Shot("buying the whole tab");
  // The one skin stands in the middle of its row.
  EXPECT_NEAR(ScreenRect(player.Find("BuyMulitySkinView/buycontent/*[0]")).center().x,
              ScreenRect(player.Find("BuyMulitySkinView/Viewport")).center().x, 2);
  player.Tap("BuyMulitySkinView/Buy");
  player.WaitFor("SkinMulityPopUp/confirmBtn");
  player.Wait(2);
  player.Shot("the tab bought");
  EXPECT_EQ(server.Only<protos::BuildingSkinShopBuy_C>()->buyMode, 2);
  EXPECT_EQ(server.Stock(kVioletBed), 1);
  EXPECT_EQ(server.Stock(kSkinCoin), 70);
  player.Tap("SkinMulityPopUp/confirmBtn");
  player.WaitUntilGone("SkinMulityPopUp");
}

// Too few skin coins for a tab lead to the shop's skin page, where they are sold.
TEST_F(SkinJourney, TooFewSkinCoinsForATabLeadToTheShopsSkinPage) {
  server.Set(sandbox::Items(kSkinCoin, 0));
  server.Set(sandbox::Diamonds(100));
  player.Sync();
  OpenTheShop();
  player.OpenBy("BuildingSkinMainView/buyall", "BuyMulitySkinView/Buy");
  player.Tap("BuyMulitySkinView/Buy");
  player.WaitFor("ShopMallView");
  player.Wait(1);
  player.Shot("the shop for want of skin coins");
  EXPECT_TRUE(player.Sees("ShopMallView/Tab4/selected"));
  BuyTheFirstSkinCoins(player);
  EXPECT_EQ(server.Stock(kSkinCoin), 50);
  EXPECT_EQ(server.Count<protos::BuildingSkinShopBuy_C>(), 0);
}

// Too few skin coins for a skin close the shop with a word and lead a newcomer to where skin coins
// come from: first to the shop's skin page, the next time to the welcome gifts, whose fifth day
// gives them.
// A newcomer whose welcome gifts run, with too few skin coins for the sky bench.
class NewcomerSkinJourney : public SkinJourney {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(kSkinsLevel);
    server.Set(sandbox::Items(kSkinCoin, 25));
    server.Arrange([](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>().group = 1; });
    player.EnterIsland();
    player.WaitUntilQuiet();
    if (player.Sees("SignTyroView")) {
      player.Tap("SignTyroView/closeBtn");
      player.WaitUntilGone("SignTyroView");
    }
  }
};

TEST_F(NewcomerSkinJourney, TooFewSkinCoinsForASkinLeadToTheSkinPageAndThenToTheWelcomeGifts) {
  const auto buyTheSkyBench = [this] {
    OpenTheShop();
    player.OpenBy(std::string(kFirstEntry) + "/priceBtn", "BuySkinView/Buy");
    player.Tap("BuySkinView/Buy");
    player.Wait(0.3);
    EXPECT_TRUE(player.SeesText("Not quite enough"));
    EXPECT_FALSE(player.Sees("BuildingSkinMainView"));
  };
  buyTheSkyBench();
  player.WaitFor("ShopMallView");
  player.Wait(1);
  EXPECT_TRUE(player.Sees("ShopMallView/Tab4/selected"));
  CloseTheShop(player);

  buyTheSkyBench();
  player.WaitFor("SignTyroView/Day5");
  player.Wait(1);
  player.Shot("the welcome gifts for want of skin coins");
  EXPECT_THAT(player.Reads("SignTyroView/Day5/AwardTxt"), testing::EndsWith(" 50"));
  EXPECT_EQ(server.Count<protos::BuildingSkinShopBuy_C>(), 0);
  EXPECT_EQ(server.Stock(kSkinCoin), 25);
}

// The specials are paid in coins and in diamonds: each total is shown in its own currency.
TEST_F(SkinJourney, ATabPaidInTwoCurrenciesShowsBothTotals) {
  OpenTheShop();
  player.Tap("BuildingSkinMainView/tabButtonContent/*[2]/Btn");
  player.Wait(0.5);
  player.Shot("the specials' two totals");
  EXPECT_EQ(player.Reads("BuildingSkinMainView/nowIcon/../nowPrice"), "200");
  EXPECT_EQ(player.Reads("BuildingSkinMainView/nowIcon/../nowPrice2"), "20");
  player.OpenBy("BuildingSkinMainView/buyall", "BuyMulitySkinView/Buy");
  player.Shot("buying the specials");
  EXPECT_EQ(player.Reads("BuyMulitySkinView/currencyNumText"), "200");
  EXPECT_EQ(player.Reads("BuyMulitySkinView/currencyNumText2"), "20");
  // Back on a tab of skin coins alone, the second total goes.
  player.Tap("BuyMulitySkinView/closeButton");
  player.WaitUntilGone("BuyMulitySkinView");
  player.Tap("BuildingSkinMainView/tabButtonContent/*[0]/Btn");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("BuildingSkinMainView/nowIcon/../nowPrice2"));
}

// What a theme's page may picture: the looks that its shop sells, and a parcel for a gift.
std::set<std::string> WhatAThemeSells(int shopType) {
  std::set<std::string> pictures;
  for (const auto& row : SkinBuilding_SkinShop::All()) {
    if (row->SkinShopType != shopType) continue;
    pictures.insert(
        row->Reward == 0
            ? std::string("🎁")
            : ResourceServiceExtension::LoadSprite(Item_items::Get(row->Reward)->icon)->name);
  }
  return pictures;
}

// The pictures over a page's card.
std::vector<std::string> PicturedOn(const Handle<Node>& picture) {
  std::vector<std::string> names;
  for (const Handle<Node>& row : picture->Children()) {
    for (const Handle<Node>& icon : row->Children()) {
      if (const auto image = icon->Get<Image>(); image && image->sprite)
        names.push_back(image->sprite->name);
    }
  }
  return names;
}

// Each page of the handbook pictures what its theme sells, where the popular looks, a bench and a
// lamp, were pictured as a chair and a bulb.
TEST_F(SkinJourney, EachPageOfTheHandbookPicturesWhatItsThemeSells) {
  OpenTheShop();
  player.Tap("BuildingSkinMainView/handbook");
  for (const auto& page : SkinAtlas_SkinAtlas::All()) {
    SCOPED_TRACE(page->btnname);
    const std::string picture = "SkinHandBook/" + page->btnname;
    player.WaitFor(picture);
    player.Wait(1);
    const std::vector<std::string> pictured = PicturedOn(player.Find(picture));
    EXPECT_FALSE(pictured.empty());
    const std::set<std::string> sold = WhatAThemeSells(page->buyallshoptype);
    EXPECT_THAT(pictured, testing::Each(testing::AnyOfArray(sold.begin(), sold.end())));
    if (player.Sees("SkinHandBook/RightButton")) player.Tap("SkinHandBook/RightButton");
  }
}

// A picture of the handbook leads to the showroom of its theme, where what the player lacks of it
// is bought at once, and the way home opens the shop and the handbook again.
TEST_F(SkinJourney, TheHandbookShowsAThemeOnItsShowroomIslandAndLeadsBackToTheShop) {
  OpenTheShop();
  player.Tap("BuildingSkinMainView/handbook");
  player.WaitFor("SkinHandBook/picture_hot");
  EXPECT_FALSE(player.Sees("SkinHandBook/LeftButton")) << "on the first page";
  player.Shot("the handbook");
  player.Tap("SkinHandBook/RightButton");
  player.Wait(0.3);
  player.Tap("SkinHandBook/picture_hot");
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::GetFriendMap_C>(), 0)
      << "a picture takes no tap while its page turns";
  EXPECT_TRUE(player.Sees("SkinHandBook/picture_new"));
  player.Tap("SkinHandBook/RightButton");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("SkinHandBook/RightButton")) << "on the last page";
  player.Tap("SkinHandBook/LeftButton");
  player.Wait(1);
  player.Tap("SkinHandBook/LeftButton");
  player.Wait(1);
  ASSERT_TRUE(player.Sees("SkinHandBook/picture_hot"));

  // The line under the picture, which says where it leads, leads there too.
  player.Tap("SkinHandBook/picture_hot/hint");
  player.WaitFor("SkinHandBookDetail/buyall", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::GetFriendMap_C>()->otherUid, 10101);
  EXPECT_TRUE(player.Sees("SkinHandBookDetail/wenziHot"));
  EXPECT_FALSE(player.Sees("SkinHandBookDetail/wenziNew"));
  const int missing = std::stoi(player.Reads("SkinHandBookDetail/nowPrice"));
  EXPECT_GT(missing, 0);
  player.Shot("a theme on its showroom island");
  player.Tap("SkinHandBookDetail/buyall");
  player.WaitFor("BuyMulitySkinView/Buy");
  player.Tap("BuyMulitySkinView/Buy");
  player.WaitFor("SkinMulityPopUp/confirmBtn");
  player.Wait(2);
  player.Tap("SkinMulityPopUp/confirmBtn");
  player.WaitUntilGone("SkinMulityPopUp");
  EXPECT_EQ(server.Stock(kSkinCoin), 100 - missing);
  // Nothing is left to buy, so Buy all offers no empty bill.
  EXPECT_FALSE(player.Find("SkinHandBookDetail/buyall")->Get<Button>()->interactable);

  player.Tap("SkinHandBookDetail/closeBtn");
  player.WaitFor("SkinHandBook/picture_hot", 30);
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("BuildingSkinMainView"));
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), 100000);
}

// The skin of the warehouse's first level comes with that level's rewards and its room.
TEST_F(SkinJourney, ASkinFromAnUpgradeListsItsRewardsAndBenefitsAndFliesTheRewardsOff) {
  constexpr int kWarehouse = 801101;
  auto won = MakeRef<BuildSkinPopUpData>();
  won->id = kSkyBench;
  won->num = 1;
  won->cid = kWarehouse;
  won->updateId = kWarehouse * 10 + 1;
  won->level = 1;
  won->modelData = BuildingUtils::GetModelPosByCid(kWarehouse);
  OpenView("SkinPopUp", won);
  player.WaitFor("SkinPopUp/ItemRoot/*[1]");
  EXPECT_TRUE(player.Find("SkinPopUp/tileSpine")->Get<Skeleton>()->Current())
      << "the title's banner pops in";
  player.Wait(2);
  player.Shot("an upgrade's skin");
  EXPECT_EQ(player.Count("SkinPopUp/ItemRoot/*"), 2);
  EXPECT_EQ(player.Reads("SkinPopUp/ItemRoot/*[0]/Num"), "5");
  EXPECT_EQ(player.Reads("SkinPopUp/ItemRoot/*[1]/Sign/Add/AddValue"), "50");
  player.Tap("SkinPopUp/confirmBtn");
  player.Wait(0.1);
  EXPECT_FALSE(player.Sees("SkinPopUp/confirmBtn")) << "only the rewards' icons stay";
  player.WaitUntilGone("SkinPopUp");
  EXPECT_EQ(server.Stock(kSkinCoin), 100) << "the popup only shows what the upgrade gave";
}

TEST_F(SkinJourney, WeedsClearedBeforeAShowroomVisitStayClearedAtHome) {
  player.Tap(island::kWeeds);
  player.WaitFor("BuildingUnLockTag/repair");
  player.Tap("BuildingUnLockTag/repair");
  player.WaitUntilQuiet();
  ASSERT_FALSE(BuildingDataModule()->GetBuilding(Vec3i(island::kWeeds, 0)));
  OpenTheShop();
  player.OpenBy("BuildingSkinMainView/handbook", "SkinHandBook/picture_hot");
  player.Tap("SkinHandBook/picture_hot");
  player.WaitFor("SkinHandBookDetail/closeBtn", 30);
  player.WaitUntilQuiet();
  player.Tap("SkinHandBookDetail/closeBtn");
  player.WaitFor("SkinHandBook/picture_hot", 30);
  player.WaitUntilQuiet();
  EXPECT_FALSE(BuildingDataModule()->GetBuilding(Vec3i(island::kWeeds, 0)));
  EXPECT_THAT(Differences(Holdings::OfTheClient(), server.Look(Holdings::OfTheServer)),
              testing::IsEmpty());
}

}  // namespace
}  // namespace thornvale
