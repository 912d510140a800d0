/*
 * Sends one request for either step of a blueprint, told apart by its state, and runs the optional
 * callback when the reply arrives.
 */
#include "buildings/blueprint/blue_print_net_helper.h"

#include "net/net_manager.h"
#include "protos/farm.h"

namespace thornvale {

void BluePrintNetHelper::Post(int cid, BluePrintState state, Callback<> action) {
  auto request = MakeRef<protos::BluePrintHandle_C>();
  request->cid = cid;
  request->state = static_cast<int>(state);
  NetManager::Post(request, {kNoOwner, [action](const Ref<protos::BluePrintHandle_S>&) {
                               if (action) action();
                             }});
}

}  // namespace thornvale
