/*
 * Damages the bytes of one packed file and publishes them as a hot update, whose list and version
 * files are written before the gateway starts to name that version.
 */
#include "tests/support/broken_update.h"

#include <fmt/format.h>

#include "engine/device/files.h"
#include "launch/hotupdate/version.h"
#include "tests/support/paths.h"
#include "util/json.h"
#include "util/md5_helper.h"

namespace thornvale {
namespace {

std::string Damaged(std::string bytes, BrokenUpdate::Damage damage) {
  switch (damage) {
    case BrokenUpdate::Damage::kTruncated:
      return bytes.substr(0, bytes.size() / 2);
    case BrokenUpdate::Damage::kEmpty:
      return {};
    case BrokenUpdate::Damage::kGarbled:
      // Overwrites the middle third in place, so the length stays: of 9 bytes, those at 3, 4 and 5
      // become a quote, a bracket and 0xff.
      for (size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i)
        bytes[i] = "\xff\0<\"]"[i % 5];
      return bytes;
  }
  return bytes;
}

}  // namespace

void BrokenUpdate::Offer(JourneyServer& server) const {
  const std::filesystem::path folder = server.Downloads() / version;
  const std::string bytes = Damaged(ReadWholeFile(BuildFolder() / "packed" / file).value(), damage);
  VersionConfig list{.Version = version, .VersionCode = "1"};
  list.FileDict[file] = {file, MD5Helper::GetTextMD5(bytes), std::ssize(bytes), ""};
  WriteFileAtomically(folder / file, bytes);
  WriteFileAtomically(folder / "VersionConfig.version", JSON::Encode(list));
  WriteFileAtomically(folder / "Version.txt", JSON::Encode(Version{version, "1"}));
  server.Gateway().hotUpdateVersion = version;
}

// Only the gateway forgets the version; the files that Offer wrote stay in the downloads.
void BrokenUpdate::Withdraw(JourneyServer& server) { server.Gateway().hotUpdateVersion.clear(); }

std::string BrokenUpdate::Describe() const {
  // In the order of the Damage enumerators, whose values index it.
  constexpr const char* kDamages[] = {"cut short", "empty", "garbled"};
  return fmt::format("{} of version {}, {}", file, version, kDamages[static_cast<int>(damage)]);
}

}  // namespace thornvale
