#pragma once

#include "core/client_state.h"
#include "core/state.h"
#include "launch/resource_loader.h"

namespace thornvale {

// The first state of every run: settings, language, the loading screen, the network and sound.
class LaunchState : public State {
 public:
  void onEnter(const Payload& arg) override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_LAUNCH; }

  // Makes the login gateway of the settings the server that requests go to.
  static void TalkToGateway();
};

// An opening video, after which the download begins.
class SplashGameState : public State {
 public:
  void onEnter(const Payload& arg) override;
  void onExit() override {}
  std::string getName() const override { return ClientState::STATE_SHOWANIM; }
};

// Goes on to the login when the load that it was made a listener of has ended.
class LoadingState : public State, public LoadBarListener {
 public:
  void onEnter(const Payload&) override {}
  void onExit() override {}
  void onLoadComp() override;
  std::string getName() const override { return ClientState::STATE_LOADING; }
};

// Shows its scene and no more.
class SelectCustomState : public State, public LoadBarListener {
 public:
  void onEnter(const Payload& arg) override;
  void onExit() override;
  void onLoadComp() override {}
  std::string getName() const override { return ClientState::STATE_SELECTCUSTOM; }
};

}  // namespace thornvale
