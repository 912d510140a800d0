#include "net/reply_dispatch.h"

#include <fmt/format.h>

#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "net/envelope.h"
#include "net/http_tool.h"
#include "net/log_server.h"
#include "net/net_manager.h"
#include "net/net_priority.h"
#include "net/net_response_package.h"
#include "net/net_tips.h"
#include "net/prediction/data_cache_provider.h"
#include "net/record_times.h"
#include "net/reply_hooks.h"
#include "net/update_data_manager.h"
#include "player/user_data_module.h"
#include "protos/gateway.h"
#include "protos/login.h"
#include "protos/login_data.h"
#include "protos/system.h"
#include "services/activities/activity_states.h"
#include "services/guide/guide_progress.h"
#include "services/localization/localization_service.h"
#include "tables/ErrorCode.h"
#include "ui/tip_service.h"

namespace thornvale {
namespace {

using Response = Ref<protos::Common_response_S>;

constexpr int kInstanceWithoutUser = 10000;
constexpr int kCoinShop = 2;
constexpr int kDiamondShop = 3;
enum TipKind { kToast = 1, kPopup = 2 };

void Dispatch(EventId id, Payload data) { EventSystem::Instance().Dispatch(id, std::move(data)); }

Bytes InnerReply(const Response& response) {
  return response->data ? response->data->info.value_or(Bytes()) : Bytes();
}

// Throws for what is not a reply at all, such as an empty body.
Response Unwrap(const Bytes& commonPkg) {
  const Response response = protos::Parse<protos::Common_response_S>(commonPkg);
  if (response->state == ErrorCode::SUCCESS && !response->data) {
    throw std::runtime_error("a reply came with neither a message nor an error");
  }
  return response;
}

void TakeUpLogin(const Response& response) {
  const auto login = protos::Parse<protos::Login_S>(InnerReply(response));
  const auto users = GameApp::Resolve<IUserDataModule>();
  users->UiD = login->uid;
  users->Token = login->token;
  users->AbVersion = login->abVersion;
  users->ShortId = login->customerServiceId;
  // Logging in, the server may take down or raise buildings on any island, and it tells only the
  // island logged into. A map kept of another island is older than that: its building taken down
  // would stand again on the way back, where the server has it no more. The way there asks anew.
  DataCacheProvider::Instance().ForgetCacheData(protos::LoginReqData_S::kId);
  GameApp::Resolve<IGuideProgress>()->TakeLogin(
      login->uid, *(response->updates ? response->updates : MakeRef<protos::Updates>()));
  Dispatch(LocalMessageType::LoginSuccessCallBack, NetResponsePackage{0, InnerReply(response)});
}

void ResetClock(const Response& response) {
  if (response->unixTime < 1) {
    return Log::Warning(fmt::format("protoid no exit time protoid = {}", response->data->protoId));
  }
  if (RecordTimes::Instance().SetsTheClock(response->unixTime)) {
    TimeUtil::ResetOffTime(response->unixTime);
  }
}

void CacheIslandMap(const protos::Updates& updates) {
  const Ref<UserData> self = FindSelfUser();
  int instanceId = self ? self->InstanceId : kInstanceWithoutUser;
  if (!updates.user.empty() && updates.user[0]->instanceId > 0)
    instanceId = updates.user[0]->instanceId;
  DataCacheProvider::Instance().SetCacheData(
      instanceId, protos::LoginReqData_S::kId, protos::Serialize(updates),
      GameApp::Resolve<IActivityStates>()->GetServerActivityID(instanceId));
}

void LogMapChangesForGuide(const Response& response) {
  const auto log = [](const char* what, const auto& records) {
    for (const auto& record : records) {
      Log::Debug(fmt::format("guide log {} {}", what, protos::ToJson(*record)));
    }
  };
  if (const auto removes = response->removes) {
    log("removed tile", removes->tile);
    for (const std::string& sid : removes->building)
      Log::Debug("guide log removed building " + sid);
  }
  if (const auto updates = response->updates) {
    log("tile", updates->tile);
    log("building", updates->building);
  }
}

bool HoldsAnIslandsMap(int replyId) {
  return replyId == protos::LoginReqData_S::kId || replyId == protos::SwitchInstanceReqData_S::kId;
}

// The login's and the switch's replies say which island the player is on; any other names the one
// where the server had the player when it answered.
bool PlacesThePlayer(int replyId) {
  return NetManager::HasLoginSyncAllData(replyId) || HoldsAnIslandsMap(replyId);
}

// A way back to an island that the client holds draws it at once, and the server hears of it only
// once it is entered. A reply to a request sent on the island left may come in between, its
// profile still naming that island: taken up, it would put home under the island's id while home
// is drawn, and the island entered would then be told to the server as that one. The switch alone
// moves the player, so such a reply's profile keeps the island shown.
void KeepTheIslandShown(const Response& response, int sentOn) {
  const Ref<UserData> self = FindSelfUser();
  if (!self || sentOn <= 0 || sentOn == self->InstanceId || !response->updates) return;
  if (!response->data || PlacesThePlayer(response->data->protoId)) return;
  const int64_t uid = GameApp::Resolve<IUserDataModule>()->UiD;
  for (const auto& record : response->updates->user) {
    if (record->uid == uid || record->uid < 0) record->instanceId = 0;
  }
}

void ApplyUpdates(const Response& response) {
  const int replyId = response->data->protoId;
  UpdateDataManager::Instance().NetUpdate(replyId, response->updates,
                                          NetManager::HasLoginSyncAllData(replyId), response);
}

void ApplyAndAnnounce(const Response& response) {
  const int replyId = response->data->protoId;
  if (GameApp::Resolve<IGuideProgress>()->RecordsGuide()) LogMapChangesForGuide(response);
  UpdateDataManager::Instance().NetRemove(replyId, response->removes, response->unixTime);
  if (HoldsAnIslandsMap(replyId) && response->updates) CacheIslandMap(*response->updates);
  if (replyId != protos::GetCdnUrl_S::kId && replyId != protos::TryCalibrationGameServer_S::kId) {
    ApplyUpdates(response);
  }
  Dispatch(ProtocolIdS2C(replyId), NetResponsePackage{0, InnerReply(response)});
}

void OnSuccess(const Response& response, const ReplyCallback& callback, int serialId) {
  const int replyId = response->data->protoId;
  ResetClock(response);
  const ReplyHooks& hooks = ReplyHooks::Instance();
  hooks.Run(replyId, ReplyHooks::Stage::Before, response);
  if (!hooks.Run(replyId, ReplyHooks::Stage::Instead, response)) ApplyAndAnnounce(response);
  Dispatch(LocalMessageType::CC_REQUEST_SEND_SUCCESS_SERIALID, serialId);
  hooks.Run(replyId, ReplyHooks::Stage::After, response);
  if (NetPriority::Instance().Check(serialId)) {
    Dispatch(LocalMessageType::CC_PRIORITY_REQUEST_SEND_SUCCESS,
             std::pair(serialId, InnerReply(response)));
  } else {
    callback(InnerReply(response));
  }
}

void ReportError(const Response& response) {
  const int state = response->state;
  const int requestId = ProtocolIdS2C(response->data->protoId);
  Dispatch(requestId, NetResponsePackage{state, std::nullopt});
  if (!ErrorCode::IsSilent(state)) ShowErrorState(state);
  LogServer::Track(SendLogToServerType::ResponseLogTypeError, "server_error_code",
                   std::to_string(state), response->msgNo, static_cast<int>(LogType::Warning),
                   requestId);
}

void OnError(const Response& response, const ErrorCallback& errorCallBack) {
  if (response->data) {
    ApplyUpdates(response);
    if (response->state == ErrorCode::kVersionRefusedState) return NetTips::ShowVersionRefused();
    try {
      ReportError(response);
    } catch (const std::exception& error) {
      Log::FirebaseException(error);
    }
  }
  errorCallBack(response->state);
}

// The amounts that the prediction got right leave the reply, but this reply still tells them
// newer than any older reply's: their times are noted first.
void Reconcile(const Response& response, int sendID, int serialId) {
  RecordTimes::Instance().Fresh(response->updates, response->unixTime);
  DataCacheProvider::Instance().GetActionDataCheck(sendID, serialId, *response);
  if (response->state == ErrorCode::SUCCESS && response->removes) {
    UpdateDataManager::Instance().NetRemove(response->data->protoId, response->removes,
                                            response->unixTime);
  }
  UpdateDataManager::Instance().NetUpdate(sendID, response->updates, false, response);
}

}  // namespace

int ProtocolIdS2C(int replyId) {
  if (replyId % 2 != 0) return replyId;
  return replyId > 0 ? replyId - 1 : replyId + 1;
}

int ProtocolIdC2S(int id) { return id > 0 && id % 2 != 0 ? id - 1 : id; }

void OnResp(const Bytes& commonPkg, const ReplyCallback& callback,
            const ErrorCallback& errorCallBack, int serialId, int sentOn) {
  Response response;
  try {
    response = Unwrap(commonPkg);
    KeepTheIslandShown(response, sentOn);
    const bool succeeded = response->state == ErrorCode::SUCCESS;
    if (succeeded && NetManager::HasLoginSyncAllData(response->data->protoId))
      TakeUpLogin(response);
  } catch (const std::exception& error) {
    return NetManager::FailUnreadable(error, errorCallBack);
  }
  if (response->state != ErrorCode::SUCCESS) return OnError(response, errorCallBack);
  try {
    OnSuccess(response, callback, serialId);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
}

void OnActionResp(const Bytes& commonPkg, int sendID, int serialId, int sentOn) {
  try {
    const Response response = Unwrap(commonPkg);
    KeepTheIslandShown(response, sentOn);
    Reconcile(response, sendID, serialId);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    OnActionLost(sendID, serialId);
  }
}

void OnActionLost(int sendID, int serialId) {
  const Response refusal = MakeRef<protos::Common_response_S>();
  refusal->state = ErrorCode::kRequestFailed;
  Reconcile(refusal, sendID, serialId);
}

void ShowErrorState(int code) {
  const auto row = ErrorCode_Data::Get(code);
  if (!row || row->Describe.empty() || !GameApp::Resolve<IGuideProgress>()->CheckLocalTaskInfo())
    return;
  const auto texts = GameApp::Resolve<ILocalizationService>();
  const std::string content = texts->GetRawString(row->Describe);
  if (content.empty()) return;
  if (row->IsTip == kPopup) {
    Injected<ITipService>()->P1(content, {}, texts->GetRawString("exl_errorcode_title1"),
                                texts->GetRawString("15"));
  } else if (row->IsTip != kToast) {
    return;
  } else if (content == texts->GetRawString("Exl_ErrorCode_Data_Describe_8")) {
    Injected<ITipService>()->ItemNotEnough(CurrencyType::Di, kDiamondShop);
  } else if (content == texts->GetRawString("Exl_ErrorCode_Data_Describe_7")) {
    Injected<ITipService>()->ItemNotEnough(CurrencyType::Co, kCoinShop);
  } else {
    Injected<ITipService>()->T(content);
  }
}

}  // namespace thornvale
