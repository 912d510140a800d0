// The steps of GameApp that know the features.
#include "app/game_app_features.h"

#include "buildings/red/red_manager.h"
#include "core/client_state.h"
#include "core/game_app.h"
#include "core/log.h"
#include "launch/silence_download_manager.h"
#include "net/net_manager.h"
#include "player/user_data_module.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/resources/resources_service.h"
#include "ui/screen_mask_view.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

void CloseViews() { GameApp::Resolve<IUIService>()->CloseAllViewIgnoreHudAndLevelUpPanel(false); }

void ClearWorld() {
  const Handle<WorldController> controller = WorldController::Instance();
  if (!controller) return;
  Log::Guard([&] { controller->WorldMap->ClearBuilding(); });
  controller->OnDispose();
}

// Before the download is over only the launch's own notices show, and there is nothing to fade.
Task<> FadeOut(float seconds) {
  CloseViews();
  const auto resources = GameApp::Resolve<IResourcesService>();
  if (!resources || !resources->CanLoadAssets()) co_return;
  OpenView("ScreenMaskView", ScreenMaskParam{.IsOpen = false, .Time = seconds});
  co_await Delay(seconds);
}

}  // namespace

void AppSteps::ReportStep(const std::string& step, const std::string& detail) {
  SDKServiceImpl::TrackInBeforeServerInitialize(step, detail);
}

void AppSteps::ClearFeatures() {
  Log::Guard([] { GameApp::Resolve<IGuideService>()->ClearAllData(); });
  Log::Guard([] { GameApp::Resolve<ISequenceLineService>()->ClearAll(); });
  Log::Guard([] { GameApp::Resolve<IUserDataModule>()->Token.clear(); });
  Log::Guard([] { RedManager::Instance().Clear(); });
  Log::Guard(NetManager::Reset);
  Log::Guard(CloseViews);
  Log::Guard(ClearWorld);
  Log::Guard([] { SilenceDownloadManager::Instance().DisposeSubscribeEvent(); });
}

Task<> GameApp::QuitGameToLogin(bool isFirstQuit) {
  NetManager::IsClosing() = true;
  const bool locked = Log::Guard([] { Resolve<IGestureService>()->LockScreen(LockType::All, 0); });
  try {
    co_await FadeOut(isFirstQuit ? 0.3f : 1.5f);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
  if (locked) Log::Guard([] { Resolve<IGestureService>()->UnlockScreen(LockType::All); });
  // As after a real restart, each view is built afresh, in the language chosen meanwhile, if any.
  Log::Guard([] { Resolve<IUIService>()->ReleaseClosedViews(); });
  // Before the download has handed over there is no login yet: the check starts over, as it
  // would after a real restart, with nothing left of the earlier one's requests. Their replies,
  // late or resent, would carry the earlier check on to a second login.
  const bool beforeLogin = ClientState::IsCurrent(ClientState::STATE_DOWNLOAD);
  if (beforeLogin) Log::Guard(NetManager::Reset);
  activeState(beforeLogin ? ClientState::STATE_DOWNLOAD : ClientState::STATE_LOGIN);
  // The return is over: a connection lost after the next login may be offered a reconnect again.
  NetManager::IsClosing() = false;
}

}  // namespace thornvale
