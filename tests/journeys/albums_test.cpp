#include "sandbox/albums.h"
#include "activities/enter_game/enter_game_popup.h"
#include "core/game_app.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "heroes/jounery_photos_module.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "heroes/photos/views/card_pack_shop_views.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/assets.h"
#include "protos/envelope.h"
#include "protos/photo.h"
#include "sandbox/rules/assets.h"
#include "tests/support/album.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

using album::kAlbumRun;
using album::kCardPack;
using album::kShopRun;
using album::kSmallPack;
constexpr char kReveal[] = "JouneryPhotosRewardView";

class AlbumsJourney : public Journey {
 protected:
  void AlbumRuns() { album::Runs(server); }
  // An album that ends within two hours, whose notice greets the login.
  void EnterWithTheAlbumEndingSoon() {
    server.SetLevel(6);
    server.Arrange([](sandbox::Player& farmer) {
      const auto run = RunAlone(farmer, 37, kAlbumRun);
      run->giftGroupId = 1;
      run->endTime = farmer.Now() + 2 * 3'600'000;
    });
    player.EnterIsland();
    player.WaitFor("JouneryPhotosTimeUp/TimeUpBtn", 30);
  }
  sandbox::AlbumRecord Album() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::Albums>().albums[kAlbumRun]; });
  }
  static int Copies(const sandbox::AlbumRecord& album) {
    int copies = 0;
    for (const auto& [card, num] : album.cards) copies += num;
    return copies;
  }
  // From the home island's button, with the album and its shop running.
  void OpenTheAlbum() {
    AlbumRuns();
    album::Open(player);
  }
  // The pack's Collect grows in once the pack has shown, and the picture waits for it.
  void WaitForThePacksCollect() {
    constexpr char kCollect[] = "JouneryPhotoPackageRewardView/confirmBtn";
    player.WaitFor(kCollect, 10);
    player.WaitUntil(
        "the pack's Collect to grow in", [&] { return player.Find(kCollect)->LocalScale().x == 1; },
        3);
  }
  // Through the pack's flight and its popup to its photos, all turned over.
  void OpenThePackThatCame() {
    WaitForThePacksCollect();
    player.Shot("the pack that came");
    player.Tap("JouneryPhotoPackageRewardView/confirmBtn");
    player.WaitFor(std::string(kReveal) + "/confirmBtn", 20);
  }
};

// A pack that a reward brings flies in, shows itself, and turns its photos over one by one; the
// photos it shows are those the server put in the album.
TEST_F(AlbumsJourney, AGrantedPackTurnsOverThePhotosThatTheServerPutInTheAlbum) {
  AlbumRuns();
  player.EnterIsland();
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::Grant(farmer, sandbox::Asset{kCardPack, kSmallPack, 1});
  });
  player.Sync();
  OpenThePackThatCame();
  player.Shot("the photos turned over");
  const auto album = Album();
  EXPECT_EQ(Copies(album), 2);
  EXPECT_EQ(player.Count(std::string(kReveal) + "/Content/*"), 2);
  for (int i = 0; i < 2; ++i) {
    const std::string card = std::string(kReveal) + "/Content/*[" + std::to_string(i) + "]";
    EXPECT_TRUE(player.Sees(card + "/frontRoot")) << i;
    EXPECT_FALSE(player.Sees(card + "/backRoot")) << i;
  }
  player.Tap(std::string(kReveal) + "/confirmBtn");
  player.WaitUntilGone(kReveal, 5);

  // The server asked for the album once the pack was out: it opens counting up to the photos held.
  player.WaitFor("JouneryPhotosMainView/CardCount", 5);
  player.Wait(4);
  player.Shot("the album after the pack");
  EXPECT_EQ(player.Reads("JouneryPhotosMainView/CardCount"),
            std::to_string(album.cards.size()) + "/18");
  player.Tap("JouneryPhotosMainView/GroupRoot/*[0]/Slot0/Btn");
  player.WaitFor("JouneryPhotosDetailView/TitleText", 5);
  player.Wait(1);
  player.Shot("the harvest theme in the book");
  EXPECT_EQ(player.Reads("JouneryPhotosDetailView/TitleText"), "Harvest Days");
}

