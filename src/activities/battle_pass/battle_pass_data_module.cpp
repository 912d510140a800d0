/*
 * Holds the client's copy of the running battle pass and keeps it in step with the server. State
 * changes, account levels and score updates lead to TryRequestBattlePassData, which creates, keeps
 * or drops battlePassData and asks the server when the term is new. The reply then fills the
 * object through OnData, and claim replies go through OnReward. The questions about the pass read
 * that one field and take null to mean that there is no pass. Code that changes the data refreshes
 * the red dot afterwards, because GetRed reads it.
 */
#include "activities/battle_pass/battle_pass_data_module.h"

#include "activities/activity_info.h"
#include "activities/battle_pass/battle_pass_ids.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/scura/views/scura_activity_view.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/log.h"
#include "hud/drop_targets.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "services/resources/ui_util_keys.h"
#include "tables/BattlePass.h"
#include "tables/EnterGame.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr auto kType = ActivityType::BattlePass;
constexpr int kScuraPassMark = -23;

// Which popup of the login a row of the enter-game table asks about.
enum class PopupParam { Claimable = 1, Unpaid = 2, UnpaidToo = 3 };

void RefreshRed() { RedManager::Instance().Refresh(RedConst::Main_Ui_BattlePass_Center); }

// Null when the event carries something other than a net package, so handlers test the result
// before they use it.
template <class Reply>
Ref<Reply> ReplyIn(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

}  // namespace

Ref<ActivityInfo> BattlePassDataModule::GetInfo() const {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
}

bool BattlePassDataModule::IsUnlock() const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(kType, 0);
}

// Both tests are needed: TryRequestBattlePassData leaves the held data alone while the pass is
// locked, so data by itself does not prove that the pass can be entered.
bool BattlePassDataModule::IsOpen(int) const { return battlePassData && IsUnlock(); }

// A flag and not a count: five rewards to claim give 1, the same as one.
int BattlePassDataModule::GetRed() const {
  return battlePassData && battlePassData->canGetRewardNum > 0 ? 1 : 0;
}

std::string BattlePassDataModule::CurrentIcon() const {
  return battlePassData ? battlePassData->GetBPIconKey() : "";
}

bool BattlePassDataModule::IsHaveDiamondReward() const {
  return battlePassData && battlePassData->IsHaveDiamondReward();
}

// A new term is known by a changed batch number: the data is kept, set afresh and asked again.
void BattlePassDataModule::TryRequestBattlePassData(Ref<ActivityInfo> activityInfo) {
  // While the pass is locked, the held data is neither dropped nor asked for.
  if (!IsUnlock()) return;
  // News of another activity must not touch the pass. A null info passes this test and is looked
  // up below.
  if (activityInfo && activityInfo->activityDataInfo &&
      activityInfo->activityDataInfo->activityType != activityType) {
    return;
  }
  if (!activityInfo) activityInfo = GetInfo();
  if (!activityInfo || !activityInfo->activityDataInfo) {
    battlePassData = nullptr;
    return;
  }
  // Outside the Starting state the data goes, which turns IsOpen false and GetRed to 0.
  if (activityInfo->GetActivityState() != ActivityState::Starting) {
    battlePassData = nullptr;
    return;
  }
  // A new object skips the icon test and is always requested. For a held one the icon decides:
  // with 7 held, news of 7 ends here without a second request, while news of 8 goes on to Init and
  // the post.
  if (!battlePassData) {
    battlePassData = MakeRef<BattlePassData>();
  } else if (battlePassData->icon == activityInfo->activityDataInfo->icon) {
    return;
  }
  // The object is already held while the request is on its way, so readers see it as Init left it
  // until OnData brings the reply.
  battlePassData->Init(*activityInfo);
  NetManager::Post(protos::TryGetBattlePassData_C{});
}

// The request comes first because it may create or drop the data. If none is held after it, the
// pushed score belongs to no pass and is discarded.
void BattlePassDataModule::UpdateData(const Ref<protos::BattlePassBean>& updateData, bool) {
  TryRequestBattlePassData(nullptr);
  if (!battlePassData) return;
  battlePassData->curScore = updateData->curScore;
  battlePassData->canGetRewardNum = updateData->canGetRewardNum;
  RefreshRed();
}

bool BattlePassDataModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!IsUnlock() || !battlePassData) return false;
  // A data_param outside the enum matches no case and falls through to the error below, with no
  // popup. For example, 1 with two rewards to claim gives true, 2 or 3 gives true until the paid
  // row is bought, and 4 is logged.
  switch (static_cast<PopupParam>(row->data_param)) {
    case PopupParam::Unpaid:
    case PopupParam::UnpaidToo:
      return !battlePassData->isPay;
    case PopupParam::Claimable:
      return battlePassData->canGetRewardNum > 0;
  }
  Log::Error("{0}.IsPopup() data_param={1}", getName(), row->data_param);
  return false;
}

