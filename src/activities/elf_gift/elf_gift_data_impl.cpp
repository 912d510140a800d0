/*
 * Keeps the current ElfGift term and answers whether it is open, which level a score reaches and
 * which items belong to it. Login data, the full activity list and state changes each bring a
 * term's record; Take stores it, and RefreshCount then reads the player's amount of that term's
 * score item, so Take has to come first. The group id that Take stores selects the level rows
 * behind GetLevel, IsNotMax and IsOpen. Two totals are kept: _newTotalExp follows the item count,
 * while the open check and SkipElfGiftByItemId work from _oldTotalExp.
 */
#include "activities/elf_gift/elf_gift_data_impl.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/container.h"
#include "core/game.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/elf_gift.h"
#include "protos/login.h"
#include "tables/ElvesSanctuary.h"
#include "tables/LimitTimeActivity.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ElfGiftView";
constexpr char kSequenceTag[] = "Show ElfGift View";

ActivityState Phase() {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::ElfGift, 0);
}

// A run of activity 40 whose group climbs a level track; the genie's runs name a group of wishes.
bool IsElfGiftTerm(const protos::ActivityInfo& entry) {
  // The type alone is not enough, as other runs share it; the group must also have at least one
  // row in the level table.
  if (entry.activityType != static_cast<int>(ActivityType::ElfGift)) return false;
  return std::ranges::any_of(ElvesSanctuary_Data::All(),
                             [&](const auto& row) { return row->Gid == entry.giftGroupId; });
}

Ref<protos::ActivityInfo> ElfGiftTerm(const std::vector<Ref<protos::ActivityInfo>>& entries) {
  const auto found = std::ranges::find_if(
      entries, [](const auto& entry) { return entry && IsElfGiftTerm(*entry); });
  return found == entries.end() ? nullptr : *found;
}

}  // namespace

void ElfGiftDataImpl::Loaded() {
  SystemDataModule::Loaded();
  RedManager::Instance().RegisterRedType(
      RedConst::Main_ui_SpiritTemple_rednum,
      {this, [this](const std::string& sid) { return IsRed(sid); }}, RedManager::kNoSid);
  // Fills the list that IsElfGiftItem searches, which finds nothing before this has run.
  LoadItemList();
}

void ElfGiftDataImpl::ClearAllData(bool) {
  RedManager::Instance().UnRegister(RedConst::Main_ui_SpiritTemple_rednum, RedManager::kNoSid);
}

void ElfGiftDataImpl::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(ITEM_CHANGED, {this, &ElfGiftDataImpl::RefreshCount});
  BindEvent(ActivityDataGetEnd, {this, &ElfGiftDataImpl::OnActivityData});
  BindEvent(LimitActivityStateChange, {this, &ElfGiftDataImpl::OnStateChange});
  // Bound under the request's id, though the handler reads the matching reply from the package.
  BindEvent(protos::GetAllActivity_C::kId, {this, &ElfGiftDataImpl::OnAllActivities});
}

// A new term starts its level track from the bottom.
void ElfGiftDataImpl::Take(const Ref<protos::ActivityInfo>& entry) {
  templeSeverActivityInfo = entry;
  _termIds = entry->termIds;
  _giftGroupId = entry->giftGroupId;
  _scoreID = entry->scoreID;
  _oldTotalExp = 0;
  _isWaitOpenElfGift = false;
}

void ElfGiftDataImpl::RefreshCount() {
  _newTotalExp = Injected<IItemDataModule>()->getItemNumById(_scoreID);
}

void ElfGiftDataImpl::OnActivityData(const EventObject& event) {
  const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  if (!login) return;
  // Login takes the term without comparing it to the one held, so _oldTotalExp goes back to 0 here
  // even for the same term.
  if (const auto entry = ElfGiftTerm(login->ActivityData)) Take(entry);
  RefreshCount();
  // Asked after Take, because IsOpen depends on the group id just stored.
  if (IsOpen(0)) _isLoginOpenState = Phase();
}

void ElfGiftDataImpl::OnAllActivities(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllActivity_S>();
  if (!reply) return;
  const auto entry = ElfGiftTerm(reply->ActivityInfos);
  // The icon tells one term from another. A reply that repeats the held term is not taken again,
  // as that would reset _oldTotalExp to 0 each time the list arrives.
  if (entry && (!templeSeverActivityInfo || templeSeverActivityInfo->icon != entry->icon))
    Take(entry);
  RefreshCount();
}

void ElfGiftDataImpl::OnStateChange(const EventObject& event) {
  const auto activity = event.m_eventData.GetOr<Ref<ActivityInfo>>();
  if (!activity || !activity->activityDataInfo || !IsElfGiftTerm(*activity->activityDataInfo))
    return;
  const Ref<protos::ActivityInfo> entry = activity->ActivityData().severinfo;
  // Acts only when a term is already held and the icon differs. The new term is taken just in the
  // Starting phase; in another phase the old record stays.
  if (entry && templeSeverActivityInfo && entry->icon != templeSeverActivityInfo->icon) {
    if (Game::UI()->IsOpened(kView)) CloseView();
    if (Phase() == ActivityState::Starting) Take(entry);
  }
  RefreshCount();
}

