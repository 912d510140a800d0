/*
 * Runs a bite as an exchange between a shrinking ring and a score bar. FishingQTE animates
 * _currentScale, judges a tap by it and reports the result through _qteEvent; FishingScore counts
 * a result passed to UpdateCheck, waits, and then asks for another ring or ends the bite through
 * its own callbacks. In guide mode the ring stands still until guide messages move it. SetData
 * must come first in both classes, since it sets the state and callbacks the rest relies on.
 */
#include "modes/fishing/views/fishing_qte.h"

#include <algorithm>

#include "core/game.h"
#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "modes/fishing/fishing_challenge.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr float kPause = 0.3f;
constexpr float kTextSeconds = 0.3f;
// The fade begins as the 0.3-second scaling ends, and the text is gone after 0.8 seconds.
constexpr float kTextFadeDelay = 0.3f;
constexpr float kTextFadeSeconds = 0.5f;
constexpr float kGuideMoveSeconds = 0.5f;
constexpr float kEnergySeconds = 1;
constexpr float kBarSeconds = 0.3f;
constexpr char kHitSound[] = "2002";
constexpr char kMissSound[] = "2000";

constexpr const char* kResultTexts[] = {"niceFXText", "perfectFXText", "missFXText"};
constexpr const char* kHitEffects[] = {"diaoyu_nice", "diaoyu_perfect"};

Ref<IFishingDataModule> Fishing() { return Injected<IFishingDataModule>(); }

// The energy's flight from its start, bent toward the control point, onto the score.
Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  // At t = 0 this is p0 and at t = 1 it is p2; halfway, p1 weighs 0.5 and the ends 0.25 each.
  const float u = 1 - t;
  return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

}  // namespace

void FishingQTE::Start() {
  // SetData calls this for every bite, so the flag keeps the events from being bound again.
  if (std::exchange(_started, true)) return;
  qteQuan = Find("Check");
  qteHuan = Find("Huan");
  // Pointer down rather than release, so the ring is judged at the moment of touch.
  GetNode()->GetOrAdd<ButtonEventTrigger>()->onPointerDown = {this,
                                                              [this](PointerEvent&) { OnClick(); }};
  using enum LocalMessageType;
  // The ring is moved midway between the two upper bounds: with 1.4 and 1.0 it stops at 1.2.
  BindEvent(Guide_T2C_CloseFishing, {this, [this] {
                                       GuideMoveTo(
                                           (_data.MaxNiceValue() + _data.MaxPerfectValue()) / 2,
                                           Guide_C2T_FishingNice);
                                     }});
  BindEvent(Guide_T2C_FishingPerfect,
            {this, [this] {
               GuideMoveTo((_data.MaxPerfectValue() + _data.MinPerfecrValue()) / 2,
                           Guide_C2T_FishingPerfect);
             }});
  BindEvent(Guide_T2C_FishingAddScore, {this, &FishingQTE::OnGuideAddScore});
}

void FishingQTE::OnDestroy() {
  StopRing();
  baseObject::OnDestroy();
}

void FishingQTE::SetData(bool isguide, int fishid, int rodid, Callback<void(ComboType)> qteEvent,
                         Callback<> guideEvent) {
  Start();
  _isGuide = isguide;
  _fishid = fishid;
  _rodid = rodid;
  _qteEvent = std::move(qteEvent);
  _guideEvent = std::move(guideEvent);
  const auto fish = Item_items::Get(fishid);
  if (const auto rare = fish ? Fishing_FishingRare::Get(fish->quality) : nullptr)
    LoadSprite(Find<Image>("Check"), rare->SpringIcon);
  HideEffects();
  if (_isGuide) return PlayGuideTween();
  StartQTE();
}

// Starts another ring with the fish, rod and callbacks of the last SetData. The guide flag stays
// too, so after a guided start a tap at any scale counts as Perfect.
void FishingQTE::ContinueQte() {
  SetTouchable(true);
  StartQTE();
}

void FishingQTE::Stop() {
  StopRing();
  _qteEvent = {};
  _guideEvent = {};
}

// Each ring movement calls this before it starts, so that a single tween drives _currentScale;
// those tweens and the delayed start carry this component as their target.
void FishingQTE::StopRing() {
  KillTweens(this);
  if (qteQuan) KillTweens(qteQuan);
}

