/*
 * Copies the main/developer setting into the flag that Get returns.
 */
#include "devtools/is_gm.h"

#include "core/config_service.h"
#include "core/game_app.h"

namespace thornvale {

void IsGM::ReadSetting() {
  isGm = GameApp::Resolve<IConfigService>()->GetValue<bool>("main", "developer");
}

}  // namespace thornvale
