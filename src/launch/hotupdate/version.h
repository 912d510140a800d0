#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// App: only a new app helps. NotInternet: the remote version could not be fetched.
enum class HotfixType { App, Hotfix, None, NotInternet };

// "Version.txt". In "a.b.c.d" the first three numbers are the app's and the last the resources'.
// The comparisons throw for a malformed version.
struct Version {
  std::string version;
  std::string versionCode;

  // Takes the first three numbers from the running app.
  void AdjustLocalVersion();
  HotfixType Comparison(const Version& remoteVersion);
  // Of the package's version with the hot-update folder's: App when any number of it is greater.
  HotfixType ComparisonLocal(const Version& localVersion) const;

  void Fields(auto& visit) {
    visit("version", version);
    visit("versionCode", versionCode);
  }
};

struct FileVersionConfig {
  std::string FilePath;
  std::string MD5;
  int64_t Size = 0;
  // For code: the Ed25519 signature of the file's bytes, in hexadecimal.
  std::string Signature;

  void Fields(auto& visit) {
    visit("FilePath", FilePath);
    visit("MD5", MD5);
    visit("Size", Size);
    visit("Signature", Signature);
  }
};

// "VersionConfig.version": the files of a version, by their paths in the hot-update folder.
struct VersionConfig {
  std::string Version;
  std::string VersionCode;
  OrderedMap<std::string, FileVersionConfig> FileDict;

  void Fields(auto& visit) {
    visit("Version", Version);
    visit("VersionCode", VersionCode);
    visit("FileDict", FileDict);
  }
};

}  // namespace thornvale
