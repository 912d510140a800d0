/*
 * Keeps one entry per usable table row for head icons and for head frames, with the same templates
 * serving both through HeadIconKind and FrameIconKind. Entries start locked in Fill; server
 * records passed to UpdateData unlock them and start their clocks, and expiry either locks an
 * entry again or asks the server for the default. Which look is worn is read from UserData, not
 * stored here. Dots are worked out on demand from an entry's state and the list of tapped ids in
 * user storage.
 */
#include "account/head_icon_data_module.h"

#include <algorithm>

#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/player_records.h"
#include "protos/user.h"
#include "tables/AccountHeadIcon.h"

namespace thornvale {
namespace {

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

// False covers both a missing reply and one that reports failure.
template <class Request>
Task<bool> AskToWear(int id) {
  Request request;
  request.id = id;
  const auto reply = co_await NetManager::Ask(request);
  co_return reply && reply->isSuccessful;
}

}  // namespace

int HeadIconKind::IdOf(const Row& row) { return row.id; }
int HeadIconKind::InUse(const UserData& user) { return user.Icon; }
Task<bool> HeadIconKind::Change(int id) { return AskToWear<protos::ChangedHeadIcon_C>(id); }

int FrameIconKind::IdOf(const Row& row) { return row.ID; }
int FrameIconKind::InUse(const UserData& user) { return user.IconBg; }
Task<bool> FrameIconKind::Change(int id) { return AskToWear<protos::ChangedHeadFrame_C>(id); }

template <class Kind>
void LookData<Kind>::UpdateData(HeadIconState state, int64_t endTime) {
  _state = state;
  const int64_t remaining = TimeUtil::SecondsLeft(endTime);
  // The old timer is closed before its id is overwritten, or it would still fire and could lock a
  // look that was just renewed. With 90 seconds left a 90 second timer starts; with less than one
  // the id stays 0.
  CloseTimer();
  if (remaining >= 1) {
    _timerId =
        Timer::OpenOneTimerWithSecond(static_cast<float>(remaining), {this, &LookData::OnExpired});
  }
}

template <class Kind>
void LookData<Kind>::CloseTimer() {
  if (_timerId == 0) return;
  Timer::CloseOneTimer(_timerId);
  _timerId = 0;
}

template <class Kind>
void LookData<Kind>::Dispose() {
  _state = HeadIconState::Lock;
  CloseTimer();
}

// The one in use goes back to the default through the server, and stays owned until it says so.
template <class Kind>
void LookData<Kind>::OnExpired() {
  // The timer has already fired, so its id is dropped before anything reads TimerId or calls
  // CloseTimer.
  _timerId = 0;
  const auto self = Self();
  if (self && Kind::InUse(*self) == Id()) {
    Kind::Change(LookDataModule<Kind>::kDefaultId);
    return;
  }
  _state = HeadIconState::Lock;
  Game::Event().Dispatch(Kind::kExpired);
}

template <class Kind>
void LookDataModule<Kind>::Fill() {
  // A second pass would replace unlocked entries with fresh locked ones, and both the login call
  // and UpdateData come through here.
  if (isInit) return;
  for (const auto& row : Kind::Row::All()) {
    const int id = Kind::IdOf(*row);
    if (id == 0) continue;
    const auto entry = MakeRef<Entry>(row);
    entry->UpdateData(HeadIconState::Lock, 0);
    _entries[id] = entry;
  }
  isInit = true;
}

// Being listed means owned; an update never takes one away, and an unknown id is passed over.
template <class Kind>
void LookDataModule<Kind>::UpdateData(const std::vector<Ref<typename Kind::Record>>& records,
                                      bool) {
  // Records that arrive before the login call would otherwise find no entries and be passed over.
  Fill();
  for (const auto& record : records) {
    if (const auto entry = _entries.GetOr(record->id))
      entry->UpdateData(HeadIconState::Unlock, record->endTime);
  }
  this->Broadcast(LocalMessageType::EVENT_HEAD_FRAME_RED);
}

template <class Kind>
void LookDataModule<Kind>::ClearAllData(bool) {
  // Entries are shared with callers through GetAll and GetById, so clearing the map need not
  // destroy them; Dispose stops their timers first.
  for (const auto& [id, entry] : _entries) entry->Dispose();
  _entries.clear();
  isInit = false;
}

template <class Kind>
std::map<int, Ref<typename LookDataModule<Kind>::Entry>> LookDataModule<Kind>::GetAll() const {
  std::map<int, Ref<Entry>> all;
  for (const auto& [id, entry] : _entries) all[id] = entry;
  return all;
}

template <class Kind>
Task<bool> LookDataModule<Kind>::TrySet(int id) {
  if (!_entries.GetOr(id)) co_return false;
  co_return co_await Kind::Change(id);
}

template <class Kind>
std::vector<int> LookDataModule<Kind>::Clicked() const {
  return Game::Storage()->UserLoad<std::vector<int>>(std::string(Kind::kClickedKey));
}

// With clicked {2, 3}, an unlocked 5 has a dot until SaveRed makes the list {2, 3, 5}. A worn
// frame has none even if untapped; without a user that test is skipped.
template <class Kind>
bool LookDataModule<Kind>::CountsAsRed(const Entry& entry, const std::vector<int>& clicked) const {
  if (entry.State() != HeadIconState::Unlock || entry.Id() == kDefaultId) return false;
  if (!Kind::kInUseCanBeRed) {
    const auto self = Self();
    if (self && Kind::InUse(*self) == entry.Id()) return false;
  }
  return std::ranges::find(clicked, entry.Id()) == clicked.end();
}

template <class Kind>
bool LookDataModule<Kind>::HasRed() const {
  const std::vector<int> clicked = Clicked();
  return std::ranges::any_of(
      _entries, [&](const auto& entry) { return CountsAsRed(*entry.second, clicked); });
}

template <class Kind>
bool LookDataModule<Kind>::HasRed(int id) const {
  const auto entry = _entries.GetOr(id);
  return entry && CountsAsRed(*entry, Clicked());
}

// A locked one is not remembered, so that it has its dot once it is owned.
template <class Kind>
void LookDataModule<Kind>::SaveRed(int id) {
  const auto entry = _entries.GetOr(id);
  if (!entry || entry->State() != HeadIconState::Unlock) return;
  std::vector<int> clicked = Clicked();
  if (std::ranges::find(clicked, id) != clicked.end()) return;
  clicked.push_back(id);
  Game::Storage()->UserSave(std::string(Kind::kClickedKey), clicked);
}

// The member bodies live in this source, so a further kind needs its own two lines here to link.
template class LookData<HeadIconKind>;
template class LookData<FrameIconKind>;
template class LookDataModule<HeadIconKind>;
template class LookDataModule<FrameIconKind>;

}  // namespace thornvale
