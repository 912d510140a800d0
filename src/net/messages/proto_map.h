#pragma once

#include <span>
#include <string_view>

namespace thornvale {

// How many times a request may be sent again after its first send has failed.
enum class ReqestResendMode { NONE = 10, NEED = 30, PRIORITY = 99, ForEver = 9999 };

// Where one request is posted, relative to its server's base address.
struct NetCls {
  int id;
  std::string_view url;
  ReqestResendMode needResend;
};

// The routes of schema/routes.csv.
class ProtoMap {
 public:
  // By ascending id.
  static std::span<const NetCls> All();
  // Null for an id without a route.
  static const NetCls* Get(int protoId);
  // The resend budget; 0 for an id without a route.
  static int NeedResend(int protoId);
};

}  // namespace thornvale