// The items of the gift rows of activity 40's configurations, each once.
void ElfGiftDataImpl::LoadItemList() {
  // Cleared first, so that loading again does not append the same rows twice.
  _giftConfigDict.clear();
  _giftDataDict.clear();
  _giftItemList.clear();
  for (const auto& row : ElvesSanctuary_Config::All())
    _giftConfigDict[row->ActivityID].push_back(row);
  for (const auto& row : ElvesSanctuary_GiftData::All()) _giftDataDict[row->Gid].push_back(row);
  for (const auto& config : ElvesSanctuary_Config::All()) {
    if (config->ActivityID != static_cast<int>(ActivityType::ElfGift)) continue;
    // Gift rows are grouped by Gid, which is matched against the configuration's ID; a
    // configuration without gifts is passed over.
    const auto* gifts = _giftDataDict.Find(config->ID);
    if (!gifts) continue;
    for (const auto& gift : *gifts) {
      if (std::ranges::count(_giftItemList, gift->ItemId) == 0)
        _giftItemList.push_back(gift->ItemId);
    }
  }
}

void ElfGiftDataImpl::GetElvesGiftReward() { NetManager::Post(protos::TryGetElvesGiftReward_C{}); }

std::pair<int, Ref<ElvesSanctuary_Data>> ElfGiftDataImpl::GetCurGroupMaxData() const {
  Ref<ElvesSanctuary_Data> last;
  for (const auto& row : ElvesSanctuary_Data::All()) {
    // Keeps the last matching row in table order, so the group's rows must be sorted by rising
    // AllExperience for this to be the maximum. A group without rows gives 0 and null.
    if (row->Gid == _giftGroupId) last = row;
  }
  return last ? std::pair{last->AllExperience, last} : std::pair{0, Ref<ElvesSanctuary_Data>()};
}

bool ElfGiftDataImpl::GetIsUnlock(ActivityType activityType) const {
  return Injected<ILimitTimeActivityImp>()->LimitTimeActivityIsOpen(activityType, false);
}

// With a maximum of 450, a total of 449 still counts as open and 450 does not. A group without
// rows has a maximum of 0, so a total of 0 is already at the end.
bool ElfGiftDataImpl::IsNotMax() const { return _oldTotalExp < GetCurGroupMaxData().first; }

bool ElfGiftDataImpl::IsOpen(int) const {
  return GetIsUnlock(ActivityType::ElfGift) &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::ElfGift, 0) !=
             ActivityState::Close &&
         IsNotMax();
}

bool ElfGiftDataImpl::IsPopup(const Ref<EnterGame_Popup>&) {
  return IsOpen(0) && GetIsPat(ActivityType::ElfGift);
}

bool ElfGiftDataImpl::GetIsPat(ActivityType activityType) const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    // The first row of the type decides, and later ones are not looked at. Without a user, or
    // without such a row, the answer is false.
    if (row->tpye == static_cast<int>(activityType)) return user && user->Level >= row->PatLv;
  }
  return false;
}

// A total equal to a level's cumulative score belongs to the next level.
int ElfGiftDataImpl::GetLevel(int exp) const {
  // For cumulative scores of 100, 250 and 450 on levels 1 to 3, a total of 99 gives level 1, 100
  // gives level 2, and 450 or more stays at level 3. The loop takes the first row above the total,
  // so it too needs rising rows; 0 comes back when the group has no rows.
  const auto [max, last] = GetCurGroupMaxData();
  if (last && exp >= max) return last->Level;
  for (const auto& row : ElvesSanctuary_Data::All()) {
    if (row->Gid == _giftGroupId && row->AllExperience > exp) return row->Level;
  }
  return 0;
}

bool ElfGiftDataImpl::SkipElfGiftByItemId(int itemId) {
  if (!IsOpen(0)) return false;
  for (const auto& row : ElvesSanctuary_Data::All()) {
    // Skips the levels already reached, so the first row to pass is the next one to earn. Only its
    // reward is compared: an item that a later level pays returns false.
    if (row->Gid != _giftGroupId || _oldTotalExp >= row->AllExperience) continue;
    if (CovertToAssets(row->RewardItemTeam).id != itemId) return false;
    OpenView(false, false);
    return true;
  }
  return false;
}

void ElfGiftDataImpl::OpenView(bool sequence, const Payload& param) {
  // Opens at once, or else puts a tagged step into the UI sequence, to be shown in its turn.
  if (!sequence) return void(thornvale::OpenView(kView, param));
  ShowUIFormChunkSetting step(kView, param);
  step.Tagged(kSequenceTag);
  Game::Sequence()->Insert(step);
}

bool ElfGiftDataImpl::IsElfGiftItem(int itemId) const {
  return std::ranges::count(_giftItemList, itemId) > 0;
}

void ElfGiftDataImpl::CloseView() { BaseUIView::CloseView("OperatingCenterView"); }

}  // namespace thornvale
