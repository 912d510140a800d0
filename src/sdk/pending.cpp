#include "core/class_registry.h"
#include "sdk/sdk_service.h"
#include "sdk/sdk_service_impl.h"

namespace thornvale {
namespace {

struct PendingSdk : RefCounted, ISdkService {
  std::string GetDeviceID() const override { return {}; }
  std::string GetCountry() const override { return {}; }
  void RestartGame() override {}
};

}  // namespace

void SDKServiceImpl::TrackInServerLog(int, const std::string&, const std::string&,
                                      const std::string&, SendLogToServerType, LogType) {}
void SDKServiceImpl::TrackInServerActionLog(const std::string&, const std::string&, LogType) {}
void SDKServiceImpl::JumpMarketShop() {}

void RegisterPendingSdk(ClassRegistry& registry) { registry.AddNeutral<PendingSdk, ISdkService>(); }

}  // namespace thornvale