void FishingQTE::SetTouchable(bool touchable) {
  if (const auto image = GetNode()->Get<Image>()) image->raycastTarget = touchable;
}

void FishingQTE::ShowScale(float scale) {
  _currentScale = scale;
  if (qteQuan) qteQuan->SetLocalScale(scale);
}

void FishingQTE::StartQTE() {
  StopRing();
  SetTouchable(true);
  _data = Fishing()->GetFishQTEData(_fishid, _rodid);
  LoadSprite(Find<Image>("Huan"), _data.qteData->SpringIcon);
  // The target ring is drawn at the middle of its perfect band.
  if (qteHuan) qteHuan->SetLocalScale(_data.qteData->PerfectValue);
  ShowScale(_data.startScale);
  // During the pause a tap is already judged, at startScale; the target lets StopRing cancel the
  // delayed start.
  DelayedCall(kPause, {this, &FishingQTE::TweenQuan})->SetTarget(this);
}

// Chooses the next movement. With two springs the scale goes to springValues[0],
// springDistance[0], springValues[1], springDistance[1] and then to 0 within liftTime; reaching 0
// untapped is a Miss.
void FishingQTE::TweenQuan() {
  if (_data.springCount < static_cast<int>(_data.springValues.size())) return BeforeSpringTween();
  StopRing();
  TweenValue(_currentScale, 0.f, _data.liftTime, {this, &FishingQTE::ShowScale})
      ->SetEase(curve)
      ->SetTarget(this)
      ->OnComplete({this, [this] { SendComboType(ComboType::Miss); }});
}

void FishingQTE::BeforeSpringTween() {
  StopRing();
  TweenValue(_currentScale, _data.springValues.at(_data.springCount),
             BeforeSpringSeconds(_data, _currentScale), {this, &FishingQTE::ShowScale})
      ->SetTarget(this)
      ->OnComplete({this, &FishingQTE::TriggerSpring});
}

void FishingQTE::TriggerSpring() {
  StopRing();
  // springDistance needs an entry for each of springValues, as only the latter's size is checked
  // and at() throws past the end. A negative time is raised to 0.
  TweenValue(_currentScale, _data.springDistance.at(_data.springCount),
             std::max(0.f, TriggerSpringSeconds(_data)), {this, &FishingQTE::ShowScale})
      ->SetTarget(this)
      ->OnComplete({this, [this] {
                      // Counted before TweenQuan chooses, or the same spring would run again.
                      ++_data.springCount;
                      TweenQuan();
                    }});
}

void FishingQTE::OnClick() {
  if (!_isGuide) return ScoreCheck();
  if (!_data.isEnd && _data.qteData) SendComboType(ComboType::Perfect);
}

void FishingQTE::ScoreCheck() {
  if (_data.isEnd || !_data.qteData) return;
  SendComboType(thornvale::ScoreCheck(_data, _currentScale));
}

void FishingQTE::SendComboType(ComboType type) {
  // Set first so that later taps on this ring are dropped; StopRing then keeps the shrink from
  // ending in a Miss as well.
  _data.isEnd = true;
  StopRing();
  ShowScale(0);
  PlayTextEffect(type);
  // Last, since the bar may end the bite and close the panel.
  _qteEvent(type);
}

void FishingQTE::HideEffects() {
  for (const char* effect : kHitEffects) SelfSetActive(Find(effect), false);
  for (const char* text : kResultTexts) SelfSetActive(Find(text), false);
}

