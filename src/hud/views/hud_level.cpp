// The level and experience of the top bar.

#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "hud/views/hud_main.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountLevelUp.h"
#include "ui/common/tip.h"
#include "ui/tween/tween_drivers.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kSaturationSeconds = 0.5f;
constexpr float kRewardEffectSeconds = 2;
constexpr float kLevelFixSeconds = 2;

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

int ThresholdOf(const Ref<AccountLevelUp_Data>& row) { return row ? row->ExpToNextLevel : 0; }

}  // namespace

void hud_main::SetLevel(int value) {
  _levelValue = value;
  if (_levelText) _levelText->SetText(std::to_string(value));
}

int hud_main::GetMaxExpSumValue(int level) const {
  int sum = 0;
  for (const auto& row : AccountLevelUp_Data::All()) {
    if (row->id >= 1 && row->id <= level) sum += row->ExpToNextLevel;
  }
  return sum;
}

int hud_main::GetMaxExpSumValue() const {
  return ThresholdOf(AccountLevelUp_Data::Get(_levelValue));
}

void hud_main::RaiseLevelThroughTable(int& value) {
  for (;;) {
    const auto row = AccountLevelUp_Data::Get(_levelValue);
    if (!row) throw std::runtime_error(Format("level data is null. level:{0}", _levelValue));
    if (!AccountLevelUp_Data::Get(_levelValue + 1) || value < row->ExpToNextLevel) return;
    value -= row->ExpToNextLevel;
    ++_levelValue;
  }
}

// The value is the experience within the level shown; the figure counts from the first level, as
// its threshold does.
void hud_main::ExpValueChanged(int value) {
  RaiseLevelThroughTable(value);
  const bool atTop = _levelValue == _levelMaxValue;
  _expValue = atTop ? std::min(value, GetMaxExpSumValue()) : value;
  const int shownTotal = GetMaxExpSumValue(_levelValue - 1) + _expValue;

  const auto user = Self();
  const int expLevel = user ? user->ExpLevel : _levelValue;
  SetLevel(expLevel);
  const int threshold = expLevel < 1 ? 0 : GetMaxExpSumValue(expLevel);
  if (_exp) _exp->SetText(Format("{0}/{1}", shownTotal, threshold));

  // The bar reads the figure beside it: a reap's experience shows before the profile counts it.
  const float fraction = threshold > 0 ? static_cast<float>(shownTotal) / threshold : 0;
  PlayLevelBarGain(fraction);
  FlashExpBackground();
  if (_levelValue == _levelMaxValue && _expValue >= GetMaxExpSumValue()) {
    if (_exp) _exp->SetText("MAX");
    if (expImage) expImage->SetFillAmount(1);
  }
  if (expImage) expImage->SetFillAmount(fraction);
  ShowExpPercent(fraction);
  ScheduleLevelFix();
}

// The percentage beside the bar reads what the bar shows, whole and at most 100.
void hud_main::ShowExpPercent(float fraction) {
  if (!_satisfactionNameText) return;
  _satisfactionNameText->SetText(std::to_string(std::min(static_cast<int>(fraction * 100), 100)) +
                                 "%");
}

// A bar that must fall jumps; one that rises fills with a flourish.
void hud_main::PlayLevelBarGain(float fraction) {
  if (!expImage) return;
  if (expImage->FillAmount() >= fraction) {
    KillTweens(expImage);
    expImage->SetFillAmount(fraction);
    return;
  }
  TweenValue(expImage->FillAmount(), fraction, kFillSeconds,
             {expImage, [image = expImage](float v) { image->SetFillAmount(v); }})
      ->SetTarget(expImage);
  if (const auto tween = levelBtn ? levelBtn->Get<UIPlayTween>() : Handle<UIPlayTween>()) {
    tween->SetEnabled(true);
    tween->Play(true);
  }
  ShowParticleEntity(EntityUtilKeys::GetParticleFullPath(REWARD_EFFECT), levelBtn, Vec3(0),
                     kRewardEffectSeconds);
}

void hud_main::FlashExpBackground() {
  const auto image = expBgImage ? expBgImage->Get<Image>() : Handle<Image>();
  if (!image || !image->material) return;
  image->material->SetFloat("_Saturation", 0.5f);
  TweenValue(0.5f, 0.f, kSaturationSeconds,
             {image, [image](float v) { image->material->SetFloat("_Saturation", v); }});
}

void hud_main::ScheduleLevelFix() {
  DelayedCall(kLevelFixSeconds,
              {this,
               [this] {
                 try {
                   FixLevel();
                 } catch (const std::exception& e) {
                   Log::Error(e.what());
                 }
               }},
              false);
}

// The table walk may run ahead of the profile; the profile has the last word, less the experience
// still flying to the bar, which adds itself as it lands. A flight that takes the level up is the
// level-up's to show.
void hud_main::FixLevel() {
  const auto user = Self();
  if (!user || !gameobject) return;
  SetLevel(user->ExpLevel);
  const int inFlight = Flying(CurrencyType::Ex);
  const int flying = inFlight <= user->Exp ? inFlight : 0;
  const int total = user->GetSumExp() - flying;
  const int threshold = user->ExpLevel < 1 ? 0 : GetMaxExpSumValue(user->ExpLevel);
  const float fraction = threshold > 0 ? static_cast<float>(total) / threshold : 0;
  if (expImage) expImage->SetFillAmount(fraction);
  ShowExpPercent(fraction);
  // Kept within the level, as the next update and the snapshot give it back to the table walk,
  // which would otherwise climb levels with the experience of those below.
  _expValue = user->Exp - flying;
  // The figure follows the bar, or it would still read the level before.
  const bool atTop = _levelValue >= _levelMaxValue && total >= threshold;
  if (_exp) _exp->SetText(atTop ? "MAX" : Format("{0}/{1}", total, threshold));
}

void hud_main::OnLevelTap() {
  PlayNormalUIBtnSound();
  if (!StoryGateOpen()) return Tip::T(Game::Localize("storyDuplicate_tip"));
  if (_levelValue >= _levelMaxValue) Tip::T(Game::Localize("tip_maxlevel"));
  DispatchEvent(LocalMessageType::CC_GUIDE_CLICK_HUDMAIN_EXP);
}

void hud_main::OnLevelDetailsTap() {
  PlayNormalUIBtnSound();
  if (!StoryGateOpen()) return Tip::T(Game::Localize("storyDuplicate_tip"));
  if (_levelValue < _levelMaxValue) {
    OpenView("LevelShowView");
  } else {
    Tip::T(Game::Localize("tip_maxlevel"));
  }
  DispatchEvent(LocalMessageType::CC_GUIDE_CLICK_HUDMAIN_EXP);
}

}  // namespace thornvale
