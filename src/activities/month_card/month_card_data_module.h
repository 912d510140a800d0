#pragma once

#include "activities/enter_game/enter_game_popup.h"
#include "activities/month_card/month_card.h"
#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/system_data_module.h"
#include "tables/fwd.h"

namespace thornvale {

class ISdkService;
class IUserDataModule;

// What sets one pair of month cards apart from the other.
struct MonthCardPair {
  MonthCardType first;
  MonthCardType second;
  bool rowsById;    // The card's row is the one whose Id is its kind, else the first of its Type.
  int unlockRow;    // Opens the pair's page and takes the login's records.
  const char* red;  // The pair's own red path.
  const char* seenKey;  // Stored once the pair's page has been opened.
  const char* view;
  OperatingItemType hubEntry;
  bool redsCollection;  // Replies also refresh the hub's gift collection.
};

// One pair of month cards as the server reports them, their purchase in the store and the daily
// claim; the hub lists the pair's page and the enter-game queue opens it.
class MonthCardPairModule : public SystemDataModule,
                            public IOperatingCenterDataImp,
                            public IEnterGamePopupDataImpl,
                            public IEnterGamePopupParamImpl {
 public:
  explicit MonthCardPairModule(const MonthCardPair& pair) : _pair(pair) {}

  void ShutDown() override { ClearFlags(); }
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  bool IsOpen(int param) const override { return IsCanOpen(param); }
  bool HaveRed(int) const override { return RedNum() > 0; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  const MonthCardPair& Pair() const { return _pair; }
  // The table row of a card of the pair; null when the table lacks it.
  Ref<MonthlyPass_Data> RowOf(MonthCardType kind) const;
  // The days that both cards have left, while both records are known.
  int AllDays() const;
  // The pair's page is reachable: from the unlock level on, so that a first card can be bought.
  bool IsCanOpen(int param) const;
  // A card of the pair runs.
  bool IsCanGet() const;
  int RedNum() const;
  void SetShowIcon(bool isShow) { HasShowMailIcon = isShow; }

  bool HasShowMailIcon = false;

 protected:
  bool HasPair() const { return _firstCard && _secondCard; }
  bool Privileged() const { return _hasMonthCard; }
  Ref<protos::MonthCardData> Record(int mcType) const;
  void Buy(int mcType);
  void SendCards() const;
  void SendClaim(int mcType);

 private:
  Ref<protos::MonthCardData>& Slot(int mcType);
  void SetMonthCardDatas(const std::vector<Ref<protos::MonthCardData>>& cards);
  void SetMonthCardData(const Ref<protos::MonthCardData>& card);
  void SetHasMonthCard();
  void SetBuyMonthCardData(int mcType);
  bool Grants(const Ref<protos::MonthCardData>& card) const;
  bool LevelReached() const;
  void OnCards(const EventObject& eventObject);
  void OnReward(const EventObject& eventObject);
  void OnLogin(const EventObject& eventObject);
  void OnZeroRefresh();
  void OnBought(int mcType);
  void RefreshReds(bool withCollection) const;
  void ClearFlags();

  MonthCardPair _pair;
  Injected<ISdkService> SdkService;
  Injected<IUserDataModule> _user;
  bool _hasMonthCard = false;
  Ref<protos::MonthCardData> _firstCard;
  Ref<protos::MonthCardData> _secondCard;
  bool _isPaying = false;
  bool _isClaiming = false;
};

// The gold card and the diamond card.
class MonthCardDataModule : public MonthCardPairModule, public IMonthCardImp {
 public:
  MonthCardDataModule();

  bool HasMonthCard() const override { return Privileged(); }
  Ref<protos::MonthCardData> GetMonthCardData(int mcType) const override { return Record(mcType); }
  void ReqGetMonthCardData() override { SendCards(); }
  void ReqGetMonthCardReward(int mcType) override { SendClaim(mcType); }
  void ReqBuyMonthCard(int mcType) override { Buy(mcType); }
};

// The two coin month cards.
class GoldMonthCardDataModule : public MonthCardPairModule, public IGoldMonthCardImp {
 public:
  GoldMonthCardDataModule();

  bool HasMonthCard() const override { return Privileged(); }
  Ref<protos::MonthCardData> GetMonthCardData(int mcType) const override { return Record(mcType); }
  void ReqGetMonthCardData() override { SendCards(); }
  void ReqGetMonthCardReward(int mcType) override { SendClaim(mcType); }
  void ReqBuyMonthCard(int mcType) override { Buy(mcType); }
};

}  // namespace thornvale
