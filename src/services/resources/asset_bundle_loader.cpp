/*
 * Splits an asset path into a bundle and an asset name, brings in the bundle with its
 * dependencies, and then reads the asset through the reader of its kind. One map holds the loaded
 * bundles with their counts and assets; the other leads from a loaded object's address back to its
 * bundle, so that it can be unloaded without its path. ResetHelper has to come before any load or
 * lookup by path, since Helper throws without a manifest.
 */
#include "services/resources/asset_bundle_loader.h"

#include "core/log.h"
#include "engine/assets/content.h"
#include "engine/device/files.h"
#include "services/resources/bundle_archive.h"
#include "services/resources/data_loader.h"
#include "services/resources/manifest_helper.h"
#include "services/resources/string_parse_helper.h"
#include "util/path_helper.h"

namespace thornvale {

void AssetBundleLoader::ResetHelper(Ref<DefaultManifestHelper> manifestHelper) {
  if (!manifestHelper) throw std::invalid_argument("manifestHelper is none.");
  _helper = std::move(manifestHelper);
}

void AssetBundleLoader::Dispose() {
  _cacheAbInfos.clear();
  _cacheAssetsMap.clear();
  _helper = nullptr;
}

Ref<Asset> AssetBundleLoader::LoadAssets(AssetKind kind, std::string_view path) {
  LoadBundles(path);
  const std::string bundleName = ParseBundleName(path);
  const auto info = _cacheAbInfos.find(bundleName);
  // LoadAssetBundle logs its failures instead of throwing, so a bundle that did not load shows up
  // here as a missing entry.
  if (info == _cacheAbInfos.end()) return nullptr;

  const std::string assetName = StringParseHelper::StringToBundle(path).asset;
  // Content paths carry no variant, while the records keep it: with a suffix of ".hd", the bundle
  // "ui.hd" is recorded by that name but read as "ui".
  const Ref<Asset> asset = kind.load(Bundle::AssetPath(WithoutVariant(bundleName), assetName));
  if (!asset) return nullptr;
  info->second.assets[assetName][*kind.type] = asset;
  // A caller who loads a template holds its node, not the asset around it, so the node's address
  // is the one to record for the later unload.
  const Handle<Node> root = AssetAs<Node>(asset);
  _cacheAssetsMap[root ? static_cast<const void*>(root.get()) : asset.get()] = bundleName;
  return asset;
}

// Nothing is recorded before the wait, so loads that overlap or fail cannot upset the counts.
Task<Ref<Asset>> AssetBundleLoader::LoadAssetsAsync(AssetKind kind, std::string path) {
  if (!_cacheAbInfos.contains(ParseBundleName(path))) co_await NextFrame();
  co_return LoadAssets(kind, path);
}

void AssetBundleLoader::LoadBundles(std::string_view path) {
  for (const std::string& name : Helper().GetSortedDependencies(ParseBundleName(path))) {
    if (!name.empty()) LoadAssetBundle(name);
  }
}

bool AssetBundleLoader::ExistsAssets(std::string_view path) const {
  return Helper().ExistsBundle(StringParseHelper::StringToBundle(path).bundle);
}

Ref<Asset> AssetBundleLoader::HasLoadedAssets(std::string_view path) const {
  const auto info = _cacheAbInfos.find(ParseBundleName(path));
  if (info == _cacheAbInfos.end()) return nullptr;
  const auto kinds = info->second.assets.find(StringParseHelper::StringToBundle(path).asset);
  // The inner map is never empty, as LoadAssets adds a name only together with an asset. Where a
  // path was loaded as several kinds, this gives the first in type order.
  return kinds == info->second.assets.end() ? nullptr : kinds->second.begin()->second;
}

bool AssetBundleLoader::UnloadAssets(std::string_view path) {
  return std::ranges::all_of(Helper().GetSortedDependencies(ParseBundleName(path)),
                             [this](const std::string& name) { return UnloadBundle(name); });
}

bool AssetBundleLoader::UnloadAssets(const Ref<Asset>& asset) {
  return UnloadBundleOf(asset.get());
}

bool AssetBundleLoader::UnloadAssets(const Handle<Node>& loadedTemplate) {
  return UnloadBundleOf(loadedTemplate.get());
}

std::string AssetBundleLoader::GetSceneName(std::string_view scenePath) {
  return StringParseHelper::StringToBundle(scenePath).asset;
}

const DefaultManifestHelper& AssetBundleLoader::Helper() const {
  if (!_helper) throw std::logic_error("you must load Helper first");
  return *_helper;
}

std::string AssetBundleLoader::ParseBundleName(std::string_view path) const {
  const std::string name = StringParseHelper::StringToBundle(path).bundle;
  // Loading and unloading both come through here, so a path leads to the same record as long as
  // the manifest stays the same.
  return Helper().ExistsBundleWithVariant(name + _variants) ? name + _variants : name;
}

std::string AssetBundleLoader::WithoutVariant(const std::string& bundleName) const {
  if (!bundleName.ends_with(_variants)) return bundleName;
  return bundleName.substr(0, bundleName.size() - _variants.size());
}

std::optional<std::string> AssetBundleLoader::ReadArchive(const std::string& bundleName) const {
  const std::string folder = PathHelper::BundleDirName() + "/";
  // The update folder is tried with the given name and then with the suffix: for "ui" and ".hd",
  // first "ui" and then "ui.hd". The packaged content is asked for the given name only.
  for (const std::string& name : {bundleName, WithoutVariant(bundleName) + _variants}) {
    const std::string updated = PathHelper::HotfixResPath() + "/" + folder + name;
    if (DataLoader::Exists(updated)) return ReadWholeFile(updated);
  }
  return Content::Read(folder + bundleName);
}

void AssetBundleLoader::LoadAssetBundle(const std::string& bundleName) {
  if (const auto info = _cacheAbInfos.find(bundleName); info != _cacheAbInfos.end()) {
    ++info->second.RefCount;
    return;
  }
  try {
    const std::optional<std::string> archive = ReadArchive(bundleName);
    if (archive) MountBundleArchive(*archive);
    // The bare index creates the entry with a count of 0. A bundle without an archive still counts
    // as loaded when its loose files exist. If mounting throws, no entry is made and the next load
    // tries again.
    if (archive || Bundle::Exists(WithoutVariant(bundleName))) _cacheAbInfos[bundleName];
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
}

bool AssetBundleLoader::UnloadBundle(const std::string& bundleName) {
  const auto info = _cacheAbInfos.find(bundleName);
  if (info == _cacheAbInfos.end()) return false;
  // The count leaves out the first load: three loads make it 2, and three unloads take it to 1, 0
  // and -1, where the entry goes.
  if (--info->second.RefCount < 0) _cacheAbInfos.erase(info);
  return true;
}

bool AssetBundleLoader::UnloadBundleOf(const void* loaded) {
  const auto bundle = _cacheAssetsMap.find(loaded);
  // The view into the map's string stays valid, because unloading changes only _cacheAbInfos.
  return bundle != _cacheAssetsMap.end() && UnloadAssets(std::string_view(bundle->second));
}

}  // namespace thornvale