// The way back is taken as a yes at each step of a pack's opening: the popup still leads to the
// photos, and leaving the photos opens the next pack that waits.
TEST_F(AlbumsJourney, TheWayBackThroughAPacksOpeningStillShowsItsPhotosAndThenTheNextPack) {
  AlbumRuns();
  player.EnterIsland();
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::Grant(farmer, sandbox::Asset{kCardPack, kSmallPack, 2});
  });
  player.Sync();
  player.WaitFor("JouneryPhotoPackageRewardView/confirmBtn", 10);
  player.Back();
  player.WaitFor(std::string(kReveal) + "/Content", 10);
  player.Back();
  player.WaitUntilGone(kReveal, 5);
  WaitForThePacksCollect();
  player.Shot("the second pack after the way back");
  player.Tap("JouneryPhotoPackageRewardView/confirmBtn");
  player.WaitFor(std::string(kReveal) + "/confirmBtn", 20);
  EXPECT_EQ(player.Count(std::string(kReveal) + "/Content/*"), 2);
}

// The pack's popup flies nothing to the top bar, so the experience that came with the pack shows
// there once the popup is put away, by its Collect as by the back key.
TEST_F(AlbumsJourney, ThePacksPopupPutAwayLeavesTheTopBarAtTheServersExperience) {
  constexpr int kExperience = 7;
  const auto shownExperience = [&] {
    const std::string shown = player.Reads("hud_main/Exp_Text");
    return std::stoi(shown.substr(0, shown.find('/')));
  };
  AlbumRuns();
  player.EnterIsland();
  for (const bool byTheBackKey : {false, true}) {
    SCOPED_TRACE(byTheBackKey ? "the back key" : "Collect");
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::Grant(farmer, sandbox::Asset{kCardPack, kSmallPack, 1});
      sandbox::Grant(farmer, sandbox::Experience(kExperience));
    });
    player.Sync();
    WaitForThePacksCollect();
    if (byTheBackKey) {
      player.Back();
    } else {
      player.Tap("JouneryPhotoPackageRewardView/confirmBtn");
    }
    player.WaitFor(std::string(kReveal) + "/Content", 10);
    player.Wait(1);
    const Ref<UserData> user = Injected<IUserDataModule>()->GetSelfUser();
    EXPECT_EQ(user->Exp, server.Profile()->exp);
    EXPECT_EQ(shownExperience(), user->GetSumExp());
    player.WaitFor(std::string(kReveal) + "/confirmBtn", 20);
    player.Tap(std::string(kReveal) + "/confirmBtn");
    player.WaitUntilGone(kReveal, 5);
  }
}

// The skip turns every photo at once, also those not yet dealt.
TEST_F(AlbumsJourney, TheSkipTurnsEveryPhotoAtOnce) {
  AlbumRuns();
  player.EnterIsland();
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::Grant(farmer, sandbox::Asset{kCardPack, 102, 1}); });
  player.Sync();
  player.WaitFor("JouneryPhotoPackageRewardView/confirmBtn", 10);
  player.Tap("JouneryPhotoPackageRewardView/confirmBtn");
  player.WaitFor(std::string(kReveal) + "/jumpAniBtn", 10);
  player.Tap(std::string(kReveal) + "/jumpAniBtn");
  player.WaitFor(std::string(kReveal) + "/confirmBtn", 3);
  const int cards = player.Count(std::string(kReveal) + "/Content/*");
  EXPECT_GE(cards, 3);
  for (int i = 0; i < cards; ++i) {
    EXPECT_TRUE(
        player.Sees(std::string(kReveal) + "/Content/*[" + std::to_string(i) + "]/frontRoot"))
        << i;
  }
  EXPECT_FALSE(player.Sees(std::string(kReveal) + "/jumpAniBtn"));
}

