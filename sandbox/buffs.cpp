/*
 * Keeps a player's buffs in the Buffs part, keyed by sid, and works out what they do to building
 * durations and harvests. Before a reply the bound buffs are matched to the buildings that stand,
 * the catch-up ends the expired ones, and showing an island reports those that belong to it. A
 * question about a building goes through RowsOn, which picks the buffs that reach it and thins
 * them with Counted, and the sums of the remaining rows change the number. A change to a stored
 * buff reaches the client only through Tell, so each one is followed by it.
 */
#include "sandbox/buffs.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/FarmBuff.h"
#include "tables/Ground.h"

namespace sandbox {
namespace {

using thornvale::FarmBuff_Data;
using BuffRef = Ref<protos::Buff>;

enum Status : int { kChanged = 0, kAdded = 1, kEnded = 2 };
constexpr int kBindBuilding = 1;
constexpr int kBuildingScope = 2;
constexpr int kSpeedUp = 1;
constexpr int kMoreOfAHarvest = 2;
constexpr int kLargerHarvest = 5;
constexpr int kRingsRange = 2;

// Splits at '|', so "1|2" gives 1 and 2. An empty text gives no numbers, while an entry that
// doesn't start with a number makes stoi throw.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream entries(text);
  for (std::string entry; std::getline(entries, entry, '|');) numbers.push_back(std::stoi(entry));
  return numbers;
}

// The first entry that decides wins: "1|2" is refused at the 1, and "3|2" passes over the 3 and is
// admitted at the 2. An empty scope admits buildings, but a list with nothing decisive in it, such
// as "3", does not.
bool AdmitsBuildings(const FarmBuff_Data& row) {
  for (const int scope : Numbers(row.BuffScope)) {
    if (scope == 1) return false;
    if (scope == 0 || scope == kBuildingScope) return true;
  }
  return row.BuffScope.empty();
}

bool AdmitsKind(const FarmBuff_Data& row, int cid) {
  const auto kinds = Numbers(row.BuffScopeBuildingId);
  return kinds.empty() || std::ranges::count(kinds, cid) > 0;
}

// Here rows runs along x and cols along y, counted from the corner at x, y.
struct Rect {
  int x = 0, y = 0, rows = 0, cols = 0;
};

// Turning swaps the two extents: a tile of Row 2 and Col 3 covers 3 cells along x and 2 along y
// once turned.
Rect Footprint(Player& player, int cid, int x, int y, bool turned) {
  const auto tile = player.Row<thornvale::Ground_tile>(cid);
  return turned ? Rect{x, y, tile->Col, tile->Row} : Rect{x, y, tile->Row, tile->Col};
}

// Within `rings` cells of the bound building, by the longest of the two distances.
bool WithinRings(const Rect& from, const Rect& to, int rings) {
  // The gap runs from the last cell of one footprint to the first of the other, hence the -1.
  // Cells 10 to 11 against a start at 14 give 14 - 11 = 3, neighbours give 1, and an overlap gives
  // 0 by way of the max.
  const int dx = std::max({0, from.x - (to.x + to.rows - 1), to.x - (from.x + from.rows - 1)});
  const int dy = std::max({0, from.y - (to.y + to.cols - 1), to.y - (from.y + from.cols - 1)});
  return std::max(dx, dy) <= rings;
}

bool Reaches(Player& player, const protos::Buff& buff, const FarmBuff_Data& row,
             const protos::Building& building) {
  if (!AdmitsBuildings(row) || !AdmitsKind(row, building.cid)) return false;
  // Distance matters only for a bound buff whose row has the rings range; other buffs reach
  // whatever the row admits. Granted buffs must leave here, since they are given no cellPos to
  // read below.
  if (buff.isFullScreen || buff.bindType != kBindBuilding || row.BuffRangeType != kRingsRange)
    return true;
  const Rect bound = Footprint(player, row.BindId, static_cast<int>(buff.cellPos->x),
                               static_cast<int>(buff.cellPos->y), buff.isTurn);
  const Rect target =
      Footprint(player, building.cid, building.x, building.y, building.turnFlag != 0);
  return WithinRings(bound, target, std::stoi(row.BuffRangeParam));
}

bool InForce(Player& player, const protos::Buff& buff) {
  // An end below 1 means no end. Times are in milliseconds, and a buff is already over at the very
  // moment of its endTime.
  return buff.endTime < 1 || buff.endTime > player.Now();
}

// Of the non-stacking buffs of one type only the highest level counts, and none below 0.
std::vector<Ref<FarmBuff_Data>> Counted(std::vector<Ref<FarmBuff_Data>> rows) {
  std::vector<Ref<FarmBuff_Data>> counted;
  for (const auto& row : rows) {
    if (row->BuffCompatible > 0) counted.push_back(row);
  }
  // The stacking rows are in the list by now, so the search for a rival must check BuffCompatible
  // as well as the type. Levels 1, 3, 2 of one type leave only the 3; on equal levels the earlier
  // row stays.
  for (const auto& row : rows) {
    if (row->BuffCompatible != 0) continue;
    const auto rival = std::ranges::find_if(counted, [&](const Ref<FarmBuff_Data>& other) {
      return other->BuffCompatible == 0 && other->BuffType == row->BuffType;
    });
    if (rival == counted.end()) {
      counted.push_back(row);
    } else if (row->BuffLevel > (*rival)->BuffLevel) {
      *rival = row;
    }
  }
  return counted;
}

// The value that a speed-up or share row gives to every scope.
int ValueOfAll(const FarmBuff_Data& row) {
  // A value without ':' applies as it is. Otherwise the entries are scope:value pairs and only
  // scope 0 counts: "3:5|0:20" gives 20, and a list without scope 0 gives 0.
  if (row.BuffParam.find(':') == std::string::npos) return std::stoi(row.BuffParam);
  std::stringstream entries(row.BuffParam);
  for (std::string entry; std::getline(entries, entry, '|');) {
    if (std::stoi(entry.substr(0, entry.find(':'))) == 0)
      return std::stoi(entry.substr(entry.find(':') + 1));
  }
  return 0;
}

// Stores the buff at once under the given sid, replacing one already there, or under the next from
// the counter. The caller still has to fill in its end or binding and then call Tell.
BuffRef NewBuff(Player& player, int cid, int sid = 0) {
  auto& buffs = player.Part<Buffs>();
  const auto buff = MakeRef<protos::Buff>();
  buff->sid = sid > 0 ? sid : ++buffs.lastSid;
  buff->cid = cid;
  buff->instanceId = Profile(player).instanceId;
  buffs.bySid[buff->sid] = buff;
  return buff;
}

void Tell(Player& player, const BuffRef& buff, int status) {
  // The status goes on a copy, so the stored buff keeps its own and later changes to it don't
  // alter what was queued.
  const auto told = MakeRef<protos::Buff>(*buff);
  told->status = status;
  player.updates->buffs.push_back(told);
}

// Erases from the map, so a caller that is walking bySid has to gather the sids first. The client
// is told before the erase because found is invalid afterwards.
void End(Player& player, int sid) {
  auto& buffs = player.Part<Buffs>().bySid;
  const auto found = buffs.find(sid);
  if (found == buffs.end()) return;
  Tell(player, found->second, kEnded);
  buffs.erase(found);
}

BuffRef BoundTo(Player& player, const protos::Building& building) {
  for (const auto& [sid, buff] : player.Part<Buffs>().bySid) {
    if (buff->bindType == kBindBuilding && buff->bindSid == std::stoi(building.sid)) return buff;
  }
  return nullptr;
}

Ref<FarmBuff_Data> BoundRow(Player& player, int cid, int level) {
  for (const auto& row : player.Rows<FarmBuff_Data>()) {
    if (row->BindType == kBindBuilding && row->BindId == cid && row->BindLevel == level) return row;
  }
  return nullptr;
}

void PlaceAt(protos::Buff& buff, const protos::Building& building) {
  buff.cellPos = MakeRef<protos::PVection3>();
  buff.cellPos->x = static_cast<float>(building.x);
  buff.cellPos->y = static_cast<float>(building.y);
  buff.isTurn = building.turnFlag != 0;
}

// A standing building of a buff kind carries its buff, which follows it when it moves and ends
// when it is stored or gone.
void FollowBuffBuildings(Player& player) {
  std::vector<int> standing;
  for (const Building& building : Buildings(player)) {
    const auto row = BoundRow(player, building->cid, building->level);
    // An idle building is skipped before it gets into standing, which is what makes the last pass
    // end its buff.
    if (!row || building->idle != 0) continue;
    BuffRef buff = BoundTo(player, *building);
    standing.push_back(std::stoi(building->sid));
    if (!buff) {
      buff = NewBuff(player, row->id);
      buff->bindType = kBindBuilding;
      buff->bindSid = std::stoi(building->sid);
      PlaceAt(*buff, *building);
      Tell(player, buff, kAdded);
      continue;
    }
    // A new level shows up here as a different row id, so the buff keeps its sid and changes its
    // row in place.
    const bool moved = static_cast<int>(buff->cellPos->x) != building->x ||
                       static_cast<int>(buff->cellPos->y) != building->y ||
                       buff->isTurn != (building->turnFlag != 0) || buff->cid != row->id;
    if (!moved) continue;
    buff->cid = row->id;
    PlaceAt(*buff, *building);
    Tell(player, buff, kChanged);
  }
  std::vector<int> gone;
  const int island = Profile(player).instanceId;
  for (const auto& [sid, buff] : player.Part<Buffs>().bySid) {
    // Only buffs of the current island can end here; those bound on another one are left alone.
    if (buff->bindType == kBindBuilding && buff->instanceId == island &&
        std::ranges::count(standing, buff->bindSid) == 0)
      gone.push_back(sid);
  }
  for (const int sid : gone) End(player, sid);
}

void EndWhatIsOver(Player& player, CatchUp&) {
  std::vector<int> over;
  for (const auto& [sid, buff] : player.Part<Buffs>().bySid) {
    if (!InForce(player, *buff)) over.push_back(sid);
  }
  for (const int sid : over) End(player, sid);
}

void AfterRequest(Player& player, BeforeReply&) { FollowBuffBuildings(player); }

void ShowBuffs(Player& player, IslandData& island) {
  for (const auto& [sid, buff] : player.Part<Buffs>().bySid) {
    if (buff->instanceId == island.instanceId) Tell(player, buff, kAdded);
  }
}

// The client asks once the end has come; a buff already ended by the catch-up has nothing left.
void DelBuff(Player& player, const protos::DelBuff_C& request, protos::DelBuff_S&) {
  auto& buffs = player.Part<Buffs>().bySid;
  const auto found = buffs.find(request.buffId);
  if (found == buffs.end()) return;
  // Allows the client to be up to 2000 ms early: at 10000 an end of 12000 passes and 12001 is
  // refused. A buff without an end is always refused.
  Require(found->second->endTime > 0 && found->second->endTime <= player.Now() + 2000, kNotReady,
          "the buff has not ended");
  End(player, request.buffId);
}

const Feature kBuffs("buffs", [](Registry& registry) {
  registry.Route(DelBuff);
  registry.On(EndWhatIsOver);
  registry.On(AfterRequest);
  registry.On(ShowBuffs);
});

// The rows of the buffs in force that reach the building, each type counted as the client counts.
std::vector<Ref<FarmBuff_Data>> RowsOn(Player& player, const protos::Building& building) {
  std::vector<Ref<FarmBuff_Data>> rows;
  for (const auto& [sid, buff] : player.Part<Buffs>().bySid) {
    if (buff->instanceId != building.instanceId || !InForce(player, *buff)) continue;
    const auto row = player.FindRow<FarmBuff_Data>(buff->cid);
    if (row && Reaches(player, *buff, *row, building)) rows.push_back(row);
  }
  return Counted(rows);
}

int SumOfAll(const std::vector<Ref<FarmBuff_Data>>& rows, int type) {
  int sum = 0;
  for (const auto& row : rows) {
    if (row->BuffType == type) sum += ValueOfAll(*row);
  }
  return sum;
}

}  // namespace

