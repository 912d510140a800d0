// The head icons and frames: owned for good or for a while, and the one that the player wears.
#include "sandbox/head_icons.h"

#include "protos/player_records.h"
#include "protos/user.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/AccountHeadIcon.h"

namespace sandbox {
namespace {

// Owned without an entry in Looks: Owns accepts it before looking, TellAll adds it by hand, and
// DropExpired falls back to it.
constexpr int kDefault = 1;
// The kinds of reward that are head icons and frames.
constexpr int kHeadIconAsset = 5;
constexpr int kHeadFrameAsset = 6;
// The kind of look that a level brings.
constexpr int kByLevel = 0;

// Both record types have id, state and endTime, so one template builds the icon's and the frame's.
template <class Record>
Ref<Record> RecordOf(int id, int64_t endTime) {
  auto record = MakeRef<Record>();
  record->id = id;
  record->state = 1;
  record->endTime = endTime;
  return record;
}

// An entry can outlast its end time until DropExpired next runs, so the time is checked here too.
// The end itself no longer counts: with an endTime of 5000, the look is owned at 4999 and not at
// 5000.
bool Owns(Player& player, const std::map<int, int64_t>& owned, int id) {
  if (id == kDefault) return true;
  const auto found = owned.find(id);
  return found != owned.end() && (found->second == 0 || found->second > player.Now());
}

void TellAll(Player& player) {
  const Looks& looks = player.Part<Looks>();
  player.updates->HeadIcon.push_back(RecordOf<protos::HeadIcon>(kDefault, 0));
  player.updates->headFrame.push_back(RecordOf<protos::HeadFrame>(kDefault, 0));
  for (const auto& [id, endTime] : looks.icons)
    player.updates->HeadIcon.push_back(RecordOf<protos::HeadIcon>(id, endTime));
  for (const auto& [id, endTime] : looks.frames)
    player.updates->headFrame.push_back(RecordOf<protos::HeadFrame>(id, endTime));
}

void SendAtLogin(Player& player, Login&) { TellAll(player); }

void ChangeIcon(Player& player, const protos::ChangedHeadIcon_C& request,
                protos::ChangedHeadIcon_S& reply) {
  player.Row<thornvale::AccountHeadIcon_event>(request.id);
  // A look that is not owned is answered with false rather than refused, and the profile stays as
  // it was.
  reply.isSuccessful = Owns(player, player.Part<Looks>().icons, request.id);
  if (!reply.isSuccessful) return;
  Profile(player).icon = request.id;
  ReportProfile(player);
}

void ChangeFrame(Player& player, const protos::ChangedHeadFrame_C& request,
                 protos::ChangedHeadFrame_S& reply) {
  player.Row<thornvale::AccountHeadIcon_HeadFrame>(request.id);
  reply.isSuccessful = Owns(player, player.Part<Looks>().frames, request.id);
  if (!reply.isSuccessful) return;
  // The worn frame is kept in iconB, beside the worn icon in icon.
  Profile(player).iconB = request.id;
  ReportProfile(player);
}

// What has run out is no longer owned, and what was worn of it gives way to the default.
void DropExpired(Player& player, CatchUp&) {
  Looks& looks = player.Part<Looks>();
  // `worn` refers to the profile's own field, so the fallback is written straight into it. At time
  // 5000 an entry ending at 5000 goes, while one with 0 stays for good.
  const auto expire = [&](std::map<int, int64_t>& owned, int& worn) {
    std::erase_if(owned, [&](const auto& entry) {
      const bool over = entry.second != 0 && entry.second <= player.Now();
      if (over && worn == entry.first) {
        worn = kDefault;
        ReportProfile(player);
      }
      return over;
    });
  };
  // With nothing owned beyond the default nothing can run out, so the profile is not fetched.
  if (looks.icons.empty() && looks.frames.empty()) return;
  protos::User& profile = Profile(player);
  expire(looks.icons, profile.icon);
  expire(looks.frames, profile.iconB);
}

// The looks that come with a level are the player's once the level is reached, however it was
// reached.
void GrantWithTheLevel(Player& player, BeforeReply&) {
  // Compares the level with the whole table each time instead of waiting for a level-up, which is
  // why the way the level was reached does not matter.
  const int level = Profile(player).level;
  Looks& looks = player.Part<Looks>();
  for (const auto& row : player.Rows<thornvale::AccountHeadIcon_event>()) {
    // An unlock level of 0 grants nothing. Skipping ids already held keeps the look from being
    // granted and reported again on each run, and leaves a timed entry its end time; once that
    // entry has been dropped, the level grants the look for good.
    if (row->Type == kByLevel && row->UnlockPlayerLevel > 0 && row->UnlockPlayerLevel <= level &&
        !looks.icons.contains(row->id))
      GrantHeadIcon(player, row->id);
  }
  for (const auto& row : player.Rows<thornvale::AccountHeadIcon_HeadFrame>()) {
    if (row->ConditionType == kByLevel && row->ConditionParameter > 0 &&
        row->ConditionParameter <= level && !looks.frames.contains(row->ID))
      GrantHeadFrame(player, row->ID);
  }
}

void GrantAsReward(Player& player, GrantOther& grant) {
  // Other kinds leave `granted` untouched. No end time is passed, so a look from a reward is owned
  // for good.
  if (grant.asset.kind == kHeadIconAsset) {
    GrantHeadIcon(player, grant.asset.cid);
    grant.granted = true;
  } else if (grant.asset.kind == kHeadFrameAsset) {
    GrantHeadFrame(player, grant.asset.cid);
    grant.granted = true;
  }
}

const Feature kHeadIcons("head_icons", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.On(DropExpired);
  registry.On(GrantAsReward);
  registry.On(GrantWithTheLevel);
  registry.Route(ChangeIcon);
  registry.Route(ChangeFrame);
});

}  // namespace

void GrantHeadIcon(Player& player, int id, int64_t endTime) {
  player.Row<thornvale::AccountHeadIcon_event>(id);
  // The new end time replaces one already held; the two are neither added up nor compared.
  player.Part<Looks>().icons[id] = endTime;
  player.updates->HeadIcon.push_back(RecordOf<protos::HeadIcon>(id, endTime));
}

void GrantHeadFrame(Player& player, int id, int64_t endTime) {
  player.Row<thornvale::AccountHeadIcon_HeadFrame>(id);
  player.Part<Looks>().frames[id] = endTime;
  player.updates->headFrame.push_back(RecordOf<protos::HeadFrame>(id, endTime));
}

}  // namespace sandbox