// While its state is on the way the album shows no counts of its own making, then the real ones.
TEST_F(AlbumsJourney, TheAlbumShowsItsCountsOnlyOnceTheyHaveCome) {
  AlbumRuns();
  player.EnterIsland();
  player.WaitFor("FeaturesView/PhotoBtn", 10);
  server.Hold<protos::GetPhotoAlbumCardData_C>();
  player.Tap("FeaturesView/PhotoBtn");
  player.WaitFor("JouneryPhotosMainView/CloseBtn", 5);
  player.Wait(1);
  player.Shot("the album while its state comes");
  for (const char* unfilled : {"CardCount", "TotalBar", "EndTimeTxt"})
    EXPECT_FALSE(player.Sees(std::string("JouneryPhotosMainView/") + unfilled)) << unfilled;
  EXPECT_EQ(player.Reads("JouneryPhotosMainView/TitleText"), "The Heroes' Album");
  server.Release();
  player.WaitFor("JouneryPhotosMainView/CardCount", 5);
  EXPECT_EQ(player.Reads("JouneryPhotosMainView/CardCount"), "0/18");
  EXPECT_TRUE(player.Sees("JouneryPhotosMainView/EndTimeTxt"));
}

// The album's shop sells its free pack once: the photos it drew are on screen and in the server's
// album, the row is greyed, and a quick second tap buys nothing more.
TEST_F(AlbumsJourney, APackBoughtInTheAlbumShopAddsItsPhotosOnce) {
  OpenTheAlbum();
  EXPECT_EQ(player.Reads("JouneryPhotosMainView/CardCount"), "0/18");
  player.Tap("JouneryPhotosMainView/ShopBtn");
  player.WaitFor("JouneryPhotosShopView/centerRoot", 5);
  player.Wait(1);
  player.Shot("the album shop");
  EXPECT_EQ(player.Count("JouneryPhotosShopView/centerRoot/*"), 4);
  EXPECT_EQ(player.Reads("JouneryPhotosShopView/scoreNumText"), "0");

  const std::string freeRow = "JouneryPhotosShopView/centerRoot/*[0]/exchangeBtn";
  player.Tap(freeRow);
  player.Tap(freeRow);
  OpenThePackThatCame();
  EXPECT_EQ(server.Count<protos::GetJouneryPhotosShop_C>(), 1);
  const auto album = Album();
  EXPECT_EQ(Copies(album), 2);
  player.Tap(std::string(kReveal) + "/confirmBtn");
  player.WaitUntilGone(kReveal, 5);
  player.Wait(5);
  player.Shot("the album shop after the free pack");
  EXPECT_EQ(player.Reads("JouneryPhotosMainView/CardCount"),
            std::to_string(album.cards.size()) + "/18");
  EXPECT_FALSE(player.Find(freeRow)->Get<Button>()->interactable);
  const auto bought = server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::Albums>().albumShop[kShopRun].exchanged;
  });
  EXPECT_EQ(bought, std::vector<int>{1});
}

// The developer's opening of a row's pack goes from its fly-in through the popup of two packs and
// the pack's second flight to three new photos, and the server is never asked.
TEST_F(AlbumsJourney, TheDevelopersOpeningOfARowsPackShowsEveryStepWithoutTheServer) {
  OpenTheAlbum();
  player.Tap("JouneryPhotosMainView/ShopBtn");
  player.WaitFor("JouneryPhotosShopView/centerRoot", 5);
  player.Wait(1);
  player.Find("JouneryPhotosShopView/centerRoot/*[0]")
      ->Get<JouneryPhotosShopView_Item>()
      ->TestGet();
  player.WaitFor("FlyRewardView", 5);
  player.WaitFor("RewardView/confirmBtn", 10);
  player.Shot("the developer's pack popup");
  player.Tap("RewardView/confirmBtn");
  player.WaitFor(std::string(kReveal) + "/confirmBtn", 20);
  player.Shot("the developer's photos");
  EXPECT_EQ(player.Count(std::string(kReveal) + "/Content/*"), 3);
  EXPECT_EQ(server.Count<protos::GetJouneryPhotosShop_C>(), 0);
}

