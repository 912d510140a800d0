#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "services/resources/asset_kind.h"

namespace thornvale {

class DefaultManifestHelper;

// Loads assets by way of their bundles. Each load takes one reference to the asset's bundle and
// to every bundle that it depends on; a bundle is forgotten when the last is given back.
class AssetBundleLoader : public RefCounted {
 public:
  // `variants` ends the name of a bundle that the manifest lists with a variant.
  explicit AssetBundleLoader(std::string variants) : _variants(std::move(variants)) {}

  void ResetHelper(Ref<DefaultManifestHelper> manifestHelper);
  // Forgets every bundle and the manifest.
  void Dispose();

  Ref<Asset> LoadAssets(AssetKind kind, std::string_view path);
  // Takes a frame, unless the bundle is loaded already.
  Task<Ref<Asset>> LoadAssetsAsync(AssetKind kind, std::string path);
  // Loads the bundles of a path and no asset, as for a scene.
  void LoadBundles(std::string_view path);

  bool ExistsAssets(std::string_view path) const;
  // What a load of this path has given before, while its bundle is still loaded.
  Ref<Asset> HasLoadedAssets(std::string_view path) const;

  bool UnloadAssets(std::string_view path);
  bool UnloadAssets(const Ref<Asset>& asset);
  bool UnloadAssets(const Handle<Node>& loadedTemplate);

  static std::string GetSceneName(std::string_view scenePath);

 private:
  // One loaded bundle.
  struct ABInfo {
    int RefCount = 0;  // The loads after the first.
    std::map<std::string, std::map<std::type_index, Ref<Asset>>> assets;
  };

  const DefaultManifestHelper& Helper() const;
  // The bundle of a path, with its variant where it has one.
  std::string ParseBundleName(std::string_view path) const;
  std::string WithoutVariant(const std::string& bundleName) const;
  std::optional<std::string> ReadArchive(const std::string& bundleName) const;
  void LoadAssetBundle(const std::string& bundleName);
  bool UnloadBundle(const std::string& bundleName);
  bool UnloadBundleOf(const void* loaded);

  std::string _variants;
  Ref<DefaultManifestHelper> _helper;
  std::unordered_map<std::string, ABInfo> _cacheAbInfos;
  // The bundle of each asset and template handed out. The engine keeps those for the whole run,
  // so their addresses stay theirs.
  std::unordered_map<const void*, std::string> _cacheAssetsMap;
};

}  // namespace thornvale
