#pragma once

#include "core/state.h"
#include "launch/client_state.h"
#include "launch/hot_update_helper.h"
#include "protos/fwd.h"

namespace thornvale {

// Asks the login gateway whether the game may be played, runs the hot update if one waits, and
// hands over to the login.
class DownLoadState : public State {
 public:
  // What the last server info said of the game server, if anything.
  static Ref<protos::GameServerData>& GameServerData();
  // Asks the gateway where the content server keeps its loose files.
  static Task<bool> GetCdnUrlFromLoginServer();

  void onEnter(const Payload& arg) override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_DOWNLOAD; }

 private:
  Task<> checkIfDownLoad();
  // The reply's state, or one of the negative results, with which a tip is on the screen.
  Task<int> requestServerInfo();
  int TakeServerInfo(const protos::GetServerInfo_S& info, double sentAt);
  Task<> HotfixTypeInHotfix();
  Task<> ShowDownloadProgress();
  void DownloadSuccessful();

  Routines _routines;
  Ref<HotUpdateHelper> _hotUpdateHelper;
  std::string _cdnAssetsUrl;
  std::string _minorAppVersion;
  Version _localConfig;
};

}  // namespace thornvale