// A pack's tip says what the pack holds; a tap elsewhere closes it.
TEST_F(AlbumsJourney, APacksTipTellsItsCardsAndGoesAtATapElsewhere) {
  OpenTheAlbum();
  player.Tap("JouneryPhotosMainView/ShopBtn");
  player.WaitFor("JouneryPhotosShopView/centerRoot", 5);
  player.Tap("JouneryPhotosShopView/centerRoot/*[1]/cardOrBox/tipButton");
  player.WaitFor("JouneryPhotosShopView_Tip(Clone)/numText", 3);
  player.Shot("a pack's tip");
  EXPECT_EQ(player.Reads("JouneryPhotosShopView_Tip(Clone)/numText"), "3-5");
  player.Tap("JouneryPhotosShopView/scoreNumText");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("JouneryPhotosShopView_Tip(Clone)"));
}

// The hero list's shop sells its free hero pack: the pack flies in, and its cards are dealt as the
// heroes, each a piece the server put in the warehouse.
TEST_F(AlbumsJourney, TheHeroShopsPackDealsTheHeroCardsThatTheServerGave) {
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 41, 9410)->giftGroupId = 1; });
  player.EnterIsland();
  player.Tap("FeaturesView/PetsBtn");
  player.WaitFor("RoleListView/ShopBtn", 5);
  player.Tap("RoleListView/ShopBtn");
  player.WaitFor("HeroPhotosShopView/centerRoot", 5);
  player.Wait(1);
  player.Shot("the hero shop");
  EXPECT_EQ(player.Count("HeroPhotosShopView/centerRoot/*"), 3);
  player.Tap("HeroPhotosShopView/centerRoot/*[0]/exchangeBtn");
  player.WaitFor("JouneryPhotoPackageRewardView/confirmBtn", 10);
  player.Tap("JouneryPhotoPackageRewardView/confirmBtn");
  player.WaitFor("HeroPhotosRewardView/confirmBtn", 10);
  player.Shot("the hero cards dealt");
  const auto heroes = server.Look([](sandbox::Player& farmer) {
    int pieces = 0;
    for (const int card : {23001, 23002}) pieces += sandbox::Stock(farmer, card);
    return pieces;
  });
  EXPECT_EQ(player.Count("HeroPhotosRewardView/itemScrollView/Viewport/Content/*"), heroes);
  player.Tap("HeroPhotosRewardView/confirmBtn");
  player.WaitUntilGone("HeroPhotosRewardView", 5);
  EXPECT_FALSE(
      player.Find("HeroPhotosShopView/centerRoot/*[0]/exchangeBtn")->Get<Button>()->interactable);
}

