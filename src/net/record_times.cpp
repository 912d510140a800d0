#include "net/record_times.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/base/run_local.h"
#include "net/messages/message_type.h"
#include "protos/envelope.h"

namespace thornvale {
namespace {

// The fields that tell the records of a section apart, as its removals name them. A section that
// is neither listed nor handed over by its feature carries no key: it is one record, whatever it
// holds. So are the lists that their module takes whole, each in place of the last (the red
// points, the owl's rewards, the daily tasks' counts, the prosperity gains, the activities): an
// older one would put back what a newer one left out.
struct SectionKey {
  std::string section;
  std::vector<std::string> fields;
};

const SectionKey kSectionKeys[] = {
    {"user", {"uid"}},
    {"item", {"cid"}},
    {"currency", {"type"}},
    {"tile", {"x", "y"}},
    {"building", {"sid"}},
    {"hero", {"sid"}},
    {"ruinsTile", {"cid"}},
    {"plantcrop", {"sid"}},
    {"blueprint", {"cid"}},
    {"well", {"cid"}},
    {"hallows", {"sid"}},
    {"Achievement", {"id"}},
    {"HeadIcon", {"id"}},
    {"Task", {"taskId"}},
    {"repairBuilding", {"sid"}},
    {"beachItem", {"sid"}},
    {"shopmall", {"cid"}},
    {"battle", {"buildingSid"}},
    {"mail", {"sid"}},
    {"wareHouseFullBuilding", {"buildingSid"}},
    {"buildingUp", {"sid"}},
    {"buffs", {"sid"}},
    {"randomTask", {"taskId"}},
    {"buildingCardSlot", {"buildingSid", "index"}},
    {"championship", {"type"}},
    {"activityReward", {"activity_type", "batch"}},
    {"historyDates", {"type"}},
    {"templateActivities", {"activityType"}},
    {"repairNewBean", {"sid"}},
    {"pet", {"cid"}},
    {"areaRefresh", {"areaId"}},
    {"headFrame", {"id"}},
    {"prosperFundBeanBean", {"type"}},
    {"costDiscountBean", {"cdId"}},
    {"photoCardPacks", {"cardPackId"}},
    {"iapActivityDatas", {"activityId"}},
    {"triggerCycleShopBean", {"groupId"}},
    {"qingRenJieDataBean", {"groupId"}},
    {"userTagBean", {"type"}},
    {"activityGiftBagList", {"activityId"}},
    {"commonCostViGiftBean", {"type"}},
    {"ageLevelPurchaseIdBean", {"level"}},
    {"marketBean.gridBeans", {"index"}},
    {"marketBean.wellGridBeans", {"index"}},
    {"accountTask.gridBeans", {"id"}},
};

// Sections whose entries are news rather than a state: a change of an amount, a region opened,
// a notice, a like, a token to report, a card pack to open. The client has not seen them, so none
// is out of date, though an item's total may be.
constexpr std::string_view kChanges[] = {"item",          "unlockTile",    "bigRegionUnlock",
                                         "bepraised",     "userBroadcast", "eventTokenBean",
                                         "photoCardPacks"};

bool IsChanges(std::string_view section) { return std::ranges::count(kChanges, section) > 0; }

// Sections of which a reply tells only the parts that it changed: each field is a record, or each
// entry of a field listed above with its key; a field left at nothing tells nothing.
constexpr std::string_view kToldInParts[] = {"marketBean", "accountTask"};

bool IsToldInParts(std::string_view section) {
  return std::ranges::count(kToldInParts, section) > 0;
}

constexpr std::string_view kEraList = "ageTaskBean";
constexpr std::string_view kEraTasks = "ageTaskBean.ageTaskList";
constexpr int kEraTaskChanges = 0;  // The type of a section that tells only the tasks it changed.

constexpr std::string_view kBoardSlots = "Order.Grid";
constexpr std::string_view kBoardDelivery = "Order.ReceiveOrder";

// Those of the sections that a feature's register.cpp hands over.
constinit RunLocal<std::vector<SectionKey>> handedKeys;

const SectionKey* KeyOfSection(std::string_view section) {
  const auto* found = std::ranges::find(kSectionKeys, section, &SectionKey::section);
  if (found != std::end(kSectionKeys)) return found;
  const auto handed = std::ranges::find(*handedKeys, section, &SectionKey::section);
  return handed == handedKeys->end() ? nullptr : &*handed;
}

std::string Text(const auto& value) {
  if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
    return value;
  } else if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
    return std::to_string(value);
  } else {
    return {};
  }
}

