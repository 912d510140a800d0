#pragma once

#include "core/client_state.h"
#include "core/state.h"
#include "launch/resource_loader.h"
#include "protos/fwd.h"

namespace thornvale {

// From the agreement through the login to the first island. The download enters it with true; a
// return to the login, with nothing.
class LoginState : public State, public LoadBarListener {
 public:
  // Set by the island states: once their views are open, and once the island can be played.
  static bool& LoginIsOver();
  static bool& LoginIsIndeedOver();

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_LOGIN; }

 private:
  // Who logs in where. Server 0 is the gateway's choice, and no id the saved login.
  struct Attempt {
    int gameServerID = 0;
    std::string originLoginID;
    int selectAbVersion = -1;
  };

  Task<> InitializeProgress();
  Task<bool> UserAgreement(int entry);
  void LoginCallBackInView(const std::string& loginId, int serverID, int selectAbVersion);
  Task<> Login(Attempt attempt);
  void LongInToGame(const Attempt& attempt, const protos::TryCalibrationGameServer_S& response,
                    bool isOpenClientPoint);
  void RetryAfterMaintenance(const Attempt& attempt);
  // `entry` is the preparation of the login that asked.
  Task<> LoginCallBack(Ref<protos::Login_S> response, int platformId, int entry);

  bool isDownloadToThis = false;
  int tryCount = 0;
  // How often the login has been entered and prepared, to know the latest.
  int _entries = 0;
};

}  // namespace thornvale
