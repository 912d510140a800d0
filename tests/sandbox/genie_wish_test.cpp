/*
 * Checks which gifts a player's wishes can bring, by running a single activity, wishing sixty
 * times and reading the pool kept on the server. The comparison is for equal sets, so it fails
 * both when a gift from outside the era appears and when one of the era's gifts never does.
 */
#include "sandbox/genie_wish.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "protos/elf_gift.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "tests/support/running_activity.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kElfGift = 40;
constexpr int kTerm = 4098;
constexpr int kGiftGroup = 400001;
constexpr int kWishStar = 43040011;
// Too few wishes could leave a gift undrawn and fail the test by chance.
constexpr int kWishes = 60;

// The wishes draw from the gifts of the player's era, which are those that the client lists, and
// not from those of the level of experience.
TEST(GenieWishSandbox, AWishDrawsFromTheGiftsOfTheEraWhateverTheLevelOfExperience) {
  const std::set<int> ofTheFirstEra{1003, 1004, 1005, 1101, 1102, 1103};
  std::set<int> ofTheEighth = ofTheFirstEra;
  ofTheEighth.insert({1006, 1202});
  // A low era goes with a high level and the reverse, so that mixing up the two would show.
  for (const auto& [era, experience, gifts] :
       {std::tuple{1, 10, ofTheFirstEra}, std::tuple{8, 1, ofTheEighth}}) {
    // A fresh sandbox for each case keeps the first era's pool out of the second.
    WiredSandbox wired;
    auto& [server, client] = wired;
    client.LogIn();
    server.Arrange(client.uid, [era, experience](Player& player) {
      const auto run = thornvale::RunAlone(player, kElfGift, kTerm);
      run->giftGroupId = kGiftGroup;
      run->scoreID = kWishStar;
      Profile(player).ageLevel = era;
      Profile(player).level = experience;
      Grant(player, Items(kWishStar, kWishes));
    });
    for (int wish = 0; wish < kWishes; ++wish) client.Ask(protos::exchangeElvesGiftData_C{});
    std::set<int> drawn;
    server.Inspect(client.uid, [&](Player& player) {
      for (const auto& [item, count] : player.Part<GenieWishes>().pool) drawn.insert(item);
    });
    EXPECT_EQ(drawn, gifts) << "era " << era << ", level " << experience;
  }
}

}  // namespace
}  // namespace sandbox
