#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The way to the account's reset and deletion, and to the legal pages.
class AboutGameView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}

 private:
  void ResetGame();
};

// Explains the deletion of an account, which is asked for on the web site.
class AccountDeletionView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
};

// The two ways to reach the support.
class OfficeSupport : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

// Its argument is a std::pair of a title and a text.
class AgreementView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void FitToPage();

  float _tallest = 0;
};

// The agreement of the settings files, a page at a time.
class PrivacyView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}

 private:
  void TurnTo(int page);
  void ShowPage(int page, bool hasNext);

  int index = 1;
};

}  // namespace thornvale
