/*
 * Drives the chain of popups that follows a login. A login resets the chain, and the startup event
 * checks the cooldown and begins the walk, which goes through the types by priority and through
 * each type's rows, asks the deciding modules and stops at the first row it can show. The place
 * reached is kept in _popupType and _popup, so the next walk goes on from there. Requests for the
 * next popup set _popupNext; Update turns that flag into a short timer, which calls the walk
 * again. Interrupt ends the chain and lets what waited for it proceed.
 */
#include "activities/enter_game/enter_game_popup_module.h"

#include <algorithm>

#include "activities/update/update_tip_data_module.h"
#include "core/class_registry.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/system_config_info.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "services/guide/guide_service.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/Common.h"
#include "tables/EnterGame.h"
#include "tables/Guide2.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The type at which a quick second login resumes, and the one that IsGuidePriority compares with.
constexpr int kGuideTypeId = static_cast<int>(EGPopupType::ActivityStart);
// The Common_items row whose value is the re-login window in seconds; a row that is absent or no
// number gives a window of 0.
constexpr int kReloginWindowRow = 318;
constexpr int kDefaultCooldownSeconds = 7200;
constexpr int kProsperityParam = 8;
constexpr char kProsperityGuide[] = "fanrongdu01";
constexpr float kWalkDelaySeconds = 0.2f;
constexpr char kLastPopTime[] = "last_pop_time";

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

}  // namespace

EnterGamePopupModule::EnterGamePopupModule() { Reset(true); }

// Without the collections, the tables and the paid rows already picked stay for the next login.
// The timer is closed in both cases, so a walk planned before the reset cannot run after it.
void EnterGamePopupModule::Reset(bool includeCollections) {
  _firstTime = true;
  _popupType = nullptr;
  _popup = nullptr;
  _popupNext = false;
  Timer::CloseOneTimer(std::exchange(_walkTimer, 0));
  if (!includeCollections) return;
  _popupTypes.clear();
  _popupModels.clear();
  _dataModules.clear();
  _popupUIModels.clear();
}

void EnterGamePopupModule::SetUp() {
  _guideType = EnterGame_PopupType::Get(kGuideTypeId);
  // Once the chain has ended, a repeated set-up leaves the tables and the ended state as they are.
  if (!_firstTime) return;
  Reset(true);
  LoadTables();
  LinkDeciders();
}

void EnterGamePopupModule::LoadTables() {
  for (const auto& type : EnterGame_PopupType::All()) _popupTypes.try_emplace(type->priority, type);
  for (const auto& row : EnterGame_Popup::All()) {
    if (row->popup == 0) continue;
    _popupModels[row->type].push_back(row);
    // One row for each key is enough, because the open-view test reads just the keys of this map.
    _popupUIModels.try_emplace(row->uikey, row);
  }
  // Equal priorities have no order of their own; a stable sort keeps the file's.
  for (auto& [type, rows] : _popupModels) {
    std::ranges::stable_sort(rows, {}, &EnterGame_Popup::priority);
  }
}

void EnterGamePopupModule::LinkDeciders() {
  for (const auto& row : EnterGame_Popup::All()) {
    if (row->popup == 0 || row->data_module.empty()) continue;
    const Ref<SystemDataModule> module = Class::FindDataModule(row->data_module);
    // Only modules that can decide are entered, so the later casts of _dataModules entries to
    // IEnterGamePopupDataImpl are used without a null test.
    if (module && dynamic_cast<IEnterGamePopupDataImpl*>(module.get())) {
      _dataModules[row->id] = module;
    }
  }
}

void EnterGamePopupModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(LoginSuccessful, {this, &EnterGamePopupModule::OnLogin});
  BindEvent(EnterGamePopupStartup, {this, &EnterGamePopupModule::OnStartup});
  BindEvent(EnterGamePopup_Close, {this, [this] {
                                     if (_firstTime) _popupNext = true;
                                   }});
  // The paid rows are cut down when this message arrives, not when the tables are loaded.
  BindEvent(protos::GetIAPStorer_C::kId, {this, &EnterGamePopupModule::InitSpecialPopup});
}

