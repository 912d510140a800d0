/*
 * Carries the texts, the price and the three callbacks of one watch-or-pay dialog from the feature
 * that opens it to the code that shows it, fixed once constructed.
 */
#pragma once

#include <string>
#include <utility>

#include "core/prelude.h"

namespace thornvale {

// What the watch-or-pay dialog offers, and what follows each choice.
class CommonWatchADData {
 public:
  // The arguments are taken by value and moved into the members, so a caller can pass temporaries
  // or keep its own copies. Nothing here checks the strings or runs a callback; that is left to
  // the reader of the object.
  CommonWatchADData(std::string tip, std::string content, std::string payDiamon,
                    std::string analyticsInfo, Callback<> costCallBack, Callback<> watchADCallBack,
                    Callback<> closeCallBack)
      : _tip(std::move(tip)),
        _content(std::move(content)),
        _payDiamon(std::move(payDiamon)),
        _analyticsInfo(std::move(analyticsInfo)),
        _costCallBack(std::move(costCallBack)),
        _watchADCallBack(std::move(watchADCallBack)),
        _closeCallBack(std::move(closeCallBack)) {}

  // The getters return references into this object, so they must not be held longer than it lives.
  const std::string& TipTxt() const { return _tip; }
  const std::string& ContentTxt() const { return _content; }
  // The price in diamonds, as decimal digits.
  const std::string& PayDiamonTxt() const { return _payDiamon; }
  // Which feature opened the dialog.
  const std::string& AnalyticsInfo() const { return _analyticsInfo; }
  const Callback<>& CostCallBack() const { return _costCallBack; }
  const Callback<>& WatchADCallBack() const { return _watchADCallBack; }
  const Callback<>& CloseCallBack() const { return _closeCallBack; }

 private:
  std::string _tip;
  std::string _content;
  std::string _payDiamon;
  std::string _analyticsInfo;
  Callback<> _costCallBack;
  Callback<> _watchADCallBack;
  Callback<> _closeCallBack;
};

}  // namespace thornvale
