/*
 * Feeds hand-built replies to the album module and checks its answers about themes, waiting
 * rewards and the marks of new cards; a last test turns the card counts of a pack into text. Card,
 * Theme and Reply nest the records from the inside out. The module keeps state between replies and
 * some of its getters take away what they return, so the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include "heroes/jounery_photos_module.h"
#include "heroes/photos/card_pack_shop_module.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "protos/photo.h"
#include "tables/PhotoCard.h"

namespace thornvale {
namespace {

Ref<protos::PhotoCardBean> Card(int id, int num, bool isNew) {
  auto card = MakeRef<protos::PhotoCardBean>();
  card->cardId = id;
  card->num = num;
  card->isNew = isNew;
  return card;
}

// A single empty Assets is enough to make a theme count as rewarded, as its contents are not
// looked at here.
Ref<protos::PhotoCardThemeBean> Theme(int id, bool rewarded,
                                      std::vector<Ref<protos::PhotoCardBean>> cards) {
  auto theme = MakeRef<protos::PhotoCardThemeBean>();
  theme->themeId = id;
  theme->photoCards = std::move(cards);
  if (rewarded) theme->assets.push_back(MakeRef<protos::Assets>());
  return theme;
}

// An album of three themes, the second and third with rewards to show; `open` whether it runs.
protos::GetPhotoAlbumCardData_S Reply(bool open, bool finalReward = false) {
  auto data = MakeRef<protos::PhotoData>();
  data->aid = 7;
  auto group = MakeRef<protos::PhotoGroupBean>();
  group->aid = 7;
  group->isOpen = open;
  group->curNum = 3;
  group->maxNum = 9;
  data->photoGroups = {group};
  data->photoCardThemes = {Theme(11, false, {Card(1, 1, true), Card(2, 0, false)}),
                           Theme(12, true, {Card(3, 2, false)}), Theme(13, true, {})};
  if (finalReward) data->assets.push_back(MakeRef<protos::Assets>());
  protos::GetPhotoAlbumCardData_S reply;
  reply.photoData = data;
  return reply;
}

TEST(AlbumModule, ThemesAreFoundByPlaceClampedAndAnAbsentOneIsTheFirst) {
  const auto module = MakeRef<JouneryPhotosModule>();
  // Before the first reply there is no theme to clamp to, so the answer is -1.
  EXPECT_EQ(module->GetThemeidByIndex(1), -1);
  EXPECT_TRUE(module->GetAllThemes().empty());
  module->TakeReply(Reply(true));
  // Places count from 1. Anything below is clamped to the first theme, 11, and 4 to the last, 13.
  const std::vector<std::pair<int, int>> byIndex = {{0, 11}, {-5, 11}, {1, 11},
                                                    {2, 12}, {3, 13},  {4, 13}};
  for (const auto& [index, theme] : byIndex) EXPECT_EQ(module->GetThemeidByIndex(index), theme);
  EXPECT_EQ(module->GetThemesIndex(12), 2);
  // An unknown theme gives the same answer as the first one, so a caller cannot tell them apart by
  // the place.
  EXPECT_EQ(module->GetThemesIndex(99), 1);
  // Each card is written as its id and number with a bar after it, the last one included, and a
  // card with none owned is listed too.
  EXPECT_EQ(module->GetThemesCardsUsingAE(11), "1-1|2-0|");
  int cur = 0, max = 0;
  module->GetOwnCardByGroupId(cur, max);
  EXPECT_EQ(cur, 3);
  EXPECT_EQ(max, 9);
}

TEST(AlbumModule, RewardsWaitInOrderAndAFinalRewardOutlivesARepliesWithoutOne) {
  const auto module = MakeRef<JouneryPhotosModule>();
  module->TakeReply(Reply(true, true));
  // Theme 11 has no reward, so the queue begins with 12. This call only looks at the front; the
  // next one takes the entry off, which brings 13 forward.
  EXPECT_EQ(module->GetFirstThemesRewardAtTheme(), 12);
  EXPECT_EQ(module->GetAllLeftThemesReward()->themeId, 12);
  EXPECT_EQ(module->GetFirstThemesRewardAtTheme(), 13);
  module->TakeReply(Reply(true));
  // Each reply queues its own theme rewards afresh, but keeps an untaken final reward.
  EXPECT_EQ(module->GetFirstThemesRewardAtTheme(), 12);
  // Reading the final reward also takes it, so the second call finds none.
  EXPECT_TRUE(module->GetFinalReward());
  EXPECT_FALSE(module->GetFinalReward());
  auto bare = Reply(true);
  for (const auto& theme : bare.photoData->photoCardThemes) theme->assets.clear();
  module->TakeReply(bare);
  // The rewards still queued from the reply before are gone, because a reply replaces the queue
  // even when it brings none.
  EXPECT_EQ(module->GetFirstThemesRewardAtTheme(), -1);
  EXPECT_FALSE(module->GetAllLeftThemesReward());
}

// New cards are marked from the reply; marks clear only while the album runs, and a closed album's
// themes show no mark whatever the cards hold.
TEST(AlbumModule, NewCardMarksClearOnlyInARunningAlbum) {
  for (const bool open : {true, false}) {
    const auto module = MakeRef<JouneryPhotosModule>();
    module->TakeReply(Reply(open));
    // The card's own mark does not depend on the album being open, whereas the theme and group
    // marks below do.
    EXPECT_TRUE(module->QueryCardHasRedPoint(1));
    EXPECT_FALSE(module->QueryCardHasRedPoint(2));
    EXPECT_EQ(module->QueryThmemeHasRed(11), open);
    EXPECT_EQ(module->QueryGroupHasRed(), open);
    module->DeleteThemeHasRed(11);
    // In a closed album the call leaves the card marked, yet the theme shows no mark in either
    // case.
    EXPECT_EQ(module->QueryCardHasRedPoint(1), !open) << open;
    EXPECT_FALSE(module->QueryThmemeHasRed(11));
    EXPECT_EQ(module->CurrentAidIsOpen(), open);
  }
}

TEST(CardPackShop, TheCardCountOfAPackIsItsRange) {
  // The number before the underscore counts, and the result runs from the lowest to the highest in
  // whatever order they come: 5_1|2_1 gives 2-5. Equal ends are written once. Entries that are not
  // exactly two numbers are passed over, so only 3_5 is left of the fifth text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2_10|2_90", "2"},         {"", "0"},         {"1_50|3_20|2_30", "1-3"}, {"4_100", "4"},
      {"bad|3_5|x_1|2_5_1", "3"}, {"5_1|2_1", "2-5"}};
  for (const auto& [cardNum, shown] : cases) {
    auto pack = MakeRef<PhotoCard_CardPack>();
    pack->CardNum = cardNum;
    EXPECT_EQ(CardPackShopModule::GetNumStr(pack), shown) << cardNum;
  }
}

}  // namespace
}  // namespace thornvale
