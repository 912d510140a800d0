/*
 * Joins two loaders behind one service: the data loader reads plain files, and the bundle loader
 * gives assets and the bundles of scenes. SetUp makes the first, so data can be read at once; the
 * second comes with InitAssetBundle, which reads its manifest through the first. Paths are trimmed
 * here before they reach a loader. Calls that need a loader fetch it through Data or Assets, which
 * throw while it is absent.
 */
#include "services/resources/resources_service_impl.h"

#include "core/log.h"
#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "services/missing_content.h"
#include "services/resources/asset_bundle_loader.h"
#include "services/resources/data_loader.h"
#include "services/resources/manifest_helper.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

// Copies the bytes one to one, zero bytes included; no encoding is checked or converted.
std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

Handle<Node> IResourcesService::Place(const Handle<Node>& original, const Handle<Node>& parent) {
  // Checked before the copy is made, so a failed load ends a spawn here and leaves nothing in the
  // scene.
  if (!original) throw std::runtime_error("you load GameObject is none in Spawn");
  const Handle<Node> copy = Instantiate(original, parent);
  // Only position and angles are cleared; the scale stays as Instantiate left it. Without a parent
  // the copy's place is not touched.
  if (parent) {
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalAngles(Vec3(0));
  }
  return copy;
}

void ResourcesServiceImpl::SetUp() {
  SetVariants("u3d");
  _dataLoader = MakeRef<DataLoader>();
}

// The loaders stay: services that shut down later still give their assets back.
void ResourcesServiceImpl::ShutDown() {
  // A new loader takes the place of the old one, so data can still be asked for after the
  // shutdown.
  _dataLoader = MakeRef<DataLoader>();
  if (_assetsLoader) _assetsLoader->Dispose();
}

std::string ResourcesServiceImpl::BundlesDirName() const { return PathHelper::BundleDirName(); }
std::string ResourcesServiceImpl::HotfixResPath() const { return PathHelper::HotfixResPath(); }
std::string ResourcesServiceImpl::InAppResPath() const { return PathHelper::InAppResPath(); }

void ResourcesServiceImpl::SetVariants(const std::string& variants) {
  // "u3d" becomes ".u3d"; a text that has a dot anywhere is kept as it is.
  _currentVariants = Contains(variants, ".") ? variants : "." + variants;
}

void ResourcesServiceImpl::DownloadSuccessful() {
  // The folder becomes the first content root before the bundle loader is built. Where there is no
  // such folder, the roots stay as they are.
  if (std::filesystem::is_directory(HotfixResPath())) Content::AddRootFirst(HotfixResPath());
  InitAssetBundle();
}

void ResourcesServiceImpl::InitAssetBundle() {
  // Each call builds a new loader, with the variants as they are at that moment.
  _assetsLoader = MakeRef<AssetBundleLoader>(_currentVariants);
  _assetsLoader->ResetHelper(GetManifestHelper());
}

bool ResourcesServiceImpl::Exists(std::string_view path) const { return DataLoader::Exists(path); }

const std::vector<uint8_t>& ResourcesServiceImpl::LoadDataBytes(std::string_view path) {
  return Data().LoadData(Trim(path));
}

std::string ResourcesServiceImpl::LoadDataStr(std::string_view path) {
  return AsText(LoadDataBytes(path));
}

// The path is taken by value, so the coroutine owns it while it waits.
Task<std::vector<uint8_t>> ResourcesServiceImpl::LoadDataBytesAsync(std::string path) {
  co_return co_await Data().LoadDataAsync(Trim(path));
}

Task<std::string> ResourcesServiceImpl::LoadDataStrAsync(std::string path) {
  co_return AsText(co_await LoadDataBytesAsync(path));
}

bool ResourcesServiceImpl::HasAsset(std::string_view path) const {
  return Assets().HasLoadedAssets(path) != nullptr;
}

bool ResourcesServiceImpl::UnloadAssets(const Ref<Asset>& asset) {
  return Assets().UnloadAssets(asset);
}

