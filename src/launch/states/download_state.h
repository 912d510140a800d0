#pragma once

#include "core/client_state.h"
#include "core/state.h"
#include "launch/hot_update_helper.h"
#include "protos/fwd.h"

namespace thornvale {

// Asks the login gateway whether the game may be played, runs the hot update if one waits, and
// hands over to the login.
class DownLoadState : public State {
 public:
  // What the last server info said of the game server, if anything.
  static Ref<protos::GameServerData>& GameServerData();
  // Asks the gateway for the content server's addresses, and takes that of its loose files. Null,
  // with a tip on the screen, when it refuses.
  static Task<Ref<protos::GetCdnUrl_S>> AskContentAddresses();

  void onEnter(const Payload& arg) override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_DOWNLOAD; }

  // For a gateway that announces no updates: finds the content server, and asks that for its
  // version.
  Task<bool> GetCdnUrlFromLoginServer();
  // Whether the game may go on.
  Task<bool> DownloadLine();
  // Asks before a download; on a network of type 1 it only tells.
  void IfCanDownload(int type, Callback<> callback) const;
  std::string GetAssetsUrl(const std::string& version) const {
    return _cdnAssetsUrl.empty() ? "" : _cdnAssetsUrl + version + "/";
  }

 private:
  Task<> checkIfDownLoad();
  // The reply's state, or one of the negative results, with which a tip is on the screen.
  Task<int> requestServerInfo();
  int TakeServerInfo(const protos::GetServerInfo_S& info, double sentAt);
  void StartHotUpdate();
  void CreateHotUpdateHelper(std::vector<std::string> versionAddresses);
  Task<HotfixType> AwaitRemoteVersion();
  Task<> HotfixTypeInHotfix();
  Task<> ShowDownloadProgress();
  // Tells the player first when an update, or a part of one, was left out.
  Task<> DownloadSuccessful(bool isUpdateKept);

  Routines _routines;
  Ref<HotUpdateHelper> _hotUpdateHelper;
  std::string _cdnAssetsUrl;
  std::string _cdnVersionUrl;
  std::string _minorAppVersion;
  Version _localConfig;
};

}  // namespace thornvale
