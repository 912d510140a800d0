/*
 * Posts the request to refresh the beach, but only from the major city scene and once the player
 * has reached level 4.
 */
#include "world/beach/beach_net_helper.h"

#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/beach.h"

namespace thornvale {
namespace {

constexpr int kOpeningLevel = 4;

}  // namespace

bool BeachNetHelper::IsOpen() {
  const Ref<IUserDataModule> users = GameApp::Resolve<IUserDataModule>();
  const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
  // Until the user's data is there, the beach counts as closed.
  return self && self->Level >= kOpeningLevel;
}

void BeachNetHelper::RefeshBeach(bool loginFlag) {
  if (!Utility::IsMajorCityScene() || !IsOpen()) return;
  protos::RefeshBeachItem_C request;
  request.all = loginFlag ? 1 : 0;
  NetManager::Post(request);
}

}  // namespace thornvale
