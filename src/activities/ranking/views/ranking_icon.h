#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

// The strip's entrance of one champion ranking: the player's rank, the activity's countdown and
// a red mark; a tap opens the ranking, or leads to its points while the player has none.
class RankingIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("rankingTex", rankingTex);
    visit("timerComponent", timerComponent);
    visit("activityType", activityType);
    visit("redObj", redObj);
  }

  ActivityIconKey Key() const override;
  bool IsOpen() const override;
  bool IsRedState() const override { return redObj && redObj->ActiveSelf(); }
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void handleEvent(const EventObject& event) override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnState(ActivityState state);
  void OnActivityTimedAgain(const EventObject& event);
  void ShowRank();
  void RefreshRankingRed();
  void RefreshFishingRed();
  void OnClick();

  Handle<engine::Button> mainBtn;
  Handle<engine::Text> rankingTex;
  Handle<Node> timerComponent, redObj;
  int activityType = 0;
};

}  // namespace thornvale
