// Expeditions: the server lays out a chapter's time line from the same tables as the client,
// decides each wave node's package when the expedition starts, keeps the lead time and pays each
// node's rewards once, into an inventory that is claimed on its own or when the expedition ends.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/base/parse.h"
#include "engine/base/text.h"

#include "protos/explore.h"
#include "sandbox/explore.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/server/feature.h"
#include "tables/Explore.h"

namespace sandbox {
namespace {

constexpr int kSpeedUpTicket = 5;
// Each grid's Index doubles as its position in the sorted ring: ring.at(cell) is taken to be the
// grid whose Index is `cell`. That holds when the 28 indexes run from 0 to 27 without gaps.
constexpr int kRingCells = 28;
// Latency and resends may bring a touch a little before the server's clock reaches the node.
constexpr double kTouchSlackSeconds = 2;

enum SprintKind : int { kCountSprint = 0, kAreaSprint = 1, kTotalSprint = 2 };
enum NodeKind : int { kGold = 0, kEnemy = 1, kBox = 2, kJar = 3, kTreasure = 4 };
enum BoxKind : int { kNullBox = 0, kGoldBox = 1, kEnemyBox = 2, kAssetsBox = 3 };
// Compared with GridType of the table. Normal and box grids pay their Arg, a luck grid pays
// through one more normal grid, and an event grid only brings an event for UseEvent.
enum GridKind : int { kLuckGrid = 0, kNormalGrid = 1, kEventGrid = 2, kBoxGrid = 3 };
enum LinkKind : int { kThreeLink = 0, kDoubleLink = 1 };
enum EventKind : int { kRareEvent = 1, kRequirementEvent = 4, kFightingEvent = 6 };
// Of the requirements, only the battle roster's can be met; the server does not keep the roster.
enum Requirement : int { kElvesMaxLevel = 2, kElvesCount = 3 };

// The player's one expedition. Its time is not ticked: `lead` and `since` form a base from which
// LeadNow works out the present lead. Packages and paid marks refer to nodes by the guids that Lay
// gives out.
struct Expedition {
  static constexpr char kName[] = "explore";
  int chapterId = 0;  // 0 while none runs.
  double lead = 0;    // Lead seconds at `since`.
  // In milliseconds of player.Now(), while leads are in seconds.
  int64_t since = 0;
  int sprint = -1;  // The kind of the running sprint, or -1.
  // A point on the time line in lead seconds, meaningful only while `sprint` is not -1.
  double sprintTarget = 0;
  std::vector<Ref<protos::ExploreRewardPackage>> packages;
  // Guids of the nodes already paid. They keep a node from paying twice and also tell UseEvent
  // which nodes were reached, so they have to last until the expedition ends.
  std::set<int> paidNodes;
  Assets inventory;
  std::map<int, int> eventUses;

