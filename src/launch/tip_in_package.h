#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

// What the two popups below share: one panel for the run, which a button hides.
class InPackagePanel : public Component {
 public:
  // Whether HideTip may hide it.
  bool IsCanAutoClose = false;

  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("title", title);
    visit("describe", describe);
  }

 protected:
  // Makes the button hide the panel and run the action, which may show it again.
  void Bind(Handle<Button> button, Callback<> action);

  Handle<Button> mainBtn;
  Handle<Text> title;
  Handle<Text> describe;
};

// The popup that can be shown before any view has loaded. `key` only names the occasion. The texts
// are shown as given, and an empty one keeps what the panel showed before.
class TipInPackage : public InPackagePanel {
 public:
  static void ShowTip(const std::string& key, bool isCanAutoClose, const std::string& describe,
                      Callback<> callBack, Callback<> cancelCallBack = {});
  static void ShowTip(const std::string& key, bool isCanAutoClose, const std::string& title,
                      const std::string& describe, const std::string& btn, Callback<> callBack,
                      Callback<> cancelCallBack = {});
  static void ShowVersionTip(const std::string& key, bool isCanAutoClose,
                             const std::string& describe, Callback<> callBack);
  static void ShowVersionTip(const std::string& key, bool isCanAutoClose, const std::string& title,
                             const std::string& describe, const std::string& btn,
                             Callback<> callBack);
  // Counts the seconds down at the "{0}" of `describe`; then the panel hides and the client
  // restarts. The end call runs only when no second is left to count. Its button's action ends the
  // countdown, for it has done what the countdown would.
  static void ShowTimeTip(int remainsecond, const std::string& key, bool isCanAutoClose,
                          const std::string& describe, Callback<> callBack, Callback<> endTimeCall);
  static void ShowTimeTip(int time, const std::string& key, bool isCanAutoClose,
                          const std::string& title, const std::string& describe,
                          const std::string& btn, Callback<> callBack, Callback<> endtimeCall);
  static void HideTip();
  // Hides the panel even where it may not close by itself: the wait that showed it is over, and
  // its button would answer for a wait that no longer is.
  static void Withdraw();
  // Brings the panel in front of the other toasts.
  static void SetSibling();
  // Ends a countdown that is still running, without its restart: for its caller, once the wait
  // it counted is over.
  static void CloseCountdown();

  void Fields(auto& visit) {
    InPackagePanel::Fields(visit);
    visit("cancelBtn", cancelBtn);
    visit("btnTex", btnTex);
  }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static Handle<TipInPackage> Show(const std::string& kind, bool isCanAutoClose,
                                   const std::string& title, const std::string& describe);
  void SetData(const std::string& newTitle, const std::string& text, const std::string& btn,
               Callback<> callBack);
  void OnTimeEnd();
  bool IsCountingDown() const;
  void StopCountdown();

  Handle<Button> cancelBtn;
  Handle<Text> btnTex;
  Callback<> _callBack;
  Callback<> _cancelCallBack;
  int _timerid = 0;
};

// The same with a button to try again and one to confirm.
class TipCommonInPackage : public InPackagePanel {
 public:
  static void ShowTip(const std::string& key, bool isCanAutoClose, const std::string& title,
                      const std::string& describe, const std::string& btn, const std::string& btn2,
                      Callback<> tryCallBack, Callback<> confirmCallBack);
  static void HideTip();
  static void SetSibling();

  void Fields(auto& visit) {
    InPackagePanel::Fields(visit);
    visit("confrimBtn", confrimBtn);
    visit("tryBtnTex", tryBtnTex);
    visit("confirmBtnTex", confirmBtnTex);
  }

 private:
  void Awake() override;

  Handle<Button> confrimBtn;
  Handle<Text> tryBtnTex;
  Handle<Text> confirmBtnTex;
  Callback<> _tryCallBack;
  Callback<> _confirmCallBack;
};

}  // namespace thornvale
