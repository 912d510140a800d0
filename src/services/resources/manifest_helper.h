#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// The bundle manifest: a JSON object whose member "AssetBundleManifest" maps each bundle that
// comes as an archive, or has dependencies, to all that it depends on. A bundle of loose files
// needs no entry.
class DefaultManifestHelper : public RefCounted {
 public:
  void LoadAssetBundleManifest(std::string_view bytes);

  // The bundle and all that it depends on, in the order of loading. Throws on a cycle.
  std::vector<std::string> GetSortedDependencies(const std::string& bundleName) const;
  std::vector<std::string> GetDependencies(const std::string& bundleName) const;
  bool ExistsBundleWithVariant(const std::string& bundleVariant) const;
  bool ExistsBundle(const std::string& bundleName) const;

 private:
  void Weigh(const std::string& bundle, std::vector<std::string>& chain,
             OrderedMap<std::string, size_t>& weights) const;

  OrderedMap<std::string, std::vector<std::string>> _manifest;
};

}  // namespace thornvale
