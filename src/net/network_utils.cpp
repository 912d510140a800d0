/*
 * Puts a literal address in place of a URL's host. ReplaceHost2Ip cuts out the host, GetBestIp
 * picks a configured address or asks the system resolver, and the result goes back into the URL.
 * The flag behind IsSupport_ipv6_only decides whether a configured list may be used without a
 * lookup.
 */
#include "net/network_utils.h"

#include <fmt/format.h>
#include <netdb.h>

#include <algorithm>
#include <regex>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"

namespace thornvale {
namespace {

engine::RunLocal<bool> ipv6Only;

}  // namespace

std::string DnsUtils::GetDomainFromUrl(const std::string& url) {
  std::smatch match;
  // A port or path is left out, since ':' and '/' lie outside the set. A host in brackets does not
  // match, so an IPv6 literal gives an empty string.
  return std::regex_search(url, match, std::regex("://([-_a-zA-Z.0-9]+)")) ? match.str(1) : "";
}

std::string DnsUtils::Resolve(const std::string& host, AddressFamily family) {
  addrinfo wanted{};
  // Unknown leaves the family at zero, which lets the resolver answer with either kind.
  if (family != AddressFamily::Unknown) {
    wanted.ai_family = family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
  }
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &found)) {
    engine::LogInfo(fmt::format("GetBestIp, host:{0}, error:{1}", host, gai_strerror(error)));
    return "";
  }
  char address[NI_MAXHOST] = "";
  // NI_NUMERICHOST asks for the address in digits, so no reverse lookup is made.
  getnameinfo(found->ai_addr, found->ai_addrlen, address, sizeof(address), nullptr, 0,
              NI_NUMERICHOST);
  freeaddrinfo(found);
  return address;
}

bool& NetworkUtils::IsSupport_ipv6_only() { return *ipv6Only; }

AddressFamily NetworkUtils::GetIpType(const std::string& text) {
  if (std::regex_match(text, std::regex("[0-9.]+"))) return AddressFamily::IPv4;
  if (std::regex_match(text, std::regex("[a-zA-Z0-9:]+"))) return AddressFamily::IPv6;
  return AddressFamily::Unknown;
}

std::string NetworkUtils::GetBestIp(const std::string& host, const std::string& defaultIps) {
  if (GetIpType(host) != AddressFamily::Unknown) return host;
  const auto known = engine::Split(defaultIps, ',', engine::EmptyParts::kSkip);
  const std::string fallback =
      known.empty() ? host : known[engine::Random::Range(0, static_cast<int>(known.size()))];
  // A configured address is taken without a lookup unless the flag is set. In that case it serves
  // only when the lookup fails.
  if (!known.empty() && !IsSupport_ipv6_only()) return fallback;
  const std::string resolved = DnsUtils::Resolve(host);
  return resolved.empty() ? fallback : resolved;
}

std::string NetworkUtils::ReplaceHost2Ip(const std::string& url, const std::string& defaultIps,
                                         std::string& host) {
  // The caller's `host` is overwritten even on failure, when it ends up empty and the URL comes
  // back unchanged.
  host = GetHostNameByUrl(url);
  if (host.empty()) {
    engine::LogInfo(fmt::format("ReplaceHost2Ip, GetHostNameByUrl failed! url:{0}", url));
    return url;
  }
  std::string address = GetBestIp(host, defaultIps);
  // A colon marks IPv6. Without brackets its colons would run into the URL's port.
  if (engine::Contains(address, ":")) address = "[" + address + "]";
  // Searching with the "://" in front avoids an earlier match of the host's text; the 3 skips
  // those characters.
  return std::string(url).replace(url.find("://" + host) + 3, host.size(), address);
}

std::string NetworkUtils::GetHostNameByUrl(const std::string& url) {
  return DnsUtils::GetDomainFromUrl(url);
}

}  // namespace thornvale
