/*
 * Wraps a template's root node in an asset, or gives null when the template has no root to give.
 */
#include "services/resources/asset_kind.h"

#include "engine/assets/template.h"

namespace thornvale {

Ref<TemplateAsset> TemplateAsset::Read(const std::string& path) {
  const Handle<Node> root = LoadTemplate(path);
  if (!root) return nullptr;
  const auto asset = MakeRef<TemplateAsset>();
  asset->root = root;
  return asset;
}

}  // namespace thornvale
