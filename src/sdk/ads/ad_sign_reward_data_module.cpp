/*
 * Tracks whether today's ad sign-in has been taken and keeps the red dots in step with it.
 * RequeseData asks the server, and the replies come back through the bound events to OnInfo or
 * OnSigned, which set todaySign and then refresh the dots. Those dots read the flag again through
 * HasRed, so the flag has to change before each refresh. SetUp registers the HasRed callback and
 * ClearAllData takes it away.
 */
#include "sdk/ads/ad_sign_reward_data_module.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/ads.h"
#include "tables/Unlock.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kAdGiftUnlockRow = 142;
constexpr int kAdSignUnlockRow = 144;

// A missing row or user counts as locked. The level test is inclusive: for a row with Level 10, a
// level 10 player passes and a level 9 player does not.
bool ReachesUnlockRow(int id) {
  const auto row = UnlockUtil::getUnlockDataByID(id);
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return row && user && user->Level >= row->Level;
}

void RefreshSignReds() {
  RedManager& reds = RedManager::Instance();
  for (const char* path : {RedConst::Main_Ui_AdSign_Center, RedConst::Main_Ui_OperatingCenter_Main,
                           RedConst::Main_Ui_OperatingGift_Center}) {
    reds.Refresh(path);
  }
  Game::Event().Dispatch(LocalMessageType::Refresh_AdSign_Red);
}

}  // namespace

bool AdSignRewardDataModule::IsOpen(int) const { return ReachesUnlockRow(kAdSignUnlockRow); }

bool AdSignRewardDataModule::IsAdGiftUnlock() const { return ReachesUnlockRow(kAdGiftUnlockRow); }

void AdSignRewardDataModule::RequeseData() { NetManager::Post(protos::GetDailyAdSignInfo_C{}); }

void AdSignRewardDataModule::SetUp() {
  RedManager::Instance().RegisterRedType(RedConst::Main_Ui_AdSign_Center,
                                         {this, &AdSignRewardDataModule::HasRed});
}

void AdSignRewardDataModule::ClearAllData(bool) {
  RedManager::Instance().UnRegister(RedConst::Main_Ui_AdSign_Center);
  todaySign = false;
}

void AdSignRewardDataModule::subscribeEvents(EventSystem&) {
  // Replies are bound under the id of the request (_C), while the handlers read the reply type
  // (_S) out of the package.
  BindEvent(protos::GetDailyAdSignInfo_C::kId, {this, &AdSignRewardDataModule::OnInfo});
  BindEvent(protos::TryDailyAdSign_C::kId, {this, &AdSignRewardDataModule::OnSigned});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &AdSignRewardDataModule::OnZeroRefresh});
}

void AdSignRewardDataModule::OnInfo(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetDailyAdSignInfo_S>();
  if (!reply) return;
  // Status 1 means taken, so HasRed then gives 0; with another status it gives 1.
  todaySign = reply->status == 1;
  RefreshSignReds();
}

void AdSignRewardDataModule::OnSigned(const EventObject& event) {
  // Without a reply body the flag stays as it was, so the sign-in can still be taken.
  if (!event.Data<NetResponsePackage>().GetData<protos::TryDailyAdSign_S>()) return;
  todaySign = true;
  RefreshSignReds();
}

void AdSignRewardDataModule::OnZeroRefresh() {
  // IsOpen ignores its argument, so the 0 has no meaning. Players below the unlock level send no
  // request at the daily reset.
  if (IsOpen(0)) RequeseData();
}

}  // namespace thornvale
