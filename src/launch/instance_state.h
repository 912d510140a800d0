#pragma once

#include <string>

#include "launch/base_farm_state.h"
#include "launch/resource_loader.h"
#include "protos/fwd.h"

namespace thornvale {

class ActivityInfo;

// What the two states that show an island instance share. A move between two instances always
// enters the other of the two, so that each island gets a fresh scene; the first state also takes
// the player in from the login and watches the end of a duplicate's activity.
class InstanceStateBase : public BaseFarmState, public LoadBarListener {
 public:
  // The server's record of the activity that the island belongs to, if any.
  Ref<protos::ActivityInfo> activityInfo() const;

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;

 protected:
  virtual std::string SceneName() const = 0;
  // Subscribes what the state hears while its island is on show.
  virtual void BindFarmEvent() {}
  using BaseFarmState::UnBindEvent;
  virtual void UnBindEvent() {}
  // The requests of the island's records, once its map has been drawn.
  virtual Task<> RequestIslandData() = 0;
  virtual void OpenTaskView() {}
  // The island has been built: the loading bar goes and the player takes over.
  virtual Task<> Finish() = 0;
  virtual void ContinueGuide() = 0;
  virtual void RunStoryCommands() {}

  Task<> InitializeProgress();
  void CreateWorldMap();
  void ShowBuildingTags() const;
  void RestoreCamera(Callback<> afterCamera);
  void AfterCamera() const;
  void Loaded();
  bool IsDuplicate() const;
  // Stops a guide that the island's activity does not allow, and announces the island; the
  // guide's return point from before the announcement.
  int ResumeGuide() const;
  void ReportEntered() const;

  int _instanceId = 0;
  Ref<ActivityInfo> _activityInfo;
  Routines _routines;
};

}  // namespace thornvale
