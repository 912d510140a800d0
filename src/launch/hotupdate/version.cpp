#include "launch/hotupdate/version.h"

#include "core/app_version.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {
namespace {

constexpr size_t kAppParts = 3;
constexpr size_t kParts = 4;

std::vector<int> NumbersOf(const std::string& version) {
  std::vector<int> numbers;
  for (const std::string& part : Split(version, '.')) numbers.push_back(ParseInt(part));
  return numbers;
}

void RequireFour(const std::vector<int>& local, const std::vector<int>& other,
                 std::string_view mismatch) {
  if (local.size() != other.size())
    throw std::invalid_argument(Format(mismatch, local.size(), other.size()));
  if (local.size() != kParts)
    throw std::invalid_argument(Format("Length is not 4 {0}", local.size()));
}

}  // namespace

void Version::AdjustLocalVersion() {
  const std::vector<std::string> parts = Split(version, '.');
  if (parts.size() == kParts) version = std::string(kAppVersion) + "." + parts.back();
}

HotfixType Version::Comparison(const Version& remoteVersion) {
  AdjustLocalVersion();
  const std::vector<int> local = NumbersOf(version);
  if (local.size() == kAppParts) return HotfixType::App;
  const std::vector<int> remote = NumbersOf(remoteVersion.version);
  RequireFour(local, remote, "LocalVersion Length:{0}. RemoteVersion Length:{1}");
  if (local >= remote) return HotfixType::None;
  const bool isSameApp = std::equal(local.begin(), local.begin() + kAppParts, remote.begin());
  return isSameApp ? HotfixType::Hotfix : HotfixType::App;
}

HotfixType Version::ComparisonLocal(const Version& localVersion) const {
  const std::vector<int> local = NumbersOf(localVersion.version);
  if (local.size() == kAppParts) return HotfixType::App;
  const std::vector<int> package = NumbersOf(version);
  RequireFour(local, package, "LocalVersion Length:{0}. PackageVersion Length:{1}");
  return std::ranges::equal(package, local, std::less_equal()) ? HotfixType::None : HotfixType::App;
}

}  // namespace thornvale
