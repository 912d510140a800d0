/*
 * Shows a masked tip whose button switches to the major city and then force-stops the running
 * guide; the callback captures nothing and has no owner, so it depends on no view.
 */
#include "instances/duplicate_ending.h"

#include "core/game.h"
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "ui/common/tip.h"

namespace thornvale {

void TipDuplicateEnding(bool isautoClose) {
  Tip::P1Mask(
      Game::Localize("tip_duplicateending"),
      {kNoOwner,
       [] {
         GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(Utility::GetMajorCityId());
         Game::Guide()->ForceStopCurRunningGuide();
       }},
      "btn_ok", "ui_tips", isautoClose);
}

}  // namespace thornvale
