#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/system_service.h"
#include "engine/base/log.h"
#include "engine/base/named_enum.h"
#include "engine/base/ordered_map.h"
#include "net/log_server.h"
#include "protos/fwd.h"
#include "services/platform/sdk_service.h"
#include "ui/view_layer.h"
#include "util/assets_entry.h"

namespace thornvale {

class ISdkCall;
struct AssetsEntry;
struct BoxRandom;
struct PropertyMap;
struct PurchaseUpdate;
struct ShopMall_Purchase;

// The store's details of one product.
struct SkuDetail {
  std::string productId, type, title, name, price;
  int64_t price_amount_micros = 0;
  std::string price_currency_code, description, skuDetailsToken;

  void Fields(auto& visit) {
    visit("productId", productId);
    visit("type", type);
    visit("title", title);
    visit("name", name);
    visit("price", price);
    visit("price_amount_micros", price_amount_micros);
    visit("price_currency_code", price_currency_code);
    visit("description", description);
    visit("skuDetailsToken", skuDetailsToken);
  }
};

// Where the screen's cut-out leaves room, as the phone measures the edges of the usable area.
struct NotchInfo {
  bool hasNotch = false;
  int left = 0, right = 0, top = 0, bottom = 0;

  void Fields(auto& visit) {
    visit("hasNotch", hasNotch);
    visit("left", left);
    visit("right", right);
    visit("top", top);
    visit("bottom", bottom);
  }
};

// The crossed-out price: the amount taken out of the store's text and put back raised by the
// discount, which is a percentage.
std::string GetBeforeDiscountPrice(const std::string& priceStr, int64_t price_micros, int disCount);

// The bridge to the platform's modules.
class SDKServiceImpl : public SystemService, public ISdkService {
 public:
  // Lines for the log server, sent while it asks for them.
  static void TrackInServerLog(int protoid, const std::string& cond, const std::string& stacktrace,
                               const std::string& msgNo, SendLogToServerType logType,
                               LogType level);
  static void TrackInServerActionLog(const std::string& cond, const std::string& stacktrace,
                                     LogType level = LogType::Log);
  static void TrackLogError(const std::string& cond, const std::string& stacktrace, LogType level);
  static void TrackActionLog(SendLogToServerType serverType, const std::string& cond,
                             const std::string& stacktrace, const std::string& msgNo, int level,
                             int protoid);
  // Whether the player is still young enough in the game for detailed logs.
  static bool IsOpenLog();
  // One record for every analytics channel of the phone.
  static void Upload(const std::string& jsonData);
  // One step of the loading progress.
  static void TrackInBeforeServerInitialize(const std::string& progress,
                                            const std::string& msg = {});
  static void HideSplash();
  static void ThinkingAnalyticsInit();
  static bool isAnalysisModuleInit();
  static std::string GetStaticAnalyticsDeviceID();
  // The attribution events of a new and of a returning player's login.
  static void TrackInLoginWithAdjust();
  static void TrackInBeforeServerInitializeWithAdjust();
  static void TrackUnlockAchieventmrntWithAdjust(const std::string& taskId);
  static void TrackTurtorialEventWithAdjust(const std::string& desc);
  static void TrackTaskEventWithAdjust(const std::string& taskId);
  static void TrackAgeLevelEventWithAdjust(const std::string& level);
  static void TrackCustomEventWithAdjust(const std::string& enevtId, const std::string& taskId);
  // An event of the server's choosing, with the entries of a JSON object as its parameters.
  static void TrackServerEventWithAdjust(const std::string& enevtId, const std::string& args);
  // The preference that says that this version has once reached the island.
  static std::string LoadedSuccessfulKey();

  // Set by the phone's answer on the screen's cut-out.
  static bool isNotouchScreen;

  void SetUp() override;
  void InitSDK();
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override;
  void handleEvent(const EventObject& event) override;

  std::string GetDeviceID() const override;
  std::string GetCountry() const override;
  int GetOSId() const override;
  int GetObbFileSize() const override;
  void RestartGame() override;
  void CalibrateSdkTime(int64_t serverTime) override;
  void OpenUrl(const std::string& url) override;
  void SendEmail(const std::string& recipient, const std::string& subject,
                 const std::string& body) override;
  void ClearLoginErrorToMail() override;
  // Offers help by mail when the first loading takes too long.
  void CheckLoginErrorToMail();
  void OpenAppleATT() override {}
  void FaceBookEvent(const std::string& eventName, const std::string& args1,
                     const std::string& srgs2) override;
  void OpenReview() override;
  void OnSetClickTime(int64_t setTime) override;
  void PlayCustomVibe() override;

