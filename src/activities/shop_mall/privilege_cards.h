#pragma once

#include "engine/base/named_enum.h"

namespace thornvale {

// The cards of the shop mall that grant privileges while they last.
ENGINE_ENUM(PrivilegeCard, MonthCard, GoldMonthCard, SubscriptionMonthCard, ShipVip);

class PrivilegeCards {
 public:
  // The player holds the card.
  static bool HasMonthCard(PrivilegeCard card);
  // Its gift of the day waits to be taken.
  static bool IsCanGet(PrivilegeCard card);
  // The card is on sale to this player.
  static bool HasUnlock(PrivilegeCard card);
  // Set by the mailbox while it holds an untaken mail of the card, which the card's view points to.
  static void SetHasShowMailIcon(PrivilegeCard card, bool show);
};

}  // namespace thornvale
