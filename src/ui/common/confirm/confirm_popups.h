#pragma once

#include <string>

#include "ui/common/tip.h"
#include "ui/layer_bases.h"

// A title, a text and a button or two. Tip opens them and calls Init. A tap outside closes them.
namespace thornvale {

class ConfirmPopup : public BaseBlocker {
 protected:
  void InitUI() override {}
  // An argument of false keeps it open at a tap outside.
  void onOpen(const Payload& arg) override;
  void SetTexts(const std::string& title, const std::string& content);
  // The button runs the action and then closes the popup.
  void Answer(std::string_view button, Callback<> action);
  void ShowMask(bool isMask);
  bool ClosesAtATapOutside() const { return _autoClose; }

 private:
  bool _autoClose = true;
};

// The back key, where it reaches it, does what a tap outside does.
class PopupTipOneBtn : public ConfirmPopup {
 public:
  void Init(const std::string& content, const std::string& confirmStr, const std::string& title,
            Callback<> confirmCb, bool isMask);

 private:
  using ConfirmPopup::OnEscape;
  void OnEscape() override {
    if (ClosesAtATapOutside()) CloseView();
  }
};

class popup_tip4 : public ConfirmPopup {
 public:
  void Init(const std::string& content, const std::string& title, Callback<> closeCb, bool isMask);
};

class PopupTipOneBtnWithIcon : public ConfirmPopup {
 public:
  void Init(const std::string& content, int itemId, const std::string& confirmStr,
            const std::string& title, Callback<> confirmCb);
};

class Popup_tip_notice : public ConfirmPopup {
 public:
  void Init(const std::string& content, const std::string& confirmStr, const std::string& title,
            Callback<> confirmCb);
};

// With a close button, and perhaps a toggle that silences the prompt for the day.
class Popup_tip_twoBtnOneX : public ConfirmPopup {
 public:
  void Init(const std::string& content, const std::string& confirmStr, const std::string& cancelStr,
            const std::string& title, Callback<> confirmCb, Callback<> cancelCb,
            Tip3FunToggleType funtoggletype, bool isMask);

 private:
  void onClose() override;

  Tip3FunToggleType _funtoggletype = Tip3FunToggleType::None;
};

// These close before they run the action. The back key, where it reaches them, is their cancel
// button.
template <class Layer>
class TwoButtonPopup : public Layer {
 public:
  void Init(const std::string& content, const std::string& confirmStr, const std::string& cancelStr,
            const std::string& title, Callback<> confirmCb, Callback<> cancelCb);

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  using Layer::OnEscape;
  void OnEscape() override { Cancel(); }
  void Confirm();
  void Cancel();

  Callback<> _confirmAction;
  Callback<> _cancelAction;
};
extern template class TwoButtonPopup<BaseBlocker>;
extern template class TwoButtonPopup<BasePopup>;

class PopupTipTwoBtn : public TwoButtonPopup<BaseBlocker> {};
class PopupTipTwoBtn2 : public TwoButtonPopup<BasePopup> {};

// Says that a new version of the client is out, or is required.
class PopupUpdateTip : public BaseBlocker {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
