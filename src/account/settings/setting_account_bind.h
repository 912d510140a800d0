#pragma once

#include "core/event_object.h"
#include "engine/scene/component.h"
#include "services/platform/third_login.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

struct LoginResultInfo;

// One platform's row: whether the account is bound to it, and the way to bind it. Its parts are
// set in the template.
class SettingAccountBind : public Component, public EventObserver {
 public:
  void Fields(auto& visit) {
    visit("bindBtn", bindBtn);
    visit("icon", icon);
    visit("title", title);
    visit("Text_BindBtn", Text_BindBtn);
    visit("bound", bound);
    visit("faceboolredtip", faceboolredtip);
  }

  void Initialize(ThirdPlatform thirdPlatform);
  static bool IsBindThirdPlatform(ThirdPlatform thirdPlatform);
  void setBindBtnState(bool isConnect);
  void Dispose();
  static void SetFaceBookBindRedState();
  void handleEvent(const EventObject& eventObject) override;
  void SetRedTip() {}

 private:
  void OnBindBtnClicked();
  void OnBindAccountSuccessful(const LoginResultInfo& info);
  static void OnBindAccountFailed();

  Handle<engine::Button> bindBtn;
  Handle<engine::Image> icon;
  Handle<engine::Text> title;
  Handle<engine::Text> Text_BindBtn;
  Handle<Node> bound;
  Handle<Node> faceboolredtip;
  ThirdPlatform _thirdPlatform = ThirdPlatform::Google;
  // This row's bind request waits for its answer.
  bool _bindPending = false;
};

// Signs in on the platform and starts again as the account bound to it; an account bound to
// nothing is warned first. `logOutFirst` signs the platform out before the restart.
void SwitchAccount(ThirdPlatform platform, const std::string& owner, bool logOutFirst = false);

}  // namespace thornvale
