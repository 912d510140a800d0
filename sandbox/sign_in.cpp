// The sign-in calendars: one day a calendar day may be claimed, each once, and the stage track pays
// at its counts of days.
#include "sandbox/sign_in.h"

#include "protos/login.h"
#include "protos/login_data.h"
#include "protos/sign_in.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/DaySign.h"

namespace sandbox {
namespace {

constexpr int kCalendarLevel = 3;
constexpr int kDaysInCalendar = 7;
constexpr int kTyro = 1;
constexpr int kSevenDay = 2;
enum DayState { kLocked = 0, kClaimable = 1, kClaimed = 2 };

int FirstGroupOf(Player& player, int signType) {
  for (const auto& row : player.Rows<thornvale::DaySign_Type>()) {
    if (row->SignType == signType) return row->ID;
  }
  return 0;
}

bool ClaimedToday(Player& player, const SignIn& sign) {
  return sign.lastClaimDay >= player.Today();
}

// A finished calendar gives way to the seven-day one on the next day.
SignIn& Calendar(Player& player) {
  SignIn& sign = player.Part<SignIn>();
  if (sign.group != 0 && sign.claimed >= kDaysInCalendar && !ClaimedToday(player, sign)) {
    sign.group = FirstGroupOf(player, kSevenDay);
    sign.claimed = 0;
  }
  return sign;
}

int StateOf(Player& player, const SignIn& sign, int day) {
  if (day <= sign.claimed) return kClaimed;
  if (day == sign.claimed + 1 && !ClaimedToday(player, sign)) return kClaimable;
  return kLocked;
}

// None before the player has reached the calendar's level.
Ref<protos::SignInData> Describe(Player& player) {
  SignIn& sign = Calendar(player);
  if (sign.group == 0) return nullptr;
  auto data = MakeRef<protos::SignInData>();
  data->type = sign.group;
  data->stageSignDay = sign.stageSignDay;
  data->nextRefreshTime = (player.Today() + 1) * kDayMs;
  for (int day = 1; day <= kDaysInCalendar; ++day) {
    auto cell = MakeRef<protos::SignInGridData>();
    cell->index = day;
    cell->state = StateOf(player, sign, day);
    data->signInGridDates.push_back(cell);
  }
  return data;
}

Ref<thornvale::DaySign_Data> DayRow(Player& player, int group, int day) {
  for (const auto& row : player.Rows<thornvale::DaySign_Data>()) {
    if (row->GroupID == group && row->DayID == day) return row;
  }
  return nullptr;
}

// All stage rows form one track, whatever their group.
Ref<thornvale::DaySign_Stage> StageAt(Player& player, int days) {
  for (const auto& row : player.Rows<thornvale::DaySign_Stage>()) {
    if (row->Days == days) return row;
  }
  return nullptr;
}

void SendCalendar(Player& player, const protos::GetSignWithSevenDayInfo_C&,
                  protos::GetSignWithSevenDayInfo_S& reply) {
  reply.signInData = Describe(player);
}

void Claim(Player& player, const protos::TrySendRewardWithSign_C& request,
           protos::TrySendRewardWithSign_S& reply) {
  SignIn& sign = Calendar(player);
  Require(sign.group != 0, kLocked, "no calendar runs");
  Require(StateOf(player, sign, request.signDay) == kClaimable, kBadRequest,
          "that day cannot be claimed");
  const auto row = DayRow(player, sign.group, request.signDay);
  Require(row != nullptr, kNotFound, "no reward for that day");
  const Assets reward = ParseAssets(row->Reward);
  Grant(player, reward);
  sign.claimed = request.signDay;
  sign.lastClaimDay = player.Today();
  ++sign.stageSignDay;
  reply.gridIndex = request.signDay;
  reply.assets = ToMessages(reward);
  if (const auto stage = StageAt(player, sign.stageSignDay)) {
    const Assets stageReward = ParseAssets(stage->Rewards);
    Grant(player, stageReward);
    reply.stageAssets = ToMessages(stageReward);
  }
}

// The newbie calendar starts when the player reaches its era.
void StartCalendar(Player& player, EraReached&) {
  SignIn& sign = player.Part<SignIn>();
  if (sign.group == 0 && Profile(player).ageLevel >= kCalendarLevel) {
    sign.group = FirstGroupOf(player, kTyro);
  }
}

// A save that is past the calendar's era without having started one, as an old save or one raised
// in its profile, is no new player: it gets the seven-day calendar at its login. One at that very
// era starts with the newbie calendar, as on reaching it.
void StartForASaveBeyondTheEra(Player& player, Login&) {
  SignIn& sign = player.Part<SignIn>();
  const int era = Profile(player).ageLevel;
  if (sign.group != 0 || sign.held || era < kCalendarLevel) return;
  sign.group = FirstGroupOf(player, era == kCalendarLevel ? kTyro : kSevenDay);
}

void SendAtLogin(Player& player, LoginData& login) {
  if (Profile(player).ageLevel < kCalendarLevel || player.Part<SignIn>().group == 0) return;
  auto info = MakeRef<protos::GetSignWithSevenDayInfo_S>();
  info->signInData = Describe(player);
  login.batch.signDataBean->getSignWithSevenDayInfo = info;
}

const Feature kSignIn("sign_in", [](Registry& registry) {
  registry.Route(SendCalendar);
  registry.Route(Claim);
  registry.On(StartCalendar);
  registry.On(StartForASaveBeyondTheEra);
  registry.On(SendAtLogin);
});

}  // namespace
}  // namespace sandbox
