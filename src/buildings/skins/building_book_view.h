#pragma once

namespace thornvale {

// The handbook of a building's skins.
class BuildingBookView {
 public:
  // Shows the page of a building that has just become the player's, if it has one.
  static void OpenBook(int cid);
};

}  // namespace thornvale
