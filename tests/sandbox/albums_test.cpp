#include <gtest/gtest.h>

#include <set>

#include "protos/activity_records.h"
#include "protos/hero.h"
#include "protos/photo.h"
#include "sandbox/albums.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kAlbumRun = 9370;  // The sample schedule's own run has ended by now.
constexpr int kShopRun = 9380;
constexpr int kFreePack = 1;      // A small pack of two photos, for no points.
constexpr int kBigPack = 2;       // Thirty points.
constexpr int kPackAndBooks = 3;  // A small pack and two lore books, twenty points.
constexpr int kBox = 4;           // Fifteen points.
constexpr int kLoreBook = 43021602;
constexpr int kCardPack = 10;
constexpr int kHarvestTheme = 101;

class AlbumsSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override { client.LogIn(); }

  void AlbumAndShopRun() {
    server.Arrange(client.uid, [](Player& player) {
      thornvale::RunAlone(player, 37, kAlbumRun)->giftGroupId = 1;
      thornvale::RunAlone(player, 38, kShopRun)->giftGroupId = 1;
    });
  }
  void SetPoints(int points) {
    server.Arrange(client.uid, [=](Player& player) {
      player.Part<Albums>().albumShop[kShopRun].points = points;
    });
  }
  AlbumRecord Album() {
    AlbumRecord album;
    server.Inspect(client.uid,
                   [&](Player& player) { album = player.Part<Albums>().albums[kAlbumRun]; });
    return album;
  }
  int Held(int cid) {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = Stock(player, cid); });
    return held;
  }
  WireClient::Response Buy(int row) {
    protos::GetJouneryPhotosShop_C exchange;
    exchange.exchangeId = row;
    return client.Ask(exchange);
  }
  Ref<protos::PhotoData> Shown() {
    protos::GetPhotoAlbumCardData_C ask;
    ask.aid = kAlbumRun;
    const auto response = client.Ask(ask);
    EXPECT_EQ(response->state, 0);
    return ReplyOf<protos::GetPhotoAlbumCardData_S>(response)->photoData;
  }
};

// A row is bought once a period for its points; the pack it sells draws its photos into the album,
// told to the client with its cards and the album's red point.
TEST_F(AlbumsSandbox, AShopRowIsBoughtOnceForItsPointsAndItsPackFillsTheAlbum) {
  EXPECT_EQ(client.Ask(protos::GetPhotoCardShopData_C{})->state, kLocked);
  AlbumAndShopRun();
  const auto data =
      ReplyOf<protos::GetPhotoCardShopData_S>(client.Ask(protos::GetPhotoCardShopData_C{}));
  EXPECT_EQ(data->curPoint, 0);
  EXPECT_TRUE(data->exchangeIds.empty());

  EXPECT_EQ(Buy(kBigPack)->state, kBadRequest);
  const auto bought = Buy(kFreePack);
  ASSERT_EQ(bought->state, 0);
  EXPECT_EQ(ReplyOf<protos::GetJouneryPhotosShop_S>(bought)->exchangeId, kFreePack);
  ASSERT_EQ(bought->updates->photoCardPacks.size(), 1u);
  const auto& pack = bought->updates->photoCardPacks.front();
  EXPECT_EQ(pack->cardPackId, 101);
  ASSERT_EQ(pack->cardPackDataList.size(), 2u);
  ASSERT_EQ(bought->updates->redPoints.size(), 1u);
  EXPECT_EQ(bought->updates->redPoints.front()->iconId, 37);
  EXPECT_EQ(bought->updates->redPoints.front()->type, 3);
  int copies = 0;
  for (const auto& [card, num] : Album().cards) copies += num;
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(Buy(kFreePack)->state, kBadRequest);

  SetPoints(20);
  const auto books = Buy(kPackAndBooks);
  ASSERT_EQ(books->state, 0);
  // The price is paid first; a photo drawn again earns some back.
  const int points = ReplyOf<protos::GetJouneryPhotosShop_S>(books)->curPoint;
  EXPECT_LT(points, 20);
  server.Inspect(client.uid, [&](Player& player) {
    EXPECT_EQ(player.Part<Albums>().albumShop[kShopRun].points, points);
  });
  EXPECT_EQ(Held(kLoreBook), 2);
  const auto again =
      ReplyOf<protos::GetPhotoCardShopData_S>(client.Ask(protos::GetPhotoCardShopData_C{}));
  EXPECT_EQ(again->exchangeIds, (std::vector<int>{kFreePack, kPackAndBooks}));
}

