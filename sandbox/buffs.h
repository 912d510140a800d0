#pragma once

#include <map>

#include "protos/map_records.h"
#include "sandbox/server/player.h"

// Farm buffs: those that a building of a buff kind carries while it stands, and timed ones that
// end by themselves. The client is told of each as it comes (status 1), moves (0) and ends (2).
namespace sandbox {

struct Buffs {
  static constexpr char kName[] = "buffs";
  std::map<int, Ref<protos::Buff>> bySid;
  int lastSid = 0;

  void Fields(auto& visit) {
    visit("bySid", bySid);
    visit("lastSid", lastSid);
  }
};

// A buff of that FarmBuff_Data row over the whole island that the player is on, for `seconds`
// (0: until further notice). Gives its sid.
int GrantBuff(Player& player, int cid, int seconds);

// The same for `seconds`, as the buff whose sid is its row's id, so that the client finds it by
// that id; one in force already lasts that much longer.
int GrantBuffByRow(Player& player, int cid, int seconds);

// What the buffs in force on the building make of a duration in seconds, as the client reckons it.
float BuffedSeconds(Player& player, const protos::Building& building, float seconds);

// What the buffs in force on the building make of a harvest: one more for each that adds one, then
// larger by the shares that reach every crop, rounded up as the client reckons it.
int BuffedHarvest(Player& player, const protos::Building& building, int count);

}  // namespace sandbox
