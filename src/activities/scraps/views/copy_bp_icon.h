#pragma once

#include "hud/strip/icon_view.h"
#include "ui/base_item.h"

namespace thornvale {

// The entrance of the scraps pass on the home layer: shown on the main city and on duplicate
// islands while the pass activity runs, lit while a reward of the pass waits.
class CopyBpIcon : public baseObject {
 public:
  void Initialize(int id);
  // Its host's closing: the button hears no more events until it is shown again.
  void Dispose();
  // The home layer shows the button at all.
  bool isShowBtn = true;

  void handleEvent(const EventObject& event) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetUp();
  // Asks for the pass's data when the client holds none, unless `mayAsk` is false.
  void SetActivityBtnByBpdata(bool mayAsk = true);
  bool CheckIsDuplicateOrMainInstance() const;
  void InitView();
  void Refresh(bool mayAsk = true);
  void redEffect(bool isPlay);
  void OnBtnClick();
  void SubscribeEvents();
  void OnEvent(const EventObject& event);

  Handle<Node> _effect;
  OpenButtonParts _open;
  bool isInit = false;
  bool _isDestroyed = false;
};

}  // namespace thornvale