  void Fields(auto& visit) {
    visit("chapterId", chapterId);
    visit("lead", lead);
    visit("since", since);
    visit("sprint", sprint);
    visit("sprintTarget", sprintTarget);
    visit("packages", packages);
    visit("paidNodes", paidNodes);
    visit("inventory", inventory);
    visit("eventUses", eventUses);
  }
};

struct WaveNode {
  int guid = 0;
  int areaId = 0;
  double start = 0;
  double end = 0;
  Ref<thornvale::Explore_Wave> wave;
};

struct Timeline {
  std::vector<WaveNode> nodes;
  // Level and end of each area in the order laid. The last end equals `total`, which the area
  // sprint relies on to find its target.
  std::vector<std::pair<int, double>> areaEnds;
  double total = 0;
};

// As the client lays it out: no interval after an area's last wave, nodes -1, -2 ... throughout.
Timeline Lay(Player& player, int chapterId) {
  // With a front interval of 5, two waves of 10 seconds, an interval of 3 and a behind interval of
  // 2, node -1 spans 5 to 15, node -2 spans 18 to 28 and the area ends at 30.
  Timeline line;
  double time = 0;
  // The line is laid again for nearly each request, while packages and paid nodes keep these
  // guids, so the same rows have to give the same guids each time.
  int guid = -1;
  for (const auto& area : player.Rows<thornvale::Explore_Chapter>()) {
    if (area->chapter != chapterId) continue;
    time += area->FrontIntervalTime;
    const std::vector<std::string> waves = engine::Split(area->wavenum, ',');
    for (size_t index = 0; index < waves.size(); ++index) {
      const auto wave =
          player.Row<thornvale::Explore_Wave>(engine::ParseInt(engine::Trim(waves[index])));
      line.nodes.push_back({guid--, area->level, time, time + wave->WaitTime, wave});
      time += wave->WaitTime;
      if (index + 1 < waves.size()) time += wave->Interval;
    }
    time += area->BehindIntervalTime;
    line.areaEnds.emplace_back(area->level, time);
  }
  line.total = time;
  return line;
}

Expedition& Running(Player& player) {
  Expedition& run = player.Part<Expedition>();
  Require(run.chapterId != 0, kNotFound, "no expedition runs");
  return run;
}

// A base lead of 12 set 4500 milliseconds ago gives 16.5. The total caps it, so a player who stays
// away for long stands at the end of the chapter.
double LeadNow(Player& player, const Expedition& run, const Timeline& line) {
  return std::min(line.total, run.lead + static_cast<double>(player.Now() - run.since) / 1000);
}

// Both halves of the base are written together: a present lead stored beside an old `since` would
// count the elapsed time twice.
void SetLead(Player& player, Expedition& run, double lead) {
  run.lead = lead;
  run.since = player.Now();
}

float Setting(Player& player, std::string_view key) {
  const auto value = CommonSetting(player, key);
  return value ? engine::TryParseFloat(*value).value_or(0) : 0;
}

// ---- What the slot machine gives a node ----

std::vector<Ref<thornvale::Explore_Grid>> Ring(Player& player, int chapterId) {
  std::vector<Ref<thornvale::Explore_Grid>> ring;
  for (const auto& grid : player.Rows<thornvale::Explore_Grid>()) {
    if (grid->ChapterId == chapterId) ring.push_back(grid);
  }
  std::ranges::sort(ring, {}, &thornvale::Explore_Grid::Index);
  Require(static_cast<int>(ring.size()) == kRingCells, kServerFault, "the ring needs 28 grids");
  return ring;
}

template <class Row>
Ref<Row> PickByWeight(Player& player, const std::vector<Ref<Row>>& rows) {
  // Weights below 1 are raised to 1, so no row goes in with a weight of 0. The result is a
  // position in `rows`, with the first row standing in when none is drawn.
  std::vector<int> weights;
  for (const auto& row : rows) weights.push_back(std::max(row->Weights, 1));
  return rows.at(player.PickWeighted(weights).value_or(0));
}

Ref<thornvale::Explore_LinkGrid> PickLink(Player& player, int kind) {
  std::vector<Ref<thornvale::Explore_LinkGrid>> links;
  for (const auto& link : player.Rows<thornvale::Explore_LinkGrid>()) {
    if (link->Type == kind) links.push_back(link);
  }
  Require(!links.empty(), kServerFault, "no link grids");
  return PickByWeight(player, links);
}

std::vector<int> Cells(const thornvale::Explore_LinkGrid& link) {
  std::vector<int> cells;
  for (const std::string& cell : engine::Split(link.LinkGrids, ','))
    cells.push_back(engine::TryParseInt(cell).value_or(0));
  return cells;
}

std::optional<int> PickEvent(Player& player, int chapterId, int areaId) {
  std::vector<Ref<thornvale::Explore_Event>> here;
  for (const auto& event : player.Rows<thornvale::Explore_Event>()) {
    if (event->ChapterId == chapterId && event->AreaId == areaId) here.push_back(event);
  }
  if (here.empty()) return std::nullopt;
  std::vector<int> weights;
  for (const auto& event : here) weights.push_back(std::max(event->Weight, 1));
  return here.at(player.PickWeighted(weights).value_or(0))->Id;
}

Ref<protos::BaseExploreGridStorageProto> OneGrid(const thornvale::Explore_Grid& grid,
                                                 bool isDouble) {
  auto base = MakeRef<protos::BaseExploreGridStorageProto>();
  base->OneGrid = MakeRef<protos::ExploreGridStorageProto>();
  base->OneGrid->GridDataStorageId = grid.GridId;
  base->OneGrid->IsDoubleGrid = isDouble;
  return base;
}

Ref<protos::BaseExploreGridStorageProto> WonGrid(
    Player& player, const WaveNode& node, const std::vector<Ref<thornvale::Explore_Grid>>& ring,
    int cell, const thornvale::Explore_LinkGrid& twice, const thornvale::Explore_LinkGrid& three,
    int chapterId) {
  const std::vector<int> triple = Cells(three);
  // The triple is tried first and excludes the rest: with cells 3, 9 and 20 linked and cell 9
  // drawn, all three grids are won, none of them doubled and without luck or event extras.
  if (std::ranges::count(triple, cell) > 0) {
    auto base = MakeRef<protos::BaseExploreGridStorageProto>();
    base->ThreeGrid = MakeRef<protos::ExploreThreeGridStorageProto>();
    for (const int member : triple)
      base->ThreeGrid->Grids.push_back(OneGrid(*ring.at(member), false));
    return base;
  }
  const auto& grid = *ring.at(cell);
  // Only the first cell of the double link counts, and only on a grid that pays assets, since
  // AddGrid finds nothing to double on a luck or event grid.
  const bool pays = grid.GridType == kNormalGrid || grid.GridType == kBoxGrid;
  auto won = OneGrid(grid, pays && Cells(twice).front() == cell);
  if (grid.GridType == kLuckGrid) {
    // A luck grid wins one further grid, hung below it as a child. Only normal grids are
    // candidates, so luck cannot lead to luck and the nesting ends after one level.
    std::vector<Ref<thornvale::Explore_Grid>> paying;
    for (const auto& other : ring) {
      if (other->GridType == kNormalGrid) paying.push_back(other);
    }
    if (!paying.empty())
      won->OneGrid->Grids.push_back(OneGrid(*PickByWeight(player, paying), false));
  }
  if (grid.GridType == kEventGrid) {
    if (const auto event = PickEvent(player, chapterId, node.areaId)) {
      won->OneGrid->EventStorage = MakeRef<protos::ExploreEventStorageProto>();
      won->OneGrid->EventStorage->EventId = *event;
    }
  }
  return won;
}

Ref<protos::WaveBoxDataStorage> WaveBox(Player& player, const WaveNode& node) {
  auto box = MakeRef<protos::WaveBoxDataStorage>();
  // A kEnemy wave falls to the default and gets no box. For a kBox wave the roll is made here,
  // when the expedition starts, and not when the wave is met.
  switch (node.wave->EnemyType) {
    case kGold:
    case kJar:
      box->waveBoxType = kGoldBox;
      break;
    case kBox:
      box->waveBoxType = player.Roll(0, 1) == 0 ? kEnemyBox : kAssetsBox;
      break;
    case kTreasure:
      box->waveBoxType = kAssetsBox;
      break;
    default:
      box->waveBoxType = kNullBox;
  }
  if (box->waveBoxType == kEnemyBox) {
    // Takes the first enemy wave of the whole table, whatever its chapter, whose monsterId parses
    // to something other than 0.
    for (const auto& wave : player.Rows<thornvale::Explore_Wave>()) {
      if (wave->EnemyType == kEnemy)
        box->inclusionMonster = engine::TryParseInt(wave->monsterId).value_or(0);
      if (box->inclusionMonster != 0) break;
    }
  }
  if (box->waveBoxType == kAssetsBox) {
    auto coins = MakeRef<protos::ExploreReward>();
    coins->assetType = kCurrencyAsset;
    coins->assetId = kCoins;
    coins->assetNum = 25;
    box->inclusionAssets.push_back(coins);
  }
  return box;
}

std::vector<Ref<protos::ExploreRewardPackage>> DrawPackages(Player& player, int chapterId,
                                                            const Timeline& line) {
  const auto ring = Ring(player, chapterId);
  std::vector<Ref<protos::ExploreRewardPackage>> packages;
  // The nodes form a chain: if node -1 wins cell 12, node -2 has SelectGridIndex 12, and the links
  // given as next become the current ones of the following node. WonGrid judges a cell by the
  // current links.
  int from = 0;
  auto twice = PickLink(player, kDoubleLink);
  auto three = PickLink(player, kThreeLink);
  for (const WaveNode& node : line.nodes) {
    auto machine = MakeRef<protos::ExploreSlotMachineDataStorage>();
    const auto nextTwice = PickLink(player, kDoubleLink);
    const auto nextThree = PickLink(player, kThreeLink);
    const int cell = PickByWeight(player, ring)->Index;
    machine->SelectGridIndex = from;
    machine->RewardGridIndex = cell;
    machine->CurDoubleLinkGridDataId = twice->Id;
    machine->CurThreeLinkGridDataId = three->Id;
    machine->NextDoubleLinkGridDataId = nextTwice->Id;
    machine->NextThreeLinkGridDataId = nextThree->Id;
    machine->Grid = WonGrid(player, node, ring, cell, *twice, *three, chapterId);
    auto package = MakeRef<protos::ExploreRewardPackage>();
    package->nodeGuide = node.guid;
    package->waveBoxDataStorage = WaveBox(player, node);
    package->exploreSlotMachineDataStorage = machine;
    packages.push_back(package);
    from = cell;
    twice = nextTwice;
    three = nextThree;
  }
  return packages;
}

// ---- Paying ----

void AddGrid(Player& player, const Ref<protos::BaseExploreGridStorageProto>& base, Assets& into) {
  // Walks from the won grid to its children, so a luck grid, which pays nothing by its own type,
  // still pays through the normal grid below it. A missing base adds nothing.
  if (!base) return;
  if (base->ThreeGrid) {
    for (const auto& member : base->ThreeGrid->Grids) AddGrid(player, member, into);
    return;
  }
  if (!base->OneGrid) return;
  const auto grid = player.Row<thornvale::Explore_Grid>(base->OneGrid->GridDataStorageId);
  if (grid->GridType == kNormalGrid || grid->GridType == kBoxGrid) {
    for (Asset asset : ParseAssets(grid->Arg)) {
      // The flag doubles this grid's own assets, 5 becoming 10; a child goes by its own flag.
      if (base->OneGrid->IsDoubleGrid) asset.num *= 2;
      into.push_back(asset);
    }
  }
  for (const auto& child : base->OneGrid->Grids) AddGrid(player, child, into);
}

void Pocket(Assets& inventory, const Asset& asset) {
  // Assets of one kind and id share an entry, so winning 25 coins twice leaves one entry of 50. A
  // new entry is opened only for a positive amount.
  const auto held = std::ranges::find_if(
      inventory, [&](const Asset& a) { return a.kind == asset.kind && a.cid == asset.cid; });
  if (held != inventory.end()) {
    held->num += asset.num;
  } else if (asset.num > 0) {
    inventory.push_back(asset);
  }
}

// Each node pays once, when the lead time has reached it.
void PocketReached(Player& player, Expedition& run, const Timeline& line, double lead) {
  // With nodes starting at 5, 18 and 33 and a lead of 20, the first two are paid. A second call at
  // the same lead finds both in paidNodes and adds nothing, so callers may repeat it.
  for (const WaveNode& node : line.nodes) {
    if (node.start > lead || run.paidNodes.contains(node.guid)) continue;
    const auto package =
        std::ranges::find(run.packages, node.guid, &protos::ExploreRewardPackage::nodeGuide);
    if (package == run.packages.end()) continue;
    Assets won;
    if ((*package)->exploreSlotMachineDataStorage)
      AddGrid(player, (*package)->exploreSlotMachineDataStorage->Grid, won);
    if ((*package)->waveBoxDataStorage &&
        (*package)->waveBoxDataStorage->waveBoxType == kAssetsBox) {
      for (const auto& asset : (*package)->waveBoxDataStorage->inclusionAssets)
        won.push_back({asset->assetType, asset->assetId, asset->assetNum});
    }
    for (const Asset& asset : won) Pocket(run.inventory, asset);
    (*package)->isReceiveReward = true;
    run.paidNodes.insert(node.guid);
  }
}

std::vector<Ref<protos::ExploreReward>> Listed(const Assets& assets) {
  std::vector<Ref<protos::ExploreReward>> rewards;
  for (const Asset& asset : assets) {
    auto reward = MakeRef<protos::ExploreReward>();
    reward->assetType = asset.kind;
    reward->assetId = asset.cid;
    reward->assetNum = asset.num;
    rewards.push_back(reward);
  }
  return rewards;
}

Assets PayInventory(Player& player, Expedition& run) {
  // A moved-from container may be left with any contents, so it is cleared explicitly; leftovers
  // would be paid again by the next claim.
  Assets paid = std::move(run.inventory);
  run.inventory.clear();
  Grant(player, paid);
  return paid;
}

void Settle(Player& player, CatchUp&) {
  Expedition& run = player.Part<Expedition>();
  // Nothing is paid here during a sprint: SprintCompleted moves the lead to the target and then
  // pays the nodes up to it.
  if (run.chapterId == 0 || run.sprint >= 0) return;
  const Timeline line = Lay(player, run.chapterId);
  PocketReached(player, run, line, LeadNow(player, run, line));
}

Ref<protos::ExploreData> Report(Player& player, Expedition& run) {
  const Timeline line = Lay(player, run.chapterId);
  auto data = MakeRef<protos::ExploreData>();
  data->chapterId = run.chapterId;
  data->leadTime = static_cast<float>(LeadNow(player, run, line));
  data->rewardPackage = run.packages;
  return data;
}

// ---- Routes ----

void Create(Player& player, const protos::CreateChapterStorage_C& request,
            protos::CreateChapterStorage_S& reply) {
  reply.result = StartExpedition(player, request.chapterId);
  reply.exploreData =
      reply.result ? Report(player, player.Part<Expedition>()) : MakeRef<protos::ExploreData>();
}

void GetRunning(Player& player, const protos::GetCurRunningStream_C&,
                protos::GetCurRunningStream_S& reply) {
  Expedition& run = player.Part<Expedition>();
  if (run.chapterId != 0) reply.exploreData = Report(player, run);
}

// The client's road moves back to the end of each node that it meets, losing what a slow frame
// took it past, so on a slow machine it falls behind this clock and its rush button counts more
// waves ahead than this would charge. Where a node is met, the expedition stands where the road
// shows it.
void FollowTheRoad(Player& player, Expedition& run, const WaveNode& node, double lead) {
  // The clock is only ever moved back here: for a node ending at 15, a lead of 19 becomes 15 and a
  // lead of 14 stays. Nodes already paid stay paid, as paidNodes is not touched.
  if (run.sprint < 0 && lead > node.end) SetLead(player, run, node.end);
}

// A ticket goes to the next wave; diamonds, one price a wave but the first, go to the end.
void Sprint(Player& player, const protos::Sprint_C& request, protos::Sprint_S& reply) {
  Expedition& run = Running(player);
  const Timeline line = Lay(player, run.chapterId);
  const double lead = LeadNow(player, run, line);
  // A second sprint would overwrite the target already paid for, and at the end of the line
  // nothing is left to skip, so neither is charged.
  if (run.sprint >= 0 || lead >= line.total) return;
  const auto ahead =
      std::ranges::count_if(line.nodes, [&](const WaveNode& n) { return n.start > lead; });
  // As the client prices it: the waves not yet passed, the one under way included. One met just
  // now ends where the road stands.
  const auto unpassed =
      std::ranges::count_if(line.nodes, [&](const WaveNode& n) { return n.end > lead; });
  double target = line.total;
  if (request.ExploreSprintState == kTotalSprint) {
    // With 4 waves unpassed at 2.5 each, 3 are charged: 7.5, rounded to 8 diamonds. Halves go to
    // the even number in the default rounding mode, so 2.5 alone costs 2. With one wave left the
    // price is 0.
    const float price = Setting(player, "ExploreOnceWavePriceDi") *
                        static_cast<float>(std::max<long>(0, unpassed - 1));
    Pay(player, Diamonds(static_cast<int>(std::nearbyintf(price))));
  } else if (request.ExploreSprintState == kCountSprint) {
    // Stands before the payment and before find_if, whose result is dereferenced unchecked: it
    // makes sure that a wave starting after the lead exists.
    Require(ahead > 0, kBadRequest, "no wave is ahead");
    Pay(player, Currency(kSpeedUpTicket, 1));
    target =
        std::ranges::find_if(line.nodes, [&](const WaveNode& n) { return n.start > lead; })->end;
  } else if (request.ExploreSprintState == kAreaSprint) {
    Pay(player, Currency(kSpeedUpTicket, 1));
    // Always finds an area, because the lead is below the total here and the last area ends at the
    // total.
    target = std::ranges::find_if(line.areaEnds, [&](const auto& a) {
               return a.second >= lead;
             })->second;
  } else {
    return;
  }
  // Rebases the clock, so that run.lead holds the point where the sprint began; SprintCompleted
  // compares the target with it.
  SetLead(player, run, lead);
  run.sprint = request.ExploreSprintState;
  run.sprintTarget = target;
  reply.Result = true;
  reply.SprintTargetTime = static_cast<float>(target);
  reply.ExploreSprintState = run.sprint;
}

// A skip and the frame that reaches the target may both report one sprint: the second is answered
// and changes nothing.
void SprintCompleted(Player& player, const protos::SprintCompleted_C& request,
                     protos::SprintCompleted_S& reply) {
  Expedition& run = Running(player);
  reply.ExploreSprintState = request.ExploreSprintState;
  if (run.sprint < 0) return;
  const Timeline line = Lay(player, run.chapterId);
  // Works from the stored lead, not from LeadNow, so time spent sprinting is not added: from 20
  // with a target of 28, a report 3 seconds later gives 28. The maximum keeps the lead from going
  // back, the minimum keeps it on the line.
  SetLead(player, run, std::min(line.total, std::max(run.sprintTarget, run.lead)));
  run.sprint = -1;
  PocketReached(player, run, line, run.lead);
}

void Touch(Player& player, const protos::TouchNode_C& request, protos::TouchNode_S&) {
  Expedition& run = Running(player);
  const Timeline line = Lay(player, run.chapterId);
  const auto node = std::ranges::find(line.nodes, request.GuiD, &WaveNode::guid);
  Require(node != line.nodes.end(), kNotFound, "no such node");
  const double lead = LeadNow(player, run, line);
  Require(run.sprint >= 0 || node->start <= lead + kTouchSlackSeconds, kBadRequest,
          "the node is not reached yet");
  // Within the slack a node may start after the lead, and the maximum pays it all the same: at
  // 16.5 a node starting at 18 is paid now. Paying comes before FollowTheRoad may set the clock
  // back, and uses the lead from before that.
  PocketReached(player, run, line, std::max(lead, node->start));
  FollowTheRoad(player, run, *node, lead);
}

void LeaveArea(Player& player, const protos::LeaveArea_C& request, protos::LeaveArea_S& reply) {
  Expedition& run = Running(player);
  const Timeline line = Lay(player, run.chapterId);
  const auto area =
      std::ranges::find(line.areaEnds, request.AreaId, &std::pair<int, double>::first);
  Require(area != line.areaEnds.end(), kNotFound, "no such area");
  // Leaving an area changes no state. The answer concerns the whole chapter, and the area id is
  // only checked to exist.
  reply.IsCompleted = LeadNow(player, run, line) >= line.total;
}

void GetEventCount(Player& player, const protos::GetEventCount_C& request,
                   protos::GetEventCount_S& reply) {
  Expedition& run = Running(player);
  reply.EventId = request.EventId;
  reply.Result = run.eventUses.contains(request.EventId) ? run.eventUses.at(request.EventId) : 0;
}

bool GridBrings(const Ref<protos::BaseExploreGridStorageProto>& base, int eventId) {
  // A triple has no OneGrid and so brings no event, in line with WonGrid, which attaches events to
  // single grids only.
  if (!base || !base->OneGrid) return false;
  if (base->OneGrid->EventStorage && base->OneGrid->EventStorage->EventId == eventId) return true;
  return std::ranges::any_of(base->OneGrid->Grids,
                             [&](const auto& child) { return GridBrings(child, eventId); });
}

bool RequirementMet(Player&, const thornvale::Explore_Event& event) {
  // A RequirementType such as 2_30 is judged by the number before the underscore; text that does
  // not parse gives 0, which is not met. Other event types, and a requirement count of 0 or less,
  // pass at once.
  if (event.Type != kRequirementEvent || event.RequirementCount <= 0) return true;
  const int kind =
      engine::TryParseInt(engine::Split(event.RequirementType, '_').front()).value_or(0);
  return kind == kElvesMaxLevel || kind == kElvesCount;
}

// Only an event won at a reached node, once (a rare one up to its most).
void UseEvent(Player& player, const protos::UseEvent_C& request, protos::UseEvent_S& reply) {
  Expedition& run = Running(player);
  const auto event = player.Row<thornvale::Explore_Event>(request.EventId);
  // Counts the reached nodes that brought this event. A rare event with a RareMaxCount of 3 won at
  // two nodes can be used 6 times, one of another type twice.
  const auto won = std::ranges::count_if(run.packages, [&](const auto& package) {
    return run.paidNodes.contains(package->nodeGuide) && package->exploreSlotMachineDataStorage &&
           GridBrings(package->exploreSlotMachineDataStorage->Grid, request.EventId);
  });
  const int most = event->Type == kRareEvent ? std::max(event->RareMaxCount, 1) : 1;
  int& used = run.eventUses[request.EventId];
  if (used >= static_cast<int>(won) * most || !RequirementMet(player, *event)) return;
  // Counted before the outcome of a fight is looked at, so a lost fight uses the event up: Result
  // is true, but no items follow.
  ++used;
  reply.Result = true;
  if (event->Type == kFightingEvent && !request.FightingEventIsWin) return;
  for (const Asset& asset :
       ParseAssets(engine::Join(engine::Split(event->Award, ','), "|"), kItemAsset)) {
    Grant(player, asset);
    reply.ItemIds.push_back(asset.cid);
    reply.ItemCounts.push_back(asset.num);
  }
  reply.Count = static_cast<int>(reply.ItemIds.size());
}

void Claimable(Player& player, const protos::GetAllCanReceiveItems_C&,
               protos::GetAllCanReceiveItems_S& reply) {
  reply.Reward = Listed(Running(player).inventory);
}

void Claim(Player& player, const protos::ReceiveAllItems_C&, protos::ReceiveAllItem_S& reply) {
  Expedition& run = player.Part<Expedition>();
  // Having no expedition gives an empty reply here, not the refusal that Running would raise. What
  // is paid is the inventory as it stands; this does not look for newly reached nodes.
  if (run.chapterId == 0) return;
  reply.Reward = Listed(PayInventory(player, run));
}

// Ends the expedition and pays what was never claimed.
void Complete(Player& player, const protos::CompletedExploreScene_C&,
              protos::CompletedExploreScene_S& reply) {
  Expedition& run = Running(player);
  const Timeline line = Lay(player, run.chapterId);
  reply.CurTime = static_cast<float>(LeadNow(player, run, line));
  // The order matters: reached nodes go into the inventory, the inventory is paid, and only then
  // is the state reset, which would otherwise drop unclaimed assets. An expedition may end early;
  // nodes not yet reached then pay nothing.
  PocketReached(player, run, line, reply.CurTime);
  PayInventory(player, run);
  run = Expedition{};
}

const Feature kExplore("explore", [](Registry& registry) {
  registry.Route(Create);
  registry.Route(GetRunning);
  registry.Route(Sprint);
  registry.Route(SprintCompleted);
  registry.Route(Touch);
  registry.Route(LeaveArea);
  registry.Route(GetEventCount);
  registry.Route(UseEvent);
  registry.Route(Claimable);
  registry.Route(Claim);
  registry.Route(Complete);
  registry.Acknowledge<protos::EnterExploreScene_C>();
  registry.On(Settle);
});

}  // namespace

void WinEventAtWave(Player& player, int eventId, size_t wave) {
  // Rewrites the package drawn at the start, so the slot machine's former win at that wave is
  // gone, while its box stays. `wave` counts from 0, and `at` throws past the last one. UseEvent
  // accepts the event once the node is paid.
  Expedition& run = Running(player);
  for (const auto& grid : Ring(player, run.chapterId)) {
    if (grid->GridType != kEventGrid) continue;
    const auto& machine = run.packages.at(wave)->exploreSlotMachineDataStorage;
    machine->RewardGridIndex = grid->Index;
    machine->Grid = OneGrid(*grid, false);
    machine->Grid->OneGrid->EventStorage = MakeRef<protos::ExploreEventStorageProto>();
    machine->Grid->OneGrid->EventStorage->EventId = eventId;
    return;
  }
}

bool StartExpedition(Player& player, int chapterId) {
  Expedition& run = player.Part<Expedition>();
  const Timeline line = Lay(player, chapterId);
  // Checked before the state is touched, so a refused start leaves a running expedition as it was.
  if (run.chapterId != 0 || line.nodes.empty()) return false;
  run = Expedition{};
  run.chapterId = chapterId;
  SetLead(player, run, 0);
  run.packages = DrawPackages(player, chapterId, line);
  return true;
}

}  // namespace sandbox
