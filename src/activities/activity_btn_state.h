#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/activities/activity_type.h"
#include "world/regions/unlock_const.h"

namespace thornvale {

// On the entrance of an activity: shows it while the activity runs, greys and labels it while the
// player's level is short, and turns a click on a locked entrance into a toast.
class ActivityBtnState : public Component {
 public:
  static constexpr char UnlockTextName[] = "__UnlockText";

  // An activityId other than -1 is announced by OnActivityBtnShow when the entrance shows unlocked.
  void SetState(ActivityState activitystate, UnlockConst::Status unlock, int unlockLevel,
                int activityId);
  // Runs the action unless the entrance is locked, its building is not built yet, or a guide runs
  // and the entrance asks to wait for it.
  void TryClick(const Callback<>& action, const std::string& sid, bool isNeedGuideLimit);
  UnlockConst::Status LockInfo() const { return lockInfo; }

  // The entrance's state component, added on first use.
  static Handle<ActivityBtnState> Of(const Handle<Node>& entrance);

 private:
  void GreyImages(bool grey);
  void ShowLevelLabel();
  Handle<Node> MakeLevelLabel();

  UnlockConst::Status lockInfo = UnlockConst::Status::UnKonw;
  int level = 0;
};

}  // namespace thornvale
