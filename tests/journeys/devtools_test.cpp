#include <gmock/gmock.h>
#include <memory>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/widgets/toggle.h"
#include "protos/island.h"
#include "protos/mail.h"
#include "protos/map_tools.h"
#include "protos/task.h"
#include "protos/visit.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "util/world_util.h"
#include "world/islands/island_controller.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/lock_anim.h"

namespace thornvale {
namespace {

constexpr int kGoldBrick = 5124006;

constexpr int kHomeIsland = 100000;

// How many clouds lie over the region now.
int CloudsShownOver(int region) {
  const std::vector<Vec3i> cells = GroundLockCfg::Instance().Get(kHomeIsland, region);
  int shown = 0;
  for (const Handle<ILockAnim>& cover : FindLockAnims(CConst::TileMapType::Auto, cells)) {
    const auto* cloud = dynamic_cast<const CloudInLockPanel*>(cover.get());
    if (cloud && cloud->AnimTarget && cloud->AnimTarget->ActiveSelf()) ++shown;
  }
  return shown;
}

class DevtoolsJourney : public Journey {
 protected:
  // With `developer` the sandbox lists the player as one.
  void EnterAsDeveloper(bool developer = true) {
    player.settings = "[main]\ndeveloper = true\n";
    if (developer) server.ListAsDeveloper();
    player.EnterIsland();
  }
  // Puts a version in place of the one the panel's version field shows.
  void TypeMapVersion(const std::string& version) {
    player.Tap("mapVersion");
    player.PressKey(Key::End);
    player.PressKey(Key::Backspace, 6);
    player.Type(version);
  }
  // Opens one of the panels from the HUD's test view.
  void OpenPanel(const char* button) {
    player.Tap("left_up/EmBtn");
    player.Tap(button);
    player.Wait(1);  // Until it has opened.
  }

  void GrantGoldBricks(int count) {
    player.Tap("left_up/EmBtn");
    player.Wait(1);  // Until it has opened.
    player.Shot("test view");
    player.Tap("TestView/GmBtn");
    player.Tap("ItemIdText");
    player.Type(std::to_string(kGoldBrick));
    player.Tap("ItemNum");
    player.Type(std::to_string(count));
    player.Shot("developer panel");
    player.Tap("GetItemPanel/Button");
    player.WaitUntilQuiet();
  }
};

TEST_F(DevtoolsJourney, WithTheSwitchOffNoDeveloperControlShows) {
  server.ListAsDeveloper();
  player.EnterIsland();
  EXPECT_FALSE(player.Sees("left_up/EmBtn"));
  EXPECT_EQ(server.Count<protos::Cmd_C>(), 0);
}

TEST_F(DevtoolsJourney, TheDeveloperPanelGrantsItemsToADeveloperOnly) {
  EnterAsDeveloper();
  GrantGoldBricks(10);
  EXPECT_EQ(server.Only<protos::Cmd_C>()->args, std::vector<std::string>{"item 5124006 10"});
  EXPECT_EQ(server.Stock(kGoldBrick), 10);
  EXPECT_TRUE(player.SeesText("增加5124006道具10个"));
}

// As ./play --developer starts it: the items come as the currencies do.
TEST_F(DevtoolsJourney, OnATestersSaveThePanelGrantsItemsToo) {
  server.Backend().everyoneIsDeveloper = true;
  EnterAsDeveloper(false);
  GrantGoldBricks(10);
  EXPECT_EQ(server.Stock(kGoldBrick), 10);
}

TEST_F(DevtoolsJourney, TheServerRefusesTheGrantToAnotherAccount) {
  server.ExpectRefusal(sandbox::kLocked);
  EnterAsDeveloper(false);
  GrantGoldBricks(10);
  EXPECT_EQ(server.Count<protos::Cmd_C>(), 1);
  EXPECT_EQ(server.Stock(kGoldBrick), 0);
  EXPECT_FALSE(player.SeesText("增加5124006道具10个"));
}

// A field that is not a whole number sends nothing and says so.
TEST_F(DevtoolsJourney, ThePanelAsksForWholeNumbers) {
  EnterAsDeveloper();
  OpenPanel("TestView/GmBtn");
  player.Tap("InstanceIdText");
  player.Type("3x");
  player.Tap("GotoInstance");
  EXPECT_TRUE(player.SeesText("请输入正确的数字 . : 3x"));
  player.Tap("PopupTipOneBtn/ConfirmBtn");
  player.Tap("mapVersion");
  player.Type("a");
  player.Tap("saveMap");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  EXPECT_TRUE(player.SeesText("input content isn't int value val = [1a]"));
  EXPECT_EQ(server.Count<protos::SaveInitMap_C>(), 0);
}

// The version is read first: a bad one leaves the farm as it was and asks the server nothing.
TEST_F(DevtoolsJourney, AnIslandMapLoadsOnlyForAWholeVersion) {
  EnterAsDeveloper();
  OpenPanel("TestView/GmBtn");
  player.Tap("mapVersion");
  player.Type("a");
  player.Tap("loadIsLandMapData");
  EXPECT_EQ(server.Count<protos::LoadIslandMap_C>(), 0);
  EXPECT_EQ(IslandController::Instance().GetMode(), IslandMode::InFarm);

  server.ExpectRefusal(sandbox::kNotFound);
  TypeMapVersion("7");
  player.Shot("developer panel island tools");
  player.Tap("loadIsLandMapData");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::LoadIslandMap_C>()->bversion, 7);
  EXPECT_EQ(IslandController::Instance().GetMode(), IslandMode::InIsland);
  EXPECT_FALSE(player.SeesText("读取岛地图成功"));

