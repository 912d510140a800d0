/*
 * Answers settings from two layers: the overrides first, then the merged data files. LoadConfig
 * reads a file through the resources service into the lower layer, and FindValue, on which
 * GetValue rests, looks through both. IsPublish goes by the server type once it is set, and by the
 * settings until then.
 */
#include "core/config_service_impl.h"

#include <stdexcept>

#include "core/log.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

constexpr int kProductionServer = 1;
constexpr int ProductPort = 9085;

RunLocal<IniConfigHelper> overrides;

}  // namespace

IniConfigHelper& ConfigServiceImpl::Overrides() { return *overrides; }

void ConfigServiceImpl::LoadConfig(const std::string& configPath) {
  if (configPath.empty()) throw std::invalid_argument("config path is empty. please check.");
  const std::string text = _resources->LoadDataStr(configPath);
  if (text.empty()) throw std::runtime_error("load config is error. path:" + configPath);
  // The parser sees only the text, so the path is added here; the type stays FormatError for those
  // who catch it.
  try {
    _configHelper.LoadConfig(text);
  } catch (const FormatError& error) {
    throw FormatError("load config is fail. path :" + configPath + "  content :" + error.what());
  }
}

std::optional<std::string> ConfigServiceImpl::FindValue(std::string_view group,
                                                        std::string_view key) const {
  if (auto value = overrides->Find(group, key)) return value;
  return _configHelper.Find(group, key);
}

bool ConfigServiceImpl::IsPublish() const {
  if (_serverType != kUnknownServer) return _serverType == kProductionServer;
  Log::Error("serverType is not init.");
  // Address and port must both match. The test for empty keeps two missing settings, which are
  // equal as empty strings, from passing as production.
  const auto production = GetValue<std::string>("server", "ProductServerAddr");
  return !production.empty() && GetValue<std::string>("server", "server_ip") == production &&
         GetValue<int>("server", "server_port") == ProductPort;
}

}  // namespace thornvale
