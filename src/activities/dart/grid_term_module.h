#pragma once

#include "activities/enter_game/enter_game_popup.h"
#include "core/local_message_type.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"

namespace thornvale {

class ActivityInfo;
enum class ActivityState;
struct EventObject;

// What the dart and the fane share: they follow their activity's record through the activity
// list, the login and state changes, ask for their data whenever it is open, take their kind's
// cost-vigor record, and say when the activity is over for the player.
class GridTermModule : public SystemDataModule, public IEnterGamePopupDataImpl {
 public:
  struct Events {
    LocalMessageType finished;
    LocalMessageType costVi;
  };

  void subscribeEvents(EventSystem& events) override;
  void unSubscribeEvents(EventSystem& events) override;
  void ShutDown() override;

  bool IsPopup(const Ref<EnterGame_Popup>&) override { return RunningNow(0); }

 protected:
  GridTermModule(ActivityType type, Events events) : _type(type), _events(events) {}

  ActivityType Type() const { return _type; }
  Ref<ActivityInfo> Info(int instanceId) const;
  // Open, and the player's level reaches the unlock level of the kind's row (999 with none).
  bool OpenAndLevelEnough() const;
  // Open and level enough, and the activity of that island is starting.
  bool TermStarting(int instanceId) const;
  // Dispatches the finish event when the activity no longer runs.
  void FinishTest();
  Ref<protos::CommonCostViGiftBean> CostVi() const { return curCommonCostViGiftBean; }

  virtual bool RunningNow(int instanceId) const = 0;
  virtual void RequestServerData() = 0;
  // The replies of the kind's own requests.
  virtual void BindReplies() = 0;

  Ref<protos::ActivityInfo> templeSeverActivityInfo;

 private:
  void RequestIfOpen();
  void OnActivityList(const EventObject& event);
  void OnLoginActivities(const EventObject& event);
  void OnStateEvent(const EventObject& event);
  void OnCostVi(const EventObject& event);
  void OnChangeState(ActivityState state);

  ActivityType _type;
  Events _events;
  Ref<protos::CommonCostViGiftBean> curCommonCostViGiftBean;
};

}  // namespace thornvale
