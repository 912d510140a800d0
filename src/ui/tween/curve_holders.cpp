/*
 * Loads a curve template's node by path through the injected resources service.
 */
#include "ui/tween/curve_holders.h"

#include "core/container.h"
#include "services/resources/resources_service.h"

namespace thornvale {

Handle<Node> LoadCurveTemplate(std::string_view path) {
  return Injected<IResourcesService>()->LoadAsset(path);
}

}  // namespace thornvale
