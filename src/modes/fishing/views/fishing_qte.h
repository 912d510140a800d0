#pragma once

#include "engine/anim/curve.h"
#include "modes/fishing/fishing_data_module.h"
#include "ui/base_item.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

// The ring of a bite: it shrinks toward nothing, stopping and springing back at its spring points,
// and a tap while it lies in the target's bands scores it. The panel's tap area carries it.
class FishingQTE : public baseObject {
 public:
  // The ease of the last shrink, after the spring points.
  Curve curve = Ease::InQuad;

  void Fields(auto& visit) { visit("curve", curve); }

  // The first ring of a bite; in a guide the ring waits for the guide to move it.
  void SetData(bool isguide, int fishid, int rodid, Callback<void(ComboType)> qteEvent,
               Callback<> guideEvent);
  void ContinueQte();
  // Leaves the ring where it is and reports nothing more.
  void Stop();
  float CurrentScale() const { return _currentScale; }
  const FishingQTEData& Data() const { return _data; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void StartQTE();
  void TweenQuan();
  void BeforeSpringTween();
  void TriggerSpring();
  void OnClick();
  void ScoreCheck();
  void SendComboType(ComboType type);
  void PlayTextEffect(ComboType type);
  void HideEffects();
  void PlayGuideTween();
  void GuideMoveTo(float scale, LocalMessageType done);
  void OnGuideAddScore();
  void ShowScale(float scale);
  void StopRing();
  void SetTouchable(bool touchable);

  FishingQTEData _data;
  Handle<Node> qteQuan, qteHuan;
  float _currentScale = 0;
  Callback<void(ComboType)> _qteEvent;
  Callback<> _guideEvent;
  int _fishid = 0;
  int _rodid = 0;
  bool _isGuide = false;
  bool _started = false;
};

// The score bar of a bite: its tries, the points of each ring as they fly in, and the combo of
// hits in a row. It lands the fish when full and lets it go when the tries run out.
class FishingScore : public baseObject {
 public:
  // Where the energy of a hit sets off and the point that bends its flight, from the bar's node.
  Vec2 startPos{0, -300};
  Vec2 controllPos{-300, -60};

  void Fields(auto& visit) {
    visit("startPos", startPos);
    visit("controllPos", controllPos);
  }

  void SetData(int fishid, int rodid, Callback<> qteEvent, Callback<void(bool)> endEvent);
  void UpdateCheck(ComboType type);
  void GuideTween();
  void Stop();
  const FishingScoreData& Data() const { return _data; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Task<> FlyEnergy();
  Task<> CountHit(ComboType type);
  Task<> GuideFill();
  void UpdateData(ComboType type);
  void UpdateUI();
  void ShowTries();
  void ShowCount();
  Task<> NextAfterPause();

  FishingScoreData _data;
  Callback<> _qteEvent;
  Callback<void(bool)> _endEvent;
  // Between a ring's count and what comes next.
  const float waittime = 0.3f;
  Routines _routines;
  bool _started = false;
};

}  // namespace thornvale
