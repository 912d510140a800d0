#pragma once

#include <string>

#include "services/resources/asset_kind.h"

namespace thornvale {

// A bundle file read by ResourcesExt: a zip archive of content files, whose first file is its
// main asset.
class LoadedAssetBundle : public RefCounted {
 public:
  std::string mainAsset;  // Its content path, without the extension.
  std::string extension;  // Of the main asset's file, such as ".xml".
};

// Loads an asset from a bundle file placed in a folder beside the resources, the resource's path
// with ".AssetBundle" appended, and from the packaged content where there is no such file. A
// bundle is read once in a run, also when it cannot be read; it then gives none.
class ResourcesExt {
 public:
  static void setAssetBundleResourcesPath(std::string assetBundleResourcesPath);
  static Ref<LoadedAssetBundle> loadAsssetBundle(const std::string& assetBundlePath);

  // Of the kind that the file's extension tells.
  static Ref<Asset> Load(const std::string& resourcePath);
  static Ref<Asset> Load(const std::string& resourcePath, AssetKind type);
  template <class T>
  static LoadedAsset<T> Load(const std::string& resourcePath) {
    return AssetAs<T>(Load(resourcePath, AssetKind::Of<T>()));
  }
};

}  // namespace thornvale
