#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace thornvale {

// The ranking season's entrance in the strip: the season's picture, today's countdown and a red
// mark while a day has a gift, shown while the season runs for the player.
class RankingActivityIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("timerComponent", timerComponent);
    visit("mainBtn", mainBtn);
    visit("redGo", redGo);
  }

  ActivityIconKey Key() const override { return ActivityIconKey::RankingActivity; }
  bool IsOpen() const override;
  bool IsRedState() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void handleEvent(const EventObject& event) override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void StartUpdate();
  void OnTick();
  void SetIcon();
  void BindCountdown();
  void Hide();
  void OnBtnClick();

  Handle<engine::Image> icon;
  Handle<Node> timerComponent;
  Handle<engine::Button> mainBtn;
  Handle<Node> redGo;
  int _seasonId = 0;
  ActivityType _activityType = ActivityType::Unknow;
  int _loopTimerId = 0;
};

}  // namespace thornvale
