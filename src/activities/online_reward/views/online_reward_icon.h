#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class IOnlineRewardImp;

// The clock of the online ladder on the home buttons' layer: it counts the seconds online while it
// lives, shows the next step's reward and wait, and claims the step at a tap.
class OnlineRewardIcon : public ActivityIconBaseView {
 public:
  ActivityIconKey Key() const override { return ActivityIconKey::OnlineReward; }
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void handleEvent(const EventObject& event) override;

  void SetOnlineRewardTime();
  void SetOnlineRewardInfo();
  void TakeAway();

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void FindParts();
  void ShowWait();
  void StartCounting();
  Task<> CountSeconds();
  void OnOnlineRewardBtnClick();
  void AfterClaim(const EventObject& event);

  Injected<IOnlineRewardImp> OnlineRewardImp;
  Handle<engine::Image> icon;
  Handle<engine::Text> count;
  Handle<engine::Image> progress;
  Handle<engine::Text> timerComponent;
  Handle<engine::Button> mainBtn;
  Handle<Node> animator;
  bool _counting = false;
};

}  // namespace thornvale
