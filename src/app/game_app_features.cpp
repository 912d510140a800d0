#include "core/game_app.h"
#include "core/log.h"

namespace thornvale {

void GameApp::ReportStep(const std::string& step, const std::string& detail) {
  Log::Debug("start-up step {0} {1}", step, detail);
}

void GameApp::UpdateSocket() {}

void GameApp::ClearFeatures() {}

}  // namespace thornvale
