#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace thornvale {

// A template as an asset, so that the loaders treat it like the others.
class TemplateAsset : public Asset {
 public:
  static Ref<TemplateAsset> Read(const std::string& path);

  Handle<Node> root;
};

// What a load of T gives: a Ref to an asset such as a Sprite, or a Handle into a template, where
// T is Node or a component on the template's root.
template <class T>
using LoadedAsset = std::conditional_t<std::is_base_of_v<Asset, T>, Ref<T>, Handle<T>>;

// Which kind of asset a load asks for; one path may hold several.
struct AssetKind {
  template <class T>
  static AssetKind Of() {
    using Kind = std::conditional_t<std::is_base_of_v<Asset, T>, T, TemplateAsset>;
    return {&typeid(Kind),
            [](const std::string& path) -> Ref<Asset> { return engine::LoadAsset<Kind>(path); }};
  }

  const std::type_info* type;
  AssetReader load;
};

template <class T>
LoadedAsset<T> AssetAs(const Ref<Asset>& asset) {
  if constexpr (std::is_base_of_v<Asset, T>) {
    return RefCast<T>(asset);
  } else {
    const Ref<TemplateAsset> found = RefCast<TemplateAsset>(asset);
    return found ? found->root->template Get<T>() : Handle<T>();
  }
}

}  // namespace thornvale
