/*
 * Declares the resources service that the game runs as a system service. Its life has three steps:
 * SetUp makes data readable, DownloadSuccessful makes assets loadable, and ShutDown disposes the
 * asset loader but keeps it in place. The public load templates of the interface end in the
 * private overrides here.
 */
#pragma once

#include "core/system_service.h"
#include "services/resources/resources_service.h"

namespace thornvale {

// Declarations are enough here, as the class names these types only in references and Ref; the
// source file includes their headers.
class AssetBundleLoader;
class DataLoader;
class DefaultManifestHelper;

class ResourcesServiceImpl final : public SystemService, public IResourcesService {
 public:
  static constexpr int kPriority = 100;

  void SetUp() override;
  void ShutDown() override;

  std::string BundlesDirName() const override;
  std::string HotfixResPath() const override;
  std::string InAppResPath() const override;
  std::string CurrentVariants() const override { return _currentVariants; }
  // To be called before InitAssetBundle, which hands the text to the loader that it builds.
  void SetVariants(const std::string& variants);
  Performance GetPerformance() const override { return _performance; }
  // Only stores the value; no loader is told of it.
  void SetPerformance(Performance performance) override { _performance = performance; }

  void DownloadSuccessful() override;
  void InitAssetBundle() override;
  // Stays true after ShutDown, since the loader is disposed but not dropped.
  bool CanLoadAssets() const override { return _assetsLoader != nullptr; }

  bool Exists(std::string_view path) const override;
  const std::vector<uint8_t>& LoadDataBytes(std::string_view path) override;
  std::string LoadDataStr(std::string_view path) override;
  Task<std::vector<uint8_t>> LoadDataBytesAsync(std::string path) override;
  Task<std::string> LoadDataStrAsync(std::string path) override;

  // Whether an asset of that path is loaded now.
  bool HasAsset(std::string_view path) const;
  bool UnloadAssets(const Ref<Asset>& asset) override;
  bool UnloadAssets(const Handle<Node>& loadedTemplate) override;
  bool UnloadAssets(std::string_view path) override;

  Task<Ref<SceneLoad>> LoadSceneAsync(std::string sceneName, SceneMode mode) override;
  Task<bool> UnloadSceneAsync(std::string sceneName) override;

 private:
  Ref<Asset> LoadAssetOfKind(AssetKind kind, std::string_view path) override;
  Ref<Asset> TryLoadAssetOfKind(AssetKind kind, std::string_view path) override;
  Task<Ref<Asset>> LoadAssetOfKindAsync(AssetKind kind, std::string path) override;

  Ref<DefaultManifestHelper> GetManifestHelper();
  // These throw when it is too early for that loader.
  DataLoader& Data() const;
  AssetBundleLoader& Assets(std::string_view wantedPath = {}) const;

  // Null until SetUp.
  Ref<DataLoader> _dataLoader;
  // Null until InitAssetBundle, which DownloadSuccessful calls.
  Ref<AssetBundleLoader> _assetsLoader;
  // Empty until SetUp; SetVariants sees to it that the text has a dot.
  std::string _currentVariants;
  Performance _performance = Performance::Low;
};

}  // namespace thornvale