void EnterGamePopupModule::OnLogin() {
  if (_popup && !_popup->uikey.empty()) {
    // The key is copied because Interrupt clears _popup before the view is closed.
    const std::string key = _popup->uikey;
    Interrupt();
    if (!Log::Guard([&] { Game::UI()->CloseView(key); })) Log::Warning("{0}", key);
  }
  // Comes after Interrupt, which set _firstTime to false; this makes the chain pending again.
  Reset(false);
  const Ref<Common_items> window = Common_items::Get(kReloginWindowRow);
  const int windowSeconds = window ? TryParseInt(window->value).value_or(0) : 0;
  const int64_t now = TimeUtil::GetServerTime();
  // With a window of 60, a login 40 seconds after the last one starts at the guide's type and
  // passes over the types before it; one 90 seconds after leaves _popupType null, and the walk
  // starts at the first type.
  if (now - Timer::ToTicks(static_cast<float>(windowSeconds)) < _lastTicks) {
    for (const auto& [priority, type] : _popupTypes) {
      if (type->id == kGuideTypeId) {
        _popupType = type;
        break;
      }
    }
  }
  _lastTicks = now;
}

void EnterGamePopupModule::OnStartup() {
  if (!_firstTime) return;
  const int setting = Injected<SystemConfigInfo>()->QuerySystemValue(SystemInfoType::popup_time_cd);
  // A negative setting means that none is given, and two hours apply; 0 is a valid setting and
  // means no cooldown.
  const int cooldown = setting >= 0 ? setting : kDefaultCooldownSeconds;
  const int now = TimeUtil::GetNowTimeStamp();
  const auto storage = Game::Storage();
  // With 7200 and a last time of 10000, a start at 17199 ends the chain at once and one at 17200
  // runs.
  if (now < storage->UserLoad<int64_t>(kLastPopTime, 0) + cooldown) return Interrupt();
  // Saved before the walk, so the cooldown starts even if no row turns out to have something to
  // show.
  storage->UserSave(kLastPopTime, now);
  PopupWindow();
  Broadcast(LocalMessageType::EnterGamePopupStart);
}

// One step of the chain: it shows at most one row and returns, and the next call goes on behind
// that row. When no type is left it ends the chain.
void EnterGamePopupModule::PopupWindow() {
  if (Injected<UpdateTipDataModule>()->IsNeedUpdate()) return;
  if (!Self() || SelfLevel() <= 1) return Interrupt();
  if (!_popupTypes.empty()) {
    // A type may already be set, by OnLogin or by an earlier step; null means to begin with the
    // first.
    if (!_popupType) {
      _popupType = _popupTypes.begin()->second;
      _popup = nullptr;
    }
    while (_popupType) {
      // A shown row with interrupt 1 is the last of its type: the rows behind it are passed over
      // and the next type follows.
      if (_popup && _popup->interrupt == 1) {
        AdvanceType();
        continue;
      }
      if (PopupWindow(_popupType)) {
        // A true result means that _popup now holds the chosen row. The id of a Pay row is kept
        // for GetType5Id.
        if (EnterGame_Extension::IsPay(*_popup)) {
          Game::Storage()->ConfigureSave(LastPayKey(), _popup->id);
        }
        break;
      }
      // This type has no further row. If it showed one, its interrupt ends the whole chain; if it
      // showed none, _popup is still null and the walk goes on to the next type.
      if (_popupType->interrupt == 1 && _popup) {
        _popupType = nullptr;
        _popup = nullptr;
        break;
      }
      AdvanceType();
    }
  }
  if (!_popupType) Interrupt();
}

// Clearing _popup matters as much as moving on: a null row makes the next type begin at its first
// row and tells that nothing of it was shown yet.
void EnterGamePopupModule::AdvanceType() {
  auto at = std::ranges::find_if(_popupTypes,
                                 [&](const auto& entry) { return entry.second == _popupType; });
  if (at != _popupTypes.end()) ++at;
  _popupType = at == _popupTypes.end() ? nullptr : at->second;
  _popup = nullptr;
}

bool EnterGamePopupModule::PopupWindow(const Ref<EnterGame_PopupType>& popupType) {
  const auto rows = _popupModels.find(popupType->id);
  if (rows == _popupModels.end() || rows->second.empty()) return false;
  const auto shown = std::ranges::find(rows->second, _popup);
  // With rows A, B, C and B shown last, the search goes on at index 2. A null _popup, or a row no
  // longer in the list, starts it at 0.
  const size_t from = shown == rows->second.end() ? 0 : shown - rows->second.begin() + 1;
  const Ref<EnterGame_Popup> row = NextEligible(rows->second, from);
  if (!row) return false;
  _popup = row;
  Show(row);
  return true;
}

