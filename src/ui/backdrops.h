#pragma once

#include <map>
#include <set>
#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "ui/view_layer.h"

namespace engine {
class Material;
class RawImage;
}  // namespace engine

namespace thornvale {

// The veils and blurred snapshots behind views, by view key. They also stop taps.
class Backdrops {
 public:
  void LoadMaterials();
  // Puts one over the whole canvas directly behind `instance`, also where the view stands inside
  // another view's node.
  void Create(Handle<Node> instance, const std::string& key, MaskType maskType, Handle<Node> canvas,
              bool isWorldCovered);
  // The view starts to close, so its snapshot no longer stands in for those of later views.
  void BeginClose(const std::string& key);
  void Destroy(const std::string& key);
  bool HasBlurMask() const { return !_maskHash.empty(); }

 private:
  void Blur(Handle<RawImage> backdrop, Handle<RawImage> mask, const std::string& key);
  void Blend(Handle<RawImage> backdrop, Handle<RawImage> mask, const std::string& key,
             bool isWorldCovered);

  std::map<std::string, Handle<Node>> _maskCacheGo;
  std::set<std::string> _maskHash;  // Blend backdrops that show a snapshot.
  Ref<Material> _backBlurMat;
};

}  // namespace thornvale
