#pragma once

#include "activities/ad_vip/ad_vip.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

class ISdkService;
class IUserDataModule;

// The ad-VIP card as the server reports it: it buys the card, offers it to players who ask for
// many ads, and holds the caps that the ad manager enforces.
class ADVIPDataModule : public SystemDataModule, public IADVIPImp {
 public:
  static constexpr int kCardType = 6;
  static constexpr int kSevenDayOffer = 7;
  static constexpr int kForeverOffer = 8;

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  bool isADVIP() const override;
  bool isCanShowADVIP() override;
  bool isHaveVipEntrance() const override;
  bool isShowADVIP(const AdData& ad) override;
  void CountShowAd() override;
  void ResetAdSuccessCount() override;
  void ReqBuyMonthCard(const Ref<MonthlyPass_Data>& row, const AdData& ad) override;

  int showADMax_Day() const override { return _showADMax_Day; }
  int showADMax_Hour() const override { return _showADMax_Hour; }
  int showADHour_Hour() const override { return _showADHour_Hour; }

  // The offer page, or the operating center on it where the game has one.
  static void OpenOfferPage(const AdData& ad);

  int AdsCounted() const { return showAdSuccess; }

 private:
  // Whether the player's level has opened the card.
  bool IsOpen() const;
  bool OfferDue(bool forgetPastWindow);
  void OpenOffer(const AdData& ad);
  void TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards);
  void OnCardReply(const EventObject& event);
  void OnLogin(const EventObject& event);
  void OnZeroRefresh();
  void OnCardBought(const AdData& ad);

  Injected<ISdkService> SdkService;
  Injected<IUserDataModule> _user;
  Ref<protos::MonthCardData> _advipcarddata;
  bool _isPaying = false;
  int showvipMin = 0;
  int showvipMax = 0;
  int showvipWight = 0;
  int showAdSuccess = 0;
  int _showADMax_Day = 12;
  int _showADMax_Hour = 6;
  int _showADHour_Hour = 1;
};

}  // namespace thornvale