  void ThirdLogin(ThirdLoginData loginData) override;
  void ThirdLoginSuccess(const std::string& tag, const LoginResultInfo& info);
  void ThirdLoginFail(const std::string& tag);
  void Logout() override;
  bool HasUserAuthorizedPermission(PermissionType permissionType) override;
  void RequestUserPermission(PermissionType permissionType) override;

  void OnLoginResult(const std::string& jsonData) override;
  void OnIsChild(const std::string& data) override;
  bool IsChild() const { return mIsChild; }
  bool IsFinishGetChildStatus() const { return mChildStatus != "UNINTIAL"; }
  void OnGetNotchInfoResult(const std::string& json) override;
  void GetNotchInfoResult(const NotchInfo& notchInfo);
  void OnReviewResult(const std::string& jsonData) override;
  void OnShareSuccess(const std::string& jsonData) override;
  void OnShareError(const std::string& jsonData) override;
  void onAnalysisInitSuccess(const std::string& deviceId) override;

  void SharePlantForm(ThirdPlatform platform, const std::string& shareId,
                      const std::string& content) override;
  void ShareToNativePlantForm(const std::string& content) override;
  void SaveImage(const std::vector<uint8_t>& data, const std::string& filename) override;

  // Analytics.
  void AnalyticsTrigger(const AnalyticsEvent& record) override;
  // Only to the server, with maps kept whole.
  void AnalyticsTriggerWithOutFireBase(const AnalyticsEvent& record);
  // The analytics module's part of an event.
  void SetFireBaseData(const std::string& eventName, const nlohmann::ordered_json& data);
  void WheateDragLog(int stepValue, int wheatid) override;
  void RecodeTapOnBuildingEvent(int state, const std::string& cell, const std::string& tapType,
                                int buildingId) override;
  std::string GetDistinctId() const override;
  std::string GetAdjustID() const override;
  std::string GetAnalyticsDeviceID() const override;
  void SetFireBaseData(const std::string& eventName) override;
  void SetisNewAccount(bool isNewAccount) override;
  void ViewButtonClick(const std::string& viewKey, const std::string& buttonName,
                       const std::string& param) override;
  void OpenPlantViewEvent(const std::string& step) override;

  // Analytics properties: the builds fill the map that they are given.
  Task<> SetBaseData(Ref<PropertyMap> data);
  Task<> SetUserData(Ref<PropertyMap> data);
  Task<> SetSuperProperties(Ref<PropertyMap> data);
  nlohmann::ordered_json AnalyticPropertyRefresh_User() const;
  nlohmann::ordered_json AnalyticPropertyRefresh_Currency();
  // A currency of a feature's own, which the currency properties tell under that name before the
  // energy, coins and diamonds; handed over from the feature's register.cpp before the game starts.
  static void AddCurrencyProperty(std::string property, CurrencyType currency);
  // The scores of the passes that the properties tell, handed over from their register.cpp:
  // the battle pass's, and the running scraps pass's; each 0 until it is handed over.
  static void SetPassScore(int (*score)());
  static void SetPaperScore(int (*score)());
  nlohmann::ordered_json AnalyticPropertyRefresh_Item() const;
  void TrackSet(const nlohmann::ordered_json& data);
  void TrackSuperProperties(const nlohmann::ordered_json& data);
  // Builds the properties of the client and the player, and hands them to the analytics module.
  Task<> ReportProperties();
  // The coins and diamonds among some assets.
  static std::vector<Ref<protos::Assets>> GetAssetsInCoAndDi(
      const std::vector<Ref<protos::Assets>>& assets);
  static std::vector<Ref<protos::Assets>> GetAssetsInCoAndDi(
      const std::vector<AssetsEntry>& assets);
  // The open views of a layer, the top-most first.
  static std::string GetCurrentPageName(ViewLayer layer);
  // The score of the running scraps pass, or 0.
  static int GetScrapsOfPaperItemNum();
  static int64_t GetTimestamp();
  static std::string GetOperatingSystem();
  static std::string GetDeviceType();
  static std::string GetDeviceModel();
  static std::string GetVersionNumber();
  static std::string GetChannelIdentifier();
  static std::string GetServer();
  static int GetRanking();
  // The battle pass's current score; 0 before its data has come.
  static int GetEnergyBP();
  static int GetCurrentCopyProgress();
  static std::string GetCurrentPosition();

