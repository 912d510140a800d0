#pragma once

#include <string>

#include "core/prelude.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Image;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

struct NetResponsePackage;

// On the merge game's building: whether there is merge power to play with, and the timer of the
// next point while it recharges.
class MergeGameRedTip : public baseObject {
 public:
  // The one made last, if any.
  static Handle<MergeGameRedTip> Ins();

  void handleEvent(const EventObject& event) override;
  void OnRechargeCallBack();

  std::string Sid;
  bool IsShow = false;
  int timer = 0;  // Counts down to the next point.

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPower(const NetResponsePackage& reply);
  void CloseTimer();
  void RefreshRed() const;
};

// The countdown and its ring on the building's bubble while merge power recharges.
class RedNode_MergeGame : public baseObject {
 public:
  void Fields(auto& visit) {
    visit("timeCircle", timeCircle);
    visit("timeText", timeText);
  }

  void SetCountDown();
  // Whole seconds to the next point; 0 below two.
  static int GetCountDownTime();
  void circleUpdate(float updateValue);

  Handle<Image> timeCircle;
  Handle<Text> timeText;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // The ring and the label of the bubble, where the template does not name them.
  void BindParts();
  void RestartRoutine();
  Task<> waiteforsecondsUpdate();

  float alltime = 0;
  Ref<Tween> tweener;
  int countdowntime = 0;
  int timerid = 0;
  Task<> _routine;
};

// The merge power of the merge dialogs: the balance, and the countdown while it recharges.
class MergeGamePower : public baseObject {
 public:
  void Fields(auto& visit) {
    visit("countTex", countTex);
    visit("cdTex", cdTex);
  }

  void Initialize(CurrencyType currencyType, int maxValue);
  void Refresh();
  void GetRemainTime();
  void handleEvent(const EventObject& event) override;
  void OnRechargeCallBack();

  Handle<Text> countTex;
  Handle<Text> cdTex;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CloseTimer();

  int _timer = 0;
  CurrencyType _currencyType = CurrencyType::UnKnow;
};

}  // namespace thornvale
