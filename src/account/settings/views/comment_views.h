#pragma once

#include "core/event_system.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Asks for stars: a happy player goes to the store's review page, an unhappy one to the form.
class CommentView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}

 private:
  void OnStarBtnClick(int index);
  void OnGoodBtnClick();
  void OnBadBtnClick();

  int curStarNum = 0;
};

// The form of an unhappy player; opened with the count of stars chosen.
class BadCommentView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnStarBtnClick(int index);
  void OnSendBtnClick();

  int curStarNum = 0;
};

// Would open the prompt at the end of a configured guide group; nothing binds it, so the prompt
// opens only from the settings.
class CommentController : public RefCounted, public EventObserver {
 public:
  static Ref<CommentController> Instance();
  void Init() {}
  void BindEvent();
  void OpenView(bool forceFlag);
  static bool HadComment();
  void handleEvent(const EventObject& event) override;
};

}  // namespace thornvale
