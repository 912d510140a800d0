/*
 * Turns the settings in a `Gateway` into encoded replies. `Gateway::Answer` picks a builder by
 * request id, and the builder fills a fresh message. Time comes in as `now` from the caller, so
 * nothing here reads a clock or changes state. The maintenance time is worked out in one function,
 * so that the replies that mention it agree for the same `now`. An id that matches no case yields
 * `nullopt`, which leaves the caller free to try other routes.
 */
#include "sandbox/server/gateway.h"

#include <algorithm>

#include "protos/gateway.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

enum ServerState { kOpen = 1, kMaintenance = 2, kForcedUpdate = 3, kHotUpdate = 4 };
constexpr int kServerId = 1;

int SecondsOfMaintenance(const Gateway& gateway, int64_t now) {
  // Rounds up, so that a client is not told 0 while maintenance still lasts: 1 ms left gives (1 +
  // 999) / 1000 = 1, and 1001 ms left gives 2. After the end the quotient is 0 or negative, and
  // `max` makes it 0.
  return static_cast<int>(std::max<int64_t>(0, (gateway.maintenanceUntil - now + 999) / 1000));
}

ServerState StateFor(const Gateway& gateway, const protos::GetServerInfo_C& request, int64_t now) {
  // The first match wins: maintenance hides a forced update, and a forced update hides a hot one.
  if (SecondsOfMaintenance(gateway, now) > 0) return kMaintenance;
  if (gateway.forceUpdate) return kForcedUpdate;
  const std::string& offered = gateway.hotUpdateVersion;
  // Versions are compared for equality only, so a client whose version is newer than the offered
  // one is sent to the hot update too.
  return offered.empty() || offered == request.minorAppVersion ? kOpen : kHotUpdate;
}

protos::Bytes ServerInfo(const Gateway& gateway, const protos::GetServerInfo_C& request,
                         int64_t now) {
  const auto reply = MakeRef<protos::GetServerInfo_S>();
  reply->state = StateFor(gateway, request, now);
  reply->serverTime = now;
  reply->updateWeakTime = gateway.updateWeakTime;
  reply->updateMustTime = gateway.updateMustTime;
  reply->updateReward = gateway.updateReward;

  const auto game = reply->gameServerData = MakeRef<protos::GameServerData>();
  game->url = gateway.gameAddresses;
  game->remainSecond = SecondsOfMaintenance(gateway, now);
  game->isMaintain = game->remainSecond > 0;
  game->isOpenLogTrigger = game->isOpenClientPoint = game->isOpenTrigger = gateway.collectLogs;

  if (reply->state == kForcedUpdate) {
    reply->versionUpdateContent = "A new version of Thornvale is ready. Please update to play on.";
  } else if (reply->state == kHotUpdate) {
    reply->hotUpdateData = MakeRef<protos::HotUpdateData>();
    reply->hotUpdateData->assetsUrl = gateway.downloadAddress;
    reply->hotUpdateData->minorAppVersion = gateway.hotUpdateVersion;
  }
  return protos::Serialize(*reply);
}

protos::Bytes Calibration(const Gateway& gateway, int64_t now) {
  const auto reply = MakeRef<protos::TryCalibrationGameServer_S>();
  reply->ip = gateway.gameAddresses;
  reply->remainSecond = SecondsOfMaintenance(gateway, now);
  reply->isMaintain = reply->remainSecond > 0;
  reply->isOpenLogTrigger = reply->isOpenTrigger = gateway.collectLogs;
  return protos::Serialize(*reply);
}

protos::Bytes ServerList() {
  const auto reply = MakeRef<protos::GetAllGameServerList_S>();
  const auto server = reply->gameServerInfo.emplace_back(MakeRef<protos::GameServerInfo>());
  server->id = kServerId;
  server->name = "Sandbox";
  server->status = kOpen;
  return protos::Serialize(*reply);
}

protos::Bytes ContentAddresses(const Gateway& gateway, int64_t now) {
  const auto reply = MakeRef<protos::GetCdnUrl_S>();
  reply->versionUrl = reply->assetsUrl = reply->fileUrl = gateway.downloadAddress;
  reply->serverTime = now;
  return protos::Serialize(*reply);
}

protos::Bytes Status(const Gateway& gateway, int64_t now) {
  const auto reply = MakeRef<protos::GetServerStatus_S>();
  reply->remainSecond = SecondsOfMaintenance(gateway, now);
  return protos::Serialize(*reply);
}

}  // namespace

std::optional<protos::Bytes> Gateway::Answer(int requestId, const protos::Bytes& request,
                                             int64_t now) const {
  switch (requestId) {
    case protos::GetServerInfo_C::kId:
      // This is the one request whose body is read here, so damaged bytes are refused; the other
      // cases ignore their bodies.
      return ServerInfo(*this, *Registry::ParseRequest<protos::GetServerInfo_C>(request), now);
    case protos::TryCalibrationGameServer_C::kId:
      return Calibration(*this, now);
    case protos::GetAllGameServerList_C::kId:
      return ServerList();
    case protos::GetCdnUrl_C::kId:
      return ContentAddresses(*this, now);
    case protos::GetServerStatus_C::kId:
      return Status(*this, now);
    default:
      return std::nullopt;
  }
}

}  // namespace sandbox
