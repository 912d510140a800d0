#pragma once

#include <string>

#include "core/auto_user_info.h"
#include "engine/scene/component.h"
#include "protos/fwd.h"

namespace thornvale {

// The ways to log in on the game server. A refused token falls back to the platform's sign-in, and
// that to the device's id. The callback runs on success only.
class LoginHelper {
 public:
  using LoggedIn = Callback<void(const Ref<protos::Login_S>& reply, int platformId)>;

  // Picks the way from the saved login.
  static void AutoLogin(LoggedIn callBack);
  // By an account id, for developers.
  static Task<> Login(std::string loginId, int selectAbVersion, LoggedIn callBack);
  static Task<> LoginByToken(AutoUserInfo info, LoggedIn callBack);
  static void LoginByThird(const AutoUserInfo& info, LoggedIn callBack);
  static Task<> LoginByDeviceID(LoggedIn callBack);
  // Shows the failure and offers to start again: the loading screen has nothing else to tap.
  static void OnFail(int code);
  // The server cannot be reached; the player may start again.
  static void OfferRestart();

  // A request with what every login tells of the device; `caller` names who asks in the log.
  static Ref<protos::LoginByAuth_C> AuthRequest(int platformId, const std::string& id,
                                                const std::string& caller);
};

// Opens the developers' login view.
class LoginCore : public Component {
  void Start() override;
};

}  // namespace thornvale
