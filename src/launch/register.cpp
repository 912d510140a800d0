#include "core/class_registry.h"
#include "launch/loader_bar_ui.h"
#include "launch/login_helper.h"
#include "launch/states/build_farm_state.h"
#include "launch/states/download_state.h"
#include "launch/states/launch_state.h"
#include "launch/states/login_state.h"
#include "launch/tip_in_package.h"
#include "launch/views/user_agreement_view.h"
#include "launch/web_site.h"

namespace thornvale {

void RegisterLaunch(ClassRegistry& registry) {
  registry.AddLaunchState<LaunchState>();
  registry.AddLaunchState<SplashGameState>();
  registry.AddLaunchState<LoadingState>();
  registry.AddLaunchState<DownLoadState>();
  registry.Add<SelectCustomState>();
  registry.Add<LoginState>();
  registry.Add<BuildFarmState>();

  registry.Add<LoaderBarUI>();
  registry.Add<LoaderAnimationCallBack>();
  registry.Add<TipInPackage>();
  registry.Add<TipCommonInPackage>();
  registry.Add<LoginCore>();
  registry.Add<WebPage>();

  registry.Add<UserAgreementView>();
}

}  // namespace thornvale
