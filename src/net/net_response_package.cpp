/*
 * In debug mode, logs a decoded reply as JSON, but a login reply by name only, to keep its token
 * out of the log.
 */
#include "net/net_response_package.h"

#include "core/global_property.h"
#include "core/log.h"
#include "protos/login.h"

namespace thornvale {

void NetResponsePackage::LogInDebugMode(const protos::Message& reply) {
  if (!GlobalProperty::IsDebugMode()) return;
  const bool holdsToken = dynamic_cast<const protos::Login_S*>(&reply) != nullptr;
  Log::Debug("收到数据： " + (holdsToken ? std::string("Login_S") : protos::ToJson(reply)));
}

}  // namespace thornvale
