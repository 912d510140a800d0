/*
 * Links the fund data to the server's sync and to the red dots. Incoming beans are stored in the
 * shared ProsperityFundData, and only then are the dots refreshed, because their count is read
 * back from it. Loaded registers that count and ClearAllData removes it.
 */
#include "social/prosperity/prosperity_data_module_impl.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "protos/offer_records.h"
#include "social/prosperity/prosperity_fund_data.h"

namespace thornvale {
namespace {

Ref<ProsperityFundData> Funds() { return Game::Data().Get<ProsperityFundData>(); }

}  // namespace

void ProsperityDataModuleImpl::Loaded() {
  RedManager::Instance().RegisterRedType(
      RedConst::CommonProsperityFund,
      {this, [](const std::string&) { return Funds()->GetAbleToCollectCount(); }});
}

void ProsperityDataModuleImpl::subscribeEvents(EventSystem&) {
  // A change of prosperity can change what is claimable, so the dots are counted again.
  BindEvent(LocalMessageType::EVENT_PROSPERITY_UPDATE, {this, [] { RefreshReds(); }});
}

void ProsperityDataModuleImpl::UpdateData(const std::vector<Ref<protos::ProsperFundBean>>& beans,
                                          bool hasLoginSyncAllData) {
  Funds()->SyncMsgFundBean(beans, hasLoginSyncAllData);
  RefreshReds();
  // The full sync at login stays silent; only later updates are broadcast.
  if (!hasLoginSyncAllData) Broadcast(LocalMessageType::RefreshLevelFundReceive);
}

void ProsperityDataModuleImpl::RefreshReds() {
  RedManager& reds = RedManager::Instance();
  reds.Refresh(RedConst::CommonProsperityFund);
  reds.Refresh(RedConst::Main_Ui_OperatingCenter_Main);
  reds.Refresh(RedConst::Main_Ui_OperatingGift_Center);
}

void ProsperityDataModuleImpl::ClearAllData(bool isShutDown) {
  SyncNetSystemDataModuleListGeneric::ClearAllData(isShutDown);
  // Drops the claims and payments held so far; the cells are built anew from the tables.
  Funds()->Release();
  RedManager::Instance().UnRegister(RedConst::CommonProsperityFund);
}

bool ProsperityDataModuleImpl::IsOpen(int) const { return Funds()->IsUnlocked(); }

bool ProsperityDataModuleImpl::HaveRed(int) const { return Funds()->HasRedNotice(); }

}  // namespace thornvale
