#pragma once

namespace thornvale {

// The gift that the player was last offered as a new present, as kept for the player.
struct NewPresentParams {
  int GiftId = 0;
  int From = 0;
  int Btype = 0;

  void Fields(auto& visit) {
    visit("GiftId", GiftId);
    visit("From", From);
    visit("Btype", Btype);
  }
};

// Records that a new present of that kind was offered to the player today.
void SaveNewPresent(int btype);

}  // namespace thornvale
