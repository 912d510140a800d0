/*
 * Checks that the ways added for a currency come back sorted by rank, whatever the order of
 * adding, and that an unsupported currency is refused. Each way's action appends its own letter to
 * a shared string, so the order of a walk reads as a word.
 */
#include "ui/common/shortage_offers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace thornvale {
namespace {

std::string shown;

// The letter is a template argument, so each instance is a plain function whose address can serve
// as an action.
template <char kName>
void Show() {
  shown += kName;
}

std::string ShowAll(const ShortageOffers& offers, CurrencyType currency) {
  // The string outlives a single walk, so it is emptied first.
  shown.clear();
  for (const ShortageOffers::Way& way : offers.Ways(currency)) way.show();
  return shown;
}

// The tip walks each currency's ways in rank order, so a feature added late still takes its place.
TEST(ShortageOffersTest, EachCurrencyKeepsItsWaysByRankAndOneRankInTheOrderOfAdding) {
  ShortageOffers offers;
  // This way and 'd' share rank 30; this one was added first and must stay first.
  offers.AddWay(CurrencyType::Vi, 30, nullptr, &Show<'c'>);
  offers.AddWay(CurrencyType::Co, 20, nullptr, &Show<'y'>);
  offers.AddWay(CurrencyType::Vi, 10, nullptr, &Show<'a'>);
  offers.AddWay(CurrencyType::Vi, 30, nullptr, &Show<'d'>);
  offers.AddWay(CurrencyType::Vi, 20, nullptr, &Show<'b'>);
  offers.AddWay(CurrencyType::Co, 10, nullptr, &Show<'x'>);

  EXPECT_EQ(ShowAll(offers, CurrencyType::Vi), "abcd");
  EXPECT_EQ(ShowAll(offers, CurrencyType::Co), "xy");
  EXPECT_EQ(ShowAll(offers, CurrencyType::Di), "");
}

TEST(ShortageOffersTest, OnlyEnergyCoinsAndDiamondsHaveWays) {
  ShortageOffers offers;
  EXPECT_THROW(offers.AddWay(CurrencyType::Ex, 10, nullptr, &Show<'a'>), std::invalid_argument);
  // Asking is milder than adding: it gives an empty list and does not throw.
  EXPECT_TRUE(offers.Ways(CurrencyType::Ex).empty());
}

}  // namespace
}  // namespace thornvale
