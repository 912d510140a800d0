#include "net/net_tips.h"

#include "core/game_app.h"
#include "launch/package_tip.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"

namespace thornvale::NetTips {

std::string Text(const std::string& key) {
  return GameApp::Resolve<ILocalizationService>()->GetString(key);
}

void RestartGame() { GameApp::Resolve<ISdkService>()->RestartGame(); }

void OfferRestart(const std::string& label, const std::string& text, bool canAutoClose) {
  PackageTip::Show(label, canAutoClose, text, &RestartGame);
}

void ShowVersionRefused() {
  PackageTip::ShowVersion("版本不对应", false, Text("login_version_error"),
                          &ISdkService::JumpMarketShop);
}

void HideNotice() { PackageTip::Hide(); }

}  // namespace thornvale::NetTips