// Hero packs of one update open together; a group cut to two packs leaves the rest at the head of
// the queue, taken from its end.
TEST_F(AlbumsJourney, AHeroGroupCutToTwoPacksLeavesTheRestFirstInTheQueue) {
  player.EnterIsland();
  const auto module = GameApp::Resolve<HeroPhotosShopDataModule>();
  bool released = false;
  module->SetShowCard({kNoOwner, [&released] { released = true; }});
  protos::Updates updates;
  for (int card = 1; card <= 5; ++card) {
    auto pack = MakeRef<protos::PhotoCardPackBean>();
    pack->cardPackId = 201;
    auto drawn = MakeRef<protos::PhotoCardPackDataBean>();
    drawn->cardId = 23000 + card;
    pack->cardPackDataList = {drawn};
    updates.photoCardPacks.push_back(pack);
  }
  updates.photoCardPacks.push_back(MakeRef<protos::PhotoCardPackBean>(*updates.photoCardPacks[0]));
  updates.photoCardPacks.back()->cardPackId = kSmallPack;  // The album's, not the heroes'.
  module->ToUpdateData(0, updates, false, nullptr);
  ASSERT_EQ(module->Queue().size(), 1u);
  EXPECT_EQ(module->Queue().front().size(), 5u);

  module->ShowReward(2);
  ASSERT_EQ(module->Queue().size(), 1u);
  std::vector<int> rest;
  for (const auto& pack : module->Queue().front())
    rest.push_back(pack->cardPackDataList[0]->cardId);
  EXPECT_EQ(rest, (std::vector<int>{23005, 23004, 23003}));
  player.WaitFor("JouneryPhotoPackageRewardView/confirmBtn", 10);
  EXPECT_EQ(player.Count("JouneryPhotoPackageRewardView/awardContent_1/*"), 2);
  EXPECT_FALSE(released);
  module->ShowReward(0);
  EXPECT_TRUE(module->Queue().empty());
  module->PlayOpenCardPack(0, true);
  player.Wait(0.5);
  EXPECT_TRUE(released);
}

// An album that ends within its hours greets the login with its notice, which leads to the album.
TEST_F(AlbumsJourney, AnAlbumEndingSoonGreetsTheLoginAndLeadsToItself) {
  EnterWithTheAlbumEndingSoon();
  player.Shot("the album ends soon");
  player.Tap("JouneryPhotosTimeUp/TimeUpBtn");
  player.WaitFor("JouneryPhotosMainView/CardCount", 5);
  EXPECT_FALSE(player.Sees("JouneryPhotosTimeUp"));
}

// Put away by the back key, the album's notice lets the login's popups go on, and the tasks that
// they hold back come.
TEST_F(AlbumsJourney, TheAlbumsNoticePutAwayLetsTheLoginsPopupsGoOn) {
  EnterWithTheAlbumEndingSoon();
  player.Back();
  player.WaitUntilGone("JouneryPhotosTimeUp");
  player.WaitUntilQuiet();
  EXPECT_FALSE(Injected<IEnterGamePopupImpl>()->IsPopped());
  EXPECT_FALSE(player.Sees("JouneryPhotosMainView"));
}

// The album's help steps page by page, lighting the dot of the page shown; a photo of the book
// opens large, greyed while it is not held, and a tap closes it.
TEST_F(AlbumsJourney, TheHelpStepsThroughItsPagesAndAPhotoOpensLarge) {
  OpenTheAlbum();
  // Its button stands inside the album's panel, off the HUD's corner.
  const Rect panel = ScreenRect(player.Find("JouneryPhotosMainView/Panel"));
  const Rect help = ScreenRect(player.Find("JouneryPhotosMainView/IntrButton"));
  EXPECT_TRUE(panel.Contains(help.min()) && panel.Contains(help.max()));
  player.Tap("JouneryPhotosMainView/IntrButton");
  player.WaitFor("JouneryPhotosIntrView/RightBtn", 5);
  player.Wait(0.6);  // The pages come home at each opening; a step meanwhile is not taken.
  EXPECT_FALSE(player.Sees("JouneryPhotosIntrView/LeftBtn"));
  EXPECT_EQ(player.Count("JouneryPhotosIntrView/Dot/*"), 3);
  EXPECT_FALSE(player.Sees("JouneryPhotosIntrView/Dot/*[0]/Choose"));
  player.Tap("JouneryPhotosIntrView/RightBtn");
  player.Wait(1);
  player.Shot("the album's help, second page");
  EXPECT_TRUE(player.Sees("JouneryPhotosIntrView/Dot/*[1]/Choose"));
  EXPECT_TRUE(player.Sees("JouneryPhotosIntrView/LeftBtn"));
  player.Tap("JouneryPhotosIntrView/RightBtn");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("JouneryPhotosIntrView/RightBtn"));
  player.Tap("JouneryPhotosIntrView/CloseBtn");
  player.WaitUntilGone("JouneryPhotosIntrView", 3);

  album::OpenTheFirstPhotoLarge(player);
  EXPECT_EQ(player.Reads("JouneryPhotosDetailView/TitleText"), "On the March");
  player.Wait(1);  // Until it has opened.
  player.Shot("a photo not yet held, large");
  EXPECT_EQ(player.Reads("JouneryPhotosOverView/JouneryPageItem/Name"), "Bramble's Thorn");
  EXPECT_FALSE(player.Sees("JouneryPhotosOverView/JouneryPageItem/Own"));
  player.Tap(ScreenPoint{200, 540});  // Beside the photo.
  player.WaitUntilGone("JouneryPhotosOverView", 3);
  player.Back();
  player.WaitUntilGone("JouneryPhotosDetailView", 3);
  EXPECT_TRUE(player.Sees("JouneryPhotosMainView"));
}

