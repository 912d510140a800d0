/*
 * Connects the launch code to the rest of the program. RegisterLaunch adds its service, states,
 * components and views to the class registry, and hands the network code the functions it needs
 * from the launch: the notices, the way to the store and the current version. The network code
 * thus calls them through pointers.
 */
#include "core/class_registry.h"
#include "launch/hot_update_helper.h"
#include "launch/hotupdate/download_service_impl.h"
#include "launch/loader_bar_ui.h"
#include "launch/login_helper.h"
#include "launch/package_tip.h"
#include "launch/states/battle_state.h"
#include "launch/states/build_farm_state.h"
#include "launch/states/download_state.h"
#include "launch/states/explore_state.h"
#include "launch/states/instance_state.h"
#include "launch/states/launch_state.h"
#include "launch/states/login_state.h"
#include "launch/states/merge_game_state.h"
#include "launch/states/skin_state.h"
#include "launch/tip_in_package.h"
#include "launch/views/download_view.h"
#include "launch/views/login_view.h"
#include "launch/views/maintain_view.h"
#include "launch/views/movie_view.h"
#include "launch/views/user_agreement_view.h"
#include "launch/web_site.h"
#include "net/log_server.h"
#include "net/net_tips.h"
#include "services/platform/sdk_service.h"

namespace thornvale {

void RegisterLaunch(ClassRegistry& registry) {
  registry.Add<DownloadServiceImpl, IDownloadService>();
  // The functions are matched by position: show, show for a refused version, hide, then open the
  // store page. Swapping the first two would compile if their field types agree, as their
  // signatures are the same.
  NetTips::SetNotice({&PackageTip::Show, &PackageTip::ShowVersion, &PackageTip::Hide,
                      &ISdkService::JumpMarketShop});
  // Passes the function itself, not its result, so the version does not have to be known at
  // registration.
  LogServer::SetVersionSource(&HotUpdateHelper::GetCurVersion);

  // These four states are added through AddLaunchState, while the states after them use the plain
  // Add.
  registry.AddLaunchState<LaunchState>();
  registry.AddLaunchState<SplashGameState>();
  registry.AddLaunchState<LoadingState>();
  registry.AddLaunchState<DownLoadState>();
  registry.Add<SelectCustomState>();
  registry.Add<LoginState>();
  registry.Add<BuildFarmState>();
  registry.Add<InstanceState>();
  registry.Add<Instance2State>();
  registry.Add<BattleState>();
  registry.Add<ExploreState>();
  registry.Add<MergeGameState>();
  registry.Add<SkinState>();

  registry.Add<LoaderBarUI>();
  registry.Add<LoaderAnimationCallBack>();
  registry.Add<TipInPackage>();
  registry.Add<TipCommonInPackage>();
  registry.Add<LoginCore>();
  registry.Add<WebPage>();
  registry.Add<DownloadNotice>();

  registry.Add<UserAgreementView>();
  registry.Add<LoginView>();
  registry.Add<SelectServerView>();
  registry.Add<MaintainView>();
  registry.Add<MovieView>();
  registry.Add<DownloadView>();
}

}  // namespace thornvale