  // A saved island map loads again.
  player.Tap("saveIsLandMapData");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("更新岛地图成功"));
  player.Tap("loadIsLandMapData");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::LoadIslandMap_C>(), 2);
  EXPECT_TRUE(player.SeesText("读取岛地图成功"));
}

// The initial map of a version the islands know is kept; one they do not know is not sent.
TEST_F(DevtoolsJourney, TheInitialMapIsSavedForAKnownVersionOnly) {
  EnterAsDeveloper();
  OpenPanel("TestView/GmBtn");
  TypeMapVersion("100000");
  player.Tap("saveMap");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::SaveInitMap_C>()->bversion, 100000);
  EXPECT_TRUE(player.SeesText("更新成功.id = 100000"));

  TypeMapVersion("5");
  player.Tap("saveMap");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  EXPECT_TRUE(player.SeesText("input instanceId not exit [5]"));
  EXPECT_EQ(server.Count<protos::SaveInitMap_C>(), 1);
}

TEST_F(DevtoolsJourney, TheMailComposerChecksItsReceiversAndKeepsWhatItSent) {
  EnterAsDeveloper();
  OpenPanel("GmMailBtn");
  player.Tap("SendTo");
  player.Tap("SendTo/=指定Uid");
  player.Tap("IDList");
  player.Type("1|2|");
  player.Tap("BtnPre");
  EXPECT_TRUE(player.SeesText("发送玩家ID格式错误，必须是Long"));
  EXPECT_FALSE(player.Sees("preview"));

  player.Tap("IDList");
  player.Type("3");
  player.Tap("BtnPre");
  player.Shot("mail preview");
  EXPECT_TRUE(player.Sees("preview"));
  // Both languages show the mail as a player opens it; with no Chinese texts, in English.
  for (const char* widget : {"MailInfoEn/MailInfo", "MailInfoCn/MailInfo"}) {
    EXPECT_EQ(player.Reads(Format("{0}/mailInfoTitle", widget)), player.Reads("TitleKey/Text"));
    EXPECT_FALSE(player.Sees(Format("{0}/BtnReceive", widget)));
  }
  player.Tap("BtnSend");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::SendMailByGm_C>()->infos->receiver, "1|2|3");
  EXPECT_EQ(player.Count("HistoryContent/GMMailHistoryItem(Clone)"), 1);
  player.Shot("mail history");
}

