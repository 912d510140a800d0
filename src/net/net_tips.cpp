/*
 * Shows and hides the network's messages through functions that the launch hands over with
 * SetNotice. Until that happens, each attempt logs an error and shows nothing. Texts and the
 * restart go through services looked up at the time of the call.
 */
#include "net/net_tips.h"

#include <optional>

#include "core/game_app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"

namespace thornvale::NetTips {
namespace {

constinit RunLocal<std::optional<Notice>> notice;

// Logged rather than lost when no launch has handed its notice over.
const Notice* TheNotice() {
  if (!*notice) LogError("The network's notice shows before the launch has handed it over");
  // Points into the stored notice, not at a copy, so it should not be kept beyond the call.
  return *notice ? &**notice : nullptr;
}

}  // namespace

std::string Text(const std::string& key) {
  return GameApp::Resolve<ILocalizationService>()->GetString(key);
}

void RestartGame() { GameApp::Resolve<ISdkService>()->RestartGame(); }

void OfferRestart(const std::string& label, const std::string& text, bool canAutoClose) {
  if (const Notice* shown = TheNotice()) shown->show(label, canAutoClose, text, &RestartGame);
}

void ShowVersionRefused() {
  const Notice* shown = TheNotice();
  if (!shown) return;
  // Passes on the launch's own toStore, where OfferRestart passes RestartGame.
  shown->showVersion("版本不对应", false, Text("login_version_error"), shown->toStore);
}

void HideNotice() {
  if (const Notice* shown = TheNotice()) shown->hide();
}

void SetNotice(Notice given) { *notice = given; }

}  // namespace thornvale::NetTips
