#pragma once

#include <string>
#include <utility>

#include "activities/month_card/month_card_data_module.h"
#include "services/video/video_player.h"
#include "ui/layer_bases.h"

namespace thornvale {

// A pair of month cards side by side: each shows its days, its gifts of the day and at purchase,
// and one button that buys it, takes today's gift, or counts down to the next day.
class MonthCardView : public BaseDialog {
 public:
  MonthCardView() = default;
  explicit MonthCardView(bool coinCards) : _coinCards(coinCards) {}

  // The store price cut before its first digit: the sign, then the number with what follows.
  static std::pair<std::string, std::string> GetOriBuyStr(const std::string& price);
  // The card's full price in the store's currency: the store price scaled by the row's full
  // price over the base price; empty when a price cannot be read.
  static std::string GetOriBuyTxt(const std::pair<std::string, std::string>& parts,
                                  const MonthlyPass_Data& row);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 public:
  struct CardWidgets {
    const char* button;
    const char* buttonText;
    const char* days;
  };

 private:
  MonthCardPairModule& Module() const;
  IMonthCardImp& Cards() const;
  void RefreshUI();
  void SetGoldMonthCard();
  void SetDiamondMonthCard();
  void SetMailIconShow();
  // Draws a card's button and days; gives its table row, null when the table lacks it.
  Ref<MonthlyPass_Data> DrawCard(MonthCardType kind, const CardWidgets& widgets);
  void DrawDailyReward(const char* text, const std::string& rewards, size_t entry);
  void ShowWhileWritten(const char* label);
  // A written text, its parent and one more node.
  void RebuildAround(const char* text, const char* also);
  void OnGoldBuyBtnClick() { OnCardBtnClick(Module().Pair().first); }
  void OnDiamondBuyBtnClick() { OnCardBtnClick(Module().Pair().second); }
  void OnGoldGetBtnClick() { Cards().ReqGetMonthCardReward(Kind(Module().Pair().first)); }
  void OnDiamondGetBtnClick() { Cards().ReqGetMonthCardReward(Kind(Module().Pair().second)); }
  void OnCardBtnClick(MonthCardType kind);
  static int Kind(MonthCardType kind) { return static_cast<int>(kind); }
  void OnSkipMailHandle();
  // The cards' film, which a speed-up's way to the cards asks for.
  void OnVideoBtnClick();
  void OnVideoCloseBtnClick();
  void OnRestartBtnClick();
  void reachedAction();

  bool _coinCards = false;
  Handle<VideoPlayer> _videoplayer;
};

// The two coin month cards.
class GoldMonthCardView : public MonthCardView {
 public:
  GoldMonthCardView() : MonthCardView(true) {}
};

}  // namespace thornvale