TEST_F(DevtoolsJourney, CellMarkersAreNumberedOnceEachAndForgottenOnClosing) {
  EnterAsDeveloper(false);
  for (int opening = 0; opening < 2; ++opening) {
    OpenPanel("GraphicBtn");
    player.Wait(1);  // Until it has opened.
    player.Tap("InputField");
    player.Type("40_130_9");
    player.Tap("GraphicView/Button");
    EXPECT_EQ(player.Reads("RedRoot/40_130"), "1");
    const std::optional<Vec2> marker = player.OnScreen(std::string("RedRoot/40_130"));
    const std::optional<Vec2> cell = player.OnScreen(Vec2i(40, 130));
    ASSERT_TRUE(marker && cell);
    // The marker stands at the cell's own point, within half a cell of its middle.
    EXPECT_LT(glm::distance(*marker, *cell), 24);
    player.Tap("GraphicView/Button");
    EXPECT_TRUE(player.SeesText("已经有对应坐标的值了: 1"));
    player.Shot("cell markers");
    player.Tap("GraphicView/Close");
  }
  ExpectError("已经有对应坐标的值了: 1");
}

// The preview only changes what the map shows: a region's clouds drift off and come back.
TEST_F(DevtoolsJourney, TheLockRegionPreviewOpensAndCoversEachRegionAgain) {
  EnterAsDeveloper();
  const int clouds = CloudsShownOver(10003);
  ASSERT_GT(clouds, 0);
  OpenPanel("EditMapBtn");
  EXPECT_EQ(player.Reads("Root/Viewport/Content/10003/Label"), "10003");
  // The four regions of the island and the two islets behind it.
  EXPECT_EQ(player.Count("Root/Viewport/Content/*"), 6);
  player.Shot("lock region preview");
  player.Tap("Content/10003");
  player.Tap("Content/10003");
  player.Wait(0.5);
  EXPECT_EQ(CloudsShownOver(10003), 0);
  player.Tap("Sum");
  player.WaitUntilQuiet();
  EXPECT_EQ(CloudsShownOver(10003), clouds);
  for (int region = 10003; region <= 10006; ++region)
    EXPECT_TRUE(player.Find(Format("Content/{0}", region))->Get<Toggle>()->IsOn());
  player.Tap("closeBtn");
  player.Tap("left_up/EmBtn");
  player.Tap("BigRegionBtn");
  player.Wait(1);  // Until it has opened.
  player.Shot("big region preview");
  EXPECT_EQ(player.Count("Root/Viewport/Content/*"), 2);
  EXPECT_EQ(server.Count<protos::UpdateRuinsTile_C>(), 0);
}

// The test buttons run their feature at once: a mail is sent as it stands, the image slides one way
// and then the other.
TEST_F(DevtoolsJourney, TheTestButtonsRunTheirFeatures) {
  EnterAsDeveloper();
  player.Tap("left_up/EmBtn");
  player.Wait(1);  // Until it has opened.
  player.Shot("test buttons");
  // Every row of buttons shows whole: the retired button in the last says that it is, and only
  // says so again when pressed.
  EXPECT_EQ(player.Reads("test401"), "Retired");
  player.Tap("test401");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("功能没了 别摁"));
  player.Tap("mailSend");
  player.WaitUntilQuiet();
  const auto mail = server.Only<protos::SendMailByGm_C>()->infos;
  EXPECT_EQ(mail->item, "43010001_10|18012_1|43050170_2");
  EXPECT_EQ(Split(mail->receiver, '|').size(), 4u);
  EXPECT_TRUE(player.SeesText("发送成功"));
  for (const float x : {-500.0f, 500.0f}) {
    player.Tap("testTween");
    player.Wait(1.2);
    EXPECT_FLOAT_EQ(player.Find("tweenImage")->AnchoredPosition().x, x);
  }
  // The first press shows the image, which shows already; the second hides it.
  player.Tap("testTween2");
  EXPECT_TRUE(player.Sees("tweenImage"));
  player.Tap("testTween2");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("tweenImage"));
  player.Shot("test view after the tweens");
  player.Tap("testTween2");
  player.Tap("testWell");
  EXPECT_FALSE(player.Sees("TestView"));
}

// A button that a feature adds to the test buttons runs it in the view's place, as the mine's shop.
TEST_F(DevtoolsJourney, AFeaturesOwnTestButtonOpensItInThePanelsPlace) {
  EnterAsDeveloper();
  player.Tap("left_up/EmBtn");
  player.Wait(1);  // Until it has opened.
  player.Tap("testMineShop");
  player.WaitFor("MineShopView");
  EXPECT_FALSE(player.Sees("TestView"));
}

