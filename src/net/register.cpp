/*
 * Puts three components of the net layer into the component registry, each under its own string
 * name.
 */
#include "core/class_registry.h"
#include "engine/assets/component_registry.h"
#include "net/has_net.h"
#include "net/net_loading.h"

namespace thornvale {

void RegisterNet(ClassRegistry&) {
  RegisterComponent<HasNet>("HasNet");
  RegisterComponent<NetLoading>("NetLoading");
  RegisterComponent<NetLoadingAnim>("NetLoadingAnim");
}

}  // namespace thornvale