Ref<EnterGame_Popup> EnterGamePopupModule::NextEligible(const Rows& rows, size_t from) {
  for (size_t i = from; i < rows.size(); ++i) {
    const Ref<EnterGame_Popup>& row = rows[i];
    const auto module = _dataModules.find(row->id);
    // A row without a deciding module is never shown, whatever its other columns say.
    if (module == _dataModules.end() || IsLevelLimit(*row)) continue;
    auto* decider = dynamic_cast<IEnterGamePopupDataImpl*>(module->second.get());
    // The order matters: HasTimesPerDay counts a showing when it agrees, so asking it first would
    // use up the day's count on rows that have nothing to show.
    if (decider->IsPopup(row) && HasTimesPerDay(*row)) return row;
  }
  return nullptr;
}

void EnterGamePopupModule::Show(const Ref<EnterGame_Popup>& row) {
  SystemDataModule* module = _dataModules.at(row->id).get();
  // Nothing is opened here for a row without a view key, nor for a module that shows its popup
  // itself; the latter calls PopupNext or Interrupt when done.
  if (row->uikey.empty() || dynamic_cast<IEnterGamePopupFromGuide*>(module)) return;
  Log::Debug("{0}.PopupWindow() id={1}, type={2}, module={3}, uikey={4}, subkey={5}",
             module->getName(), row->id, row->type, row->data_module, row->uikey, row->subkey);
  auto* param = dynamic_cast<IEnterGamePopupParamImpl*>(module);
  if (param && dynamic_cast<IEnterGamePopupFromChunkSetting*>(module)) {
    if (const auto chunk = param->GetPopupParam(row).GetOr<Ref<SequenceLineChunkSetting>>()) {
      Game::Sequence()->Insert(*chunk);
    }
    return;
  }
  // The module's own argument comes first, then the row's subkey, and with neither the view gets
  // an empty payload.
  const Payload arg = param                 ? param->GetPopupParam(row)
                      : row->subkey.empty() ? Payload()
                                            : Payload(row->subkey);
  // A view that cannot open would leave the chain waiting for it.
  if (!Log::Guard([&] { OpenView(row->uikey, arg); })) _popupNext = true;
}

bool EnterGamePopupModule::PopupNext() {
  if (IsBeBeingPopup()) Log::Debug("The next popup waits for the open one to close");
  // Just a flag, so several requests before the next Update lead to a single step.
  _popupNext = true;
  return true;
}

// A request that comes while a popup is still open is kept until it has closed, so that the chain
// goes on whatever called for it. So is one that comes while a guide runs, as the guide's own lines
// ask when they close: the next popup would stand over what the guide points at, where the guide
// holds its buttons and the back key, and neither could be closed nor got past.
void EnterGamePopupModule::Update(float, float) {
  // A running _walkTimer holds back a new one, so a request made during the delay is kept and not
  // lost.
  if (!_firstTime || !_popupNext || _walkTimer || MustWait()) return;
  _popupNext = false;
  WalkAfterDelay();
}

bool EnterGamePopupModule::MustWait() const { return IsBeBeingPopup() || GuideRuns(); }

void EnterGamePopupModule::WalkAfterDelay() {
  _walkTimer = Timer::OpenOneTimerWithSecond(kWalkDelaySeconds, {this, [this] {
                                                                   // Cleared first, or Update would take the timer as
                                                                   // still running and never start another.
                                                                   _walkTimer = 0;
                                                                   if (!_firstTime) return;
                                                                   // A popup or a guide may have begun during the
                                                                   // delay, so the test is repeated and the request put
                                                                   // back for Update.
                                                                   if (MustWait()) {
                                                                     _popupNext = true;
                                                                     return;
                                                                   }
                                                                   PopupWindow();
                                                                 }});
}

// Looks at the views of all loaded rows, not just the one shown last, so such a view holds the
// chain back even when something else opened it.
bool EnterGamePopupModule::IsBeBeingPopup() const {
  const auto ui = Game::UI();
  for (const auto& [key, row] : _popupUIModels) {
    if (!key.empty() && ui->IsOpened(key)) return true;
  }
  return std::ranges::any_of(kRewardViews, [&](const char* key) { return ui->IsOpened(key); });
}