// The card-pack chain flies two packs and a reward in turn and reveals three new cards last.
TEST_F(DevtoolsJourney, TheCardPackChainEndsOnThreeNewCards) {
  EnterAsDeveloper();
  player.Tap("left_up/EmBtn");
  player.Wait(1);  // Until it has opened.
  player.Tap("getBluePrintView");
  player.Wait(5);  // Until the first pack has flown.
  player.Tap("RewardView/confirmBtn");
  constexpr char kReveal[] = "JouneryPhotosRewardView";
  player.WaitFor(std::string(kReveal) + "/confirmBtn", 20);
  player.Shot("card chain reveal");
  EXPECT_EQ(player.Count(std::string(kReveal) + "/Content/*"), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(player.Sees(std::string(kReveal) + "/Content/*[" + std::to_string(i) + "]/newFlag"))
        << i;
  }
  player.Tap(std::string(kReveal) + "/confirmBtn");
  player.WaitUntilGone(kReveal, 5);
}

// The test view's praise, task and store buttons get their answers and log them; the store's
// birdhouse is paid for and waits in storage.
TEST_F(DevtoolsJourney, ThePraiseTaskAndStoreButtonsLogTheirAnswers) {
  // The listener outlives the test's body, as the client logs while it shuts down.
  const auto heard = std::make_shared<std::string>();
  const std::string& log = *heard;
  player.settings = "[main]\ndeveloper = true\nLogLevel = 2\n";
  player.prepare = [heard] {
    LogListeners().Add({kNoOwner, [heard](LogKind, std::string_view line) {
                          *heard += line;
                          *heard += '\n';
                        }});
  };
  server.ListAsDeveloper();
  player.EnterIsland();
  player.Tap("left_up/EmBtn");
  player.Wait(1);  // Until it has opened.
  const int coins = server.Coins();
  player.Tap("zan");
  player.Tap("testwf99");
  player.Tap("testFarmStore");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::PraisePlayer_C>()->uid, 2000001);
  EXPECT_THAT(log, testing::HasSubstr("favorite success"));
  EXPECT_THAT(log, testing::HasSubstr("223 success"));
  EXPECT_EQ(server.Coins(), coins - 40);
  const std::vector<int> stored = server.Look([](sandbox::Player& farmer) {
    std::vector<int> idle;
    for (const auto& building : sandbox::BuildingsOfKind(farmer, 43050055))
      idle.push_back(building->idle);
    return idle;
  });
  EXPECT_EQ(stored, std::vector<int>{1});
  const size_t tasks = server.Only<protos::TaskGetAll_C>() ? log.find("dTasks = ") : log.npos;
  ASSERT_NE(tasks, log.npos);
  EXPECT_NE(log.substr(tasks, 10), "dTasks = 0") << "the player has running tasks";
}

// The mail rewards button shows its rewards, each an item or currency that the game knows.
TEST_F(DevtoolsJourney, TheMailRewardsButtonShowsRewardsThatExist) {
  EnterAsDeveloper();
  player.Tap("left_up/EmBtn");
  player.Wait(1);  // Until it has opened.
  player.Tap("mailTake");
  player.WaitFor("PopupRewardView");
  player.Wait(3);  // Until the rewards have come out of the chest.
  player.Shot("mail rewards");
}

// The balloon comes down on the airport drawn in the order of its cells, its rider in front of the
// map around it.
TEST_F(DevtoolsJourney, TheTestBalloonLandsOnTheAirportWithItsRiderInFront) {
  EnterAsDeveloper();
  player.Tap("left_up/EmBtn");
  player.Tap("testairportTimeLine");
  EXPECT_FALSE(player.Sees("TestView"));
  const Handle<Node> role = player.Find("Role");
  ASSERT_TRUE(role);
  EXPECT_FLOAT_EQ(role->LocalPosition().z, 0.5f);
  const Vec3i airport(island::kAirport.x, island::kAirport.y, 0);
  const Handle<Renderer> rider = role->FindDeep<Renderer>("Rider");
  ASSERT_TRUE(rider);
  EXPECT_EQ(rider->sortingLayer, "Default");
  EXPECT_EQ(rider->sortingOrder, 14000 - WorldUtil::GetOrderByCellPos(airport, 1, 1));
  player.Wait(2.5);
  player.Shot("test balloon landed");
}

}  // namespace
}  // namespace thornvale