template <class T>
constexpr bool kIsRef = false;
template <class T>
constexpr bool kIsRef<Ref<T>> = true;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

std::string Stamp(std::string_view kind, std::string_view key) {
  std::string stamp(kind);
  stamp += '/';
  stamp += key;
  return stamp;
}

// What of the section is not older than the parts that it names; `take` is RecordTimes::Take.
template <class Section>
Ref<Section> FreshParts(std::string_view kind, const Ref<Section>& section, const auto& take) {
  if (!section) return section;
  const auto fresh = MakeRef<Section>(*section);
  bool dropped = false;
  bool tells = false;
  auto freshPart = [&](std::string_view name, auto& part) {
    using Part = std::decay_t<decltype(part)>;
    const std::string partKind = fmt::format("{}.{}", kind, name);
    const auto keep = [&](bool fresh) {
      dropped |= !fresh;
      return fresh;
    };
    if constexpr (kIsList<Part>) {
      if constexpr (kIsRef<typename Part::value_type>) {
        if (KeyOfSection(partKind)) {
          std::erase_if(part, [&](const auto& entry) {
            return entry && !keep(take(partKind, RecordTimes::KeyOf(partKind, *entry)));
          });
          tells |= !part.empty();
          return;
        }
      }
      if (!part.empty() && !keep(take(partKind, std::string()))) part.clear();
      tells |= !part.empty();
    } else if constexpr (kIsRef<Part>) {
      if (part && !keep(take(partKind, std::string()))) part = nullptr;
      tells |= bool(part);
    } else if constexpr (std::is_arithmetic_v<Part>) {
      if (part != Part{} && !keep(take(partKind, std::string()))) part = Part{};
      tells |= part != Part{};
    }
  };
  fresh->Fields(freshPart);
  return tells || !dropped ? fresh : nullptr;
}

}  // namespace

std::string RecordTimes::KeyOf(std::string_view kind, const protos::Message& record) {
  const SectionKey* key = KeyOfSection(kind);
  if (!key) return {};
  std::string text;
  for (const std::string& name : key->fields) {
    const auto& fields = record.Type().fields;
    const auto field = std::ranges::find(fields, name, &protos::FieldInfo::name);
    if (field == fields.end()) continue;
    if (!text.empty()) text += ',';
    protos::VisitScalar(record, *field, [&](const auto& value) { text += Text(value); });
  }
  return text;
}

void RecordTimes::AddSectionKey(std::string section, std::vector<std::string> fields) {
  handedKeys->push_back({std::move(section), std::move(fields)});
}

bool RecordTimes::Take(std::string_view kind, const std::string& key, int64_t time) {
  int64_t& last = _times[Stamp(kind, key)];
  if (time < last) return false;
  last = time;
  return true;
}

bool RecordTimes::SetsTheClock(int64_t time) {
  if (time < _clockSetAt) return false;
  _clockSetAt = time;
  return true;
}

bool RecordTimes::IsLatest(std::string_view kind, std::string_view key, int64_t time) const {
  const auto found = _times.find(Stamp(kind, key));
  return found == _times.end() || found->second <= time;
}

