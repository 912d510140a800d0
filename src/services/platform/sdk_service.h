#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/platform/analytics_event.h"
#include "services/platform/permission_type.h"
#include "services/platform/third_login.h"

namespace thornvale {

class PurchaseResponseBase;

// The steps of a seed drag, as WheateDragLog reports them.
enum class WheateHandlerEnum {
  OnPointDown = 0,
  OnBeginDrag = 1,
  OnDrag = 2,
  OnEndDrag = 3,
  OnPointUp = 4,
  OnDoubleClick = 5
};

// What the client asks of the platform: the foundation's front door to the phone's services,
// which src/sdk implements.
class ISdkService {
 public:
  virtual ~ISdkService() = default;

  // Opens the game's page in the store.
  static void JumpMarketShop();

  virtual std::string GetDeviceID() const = 0;
  virtual std::string GetCountry() const = 0;
  virtual void RestartGame() = 0;
  // Takes any analytics record.
  virtual void AnalyticsTrigger(const AnalyticsEvent& record) = 0;
  virtual void OnUpdateLocalPrice(const std::string& products) = 0;

  // One step of the seed drag that the beginner guide teaches.
  virtual void WheateDragLog(int stepValue, int wheatid) = 0;
  // What became of a tap on a building, early in the game.
  virtual void RecodeTapOnBuildingEvent(int state, const std::string& cell,
                                        const std::string& tapType, int buildingId) = 0;
  void AnalyticsTriggerGetItems(const std::string& /*source*/,
                                const std::map<int, int>& /*items*/) {}
  virtual int GetOSId() const = 0;
  virtual std::string GetDistinctId() const = 0;
  virtual std::string GetAdjustID() const = 0;
  virtual std::string GetAnalyticsDeviceID() const = 0;
  virtual void CalibrateSdkTime(int64_t serverTime) = 0;
  virtual void ThirdLogin(ThirdLoginData loginData) = 0;
  virtual void SetFireBaseData(const std::string& eventName) = 0;
  virtual void SetisNewAccount(bool isNewAccount) = 0;
  virtual void ClearLoginErrorToMail() = 0;
  virtual void OpenAppleATT() = 0;
  virtual void FaceBookEvent(const std::string& eventName, const std::string& args1,
                             const std::string& srgs2) = 0;
  virtual void ViewButtonClick(const std::string& viewKey, const std::string& buttonName,
                               const std::string& param) = 0;
  virtual void OpenPlantViewEvent(const std::string& step) = 0;

  // The phone's answers, as SDKInterfaceServer receives them.
  virtual void OnLoginResult(const std::string& jsonData) = 0;
  virtual void OnIsChild(const std::string& data) = 0;
  virtual void OnGetNotchInfoResult(const std::string& json) = 0;
  virtual void OnReviewResult(const std::string& jsonData) = 0;
  virtual void OnShareSuccess(const std::string& jsonData) = 0;
  virtual void OnShareError(const std::string& jsonData) = 0;
  virtual void OnConnectBilling(const std::string& state) = 0;
  virtual void OnPayUpdate(const std::string& jsonData) = 0;
  virtual void onAnalysisInitSuccess(const std::string& deviceId) = 0;
  virtual void OnSetClickTime(int64_t setTime) = 0;

  virtual void Logout() = 0;
  virtual bool HasUserAuthorizedPermission(PermissionType permissionType) = 0;
  virtual void RequestUserPermission(PermissionType permissionType) = 0;
  virtual int GetObbFileSize() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SendEmail(const std::string& recipient, const std::string& subject,
                         const std::string& body) = 0;
  virtual void OpenReview() = 0;
  virtual void PlayCustomVibe() = 0;
  virtual void SharePlantForm(ThirdPlatform platform, const std::string& shareId,
                              const std::string& content) = 0;
  virtual void ShareToNativePlantForm(const std::string& content) = 0;
  virtual void SaveImage(const std::vector<uint8_t>& data, const std::string& filename) = 0;

  // Buys a row of ShopMall_Purchase; the callback runs once what it bought has been shown.
  virtual void Purchase(int purchaseId, Callback<> callBack) = 0;
  virtual void Purchase(int purchaseId) = 0;
  virtual void Purchase(int purchaseId, Ref<PurchaseResponseBase> response) = 0;
  // The same, giving the callback the purchase's own JSON read as a T (store/purchase_response.h).
  template <class T>
  void Purchase(int purchaseID, Callback<void(T)> act);
  virtual void ThirdPayFailed(int purchaseId) = 0;
  // Buys a row of ShopMall_Trade with the game's currencies; the callback gets the row's id.
  virtual void PurchaseTrade(int tradeId, Callback<void(int)> callBack) = 0;
  // Asks the store for its prices again.
  virtual void RefreshBilling() = 0;
  // The price to show for a row, in the store's words where it has them.
  virtual std::string GetSkuPrice(int purchaseId) = 0;
  // The price before the row's discount.
  virtual std::string GetBeforeDiscountSkuPrice(int purchaseId) = 0;
  // The store's name of a row's product, in the store's words where it has them.
  virtual std::string GetSkuTitle(int purchaseId) = 0;
  virtual int64_t TheLastInsideSid() const = 0;
};

}  // namespace thornvale
