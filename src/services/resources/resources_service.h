#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/scenes.h"
#include "services/resources/asset_kind.h"

namespace thornvale {

// The device's class, judged at launch.
enum class Performance { Low, Middle, High };

// Data files, assets and scenes, from the hot-update folder where it has them and else from the
// package. Data can be read from the start; assets only after DownloadSuccessful.
//
// An asset path is plain ("Prefab/UI/Mail/MailItem") or names its bundle ("Atlas/Icon%Icon").
class IResourcesService {
 public:
  virtual ~IResourcesService() = default;

  virtual std::string BundlesDirName() const = 0;
  virtual std::string HotfixResPath() const = 0;
  virtual std::string InAppResPath() const = 0;
  virtual std::string CurrentVariants() const = 0;
  virtual Performance GetPerformance() const = 0;
  virtual void SetPerformance(Performance performance) = 0;

  // The hot update is over: assets may be loaded.
  virtual void DownloadSuccessful() = 0;
  virtual void InitAssetBundle() = 0;
  // Whether that has happened, and the game's own views can open.
  virtual bool CanLoadAssets() const = 0;

  // Tests a full path below either root.
  virtual bool Exists(std::string_view path) const = 0;
  // These take a relative path and throw when there is no such file. It is read once in a run.
  virtual const std::vector<uint8_t>& LoadDataBytes(std::string_view path) = 0;
  virtual std::string LoadDataStr(std::string_view path) = 0;
  virtual Task<std::vector<uint8_t>> LoadDataBytesAsync(std::string path) = 0;
  virtual Task<std::string> LoadDataStrAsync(std::string path) = 0;

  // None, and reported as missing, when there is no such asset. LoadAsset<Node> gives a template.
  template <class T = Node>
  LoadedAsset<T> LoadAsset(std::string_view path) {
    return AssetAs<T>(LoadAssetOfKind(AssetKind::Of<T>(), path));
  }
  template <class T = Node>
  Task<LoadedAsset<T>> LoadAssetsAsync(std::string path) {
    return Narrow<T>(LoadAssetOfKindAsync(AssetKind::Of<T>(), std::move(path)));
  }
  // For an asset that may well be absent: its absence is not reported.
  template <class T = Node>
  LoadedAsset<T> TryLoadAsset(std::string_view path) {
    return AssetAs<T>(TryLoadAssetOfKind(AssetKind::Of<T>(), path));
  }

  // A copy of a template, or the copy's component, at the parent's origin. Throws without one.
  template <class T = Node>
  Handle<T> SpawnAsset(std::string_view path, const Handle<Node>& parent = {}) {
    return Place(LoadAsset<Node>(path), parent)->template Get<T>();
  }
  template <class T = Node>
  Task<Handle<T>> SpawnAssetAsync(std::string path, Handle<Node> parent = {}) {
    return PlaceWhenLoaded<T>(LoadAssetsAsync<Node>(std::move(path)), std::move(parent));
  }

  // Each gives one load back.
  virtual bool UnloadAssets(const Ref<Asset>& asset) = 0;
  virtual bool UnloadAssets(const Handle<Node>& loadedTemplate) = 0;
  virtual bool UnloadAssets(std::string_view path) = 0;

  // Gives the load once it has begun; none when the scene is loaded already.
  virtual Task<Ref<SceneLoad>> LoadSceneAsync(std::string sceneName,
                                              SceneMode mode = SceneMode::Single) = 0;
  virtual Task<bool> UnloadSceneAsync(std::string sceneName) = 0;

 private:
  virtual Ref<Asset> LoadAssetOfKind(AssetKind kind, std::string_view path) = 0;
  virtual Ref<Asset> TryLoadAssetOfKind(AssetKind kind, std::string_view path) = 0;
  virtual Task<Ref<Asset>> LoadAssetOfKindAsync(AssetKind kind, std::string path) = 0;

  static Handle<Node> Place(const Handle<Node>& original, const Handle<Node>& parent);

  template <class T>
  static Task<LoadedAsset<T>> Narrow(Task<Ref<Asset>> load) {
    co_return AssetAs<T>(co_await load);
  }
  template <class T>
  static Task<Handle<T>> PlaceWhenLoaded(Task<Handle<Node>> load, Handle<Node> parent) {
    const bool hadParent = static_cast<bool>(parent);
    const Handle<Node> original = co_await load;
    if (hadParent && !parent) throw TaskCancelled();
    co_return Place(original, parent)->template Get<T>();
  }
};

}  // namespace thornvale