// Shows the flight and leaves curScore alone; the score itself changes when UpdateData brings the
// server's number.
void BattlePassDataModule::DropScore(int, int count, Vec2 screenOriginPos, PosType posType) const {
  if (!IsUnlock()) return;
  // The config is needed as well as the data, since its PointID names the item that flies.
  if (!battlePassData || !battlePassData->configData) {
    Log::Error("{0}.DropScore() battlePassData == null! ", getName());
    return;
  }
  // With the Scura view open the points fly to a place inside it, otherwise to the pass's entry on
  // the activity strip.
  const Vec3 target = Game::UI()->IsOpened(UiUtilKeys::KeyScuraActivityView)
                          ? ScuraActivityView::GetCommonTargetPosition(kScuraPassMark)
                          : ActivityStripDropTarget(CConst::SpecialType::BattlePass);
  DropSetting drop(std::vector<IdCount>{{battlePassData->configData->PointID, count}}, true);
  drop.From(screenOriginPos, posType);
  drop.flyEndPos = {target.x, target.y};
  drop.straightLineFlyDirection = TipDirection::Up;
  DropHelper::Drop(drop, {});
}

void BattlePassDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // This registration is made with the activity service and not through BindEvent, so
  // unSubscribeEvents takes it back with the same arguments. Change the two together.
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      kType, {this, &BattlePassDataModule::OnBattlePassChangeState}, 0);
  // The request gives up at once while the pass is locked, so it is tried again at every new
  // account level.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [this] { TryRequestBattlePassData(nullptr); }});
  // The data is cleared before the refresh because GetRed reads it; the other way round the dot
  // would be worked out from the ended pass.
  BindEvent(ACTIVITY_BattlePass_REMOVE, {this, [this] {
                                           battlePassData = nullptr;
                                           RefreshRed();
                                         }});
  BindEvent(GetAllActivity_C_Refresh, {this, &BattlePassDataModule::OnStateEvent});
  BindEvent(LimitActivityStateChange, {this, &BattlePassDataModule::OnStateEvent});
  // Replies are announced under the id of their request, which is why the _C ids are bound here
  // and the handlers read _S records.
  BindEvent(protos::TryGetBattlePassData_C::kId, {this, &BattlePassDataModule::OnData});
  BindEvent(protos::TryGetBattlePassReward_C::kId, {this, &BattlePassDataModule::OnReward});
  BindEvent(protos::TryGetBattlePassUpLev_C::kId, {this, &BattlePassDataModule::OnLevelUp});
}

void BattlePassDataModule::unSubscribeEvents(EventSystem& events) {
  UpdatedDataModule::unSubscribeEvents(events);
  Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
      kType, {this, &BattlePassDataModule::OnBattlePassChangeState}, 0);
}

void BattlePassDataModule::ClearAllData(bool isShutDown) {
  UpdatedDataModule::ClearAllData(isShutDown);
  battlePassData = nullptr;
}

// The new state is not taken from the argument: the null makes the request look up the activity
// and read its state there.
void BattlePassDataModule::OnBattlePassChangeState(ActivityState) {
  TryRequestBattlePassData(nullptr);
}

void BattlePassDataModule::OnStateEvent(const EventObject& event) {
  TryRequestBattlePassData(event.m_eventData.As<ActivityInfo>());
}

void BattlePassDataModule::OnData(const EventObject& event) {
  const auto reply = ReplyIn<protos::TryGetBattlePassData_S>(event);
  if (!reply) return;
  // The field may have been cleared since the request went out, so a reply that finds no object
  // gets a new one.
  if (!battlePassData) battlePassData = MakeRef<BattlePassData>();
  battlePassData->TryGetBattlePassData_S(*reply);
  RefreshRed();
}

void BattlePassDataModule::OnReward(const EventObject& event) {
  // Claims end before the reply is examined, so a reply that cannot be read frees them too.
  // Otherwise BeginClaim would keep answering false for them.
  if (battlePassData) battlePassData->EndClaims();
  const auto reply = ReplyIn<protos::TryGetBattlePassReward_S>(event);
  if (!reply) return;
  // This may drop the data or start a new term, so the pointer is tested again before the reply is
  // applied.
  TryRequestBattlePassData(nullptr);
  if (battlePassData) battlePassData->TryGetBattlePassReward_S(*reply);
}

// The new score comes with the server's update; the views redraw on the news. An error reply
// bought no level, so it announces nothing.
void BattlePassDataModule::OnLevelUp(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>() || event.Data<NetResponsePackage>().HasError()) {
    return;
  }
  Broadcast(BattlePassIds::BattlePassPayRewardView_UpLevSuccess);
}

}  // namespace thornvale
