/*
 * Parses the bundle manifest and answers from it which bundles exist and what they need. For the
 * load order, Weigh walks the dependencies depth first and adds up weights, by which
 * GetSortedDependencies then sorts.
 */
#include "services/resources/manifest_helper.h"

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "engine/assets/asset.h"

namespace thornvale {

void DefaultManifestHelper::LoadAssetBundleManifest(std::string_view bytes) {
  // Without exceptions, malformed text parses to a discarded value, which is no object and so
  // fails the next check.
  const auto document = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw std::runtime_error("you load assetBundle is none. Manifest");
  const auto bundles = document.find("AssetBundleManifest");
  if (bundles == document.end() || !bundles->is_object()) {
    throw std::runtime_error("you Manifest is none.");
  }
  // Cleared only after the checks above, so a document refused there leaves the earlier manifest
  // in place.
  _manifest.clear();
  for (const auto& [name, needs] : bundles->items()) needs.get_to(_manifest[name]);
}

std::vector<std::string> DefaultManifestHelper::GetSortedDependencies(
    const std::string& bundleName) const {
  std::vector<std::string> chain;
  OrderedMap<std::string, size_t> weights;
  Weigh(bundleName, chain, weights);
  std::vector<std::string> order = weights.Keys();
  // If A needs B and C, and B needs C, the weights are A 3, B 1 and C 0, which gives C, B, A.
  // Equal weights keep the order of the first visit.
  std::ranges::stable_sort(order, {}, [&](const std::string& name) { return weights.at(name); });
  return order;
}

std::vector<std::string> DefaultManifestHelper::GetDependencies(
    const std::string& bundleName) const {
  return _manifest.GetOr(bundleName);
}

bool DefaultManifestHelper::ExistsBundleWithVariant(const std::string& bundleVariant) const {
  return _manifest.contains(bundleVariant);
}

bool DefaultManifestHelper::ExistsBundle(const std::string& bundleName) const {
  return _manifest.contains(bundleName) || Bundle::Exists(bundleName);
}

// A bundle weighs as much as all the dependencies found below it, so the lightest loads first.
void DefaultManifestHelper::Weigh(const std::string& bundle, std::vector<std::string>& chain,
                                  OrderedMap<std::string, size_t>& weights) const {
  chain.push_back(bundle);
  const std::vector<std::string> dependencies = GetDependencies(bundle);
  // Adding 0 matters too: it creates the entry of a bundle without dependencies, which would
  // otherwise be absent from the order.
  for (const std::string& dependent : chain) weights[dependent] += dependencies.size();
  for (const std::string& dependency : dependencies) {
    // The chain holds only the way down to this bundle, so one that two branches share passes,
    // while one that leads back to itself throws.
    if (std::ranges::count(chain, dependency) > 0) {
      const std::string message = "包有循环依赖，请重新标记: " + bundle + " " + dependency;
      Log::Debug(message);
      throw std::runtime_error(message);
    }
    Weigh(dependency, chain, weights);
  }
  chain.pop_back();
}

}  // namespace thornvale
