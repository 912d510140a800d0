#pragma once

#include "activities/score/views/open_button_widgets.h"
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
class CurrencyToScoreDataModule;

// The currency-to-score gifts on the activity strip: the reward of the current gift, lit while a
// gift or a score reward can be taken.
class CurrencyToScoreIcon : public ActivityIconBaseView, private OpenButtonWidgets {
 public:
  static constexpr int kScoreItem = 43040010;
  static constexpr int kPetSanctuaryScoreItem = 43040300;

  Handle<engine::Button> mainBtn;

  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  ActivityIconKey Key() const override { return ActivityIconKey::ElfTemple; }
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;

 private:
  CurrencyToScoreDataModule& Module() const;
  void InitView();
  void RefershIcon();
  void LightWhatCanBeTaken();
  bool ScoreRewardWaits() const;
  void redEffect(bool isPlay);
  void Redisplay();
  void DropScores(const EventObject& event) const;
  void OnTimeLimitActivityChangeState(ActivityState state);
  void OnBtnClick();

  int _curScore = 0;
  Ref<ElvesSanctuary_ScoreData> _curDataCfg;
  bool _registered = false;
};

}  // namespace thornvale
