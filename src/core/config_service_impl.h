/*
 * Holds the configuration state of the client: the merged settings, the server type and what is
 * known about updates. Loading, lookups and IsPublish are worked out in the .cpp, while the
 * setters and getters here store and return values unchecked. Overrides are kept outside the
 * object, so they can be filled without an instance.
 */
#pragma once

#include <climits>

#include "core/config_service.h"
#include "core/ini_config_helper.h"
#include "core/system_service.h"

namespace thornvale {

class IResourcesService;

class ConfigServiceImpl : public SystemService, public IConfigService {
 public:
  // Settings given from outside, as on the command line. They win over every file of the run.
  static IniConfigHelper& Overrides();

  void LoadConfig(const std::string& configPath) override;
  std::optional<std::string> FindValue(std::string_view group, std::string_view key) const override;

  bool IsPublish() const override;
  void SetServerType(int serverType) override { _serverType = serverType; }
  int GetServerType() const override { return _serverType; }
  void SetUpdateWeakTime(int64_t time) override { mUpdateWeakTime = time; }
  int64_t GetUpdateWeakTime() const override { return mUpdateWeakTime; }
  void SetUpdateMustTime(int64_t time) override { mUpdateMustTime = time; }
  int64_t GetUpdateMustTime() const override { return mUpdateMustTime; }
  void SetUpdateReward(std::string reward) override { mUpdateReward = std::move(reward); }
  std::string GetUpdateReward() const override { return mUpdateReward; }

 private:
  // INT_MIN rather than 0 or -1, so that a server type of either value still counts as set.
  static constexpr int kUnknownServer = INT_MIN;

  Injected<IResourcesService> _resources;
  // Holds only what LoadConfig merged; loading another file therefore can't replace an override.
  IniConfigHelper _configHelper;
  int _serverType = kUnknownServer;
  // Both times are 0 until they are set.
  int64_t mUpdateWeakTime = 0;
  int64_t mUpdateMustTime = 0;
  std::string mUpdateReward;
};

}  // namespace thornvale
