// The paid offers among the popups: each run of the client keeps one PayFirst row and at most two
// Pay rows, taken in turn, so that successive runs show different offers.
#include <algorithm>

#include "activities/enter_game/enter_game_popup_module.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/system_config_info.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/EnterGame.h"

namespace thornvale {
namespace {

constexpr int kPayFirst = static_cast<int>(EGPopupType::PayFirst);
constexpr int kPay = static_cast<int>(EGPopupType::Pay);
constexpr int kMostPayRows = 2;
constexpr int64_t kDaySeconds = 86400;
// Three days, 259200 seconds, used when the setting is negative.
constexpr int64_t kDefaultStartOverSeconds = 3 * kDaySeconds;
constexpr char kFirstList[] = "pay_first_popup_list";
constexpr char kCommonList[] = "pay_common_popup_list";
constexpr char kFirstTime[] = "pay_first_popup_time";
constexpr char kCommonTime[] = "pay_common_popup_time";

// Ids 12 and 15 become "12|15|"; MergeStored reads this form back.
std::string ListText(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += std::to_string(id) + "|";
  return text;
}

// Adds to what the list already holds, passing over pieces that are no number and ids already
// there.
void MergeStored(std::vector<int>& ids, const char* key) {
  for (const std::string& piece : Split(Game::Storage()->UserLoad(key, ""), '|')) {
    const std::optional<int> id = TryParseInt(piece);
    if (id && std::ranges::count(ids, *id) == 0) ids.push_back(*id);
  }
}

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

void EnterGamePopupModule::InitSpecialPopup() {
  // The choice is made once for the module's lifetime: neither a further message nor a new login
  // makes another, since Reset leaves the flag alone.
  if (std::exchange(_payFirstInitial, true)) return;
  // Both lists must be read before picking, because they tell which rows had their turn.
  GetPayFirstPopupList();
  GetPayCommonPopupList();
  if (const auto first = _popupModels.find(kPayFirst); first != _popupModels.end()) {
    const Ref<EnterGame_Popup> picked = GetPlayFistItem(first->second);
    // The picked row has its own reference and survives the clearing. With none picked the list
    // stays empty, and the walk finds no row of this type.
    first->second.clear();
    if (picked) first->second.push_back(picked);
  }
  if (const auto common = _popupModels.find(kPay); common != _popupModels.end()) {
    common->second = GetPlayCommonItems(common->second);
  }
}

int64_t EnterGamePopupModule::StartOverPeriod() const {
  const int days = Injected<SystemConfigInfo>()->QuerySystemValue(SystemInfoType::popup_clear_cd);
  return days >= 0 ? days * kDaySeconds : kDefaultStartOverSeconds;
}

bool EnterGamePopupModule::StartOverIfDue(std::vector<int>& had, const char* timeKey) {
  const int64_t now = TimeUtil::GetNowTimeStamp();
  const auto storage = Game::Storage();
  // With a stored time of 1000000 and a period of two days, 172800 seconds, the list starts over
  // from 1172801. A time never stored counts as 0 and is due at once.
  if (storage->UserLoad<int64_t>(timeKey, 0) + StartOverPeriod() >= now) return false;
  // This empties the list in memory; the stored text is replaced when the next id is added.
  had.clear();
  storage->UserSave(timeKey, now);
  return true;
}

// A row without a deciding module takes its turn too; the walk still never shows it.
bool EnterGamePopupModule::IsRotationEligible(const EnterGame_Popup& row,
                                              const std::vector<int>& had) const {
  if (Holds(had, row.id)) return false;
  const auto module = _dataModules.find(row.id);
  if (module == _dataModules.end()) return true;
  auto* decider = dynamic_cast<IEnterGamePopupDataImpl*>(module->second.get());
  // The row is fetched again by id because IsPopup takes a reference-counted row and this method
  // has a plain one.
  return decider->IsPopup(EnterGame_Popup::Get(row.id));
}

// The first pass takes the first eligible row that had no turn. If there is none, the list is
// cleared and the second pass lets earlier rows come again: with rows 1, 2, 3 all eligible and 1,
// 2 had, this run takes 3 and the next one takes 1.
Ref<EnterGame_Popup> EnterGamePopupModule::GetPlayFistItem(const Rows& rows) {
  StartOverIfDue(_payFirstHadPopupList, kFirstTime);
  for (const bool again : {false, true}) {
    if (again) _payFirstHadPopupList.clear();
    for (const Ref<EnterGame_Popup>& row : rows) {
      Log::Debug("pay first popup check: type {0} keyname {1}", row->type, row->id);
      if (!IsRotationEligible(*row, _payFirstHadPopupList)) continue;
      AddPayFirstHadPopupList(row->id);
      return row;
    }
  }
  // Reached when no row is eligible even with an empty list.
  return nullptr;
}

// With rows 1, 2, 3 all eligible and 1, 2 had, the first pass picks 3 and the second, after
// clearing, picks 1. The list then holds just 1, so the next run takes 2 and 3.
EnterGamePopupModule::Rows EnterGamePopupModule::GetPlayCommonItems(const Rows& rows) {
  StartOverIfDue(_payConmonHadPopupList, kCommonTime);
  Rows picked;
  for (const bool again : {false, true}) {
    if (again) _payConmonHadPopupList.clear();
    for (const Ref<EnterGame_Popup>& row : rows) {
      if (std::ssize(picked) >= kMostPayRows) return picked;
      Log::Debug("pay common popup check: type {0} keyname {1}", row->type, row->id);
      // Clearing the list also forgets the rows picked in the first pass, so picked itself is
      // searched too; otherwise one row could be taken twice.
      if (std::ranges::count(picked, row) || !IsRotationEligible(*row, _payConmonHadPopupList))
        continue;
      picked.push_back(row);
      AddPayCommonHadPopupList(row->id);
    }
    // Needed when the last row of the first pass fills the second place: going on would clear the
    // list without need.
    if (std::ssize(picked) >= kMostPayRows) break;
  }
  return picked;
}

void EnterGamePopupModule::AddPayFirstHadPopupList(int id) {
  Log::Debug("pay first popup add: type {0}", id);
  _payFirstHadPopupList.push_back(id);
  // Saved with each pick, so the turn counts even if the popup is not reached in this run.
  SavePayFirstPopupList();
}

void EnterGamePopupModule::AddPayCommonHadPopupList(int id) {
  Log::Debug("pay Common popup add: type {0}", id);
  _payConmonHadPopupList.push_back(id);
  SavePayCommonPopupList();
}

void EnterGamePopupModule::SavePayFirstPopupList() {
  const std::string text = ListText(_payFirstHadPopupList);
  Log::Debug("save payFirst popup list {0}", text);
  Game::Storage()->UserSave(kFirstList, text);
}

void EnterGamePopupModule::SavePayCommonPopupList() {
  const std::string text = ListText(_payConmonHadPopupList);
  Log::Debug("save pay common popup list {0}", text);
  Game::Storage()->UserSave(kCommonList, text);
}

void EnterGamePopupModule::GetPayFirstPopupList() {
  MergeStored(_payFirstHadPopupList, kFirstList);
}
void EnterGamePopupModule::GetPayCommonPopupList() {
  MergeStored(_payConmonHadPopupList, kCommonList);
}

}  // namespace thornvale
