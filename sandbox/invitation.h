#pragma once

namespace sandbox {

// The friends that a player's invite link has brought, and what of it is paid out. A journey
// arranges who joined.
struct Invitations {
  static constexpr char kName[] = "invitations";
  int joined = 0;
  int joinsPaid = 0;            // Joins whose inviter rewards were claimed.
  bool joinedByLink = false;    // The player came through a friend's link.
  bool joinRewardPaid = false;  // Its reward for that was claimed.
  int boxesOpened = 0;
  int joinsSpentOnBoxes = 0;  // Each stage box opened takes the joins it needed.

  void Fields(auto& visit) {
    visit("joined", joined);
    visit("joinsPaid", joinsPaid);
    visit("joinedByLink", joinedByLink);
    visit("joinRewardPaid", joinRewardPaid);
    visit("boxesOpened", boxesOpened);
    visit("joinsSpentOnBoxes", joinsSpentOnBoxes);
  }
};

}  // namespace sandbox
