#pragma once

#include <string>
#include "ui/layer_bases.h"

namespace thornvale {

// Takes an account id, a game server and an A/B group; no id is the saved login, and -1 the
// server's choice of group.
using LoginAction = Callback<void(const std::string&, int, int)>;

// The developers' login, shown when the setting main/debug is on. Its argument is a LoginAction.
class LoginView : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnSelectedServer();
  void LoginAutomatically();
  void LoginWithAccount(int abGroup);
  Task<> LoginWithToken();
  void ClearPreferences();

  LoginAction _callBack;
};

// The list of game servers, which keeps the choice on the device.
class SelectServerView : public BaseToast {
 public:
  void SetCallBack(Callback<> callback) { selectServerCallBack = std::move(callback); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnServerList(const EventObject& event);
  void SetServerInfo(int id, const std::string& name);
  void Confirm();

  Callback<> selectServerCallBack;
  int selectServerID = 0;
};

}  // namespace thornvale
