#pragma once

#include <string>
#include <vector>

#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

struct PopupTipPriceParam {
  std::string Title;
  Callback<void(bool)> CallBack;
  std::string BtnTitle;
  std::vector<AssetsEntry> Assets;
};

// Asks whether the player agrees to a price. A tap outside says no, and so does the back key: shut
// with no answer, the question would leave its asker waiting for one for good.
class PricePopup : public BaseBlocker {
 protected:
  void InitUI() override;
  using BaseBlocker::OnEscape;
  void OnEscape() override { OnCloseBtnClicked(); }
  void onClose() override;
  virtual void OnSureBtnClicked() { Answer(true); }
  void OnCloseBtnClicked() { Answer(false); }
  void SetCaption(std::string_view label, const std::string& text, std::string_view defaultKey);
  void AwaitAnswer(Callback<void(bool)> callBack);
  void Answer(bool agreed);

 private:
  Callback<void(bool)> _callBack;
};

// Any number of assets.
class PopupTipPriceAssets : public PricePopup {
 public:
  static constexpr char PopupTipPriceAssetsItemPath[] =
      "Prefab/UI/_Common/Tips/PopupTipPriceAssetsItem";

 private:
  void onOpen(const Payload& arg) override;
};

// One currency, with its discount. What the player cannot afford cannot be confirmed.
class PopupTipPriceCurrency : public PricePopup {
 private:
  void onOpen(const Payload& arg) override;
  void OnSureBtnClicked() override;

  AssetsEntry _price;
};

}  // namespace thornvale
