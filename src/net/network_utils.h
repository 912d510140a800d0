#pragma once

#include <string>

namespace thornvale {

enum class AddressFamily { Unknown, IPv4, IPv6 };

class DnsUtils {
 public:
  // The host after "://"; empty when there is none.
  static std::string GetDomainFromUrl(const std::string& url);
  // The first address of `host` as text; empty when it has none.
  static std::string Resolve(const std::string& host,
                             AddressFamily family = AddressFamily::Unknown);
};

// Turns host names into addresses.
class NetworkUtils {
 public:
  static bool& IsSupport_ipv6_only();

  // Judges by the characters alone.
  static AddressFamily GetIpType(const std::string& text);
  // One of the comma-separated `defaultIps`, or else what `host` resolves to.
  static std::string GetBestIp(const std::string& host, const std::string& defaultIps);
  static std::string ReplaceHost2Ip(const std::string& url, const std::string& defaultIps,
                                    std::string& host);
  static std::string GetHostNameByUrl(const std::string& url);
};

}  // namespace thornvale