// The album's final reward is paid out on the front page however the book is left.
TEST_F(AlbumsJourney, TheFinalRewardComesAlsoWhenTheBookIsLeftByTheWayBack) {
  OpenTheAlbum();
  player.Tap("JouneryPhotosMainView/GroupRoot/*[0]/Slot0/Btn");
  player.WaitFor("JouneryPhotosDetailView/TitleText", 5);
  const auto album = GameApp::Resolve<JouneryPhotosModule>();
  protos::GetPhotoAlbumCardData_S whole;
  whole.photoData = MakeRef<protos::PhotoData>(*album->GetRequestData());
  auto gems = MakeRef<protos::Assets>();
  gems->AssetsType = static_cast<int>(thornvale::AssetsType::Currency);
  gems->AssetsCid = 2;
  gems->AssetsNum = 30;
  whole.photoData->assets = {gems};
  album->TakeReply(whole);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("RewardView"));
  player.Back();
  player.WaitUntilGone("JouneryPhotosDetailView", 3);
  player.WaitFor("RewardView/confirmBtn", 5);
  player.Shot("the album's final reward");
  EXPECT_EQ(album->GetFinalReward(), nullptr);
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::greaterThanEqual(inner.min(), outer.min() - 1.0f)) &&
         glm::all(glm::lessThanEqual(inner.max(), outer.max() + 1.0f));
}

// The switcher lists the albums inside its panel, each named on its own card, and picking one
// draws the album and puts the panel away.
TEST_F(AlbumsJourney, TheSwitcherNamesEachAlbumInsideItsPanelAndOpensTheOnePicked) {
  OpenTheAlbum();
  player.Tap("JouneryPhotosMainView/AllAlbumsButton");
  const std::string entry =
      "JouneryPhotosMainView/VolumnAlbumItem/VolumnScroll/*/VolumnContent/*[0]";
  player.WaitFor(entry + "/Btn", 3);
  player.Shot("the album switcher");
  EXPECT_EQ(player.Reads(entry + "/TipText"), "The Heroes' Album");
  const Rect panel = ScreenRect(player.Find("JouneryPhotosMainView/VolumnAlbumItem"));
  const Rect card = ScreenRect(player.Find(entry));
  EXPECT_TRUE(Encloses(panel, card));
  EXPECT_TRUE(Encloses(card, ScreenRect(player.Find(entry + "/TipText"))));
  const int asked = server.Count<protos::GetPhotoAlbumCardData_C>();
  player.Tap(entry + "/Btn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetPhotoAlbumCardData_C>(), asked + 1);
  EXPECT_FALSE(player.Sees("JouneryPhotosMainView/VolumnAlbumItem"));
}

}  // namespace
}  // namespace thornvale
