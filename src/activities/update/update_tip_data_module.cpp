/*
 * Compares the server's time with two configured times and opens a prompt: IsNeedUpdate the
 * invitation, when it is asked, and Update the forced view, once the second time has passed. Both
 * set mIsShowTip, which then stays set.
 */
#include "activities/update/update_tip_data_module.h"

#include "core/config_service.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "ui/ui_service.h"

namespace thornvale {

bool UpdateTipDataModule::IsNeedUpdate() {
  if (mCloseUpdateTip) return false;
  if (mIsShowTip) return true;
  const auto config = GameApp::Resolve<IConfigService>();
  const int64_t weak = config->GetUpdateWeakTime();
  const int64_t now = TimeUtil::GetServerSeconds();
  // With a weak time of 100 and a must time of 200, the invitation opens from 101 to 199; a weak
  // time of 0 or less turns it off.
  mIsShowTip = weak > 0 && weak < now && now < config->GetUpdateMustTime();
  if (mIsShowTip) OpenView("TipsMandatoryUpdateView_1");
  return mIsShowTip;
}

void UpdateTipDataModule::Update(float, float) {
  const int64_t must = GameApp::Resolve<IConfigService>()->GetUpdateMustTime();
  if (must <= 0 || must >= TimeUtil::GetServerSeconds()) return;
  mIsShowTip = true;
  if (!UIManager::Instance()->IsOpened("TipsMandatoryUpdateView"))
    OpenView("TipsMandatoryUpdateView");
}

}  // namespace thornvale