int GrantBuff(Player& player, int cid, int seconds) {
  player.Row<FarmBuff_Data>(cid);
  const BuffRef buff = NewBuff(player, cid);
  buff->isFullScreen = true;
  // The 64-bit factor matters: 30 days are 2592000000 ms, more than an int holds.
  buff->endTime = seconds > 0 ? player.Now() + int64_t{1000} * seconds : 0;
  Tell(player, buff, kAdded);
  return buff->sid;
}

int GrantBuffByRow(Player& player, int cid, int seconds) {
  player.Row<FarmBuff_Data>(cid);
  auto& bySid = player.Part<Buffs>().bySid;
  const auto held = bySid.find(cid);
  // A timed buff still in force is extended from its present end, not from now. When there is
  // none, or it is over or has no end, a new one takes the sid and runs from now.
  if (held != bySid.end() && InForce(player, *held->second) && held->second->endTime > 0) {
    held->second->endTime += int64_t{1000} * seconds;
    Tell(player, held->second, kChanged);
    return cid;
  }
  const BuffRef buff = NewBuff(player, cid, cid);
  buff->isFullScreen = true;
  buff->endTime = player.Now() + int64_t{1000} * seconds;
  Tell(player, buff, kAdded);
  return cid;
}

float BuffedSeconds(Player& player, const protos::Building& building, float seconds) {
  const int percent = SumOfAll(RowsOn(player, building), kSpeedUp);
  if (percent < 1) return seconds;
  // With 25 percent, 90 seconds lose 22.5 and the remaining 67.5 round up to 68. Above 100 percent
  // the result would be negative, so it stops at 0.
  const float saved = static_cast<float>(percent) * seconds * -0.01f;
  return std::max(0.0f, std::ceil(seconds + saved));
}

int BuffedHarvest(Player& player, const protos::Building& building, int count) {
  const auto rows = RowsOn(player, building);
  const int more = SumOfAll(rows, kMoreOfAHarvest);
  // The fixed extra is added first, so the share grows it too: 10 with 2 more and 10 percent is 12
  // + 1.2, rounded up to 14.
  if (more > 0) count += more;
  const int percent = SumOfAll(rows, kLargerHarvest);
  if (percent < 1) return count;
  const float grown = static_cast<float>(percent * count) * 0.01f + static_cast<float>(count);
  return static_cast<int>(std::ceil(grown));
}

}  // namespace sandbox
