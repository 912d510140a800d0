// The template festivals, Valentine's and Easter, while each runs. The server deals the slots from
// the festival's task pool, counts the farm's actions toward them and the ads that the client
// reports, and pays a claimed task's score item. Awards are bought with the score item in groups
// that unlock one after another. Valentine's slots come back one at a time after a countdown, or
// at once for diamonds; Easter's are dealt again each day of the term.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity_records.h"
#include "protos/envelope.h"
#include "protos/template_activity.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "sandbox/template_festivals.h"
#include "tables/TemplateActivity.h"

namespace sandbox {
namespace {

// The activity types double as row ids in TemplateActivity_Data and as keys of the stored
// festivals map, so one number finds a festival's settings and its state alike.
constexpr int kValentine = 100;
constexpr int kEaster = 101;
// What a slot's message tells the client: a changed count, a task that stands in the slot, or a
// slot that has just become free. The status is not stored; each sender chooses it.
enum SlotStatus { kProgress = 0, kNewTask = 1, kEmptied = 2 };
// These values are compared with a pool row's TaskType, so they must agree with the table. The
// first four are counted from farm events, while kAd arrives by request in CountAd.
enum Kind { kPlant = 1, kReap = 2, kCollect = 8, kOrder = 10, kAd = 12 };

using Data = Ref<thornvale::TemplateActivity_Data>;

Data DataOf(Player& player, int type) { return player.Row<thornvale::TemplateActivity_Data>(type); }

// The slot does not know its own index, since that is its key in the map, so the caller passes
// both.
Ref<protos::TemplateActivityTaskBean> SlotBean(int index, const FestivalSlot& slot, int status) {
  const auto bean = MakeRef<protos::TemplateActivityTaskBean>();
  bean->index = index;
  bean->amount = slot.amount;
  bean->status = status;
  bean->taskId = slot.taskId;
  return bean;
}

Ref<protos::TemplateActivityGroupBean> GroupBean(int groupId, const std::vector<int>& claimed) {
  const auto bean = MakeRef<protos::TemplateActivityGroupBean>();
  bean->groupId = groupId;
  bean->alreadyGetAwards = claimed;
  return bean;
}

// The record of one festival to send: its slots' changes are added by the caller.
Ref<protos::TemplateActivityBean> Record(Player& player, int type) {
  // One update holds at most one record per festival. Settle, Deal and the handlers may each call
  // this in one request, and their changes gather in the same record instead of in several partial
  // ones.
  auto& updates = player.updates->templateActivities;
  for (const auto& record : updates) {
    if (record->activityType == type) return record;
  }
  const auto record = MakeRef<protos::TemplateActivityBean>();
  record->activityType = type;
  // The refresh time is copied only when the record is created. ArmRefresh and AppendTask change
  // it later and therefore write the new value into the record themselves.
  record->nextRefreshTaskTime = player.Part<TemplateFestivals>().festivals[type].nextRefresh;
  updates.push_back(record);
  return record;
}

// The pool rows of the festival in table order, those dealt fewest times first.
Ref<thornvale::TemplateActivity_TaskPool> NextTask(Player& player, TemplateFestival& festival,
                                                   int type) {
  Ref<thornvale::TemplateActivity_TaskPool> best;
  long best_count = 0;
  for (const auto& row : player.Rows<thornvale::TemplateActivity_TaskPool>()) {
    if (row->ActivityType != type) continue;
    // Counts how often the row was dealt this term, as `dealt` gains an entry for each deal and is
    // emptied only by a new term.
    const long dealt = std::ranges::count(festival.dealt, row->id);
    // A task that stands in a slot is passed over, so no two slots hold the same task, even when
    // the pool has fewer rows than there are slots.
    const bool held = std::ranges::any_of(
        festival.slots, [&](const auto& slot) { return slot.second.taskId == row->id; });
    if (held) continue;
    // The strict comparison keeps the earlier row on a tie. With rows A, B and C dealt 1, 0 and 0
    // times, B is chosen; once all three are level, A comes round again.
    if (!best || dealt < best_count) {
      best = row;
      best_count = dealt;
    }
  }
  return best;
}

// Fills the first empty slot and gives its index; 0 when the slots are full or the pool is spent.
int Deal(Player& player, TemplateFestival& festival, int type) {
  const Data data = DataOf(player, type);
  // Slot indexes start at 1, which leaves 0 free to mean that nothing was dealt.
  for (int index = 1; index <= data->MaxTaskCount; ++index) {
    if (festival.slots.contains(index)) continue;
    const auto task = NextTask(player, festival, type);
    if (!task) return 0;
    festival.slots[index] = {.taskId = task->id};
    // The deal is noted at once, so the next call of NextTask already ranks this row behind those
    // dealt less often.
    festival.dealt.push_back(task->id);
    Record(player, type)->taskBeans.push_back(SlotBean(index, festival.slots[index], kNewTask));
    return index;
  }
  return 0;
}

// Ends because each successful deal fills one more slot, and Deal gives 0 when none is empty or no
// unheld task remains.
void DealAll(Player& player, TemplateFestival& festival, int type) {
  while (Deal(player, festival, type) != 0) {
  }
}

// Finds the lowest group id among the festival's awards, wherever it stands in the table. Without
// awards it gives 0, and Settle then opens no group.
int FirstGroup(Player& player, int type) {
  int first = 0;
  for (const auto& award : player.Rows<thornvale::TemplateActivity_Award>()) {
    if (award->ActivityType == type && (first == 0 || award->GroupId < first))
      first = award->GroupId;
  }
  return first;
}

// Valentine's countdown to the next free task runs while a slot is empty.
void ArmRefresh(Player& player, TemplateFestival& festival, int type) {
  if (type != kValentine) return;
  const bool full = static_cast<int>(festival.slots.size()) >= DataOf(player, type)->MaxTaskCount;
  // A full board stops the countdown with 0. A countdown under way is kept, so emptying a second
  // slot does not postpone the first. Otherwise a new one starts: a RefreshTaskCountDown of 600
  // seconds is due 600,000 ms from now, with LL keeping the product in 64 bits.
  const long long due = full ? 0
                        : festival.nextRefresh > 0
                            ? festival.nextRefresh
                            : player.Now() + DataOf(player, type)->RefreshTaskCountDown * 1000LL;
  if (due == festival.nextRefresh) return;
  festival.nextRefresh = due;
  Record(player, type)->nextRefreshTaskTime = due;
}

// Easter fills its emptied slots at each daily reset, the moment that its window counts down to:
// counted in whole days from the term's start, the new tasks came hours after the countdown's end.
void RenewAtDailyReset(Player& player, TemplateFestival& festival) {
  if (festival.nextRefresh > player.Now()) return;
  // A fresh term has nextRefresh 0 and was filled by Settle, so this first pass only sets the
  // time. On later passes the emptied slots are filled, while tasks still standing keep their
  // progress.
  if (festival.nextRefresh > 0) DealAll(player, festival, kEaster);
  // The next reset is taken from the present day, so a player who was away for three days gets one
  // refill, not three.
  festival.nextRefresh = player.NextDayMs();
}

// The festival of the running term; a new term starts it afresh with full slots and its first
// group open.
TemplateFestival* Settle(Player& player, int type) {
  const auto term = RunningActivity(player, type);
  // A festival without its settings row counts as not running, so code that goes on from here can
  // read that row through DataOf.
  if (!term || !player.FindRow<thornvale::TemplateActivity_Data>(type)) return nullptr;
  TemplateFestival& festival = player.Part<TemplateFestivals>().festivals[type];
  // The activity's icon tells one term from the next. A different value replaces the whole state,
  // so slots, claimed awards, deal counts and gifts bought all start again.
  if (festival.term != term->icon) {
    festival = {.term = term->icon};
    if (const int group = FirstGroup(player, type)) festival.groups[group] = {};
    for (const auto& [group, claimed] : festival.groups)
      Record(player, type)->getAwards.push_back(GroupBean(group, claimed));
    DealAll(player, festival, type);
  }
  if (type == kEaster) RenewAtDailyReset(player, festival);
  // The pointer leads into the player's stored map, so the handlers change the saved state
  // directly. Map entries stay in place when others are added.
  return &festival;
}

// For requests that make no sense outside a term: it refuses them, whereas the event handlers call
// Settle and pass over a festival that is not running.
TemplateFestival& Running(Player& player, int type) {
  TemplateFestival* festival = Settle(player, type);
  Require(festival != nullptr, kLocked, "the festival is not running");
  return *festival;
}

// Adds one action to each matching slot of both festivals. Settle comes first, so tasks dealt by
// this very call count the action too.
void Count(Player& player, int kind, int target, int amount) {
  if (amount <= 0) return;
  for (const int type : {kValentine, kEaster}) {
    TemplateFestival* festival = Settle(player, type);
    if (!festival) continue;
    for (auto& [index, slot] : festival->slots) {
      const auto task = player.FindRow<thornvale::TemplateActivity_TaskPool>(slot.taskId);
      // A finished slot is skipped, so it neither grows nor sends another message while it waits
      // to be claimed.
      if (!task || task->TaskType != kind || slot.amount >= task->TaskCount) continue;
      // A TaskTarget of 0 accepts any target; another value must match exactly.
      if (task->TaskTarget != 0 && task->TaskTarget != target) continue;
      // Progress stops at the goal: with 8 of 10 done, a harvest of 5 gives 10, not 13.
      slot.amount = std::min(slot.amount + amount, task->TaskCount);
      Record(player, type)->taskBeans.push_back(SlotBean(index, slot, kProgress));
    }
  }
}

void OnPlanted(Player& player, CropPlanted& planted) { Count(player, kPlant, planted.cropCid, 1); }
void OnReaped(Player& player, CropReaped& reaped) {
  Count(player, kReap, reaped.cropCid, reaped.count);
}
void OnCollected(Player& player, GoodsCollected& collected) {
  Count(player, kCollect, collected.itemId, collected.count);
}
// An order has no target, so it passes 0 and reaches only tasks whose TaskTarget is 0.
void OnOrderFilled(Player& player, OrderFilled&) { Count(player, kOrder, 0, 1); }

void AtLogin(Player& player, Login&) {
  for (const int type : {kValentine, kEaster}) {
    TemplateFestival* festival = Settle(player, type);
    if (!festival) continue;
    const auto record = Record(player, type);
    // Settle may already have added slots and groups to this record. They are cleared before the
    // full lists are written, or the client would get them twice.
    record->taskBeans.clear();
    for (const auto& [index, slot] : festival->slots)
      record->taskBeans.push_back(SlotBean(index, slot, kNewTask));
    record->getAwards.clear();
    for (const auto& [group, claimed] : festival->groups)
      record->getAwards.push_back(GroupBean(group, claimed));
  }
}

// A term that begins while the player plays is dealt by the next request, which carries its record,
// as the client asks for the list again at the start.
void DealOnCatchUp(Player& player, CatchUp&) {
  for (const int type : {kValentine, kEaster}) Settle(player, type);
}

// Claims all finished slots of the festival at once. Valentine's then starts its countdown, while
// Easter's slots stay empty until the daily reset.
void ClaimTasks(Player& player, const protos::TryFinishedTasks_C& request,
                protos::TryFinishedTasks_S& reply) {
  TemplateFestival& festival = Running(player, request.activityType);
  const Data data = DataOf(player, request.activityType);
  for (auto slot = festival.slots.begin(); slot != festival.slots.end();) {
    const auto task = player.Row<thornvale::TemplateActivity_TaskPool>(slot->second.taskId);
    if (slot->second.amount < task->TaskCount) {
      ++slot;
      continue;
    }
    // A task with a score pays that many of the festival's score item; one without pays from its
    // own Assets instead.
    if (task->Score >= 1) {
      Grant(player, Items(data->ItemId, task->Score));
    } else {
      GrantFirst(player, task->Assets);
    }
    // The message is built before the erase, which invalidates this iterator; the loop goes on
    // from the one that erase returns.
    Record(player, request.activityType)
        ->taskBeans.push_back(SlotBean(slot->first, slot->second, kEmptied));
    reply.finishedTaskIndexs.push_back(slot->first);
    slot = festival.slots.erase(slot);
  }
  Require(!reply.finishedTaskIndexs.empty(), kNotReady, "no task is finished");
  ArmRefresh(player, festival, request.activityType);
  reply.activityType = request.activityType;
}

// The next Valentine's task: free once its countdown has run out, else for its diamonds.
void AppendTask(Player& player, const protos::TryAppendTask_C& request,
                protos::TryAppendTask_S& reply) {
  Require(request.activityType == kValentine, kBadRequest, "this festival renews by the day");
  TemplateFestival& festival = Running(player, kValentine);
  // A time above 0 means that a countdown was started for an empty slot; 0 means that none is
  // pending.
  Require(festival.nextRefresh > 0, kNotReady, "no task is due");
  if (request.isUsePay) {
    // The price follows the time left, rounded up: 90,500 ms at a TimeCoefficient of 60 is 90.5 /
    // 60, or 2 diamonds. Once the time has passed, the difference is held at 0 and so is the
    // price.
    const double seconds = std::max<int64_t>(0, festival.nextRefresh - player.Now()) / 1000.0;
    const float rate = DataOf(player, kValentine)->TimeCoefficient;
    if (rate > 0) Pay(player, Diamonds(static_cast<int>(std::ceil(seconds / rate))));
  } else {
    Require(player.Now() >= festival.nextRefresh, kNotReady, "the next task is not due");
  }
  reply.addTaskIndex = Deal(player, festival, kValentine);
  Require(reply.addTaskIndex != 0, kLimitReached, "no slot or task is left");
  // Clearing the old time first makes ArmRefresh start a whole new countdown if another slot is
  // still empty; otherwise it would keep the one just used.
  festival.nextRefresh = 0;
  ArmRefresh(player, festival, kValentine);
  // ArmRefresh writes nothing when the board is full, since the time is 0 already, yet Deal may
  // have created the record with the old time. Writing it here covers that case.
  Record(player, kValentine)->nextRefreshTaskTime = festival.nextRefresh;
  reply.nextRefreshTimer = festival.nextRefresh;
  reply.activityType = kValentine;
}

void DeleteTask(Player& player, const protos::TryDelTask_C& request, protos::TryDelTask_S& reply) {
  Require(request.activityType == kValentine, kBadRequest, "only Valentine's tasks are deleted");
  TemplateFestival& festival = Running(player, kValentine);
  const auto slot = festival.slots.find(request.index);
  Require(slot != festival.slots.end(), kNotFound, "the slot is empty");
  const auto task = player.Row<thornvale::TemplateActivity_TaskPool>(slot->second.taskId);
  // Deleting is for unfinished tasks only, so a reward already earned cannot be thrown away.
  Require(slot->second.amount < task->TaskCount, kNotReady, "a finished task is claimed");
  Record(player, kValentine)->taskBeans.push_back(SlotBean(slot->first, slot->second, kEmptied));
  festival.slots.erase(slot);
  ArmRefresh(player, festival, kValentine);
  reply.delTsakIndex = request.index;
  reply.nextRefreshTimer = festival.nextRefresh;
  reply.activityType = kValentine;
}

// An award costs its score items once; claiming it opens the groups that it names.
void ClaimAward(Player& player, const protos::TryGetAward_C& request,
                protos::TryGetAward_S& reply) {
  TemplateFestival& festival = Running(player, request.activityType);
  const auto award = player.Row<thornvale::TemplateActivity_Award>(request.id);
  Require(award->ActivityType == request.activityType, kBadRequest, "another festival's award");
  // The groups map holds unlocked groups only, so a missing entry means that the group is locked.
  const auto group = festival.groups.find(award->GroupId);
  Require(group != festival.groups.end(), kLocked, "the group is locked");
  Require(std::ranges::count(group->second, award->id) == 0, kLimitReached, "already claimed");
  Pay(player, Items(DataOf(player, request.activityType)->ItemId, award->NeedScore));
  GrantFirst(player, award->Assets);
  // The award is noted before the message is built, so the list sent includes it, and a second
  // claim is refused above.
  group->second.push_back(award->id);
  const auto record = Record(player, request.activityType);
  record->getAwards.push_back(GroupBean(group->first, group->second));
  for (const auto& part : engine::SplitAny(award->NextEnableGroup, "|,;")) {
    const auto next = engine::TryParseInt(part);
    // Parts that are not numbers are skipped, and so are open groups, whose claimed lists would
    // otherwise be emptied. With "2|3" and group 2 open, only 3 is added.
    if (!next || festival.groups.contains(*next)) continue;
    festival.groups[*next] = {};
    record->getAwards.push_back(GroupBean(*next, {}));
    reply.nextEnableGroupId.push_back(*next);
  }
  reply.id = award->id;
  reply.activityType = request.activityType;
}

void CountAd(Player& player, const protos::TryTemplateActivityTrigger_C& request,
             protos::TryTemplateActivityTrigger_S&) {
  Require(request.taskType == kAd, kBadRequest, "only ads are reported");
  // The client supplies the count; Count ignores one of 0 or less and caps the rest at each task's
  // goal.
  Count(player, kAd, request.taskTarget, request.taskCount);
}

void GiftInfo(Player& player, const protos::TemplateActivityGiftInfo_C& request,
              protos::TemplateActivityGiftInfo_S& reply) {
  const TemplateFestival& festival = Running(player, request.type);
  reply.currentCount = festival.giftsBought;
  reply.maxCount = DataOf(player, request.type)->RestrictionsCount;
  reply.canPay = reply.currentCount < reply.maxCount;
}

// Checks the limit when the offer is asked for. Purchases that belong to neither festival pass
// through untouched.
void RefuseSoldOut(Player& player, OfferAsked& asked) {
  for (const int type : {kValentine, kEaster}) {
    const auto data = player.FindRow<thornvale::TemplateActivity_Data>(type);
    if (!data || data->ActivityPayID != asked.purchaseId) continue;
    const TemplateFestival& festival = Running(player, type);
    Require(festival.giftsBought < data->RestrictionsCount, kLimitReached, "the gift is sold out");
  }
}

// The gift is counted on payment, not on asking. If the term has ended by then, Settle gives null
// and nothing is counted.
void RecordGift(Player& player, OrderPaid& paid) {
  for (const int type : {kValentine, kEaster}) {
    const auto data = player.FindRow<thornvale::TemplateActivity_Data>(type);
    if (!data || data->ActivityPayID != paid.purchaseId) continue;
    if (TemplateFestival* festival = Settle(player, type)) ++festival->giftsBought;
  }
}

// The handlers are local to this file, so requests and events reach them only through this
// registration.
const Feature kTemplateFestivals("template_festivals", [](Registry& registry) {
  registry.On(AtLogin);
  registry.On(DealOnCatchUp);
  registry.On(OnPlanted);
  registry.On(OnReaped);
  registry.On(OnCollected);
  registry.On(OnOrderFilled);
  registry.On(RefuseSoldOut);
  registry.On(RecordGift);
  registry.Route(ClaimTasks);
  registry.Route(AppendTask);
  registry.Route(DeleteTask);
  registry.Route(ClaimAward);
  registry.Route(CountAd);
  registry.Route(GiftInfo);
});

}  // namespace
}  // namespace sandbox