TEST_F(AlbumsSandbox, ABoxRowPaysOneOfItsContentsAndTellsWhich) {
  AlbumAndShopRun();
  SetPoints(15);
  const auto response = Buy(kBox);
  ASSERT_EQ(response->state, 0);
  const auto reply = ReplyOf<protos::GetJouneryPhotosShop_S>(response);
  ASSERT_EQ(reply->blindBoxAssets.size(), 1u);
  const std::set<std::pair<int, int>> contents = {{0, 1}, {0, 2}, {1, 43021601}};
  EXPECT_TRUE(contents.contains(
      {reply->blindBoxAssets.front()->AssetsType, reply->blindBoxAssets.front()->AssetsCid}));
}

// The album counts what the packs drew; a photo is new until the album has been shown once, and a
// theme held whole pays its reward once, told by the album once.
TEST_F(AlbumsSandbox, TheAlbumCountsThePhotosAndTellsOfAWholeThemeOnce) {
  AlbumAndShopRun();
  server.Arrange(client.uid, [](Player& player) {
    for (int card = 10101; card <= 10107; ++card)
      player.Part<Albums>().albums[kAlbumRun].cards[card] = 1;
  });
  const auto before = Shown();
  // The sample schedule's album ran before it, and is closed.
  ASSERT_EQ(before->photoGroups.size(), 2u);
  EXPECT_FALSE(before->photoGroups.front()->isOpen);
  const auto& running = before->photoGroups.back();
  EXPECT_EQ(running->aid, kAlbumRun);
  EXPECT_EQ(running->curNum, 7);
  EXPECT_EQ(running->maxNum, 18);
  EXPECT_TRUE(running->isOpen);
  ASSERT_EQ(before->photoCardThemes.size(), 3u);
  EXPECT_TRUE(before->photoCardThemes.front()->assets.empty());

  // Packs until the harvest's last photo comes.
  const int coins = [&] {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = Balance(player, kCoins); });
    return held;
  }();
  bool newOnce = false;
  for (int pack = 0; pack < 200 && !Album().cards.contains(10108); ++pack) {
    server.Arrange(client.uid, [](Player& player) { Grant(player, Asset{kCardPack, 101, 1}); });
  }
  ASSERT_TRUE(Album().cards.contains(10108));
  EXPECT_TRUE(Album().paidThemes.contains(kHarvestTheme));
  int paid = 0;
  server.Inspect(client.uid, [&](Player& player) { paid = Balance(player, kCoins) - coins; });
  EXPECT_GE(paid, 500);

  const auto after = Shown();
  const auto& harvest = after->photoCardThemes.front();
  EXPECT_EQ(harvest->themeId, kHarvestTheme);
  EXPECT_EQ(harvest->curNum, 8);
  EXPECT_FALSE(harvest->assets.empty());
  for (const auto& card : harvest->photoCards) newOnce |= card->cardId == 10108 && card->isNew;
  EXPECT_TRUE(newOnce);
  const auto later = Shown();
  EXPECT_TRUE(later->photoCardThemes.front()->assets.empty());
  for (const auto& card : later->photoCardThemes.front()->photoCards) EXPECT_FALSE(card->isNew);
}

// Before the sample schedule's album has begun, a pack, such as the one that finishing a
// duplicate's map pays, draws its photos into the album to come rather than being refused; the
// album is not opened to show them before it begins.
TEST_F(AlbumsSandbox, APackBeforeAnyAlbumHasRunFillsTheAlbumToCome) {
  constexpr int kSampleAlbum = 3701;
  server.Arrange(client.uid, [](Player& player) { Grant(player, Asset{kCardPack, 101, 1}); });
  AlbumRecord album;
  bool marked = true;
  server.Inspect(client.uid, [&](Player& player) {
    album = player.Part<Albums>().albums[kSampleAlbum];
    marked = player.Part<Albums>().marked;
  });
  EXPECT_FALSE(album.cards.empty());
  EXPECT_FALSE(marked) << "the album is not shown before it opens";
}

}  // namespace
}  // namespace sandbox
