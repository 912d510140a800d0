// A player away for some days is given a gift at the next login, which is paid once, when claimed.
#include "sandbox/come_back.h"

#include "protos/gift.h"
#include "protos/login_data.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/LeaveReturnReward.h"

namespace sandbox {
namespace {

// The row whose days away, from `start` up to `end`, hold this absence.
int GiftFor(Player& player, int64_t daysAway) {
  for (const auto& row : player.Rows<thornvale::LeaveReturnReward_Data>()) {
    if (row->start <= daysAway && daysAway < row->end) return row->id;
  }
  return 0;
}

void NoteLogin(Player& player, Login&) {
  ComeBack& back = player.Part<ComeBack>();
  if (back.lastLogin > 0 && back.waiting == 0) {
    back.waiting = GiftFor(player, (player.Now() - back.lastLogin) / kDayMs);
  }
  back.lastLogin = player.Now();
}

void OfferAtLogin(Player& player, LoginData& login) {
  const int waiting = player.Part<ComeBack>().waiting;
  if (waiting == 0) return;
  auto gift = MakeRef<protos::ReturnGiftDataBean>();
  gift->returnRewardId = waiting;
  gift->assets =
      ToMessages(ParseAssets(player.Row<thornvale::LeaveReturnReward_Data>(waiting)->reward));
  login.batch.giftPackDataBean->returnGiftData = gift;
}

void Claim(Player& player, const protos::LeaveReturnGiftGet_C&, protos::LeaveReturnGiftGet_S&) {
  ComeBack& back = player.Part<ComeBack>();
  Require(back.waiting != 0, kBadRequest, "no gift waits");
  Grant(player, ParseAssets(player.Row<thornvale::LeaveReturnReward_Data>(back.waiting)->reward));
  back.waiting = 0;
}

const Feature kComeBack("come_back", [](Registry& registry) {
  registry.On(NoteLogin);
  registry.On(OfferAtLogin);
  registry.Route(Claim);
});

}  // namespace
}  // namespace sandbox