bool ResourcesServiceImpl::UnloadAssets(const Handle<Node>& loadedTemplate) {
  return Assets().UnloadAssets(loadedTemplate);
}

bool ResourcesServiceImpl::UnloadAssets(std::string_view path) {
  Log::Debug(std::string(" [unload asset] asset path is ").append(path));
  // Fetched before the path is looked at: a call that comes too early throws even for a blank
  // path, which otherwise gives false.
  AssetBundleLoader& loader = Assets();
  return !IsBlank(path) && loader.UnloadAssets(Trim(path));
}

Task<Ref<SceneLoad>> ResourcesServiceImpl::LoadSceneAsync(std::string sceneName, SceneMode mode) {
  const std::string path = Trim(sceneName);
  // The trimmed path finds the bundles, while the name taken from it is what Scenes knows the
  // scene by.
  const std::string name = AssetBundleLoader::GetSceneName(path);
  if (Scenes::IsLoaded(name)) co_return nullptr;
  // Bundles are loaded only for a scene that Scenes cannot find yet, and before Scenes::Load asks
  // for it.
  if (!Scenes::Exists(name)) Assets().LoadBundles(path);
  co_return Scenes::Load(name, mode);
}

Task<bool> ResourcesServiceImpl::UnloadSceneAsync(std::string sceneName) {
  Log::Debug(" [unload asset] asset sceneName is " + sceneName);
  const std::string name = AssetBundleLoader::GetSceneName(Trim(sceneName));
  // A scene that is not loaded counts as a success, and nothing is given back for it.
  if (!Scenes::IsLoaded(name)) co_return true;
  // The wait keeps the order: the scene is unloaded first, and its assets are given back after
  // that.
  co_await Scenes::Unload(name);
  co_return Assets().UnloadAssets(name);
}

Ref<Asset> ResourcesServiceImpl::LoadAssetOfKind(AssetKind kind, std::string_view path) {
  // The quiet load does the work; this method adds the warning and the report, which TryLoadAsset
  // leaves out.
  const Ref<Asset> asset = TryLoadAssetOfKind(kind, path);
  if (!asset) {
    Log::Warning("you load Obj is None in Load Asset." + Trim(path));
    MissingContent::Report("asset", Trim(path));
  }
  return asset;
}

Ref<Asset> ResourcesServiceImpl::TryLoadAssetOfKind(AssetKind kind, std::string_view path) {
  const std::string trimmed = Trim(path);
  return Assets(trimmed).LoadAssets(kind, trimmed);
}

Task<Ref<Asset>> ResourcesServiceImpl::LoadAssetOfKindAsync(AssetKind kind, std::string path) {
  path = Trim(path);
  const Ref<Asset> asset = co_await Assets().LoadAssetsAsync(kind, path);
  if (!asset) {
    Log::Warning("you load Obj is None in Load Asset. " + path);
    MissingContent::Report("asset", path);
  }
  co_return asset;
}

Ref<DefaultManifestHelper> ResourcesServiceImpl::GetManifestHelper() {
  if (!_dataLoader) return nullptr;
  const auto manifest = MakeRef<DefaultManifestHelper>();
  // The manifest file bears the name of the folder it lies in, so a folder "Bundles" gives
  // "Bundles/Bundles". LoadDataStr throws when the file is absent.
  manifest->LoadAssetBundleManifest(LoadDataStr(BundlesDirName() + "/" + BundlesDirName()));
  return manifest;
}

DataLoader& ResourcesServiceImpl::Data() const {
  if (!_dataLoader) throw std::logic_error("you must set DataLoader first");
  return *_dataLoader;
}

// The wanted path serves the error text alone; it does not choose a loader.
AssetBundleLoader& ResourcesServiceImpl::Assets(std::string_view wantedPath) const {
  if (!_assetsLoader) {
    throw std::logic_error(std::string("you must set AssetsLoader first").append(wantedPath));
  }
  return *_assetsLoader;
}

}  // namespace thornvale
