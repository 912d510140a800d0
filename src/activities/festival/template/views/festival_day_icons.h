#pragma once

#include "hud/strip/icon_view.h"
#include "services/activities/activity_type.h"

namespace engine {
class Button;
}  // namespace engine

namespace thornvale {

class RedNode;

// The strip's entrance of a template festival: it shows while the registry runs the festival, and
// lights up to three markers from the digits of the festival's red code.
class FestivalDayIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;

  // Markers 0 and 1 of a red code: a claimable task, a claimable award.
  static bool HasTaskDigit(int code) { return code >= 200 && code <= 299; }
  static bool HasAwardDigit(int code) { return code % 100 >= 20 && code % 100 <= 29; }

 protected:
  virtual ActivityType Festival() const = 0;
  virtual const char* RedPath() const = 0;
  virtual bool ThirdMarker(int code) const = 0;
  virtual void OnPermittedClick();
  // The icon's own click and red callbacks, by their names.
  virtual Callback<> ClickHandler() = 0;
  virtual Callback<void(const RedNode&)> RedHandler() = 0;

  // Asks the button's entrance state, which runs the permitted click.
  void TryClick();
  void ShowMarkers(const RedNode& node);

  Handle<engine::Button> mainBtn;
};

class ValentinesDayIcon : public FestivalDayIcon {
 public:
  ActivityIconKey Key() const override { return ActivityIconKey::ValentineDay; }

 protected:
  ActivityType Festival() const override { return ActivityType::ValentineDay; }
  const char* RedPath() const override;
  // A new task.
  bool ThirdMarker(int code) const override { return (code % 100) % 10 == 2; }
  Callback<> ClickHandler() override { return {this, &ValentinesDayIcon::OnValentinesDayBtnClick}; }
  Callback<void(const RedNode&)> RedHandler() override {
    return {this, &ValentinesDayIcon::OnValentinesRedNumberCallBack};
  }

 private:
  void OnValentinesDayBtnClick() { TryClick(); }
  void OnValentinesRedNumberCallBack(const RedNode& node) { ShowMarkers(node); }
};

class EasterDayIcon : public FestivalDayIcon {
 public:
  ActivityIconKey Key() const override { return ActivityIconKey::EasterDay; }

 protected:
  ActivityType Festival() const override { return ActivityType::EasterDay; }
  const char* RedPath() const override;
  // The window has not been opened today.
  bool ThirdMarker(int code) const override;
  void OnPermittedClick() override;
  Callback<> ClickHandler() override { return {this, &EasterDayIcon::OnEasterDayBtnClick}; }
  Callback<void(const RedNode&)> RedHandler() override {
    return {this, &EasterDayIcon::OnEasterRedNumberCallBack};
  }

 private:
  void OnEasterDayBtnClick() { TryClick(); }
  void OnEasterRedNumberCallBack(const RedNode& node) { ShowMarkers(node); }
};

}  // namespace thornvale
