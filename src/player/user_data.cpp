/*
 * Merges user records from the protocol into the player's data and derives totals from it.
 * UpdateData takes over the fields that a record carries, leaves the others as they are, and
 * announces some of them to listeners. Satisfaction is merged in its own step, because its total
 * depends on two fields.
 */
#include "player/user_data.h"

#include <algorithm>

#include "core/event_system.h"
#include "core/log.h"
#include "protos/player_records.h"
#include "tables/AccountHeadIcon.h"
#include "tables/AccountLevelUp.h"
#include "tables/Instance.h"

namespace thornvale {
namespace {

// Shown for a frame id that the frame table lacks, as on the ranking's rows.
constexpr const char* kPlainHeadFrame = "touxiangkuang02";

// Zero or less counts as not sent, so a field can't be reset to 0 this way. The result tells that
// a value came, not that it differs, so the announcements in UpdateData also follow a repeated
// value.
template <std::integral T>
bool Take(T& field, T value) {
  if (value > 0) field = value;
  return value > 0;
}

void Take(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}

// Adds up the levels already passed. If levels 1 and 2 need 100 and 200 points, level 3 starts at
// 300, and GetSumExp with Exp 50 gives 350.
template <class Row>
int PointsBelow(int level) {
  int points = 0;
  for (const auto& row : Row::All()) {
    if (row->id < level) points += row->ExpToNextLevel;
  }
  return points;
}

void Announce(LocalMessageType event) { EventSystem::Instance().Dispatch(event); }

}  // namespace

void UserData::UpdateData(const protos::User& record, bool full) {
  Take(Uid, record.uid);
  Take(Name, record.name);
  Take(Gender, record.gender);
  Take(Icon, record.icon);
  Take(IconBg, record.iconB);
  if (record.isPay != 0) isPay = record.isPay;
  // Exp can rightly be 0, so the flag or a full record decides here instead of Take.
  if (full || record.isChangedExp) Exp = record.exp;
  Take(ExpLevel, record.level);
  Take(Level, record.ageLevel);
  if (Take(whExt, record.whExt)) Announce(LocalMessageType::BuyBagCellNumChangeRefresh);
  if (Take(ProsperNum, record.prosperNum)) Announce(LocalMessageType::EVENT_PROSPERITY_UPDATE);
  // Only ever rises; a record with a lower level changes nothing.
  Boss_Battle_Level = std::max(Boss_Battle_Level, record.boss_battle_level);
  Take(Explore_Progress, record.explore_progress);
  if (record.hadComment != 0) hadComment = record.hadComment;
  MergeSatisfaction(record, full);
  if (record.instanceId > 0) SetInstanceId(record.instanceId);
  Take(AccountType, record.accountType);
  Take(BindFacebookId, record.bindFacebookId);
  Take(BindGoogleId, record.bindGoogleId);
  Take(BindAppleId, record.bindAppleId);
  Take(BindAppleGameCenterId, record.bindAppleGcId);
}

void UserData::MergeSatisfaction(const protos::User& record, bool full) {
  // Compared before the merge, since afterwards the old values are gone.
  const bool differs = SatisfactionValue != record.satisfactionValue ||
                       SatisfactionLevel != record.satisfactionLevel;
  if (full || record.isChangedSatisfaction) SatisfactionValue = record.satisfactionValue;
  Take(SatisfactionLevel, record.satisfactionLevel);
  if (!differs) return;
  // Needs both the value and the level merged, and is set before listeners are told.
  SatisfactionTotalValue = GetSumSatisfaction();
  Announce(LocalMessageType::CC_RefreshSatisfactionValue);
}

void UserData::SetInstanceId(int instanceId) {
  InstanceId = instanceId;
  // Kept in step with the id; without a row it is null, and MainInstanceId falls back to
  // InstanceId.
  InstanceData = Instance_Data::Get(instanceId);
}

int UserData::MainInstanceId() const {
  return InstanceData ? InstanceData->MainInstance : InstanceId;
}

int UserData::GetSumExp() const { return PointsBelow<AccountLevelUp_Data>(ExpLevel) + Exp; }

int UserData::GetSumSatisfaction() const {
  return PointsBelow<AccountLevelUp_Satisfaction>(SatisfactionLevel) + SatisfactionValue;
}

std::string UserData::GetHeadFrame() const {
  if (const auto row = AccountHeadIcon_HeadFrame::Get(IconBg)) return row->Image;
  Log::Warning("No head frame {0}; the plain frame is shown", IconBg);
  return kPlainHeadFrame;
}

std::string UserData::GetBindChanel_name() const {
  if (IsBindFacebook()) return IsBindGoogle() ? "Facebook|Google" : "Facebook";
  return IsBindGoogle() ? "Google" : "";
}

}  // namespace thornvale
