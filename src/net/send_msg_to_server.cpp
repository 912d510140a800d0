/*
 * Fills in small requests and hands them to NetManager to post. Nothing is returned, so a caller
 * learns neither of a reply nor of a request held back.
 */
#include "net/send_msg_to_server.h"

#include "core/game_app.h"
#include "net/net_manager.h"
#include "protos/currency.h"
#include "protos/duplicate.h"
#include "services/activities/activity_states.h"

namespace thornvale {

void SendMsgToServer::SendRefreshAutoIncrement(CurrencyType currencyType) {
  protos::Refresh_C request;
  request.currencyType = static_cast<int>(currencyType);
  NetManager::Post(request);
}

void SendMsgToServer::SendDuplicateTryFinish(int type, int id, int count) {
  const auto activities = GameApp::Resolve<IActivityStates>();
  // In any other state the trigger is dropped, not kept for later.
  if (activities->GetActivityState(ActivityType::Duplicate, 0) != ActivityState::Starting) return;
  protos::LimitTryTrigger_C request;
  request.taskType = type;
  request.targetId = id;
  request.targetCount = count;
  NetManager::Post(request);
}

}  // namespace thornvale
