// The photo albums and the two card-pack shops: the cards each album holds, the points of each
// shop's period and what was bought in it.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "sandbox/server/player.h"

namespace sandbox {

// One album, kept under the batch of the album activity that ran it.
struct AlbumRecord {
  int group = 0;
  std::map<int, int> cards;  // Copies by card id.
  std::set<int> fresh;       // Cards not yet seen in the album.
  std::set<int> paidThemes;
  std::set<int> shownThemes;  // Theme rewards that the album has announced.
  bool finalPaid = false;
  bool finalShown = false;

  void Fields(auto& visit) {
    visit("group", group);
    visit("cards", cards);
    visit("fresh", fresh);
    visit("paidThemes", paidThemes);
    visit("shownThemes", shownThemes);
    visit("finalPaid", finalPaid);
    visit("finalShown", finalShown);
  }
};

// One period of a card-pack shop, kept under the batch of its activity.
struct CardShopPeriod {
  int points = 0;
  std::vector<int> exchanged;  // Market row ids.

  void Fields(auto& visit) {
    visit("points", points);
    visit("exchanged", exchanged);
  }
};

struct Albums {
  static constexpr char kName[] = "albums";
  std::map<int, AlbumRecord> albums;
  std::map<int, CardShopPeriod> albumShop;
  std::map<int, CardShopPeriod> heroShop;
  // The album's red point is owed: cards came that the player has not looked at.
  bool marked = false;

  void Fields(auto& visit) {
    visit("albums", albums);
    visit("albumShop", albumShop);
    visit("heroShop", heroShop);
    visit("marked", marked);
  }
};

}  // namespace sandbox
