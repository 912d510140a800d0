/*
 * Loads a resource from a bundle file on disk if there is one for its path, and from the packaged
 * content otherwise. A bundle is unpacked once: its files are added to the content under a
 * numbered folder, and its main asset is then loaded from there like any other. The bundles are
 * remembered by full file path in state that all calls share, so one already read stays as it is
 * even if its file changes.
 */
#include "services/resources/resources_ext.h"

#include <filesystem>
#include <unordered_map>

#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/base/run_local.h"
#include "engine/device/files.h"
#include "services/resources/bundle_archive.h"

namespace thornvale {
namespace {

constexpr char kBundleExtension[] = ".AssetBundle";
// Where the files of the bundles read are laid, each bundle in a folder of its own.
constexpr char kMountFolder[] = "LoadedAssetBundles/";

struct BundleState {
  std::string m_assetBundleResourcesPath = "Assets/../Resources/";
  std::unordered_map<std::string, Ref<LoadedAssetBundle>> m_allLoadedAssetBundles;
};

RunLocal<BundleState> state;

AssetKind KindOfExtension(std::string_view extension) {
  if (extension == ".xml") return AssetKind::Of<TemplateAsset>();
  if (extension == ".svg" || extension == ".png") return AssetKind::Of<Sprite>();
  // Text is the fallback for any other extension, and for none at all.
  return AssetKind::Of<TextAsset>();
}

Ref<LoadedAssetBundle> ReadBundle(const std::string& assetBundlePath) {
  const std::optional<std::string> bytes = ReadWholeFile(assetBundlePath);
  if (!bytes) return nullptr;
  std::map<std::string, std::string> files;
  try {
    files = ReadBundleArchive(*bytes);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (files.empty()) return nullptr;
  // The number is the count of bundles recorded so far, starting at 0. It stays unique because the
  // caller records this bundle only after the read and nothing removes a record.
  const std::string folder =
      kMountFolder + std::to_string(state->m_allLoadedAssetBundles.size()) + "/";
  // The map is sorted, so the main asset is the file whose path comes first in byte order.
  const std::filesystem::path main = files.begin()->first;
  auto bundle = MakeRef<LoadedAssetBundle>();
  // For "a/b.png" in the first bundle this gives "LoadedAssetBundles/0/a/b", with ".png" kept
  // apart, since loads go by paths without an extension.
  bundle->mainAsset = folder + main.parent_path().append(main.stem().string()).generic_string();
  bundle->extension = main.extension().string();
  for (auto& [path, content] : files) Content::AddFile(folder + path, std::move(content));
  return bundle;
}

// The bundle of a resource when there is a file for it, which is none when it cannot be read.
std::optional<Ref<LoadedAssetBundle>> BundleFileOf(const std::string& resourcePath) {
  // The parts are joined without a separator, so the folder set must end in a slash: "Resources/"
  // and "a/b" give "Resources/a/b.AssetBundle".
  const std::string bundlePath =
      state->m_assetBundleResourcesPath + resourcePath + kBundleExtension;
  std::error_code absent;
  if (!std::filesystem::is_regular_file(bundlePath, absent)) return std::nullopt;
  return ResourcesExt::loadAsssetBundle(bundlePath);
}

// The extension of the packaged file of the path, or none.
std::string PackagedExtension(const std::string& resourcePath) {
  const std::vector<std::string> extensions = Content::Extensions(resourcePath);
  // Where several packaged files share the path, the first extension listed decides the kind.
  return extensions.empty() ? "" : extensions.front();
}

}  // namespace

void ResourcesExt::setAssetBundleResourcesPath(std::string assetBundleResourcesPath) {
  state->m_assetBundleResourcesPath = std::move(assetBundleResourcesPath);
}

Ref<LoadedAssetBundle> ResourcesExt::loadAsssetBundle(const std::string& assetBundlePath) {
  auto& loaded = state->m_allLoadedAssetBundles;
  if (const auto found = loaded.find(assetBundlePath); found != loaded.end()) return found->second;
  Ref<LoadedAssetBundle> bundle = ReadBundle(assetBundlePath);
  // A null result is recorded too, so a bundle that could not be read is not tried again.
  loaded.emplace(assetBundlePath, bundle);
  return bundle;
}

Ref<Asset> ResourcesExt::Load(const std::string& resourcePath) {
  if (const auto bundle = BundleFileOf(resourcePath)) {
    // An unreadable bundle gives null here; the packaged file is used only when there is no bundle
    // file at all.
    return *bundle ? KindOfExtension((*bundle)->extension).load((*bundle)->mainAsset) : nullptr;
  }
  return KindOfExtension(PackagedExtension(resourcePath)).load(resourcePath);
}

Ref<Asset> ResourcesExt::Load(const std::string& resourcePath, AssetKind type) {
  if (const auto bundle = BundleFileOf(resourcePath)) {
    // The caller's kind decides, and the extension noted for the bundle plays no part.
    return *bundle ? type.load((*bundle)->mainAsset) : nullptr;
  }
  return type.load(resourcePath);
}

}  // namespace thornvale