  // Attribution.
  void AdjustTrigger(int status, const PurchaseUpdate& purchaseUpdate, int purchaseId,
                     int64_t insideSid, const ShopMall_Purchase& data);

  // Store purchases and prices.
  void Purchase(int purchaseId, Callback<> callBack) override;
  void Purchase(int purchaseId) override;
  void Purchase(int purchaseId, Ref<PurchaseResponseBase> response) override;
  void ThirdPaySuccessful(const std::string& orderId, int64_t sid, int purchaseId,
                          const std::string& jsonData);
  void ThirdPayFailed(int purchaseId) override;
  void PurchaseTrade(int tradeId, Callback<void(int)> callBack) override;
  void OnConnectBilling(const std::string& state) override;
  void OnUpdateLocalPrice(const std::string& products) override;
  void OnPayUpdate(const std::string& jsonData) override;
  void RefreshBilling() override;
  std::optional<SkuDetail> GetSkuData(int purchaseID);
  std::string GetSkuPrice(int purchaseID) override;
  std::string GetBeforeDiscountSkuPrice(int purchaseID) override;
  std::string GetSkuTitle(int purchaseID) override;
  // Shows what a completed purchase gave, then finishes it.
  void SendReward(const std::string& orderId, int64_t sid, int purchaseId,
                  const std::vector<AssetsEntry>& assetsList, const std::string& json,
                  const std::vector<BoxRandom>& boxRandomList);
  void SendRewardNew(const std::string& orderId, int64_t sid, int purchaseId,
                     const std::vector<AssetsEntry>& assetsList, const std::string& json,
                     const std::vector<BoxRandom>& boxRandomList);
  // The same with drops that fly to the HUD in place of the reward view.
  void SendRewardOld(const std::string& orderId, int64_t sid, int purchaseId,
                     const std::vector<AssetsEntry>& assetsList, const std::string& json,
                     const std::vector<BoxRandom>& boxRandomList);
  std::string GetLocalPrice(const std::string& productId) const;
  void SetFbReportStatus(int status);
  int64_t TheLastInsideSid() const override { return _lastInsideSid; }

 private:
  void BeginPurchase(int purchaseId, Ref<PurchaseResponseBase> response);
  void ForgetPurchasesOfTheLastLogin();
  void PurchaseInternal(int purchaseID, Ref<ShopMall_Purchase> purchase);
  void PurchaseFree(int purchaseID);
  void PurchasePaid(int purchaseID, Ref<ShopMall_Purchase> purchase);
  void OnOrderCreated(int purchaseID, const Ref<protos::CreateOrder_S>& order);
  void ReportPurchase(const PurchaseUpdate& result, int purchaseId);
  // What the server's list adds to the row's contents, and what it announces to gift features.
  void ShowServerAssets(const ShopMall_Purchase& row, const std::vector<AssetsEntry>& assetsList,
                        const std::vector<BoxRandom>& boxRandomList,
                        std::vector<AssetsEntry>& shown);

  void OnLogCallBack(engine::LogKind kind, std::string_view condition);

  Ref<ISdkCall> _sdkCall;
  // The attribution service's id of this device, empty until it has answered.
  mutable std::string adjustAdid;
  OrderedMap<std::string, ThirdLoginData> thirdLoginDataDic;
  bool mIsChild = false;
  std::string mChildStatus;
  int64_t mLastOpenTime = 0;
  int errorTimeID = 0;

  // The purchases under way, one for each purchase id, with their callbacks (none for a purchase
  // that asked for none).
  OrderedMap<int, Ref<PurchaseResponseBase>> thidPayDataDict;
  int _lastPurchaseId = 0;
  int64_t _lastInsideSid = 0;
  OrderedMap<std::string, std::string> _productIdAndPriceMap;
  std::set<std::string> mHasReportOrderList;
};

}  // namespace thornvale
