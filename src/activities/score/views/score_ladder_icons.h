#pragma once

#include "activities/score/score_ladder_data_module.h"
#include "activities/score/views/open_button_widgets.h"
#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class CurrencyBlank;

// Where a total of score stands on a ladder: the level that holds it and the score inside that
// level; at or past the top, the top level full. No row: none and 0.
struct LadderPlace {
  ScoreLadderDataModule::Row row;
  int inside = 0;
  // The share of the level that is filled; a level of no size shows full.
  float Fill() const;
};
LadderPlace GetRewardData(const ScoreLadderDataModule& ladder, int total);

// The HUD's entrance of a score ladder: it shows the level that the player's score stands in,
// flies new score items in, fills the bar as they land and, when a level fills, opens the ladder's
// view as soon as nothing else is in the way.
class ScoreLadderIcon : public ActivityIconBaseView {
 public:
  Handle<engine::Button> mainBtn;

  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsOpen() const override;

 protected:
  explicit ScoreLadderIcon(ActivityType type) : _type(type) {}

  ScoreLadderDataModule& Ladder() const;
  virtual void FindWidgets() = 0;
  // The level on screen, at once or moving there.
  virtual void ShowPlace(const LadderPlace& place, bool animate) = 0;
  // The level on screen fills up, and what follows once it has.
  virtual void ShowFill(Callback<> filled) = 0;
  virtual void RefershIcon() = 0;
  // The view name of the button's analytics; none sends nothing.
  virtual const char* ClickView() const { return nullptr; }

  void InitView();
  void Show();
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;
  void BindCountdown(const Handle<engine::Text>& label) const;

  ActivityType _type;
  int _elfExp = 0;
  int _oldMaxExp = 0;
  int _oldAllMaxExp = 0;
  int _curExp = 0;
  ScoreLadderDataModule::Row _curDataCfg;

 private:
  void TakeLevel(const LadderPlace& place);
  void OnScoreArrived();
  void OpenElfTempleView();
  void OpenIfWaiting();
  void OpenAfterClosedLogin();
  void DropScore(const EventObject& event);
  void OnBtnClick();
  bool InTheWay() const;
  virtual void Drop(int count) const;

  bool _clickBound = false;
};

// The spirit temple on the activity strip: a counter and a bar of the level, and its reward.
class ElfTempleIcon : public ScoreLadderIcon, private OpenButtonWidgets {
 public:
  ElfTempleIcon() : ScoreLadderIcon(ActivityType::ElfTemple) {}

  ActivityIconKey Key() const override { return ActivityIconKey::ElfTemple; }
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;

 protected:
  void FindWidgets() override;
  void ShowPlace(const LadderPlace& place, bool animate) override;
  void ShowFill(Callback<> filled) override;
  void RefershIcon() override;
  void SubscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;

 private:
  void OnTimeLimitActivityChangeState(ActivityState state);

  Handle<Node> _dikuang_image;
  Handle<engine::Image> _dikuang_icon, _money;
  Ref<ElvesSanctuary_Config> _configCfg;
  bool _registered = false;
};

// The pet sanctuary on the feature buttons: the score inside the level as a bar and a text, the
// level's reward with its count, the score item and the time left.
class FeaturesAdorablePetSanctuaryBtn : public ScoreLadderIcon {
 public:
  FeaturesAdorablePetSanctuaryBtn() : ScoreLadderIcon(ActivityType::AdorablePetSanctuary) {}

  ActivityIconKey Key() const override { return ActivityIconKey::AdorablePetSanctuary; }

 protected:
  void FindWidgets() override;
  void ShowPlace(const LadderPlace& place, bool animate) override;
  void ShowFill(Callback<> filled) override;
  void RefershIcon() override;
  const char* ClickView() const override { return "FeaturesView"; }

 private:
  void Drop(int count) const override;

  Handle<engine::Text> _proTxt, _timeText, _iconNum;
  Handle<engine::Image> _icon, _scoreIcon;
  Handle<engine::Slider> _proSlider;
};

// The same on the home buttons, shown only once its host lets it.
class FeaturesAdorablePetSanctuaryBtn2 : public FeaturesAdorablePetSanctuaryBtn {
 public:
  bool isOpenBool = false;

  bool IsOpen() const override { return isOpenBool && FeaturesAdorablePetSanctuaryBtn::IsOpen(); }

 protected:
  const char* ClickView() const override { return "CommonView"; }
};

}  // namespace thornvale