void EnterGamePopupModule::Interrupt() {
  // The state is cleared before the notice check and the broadcast, so whoever asks FirstTime from
  // there already finds the chain over.
  _firstTime = false;
  _popupType = nullptr;
  _popup = nullptr;
  _popupNext = false;
  Timer::CloseOneTimer(std::exchange(_walkTimer, 0));
  Injected<INoticeScrollDataModule>()->CheckShowNotice();
  Broadcast(LocalMessageType::ViewCloseAddVimultipleHandShow);
}

bool EnterGamePopupModule::IsGuidePriority() const {
  // Smaller numbers are walked first: with the guide's type at 30, a current type at 40 gives
  // true, and 30 itself gives false.
  return _popupType && _guideType && _popupType->priority > _guideType->priority;
}

bool EnterGamePopupModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (row->data_param != kProsperityParam || !Game::Data().Get<ProsperityData>()->IsUnlocked())
    return false;
  // The introduction may show when its guide is completed or is the one running now.
  const auto guide = Game::Guide();
  if (guide->CheckGuideIsCompleted(std::string(kProsperityGuide))) return true;
  const auto running = guide->HasGoingGuide() ? guide->GetCurRunningGuideData() : nullptr;
  return running && running->Group == kProsperityGuide;
}

bool EnterGamePopupModule::IsLevelLimit(const EnterGame_Popup& row) const {
  // The limit is the lowest level allowed: with 10, level 9 is held back and level 10 passes; 0
  // sets no limit.
  return row.level_limit > 0 && SelfLevel() < row.level_limit;
}

std::string EnterGamePopupModule::CounterKey(int rowId) const {
  const Ref<UserData> self = Self();
  // Player 42 and row 7 give "entergame_42_7". HasTimes adds "_" and the subkey, which keeps its
  // total counts apart from the daily ones.
  return Format("entergame_{0}_{1}", self ? self->Uid : 0, rowId);
}

std::string EnterGamePopupModule::LastPayKey() const {
  const Ref<UserData> self = Self();
  return Format("entergame_{0}_popup5", self ? self->Uid : 0);
}

int EnterGamePopupModule::GetType5Id(int id) const {
  return Game::Storage()->ConfigureLoad<int>(LastPayKey(), id);
}

// The text is the day of the year and the count, as it always was, and then the year, so that a
// day of an earlier year does not count as today.
bool EnterGamePopupModule::HasTimesPerDay(const EnterGame_Popup& row) {
  if (row.times_per_day <= 0) return true;
  const auto storage = Game::Storage();
  const std::string key = CounterKey(row.id);
  const DateTime today = TimeUtil::Now();
  const std::vector<std::string> fields = Split(storage->ConfigureLoad(key, ""), '|');
  const bool sameDay = TryParseInt(fields[0]) == today.DayOfYear() &&
                       (fields.size() < 3 || TryParseInt(fields[2]) == today.Year());
  // With a limit of 3 and a stored count of 2 for today, the row passes and 3 is saved; the next
  // call is refused. On another day the count starts again at 0.
  const int count = sameDay && fields.size() > 1 ? TryParseInt(fields[1]).value_or(0) : 0;
  if (count >= row.times_per_day) return false;
  storage->ConfigureSave(key, Format("{0}|{1}|{2}", today.DayOfYear(), count + 1, today.Year()));
  return true;
}

bool EnterGamePopupModule::HasTimes(const Ref<EnterGame_Popup>& popup, const std::string& subkey) {
  if (!popup || popup->times <= 0) return true;
  const auto storage = Game::Storage();
  // Each subkey has its own count, and this one does not start again with a new day.
  const std::string key = CounterKey(popup->id) + "_" + subkey;
  const int count = storage->ConfigureLoad<int>(key, 0);
  if (count >= popup->times) return false;
  storage->ConfigureSave(key, count + 1);
  return true;
}

namespace EnterGame_Extension {
// The numbers in these tests must stay equal to those of EGPopupType.
bool IsSettle(const EnterGame_Popup& row) { return row.type == 1; }
bool IsTimeLimitDuplicate(const EnterGame_Popup& row) { return row.type == 2; }
bool IsActivityStart(const EnterGame_Popup& row) { return row.type == 3; }
bool IsPayFirst(const EnterGame_Popup& row) { return row.type == 4; }
bool IsFreeReceive(const EnterGame_Popup& row) { return row.type == 5; }
bool IsPay(const EnterGame_Popup& row) { return row.type == 6; }
}  // namespace EnterGame_Extension

}  // namespace thornvale
