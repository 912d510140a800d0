#pragma once

#include "core/client_state.h"
#include "launch/instance_state.h"

namespace thornvale {

// The full instance state: entered from the login when the player is away from home, and by every
// switch to an instance but one from this state. It hands over the login, and sends the player
// home once the duplicate's activity has ended.
class InstanceState : public InstanceStateBase {
 public:
  std::string getName() const override { return ClientState::STATE_INSTANCE; }
  void handleEvent(const EventObject& eventObject) override;

 protected:
  std::string SceneName() const override { return "BaseScenes/Instance"; }
  void BindFarmEvent() override;
  void UnBindEvent() override;
  Task<> RequestIslandData() override;
  Task<> Finish() override;
  void ContinueGuide() override;
  void RunStoryCommands() override;

 private:
  void CloseLoadBarView(Callback<> callback, Callback<> flycallback, bool isplayvideo);
  void TipAcitivityEnd();
  void checkActivityEnd();
  void exitTip(const Payload& obj);

  bool _wasReset = false;
  int activityTimerid = 0;
};

// The lean instance state, entered only by a switch from "InstanceState" to another instance.
class Instance2State : public InstanceStateBase {
 public:
  std::string getName() const override { return ClientState::STATE_INSTANCE2; }

 protected:
  std::string SceneName() const override { return "BaseScenes/Instance2"; }
  Task<> RequestIslandData() override;
  void OpenTaskView() override;
  Task<> Finish() override;
  void ContinueGuide() override;
};

}  // namespace thornvale
