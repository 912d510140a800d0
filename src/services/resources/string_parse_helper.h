#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace thornvale {

// The forms of asset and sprite paths.
class StringParseHelper {
 public:
  static constexpr char BUNDLE_SPLIT = '%';
  static constexpr char ATLAS_SPLIT = '.';

  struct BundlePath {
    std::string bundle;  // In lower case.
    std::string asset;
  };
  // "Atlas/Icon%Icon" and "Atlas/Icon" both are the asset "Icon" of the bundle "atlas/icon".
  static BundlePath StringToBundle(std::string_view str);

  struct AtlasPath {
    std::string atlas;
    std::string sprite;
  };
  // "Atlas/Icon%Icon.wheat"; none for the path of a single sprite.
  static std::optional<AtlasPath> StringToAtlas(std::string_view str);
};

}  // namespace thornvale