// Each slot of the order board is a record of its own, as a reply tells only the slots that it
// changed; the order on its way to the boat is one more, and a reply that tells none says that
// none is.
Ref<protos::Order> RecordTimes::FreshBoard(const Ref<protos::Order>& board, int64_t time) {
  if (!board) return board;
  const auto fresh = MakeRef<protos::Order>(*board);
  std::erase_if(fresh->Grid, [&](const Ref<protos::OrderGrid>& slot) {
    return slot && !Take(kBoardSlots, std::to_string(slot->orderId), time);
  });
  if (!Take(kBoardDelivery, {}, time)) {
    if (fresh->Grid.empty()) return nullptr;
    // The slots that no newer reply told stay. What this reply says of the delivery is out of
    // date, though the board reads a reply without one as telling that none is on its way.
    fresh->ReceiveOrder = nullptr;
  }
  return fresh;
}

// The era's tasks come as a whole list, when the era changes, or as the tasks that a request
// moved on, each a record of its own. A whole list is taken unless a newer one came, since it may
// be the only one of its era; a change is out of date once a newer list or change told its task.
Ref<protos::AgeTaskBean> RecordTimes::FreshEraTasks(const Ref<protos::AgeTaskBean>& tasks,
                                                    int64_t time) {
  if (!tasks) return tasks;
  if (tasks->type != kEraTaskChanges) {
    if (!Take(kEraList, {}, time)) return nullptr;
    for (const auto& task : tasks->ageTaskList) {
      if (!task) continue;
      int64_t& last = _times[Stamp(kEraTasks, std::to_string(task->taskId))];
      last = std::max(last, time);
    }
    return tasks;
  }
  if (!IsLatest(kEraList, {}, time)) return nullptr;
  const auto fresh = MakeRef<protos::AgeTaskBean>(*tasks);
  std::erase_if(fresh->ageTaskList, [&](const Ref<protos::AgeTaskList>& task) {
    return task && !Take(kEraTasks, std::to_string(task->taskId), time);
  });
  return fresh->ageTaskList.empty() ? nullptr : fresh;
}

Ref<protos::Updates> RecordTimes::Fresh(const Ref<protos::Updates>& updates, int64_t time) {
  if (!updates || time < 1) return updates;
  const auto fresh = MakeRef<protos::Updates>(*updates);
  auto takeFresh = [&](std::string_view kind, auto& section) {
    using Section = std::decay_t<decltype(section)>;
    if constexpr (std::is_same_v<Section, Ref<protos::Order>>) {
      section = FreshBoard(section, time);
    } else if constexpr (std::is_same_v<Section, Ref<protos::AgeTaskBean>>) {
      section = FreshEraTasks(section, time);
    } else if constexpr (kIsRef<Section>) {
      if (IsToldInParts(kind)) {
        section = FreshParts(kind, section, [&](std::string_view part, const std::string& key) {
          return Take(part, key, time);
        });
      } else if (section && !Take(kind, {}, time) && !IsChanges(kind)) {
        section = nullptr;
      }
    } else if constexpr (kIsList<Section>) {
      if constexpr (kIsRef<typename Section::value_type>) {
        if (KeyOfSection(kind)) {
          std::erase_if(section, [&](const auto& record) {
            const bool taken = !record || Take(kind, KeyOf(kind, *record), time);
            return !taken && !IsChanges(kind);
          });
          return;
        }
      }
      if (!section.empty() && !Take(kind, {}, time) && !IsChanges(kind)) section.clear();
    }
  };
  fresh->Fields(takeFresh);
  return fresh;
}

Ref<protos::Removes> RecordTimes::Fresh(const Ref<protos::Removes>& removes, int64_t time) {
  if (!removes || time < 1) return removes;
  const auto fresh = MakeRef<protos::Removes>(*removes);
  auto takeFresh = [&](std::string_view kind, auto& keys) {
    using Keys = std::decay_t<decltype(keys)>;
    if constexpr (kIsList<Keys>) {
      std::erase_if(keys, [&](const auto& key) {
        if constexpr (kIsRef<std::decay_t<decltype(key)>>) {
          return key && !Take(kind, KeyOf(kind, *key), time);
        } else {
          return !Take(kind, Text(key), time);
        }
      });
    }
  };
  fresh->Fields(takeFresh);
  return fresh;
}

}  // namespace thornvale