void FishingQTE::PlayTextEffect(ComboType type) {
  HideEffects();
  const char* name = type == ComboType::Perfect ? "perfectFXText"
                     : type == ComboType::Nice  ? "niceFXText"
                                                : "missFXText";
  const Handle<Node> text = Find(name);
  // A missing text node skips the effect and the sound too.
  if (!text) return;
  SelfSetActive(text, true);
  KillTweens(text);
  const auto group = text->Get<CanvasGroup>();
  // An earlier fade may have left the alpha at 0.
  if (group) group->alpha = 1;
  if (type == ComboType::Perfect) {
    SelfSetActive(Find("diaoyu_perfect"), true);
    text->SetLocalScale(2.f);
    TweenScale(text, 1.f, kTextSeconds)->SetEase(Ease::OutElastic);
  } else if (type == ComboType::Nice) {
    SelfSetActive(Find("diaoyu_nice"), true);
    text->SetLocalScale(0.f);
    TweenScale(text, 1.f, kTextSeconds)->SetEase(Ease::InOutElastic);
  } else {
    text->SetLocalScale(1.f);
  }
  // Without a canvas group the text stays until the next HideEffects.
  if (group) {
    TweenFade(group, 0, kTextFadeSeconds)->SetDelay(kTextFadeDelay)->OnComplete({this, [text] {
                                                                                   SelfSetActive(
                                                                                       text, false);
                                                                                 }});
  }
  PlayUISound(type == ComboType::Miss ? kMissSound : kHitSound);
}

void FishingQTE::PlayGuideTween() {
  StopRing();
  SetTouchable(false);
  _data = Fishing()->GetFishQTEData(_fishid, _rodid);
  LoadSprite(Find<Image>("Huan"), _data.qteData->SpringIcon);
  if (qteHuan) qteHuan->SetLocalScale(_data.qteData->PerfectValue);
  ShowScale(_data.startScale);
}

void FishingQTE::GuideMoveTo(float scale, LocalMessageType done) {
  // Guide messages are bound in Start, before the ring has data.
  if (!_data.qteData) return;
  StopRing();
  TweenValue(_currentScale, scale, kGuideMoveSeconds, {this, &FishingQTE::ShowScale})
      ->SetDelay(kPause)
      ->SetTarget(this)
      ->OnComplete({this, [done] { Game::Event().Dispatch(done); }});
}

// Ends the guided ring through _guideEvent alone; _qteEvent is not called, so no ring result is
// reported.
void FishingQTE::OnGuideAddScore() {
  _guideEvent();
  StopRing();
  ShowScale(0);
  PlayTextEffect(ComboType::Perfect);
}

void FishingScore::Start() {
  if (std::exchange(_started, true)) return;
  BindEvent(LocalMessageType::Guide_T2C_FishingShowResult, {this, [this] { _endEvent(true); }});
}

void FishingScore::OnDestroy() {
  _routines.StopAll();
  baseObject::OnDestroy();
}

void FishingScore::SetData(int fishid, int rodid, Callback<> qteEvent,
                           Callback<void(bool)> endEvent) {
  Start();
  // Stop clears both callbacks, so it has to run before the new ones are stored.
  Stop();
  _qteEvent = std::move(qteEvent);
  _endEvent = std::move(endEvent);
  _data = Fishing()->GetRodData(fishid, rodid);
  SelfSetActive(Find("diaoyu_jindutiao"), false);
  SelfSetActive(Find("diaoyu_feinengliang"), false);
  if (const auto bar = Find<Slider>("Slider")) bar->SetValue(0);
  ShowTries();
  SetContent(Find<Text>("ScoreText"), "0%");
  SelfSetActive(Find("comboFXText"), false);
  ShowCount();
}

void FishingScore::Stop() {
  // A pending NextAfterPause would otherwise call a callback cleared below.
  _routines.StopAll();
  if (const auto bar = Find("Slider")) KillTweens(bar);
  _qteEvent = {};
  _endEvent = {};
}

// Slots beyond the rod's tries show that the rod lacks them.
void FishingScore::ShowTries() {
  const Handle<Node> grid = Find("fishCount");
  if (!grid) return;
  for (int i = 0; i < grid->ChildCount(); ++i) {
    const Handle<Node> slot = grid->Child(i);
    SelfSetActive(slot, true);
    const bool owned = i < _data.godTotalCount;
    // Child 0 marks a try still there, child 1 one the rod lacks; UpdateUI hides child 0 once the
    // try is used.
    if (slot->ChildCount() > 0) SelfSetActive(slot->Child(0), owned);
    if (slot->ChildCount() > 1) SelfSetActive(slot->Child(1), !owned);
  }
}

void FishingScore::ShowCount() {
  SetContent(Find<Text>("CountText"), Format("{0}:{1}", Game::Localize("Fishing_nun"),
                                             _data.godTotalCount - _data.godUseCount));
}

void FishingScore::UpdateCheck(ComboType type) { _routines.Start(CountHit(type)); }

