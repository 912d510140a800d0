#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "net/tcp_client.h"

namespace thornvale {

struct PushMessage;

// The client's place in the scene: it starts GameApp, drives it every frame, and tells the features
// when the window is left, comes back or closes.
class GameLauncher : public Component, public TcpClientListener {
 public:
  // Saves and waits up to a second for the server to take the offline notice. The frames must go
  // on meanwhile.
  Task<> Quit();
  // Shuts GameApp down, once no frame runs any more: what is left of the last one would otherwise
  // meet a game without its player.
  static void ShutDown();

  // For callers outside the client.
  static void openView(const std::string& viewName);
  static void closeView(const std::string& viewName);
  static void toggleView(const std::string& viewName);
  static void OnUpdateLocalPrice(const std::string& msg);
  static void OnInit(const std::string& msg);
  void OnTokenReceived();
  static void OnMessageReceived(const PushMessage& message);

  void onConnectedFailed() override {}
  void onConnectedSuccess() override;
  void onDisconnected() override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  Task<> StartPushMessaging();
  void RestartAfterLongAbsence();

  // When the focus was lost; none while the window has it.
  std::optional<DateTime> pauseTimes;
};

}  // namespace thornvale
