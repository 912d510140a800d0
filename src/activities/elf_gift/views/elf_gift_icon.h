#pragma once

#include <utility>

#include "hud/strip/icon_view.h"
#include "tables/fwd.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class CurrencyBlank;

// The strip's entrance of the elves' gift: the score within the level shown, the level's reward and
// the time left. Score that lands fills the level and, once it is full, opens the view when
// nothing is in the way.
class ElfGiftIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  ActivityIconKey Key() const override { return ActivityIconKey::ElfGift; }
  bool IsOpen() const override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;

 private:
  void InitView();
  // The level that holds a total, and the score within it.
  std::pair<Ref<ElvesSanctuary_Data>, int> GetRewardData(int total) const;
  void RefershIcon();
  void OnScoreLanded();
  void OpenElfGiftView();
  void OpenWhenFree();
  void OpenAfterClosedLogin();
  void ShowIfOpen();
  void AttachCountdown();
  void OnTimeLimitActivityChangeState(ActivityState state);
  void OnBtnClick();

  Handle<Button> mainBtn;
  Handle<Node> _effect;
  Handle<CurrencyBlank> _enCtl;
  Handle<Text> _numText;
  Handle<Image> _icon;
  Handle<engine::Slider> _proSlider;
  Handle<Node> _timeText;
  Handle<Image> _money;
  int _elfExp = 0;
  int _oldMaxExp = 0;
  int _oldAllMaxExp = 0;
  int _curExp = 0;
  Ref<ElvesSanctuary_Data> _curDataCfg;
  Ref<ElvesSanctuary_Config> _configCfg;
};

}  // namespace thornvale