Task<> FishingScore::CountHit(ComboType type) {
  if (type == ComboType::Perfect || type == ComboType::Nice) {
    co_await FlyEnergy();
    // Switched off first so that an effect still on from the last hit starts anew.
    SelfSetActive(Find("diaoyu_jindutiao"), false);
    SelfSetActive(Find("diaoyu_jindutiao"), true);
  }
  UpdateData(type);
}

Task<> FishingScore::FlyEnergy() {
  const Handle<Node> energy = Find("diaoyu_feinengliang");
  const Handle<Node> score = Find("ScoreText");
  // Without the nodes only the flight is skipped; the caller still counts the hit.
  if (!energy || !score) co_return;
  const Vec3 origin = GetNode()->Position();
  const Vec3 p0 = origin + Vec3(startPos, 0);
  const Vec3 p1 = origin + Vec3(controllPos, 0);
  SelfSetActive(energy, true);
  for (float t = 0; t < kEnergySeconds; t += Clock::DeltaTime()) {
    // The score's position is read each frame, so the flight follows it if it moves.
    energy->SetPosition(Bezier(p0, p1, score->Position(), t / kEnergySeconds));
    co_await NextFrame();
  }
  SelfSetActive(energy, false);
}

void FishingScore::UpdateData(ComboType type) {
  // The qualifier is needed: the member of the same name hides the free function, as with
  // ScoreCheck above.
  thornvale::UpdateData(_data, type);
  UpdateUI();
  // A panel hidden by now has its figures updated but calls neither callback.
  if (GetNode()->ActiveInTree()) _routines.Start(NextAfterPause());
}

void FishingScore::UpdateUI() {
  const Handle<Node> grid = Find("fishCount");
  // Slots empty from the end: with 5 tries and 1 used, index 4 loses its mark.
  const int used = _data.godTotalCount - _data.godUseCount;
  if (grid && used >= 0 && used < grid->ChildCount() && grid->Child(used)->ChildCount() > 0)
    SelfSetActive(grid->Child(used)->Child(0), false);
  SetContent(Find<Text>("ScoreText"), Format("{0}%", ScorePercent(_data)));
  if (const auto bar = Find<Slider>("Slider")) {
    // A fill still running is dropped, and the new one starts from the value reached.
    KillTweens(bar->GetNode());
    TweenValue(bar->Value(), ScoreFill(_data), kBarSeconds,
               {bar, [bar](float value) { bar->SetValue(value); }})
        ->SetTarget(bar->GetNode());
  }
  const Handle<Node> combo = Find("comboFXText");
  SetContent(Find<Text>("comboFXText"),
             Game::Localize(Format("Fishing_pncm_text_combo_{0}", _data.comboCount)));
  SelfSetActive(combo, _data.comboCount > 1);
  if (combo && _data.comboCount > 1) {
    combo->SetLocalScale(2.f);
    TweenScale(combo, 1.f, kBarSeconds)->SetEase(Ease::OutElastic);
  }
  ShowCount();
}

Task<> FishingScore::NextAfterPause() {
  co_await Delay(waittime);
  switch (NextStep(_data)) {
    case BiteStep::Landed:
      _endEvent(true);
      break;
    case BiteStep::NextRing:
      _qteEvent();
      break;
    case BiteStep::Escaped:
      _endEvent(false);
      break;
  }
}

void FishingScore::GuideTween() { _routines.Start(GuideFill()); }

// Fills the bar in one go: the score jumps to the total and one try is used. NextAfterPause isn't
// started from here, so the guided bite waits for Guide_T2C_FishingShowResult to end it.
Task<> FishingScore::GuideFill() {
  co_await FlyEnergy();
  SelfSetActive(Find("diaoyu_jindutiao"), false);
  SelfSetActive(Find("diaoyu_jindutiao"), true);
  ++_data.godUseCount;
  _data.currnetScore = _data.totalScore;
  UpdateUI();
  // The guide may have ended during the flight; then no step is reported to it.
  if (!Game::Guide()->HasGoingGuide()) co_return;
  co_await Delay(kPause);
  Game::Event().Dispatch(LocalMessageType::Guide_C2T_FishingAddScore);
}

}  // namespace thornvale
