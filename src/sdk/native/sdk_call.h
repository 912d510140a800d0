#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "protos/fwd.h"
#include "services/platform/permission_type.h"
#include "services/platform/third_login.h"

namespace thornvale {

struct ShopMall_Purchase;

// Every call from the client to the phone's own modules. What the phone answers later arrives as a
// text message on SDKInterfaceServer.
class ISdkCall : public RefCounted {
 public:
  static constexpr char SKUTYPE_SUBS[] = "subs";
  static constexpr char SKUTYPE_INAPP[] = "inapp";

  virtual ~ISdkCall() = default;

  virtual void Init() {}
  virtual void Update() {}
  virtual void Clear() {}

  // Sign-in with a platform account; answered on OnLoginResult.
  virtual void Login(ThirdPlatform platform, const std::string& tag) = 0;
  // Names the player to the analysis module.
  virtual void Login(const std::string& id) = 0;
  virtual void Logout() = 0;

  virtual std::string GetDeviceId() = 0;
  virtual int GetOSId() { return 1; }
  virtual std::string GetAnalyticsDeviceID() = 0;
  virtual std::string GetCountry() = 0;
  virtual int GetObbFileSize() = 0;
  virtual std::string GetDistinctId() = 0;
  // Whether the phone restarts the game.
  virtual bool RestartApplication() = 0;
  virtual bool HasUserAuthorizedPermission(PermissionType type) = 0;
  virtual void RequestUserPermission(PermissionType type) = 0;
  virtual void CalibrateSdkTime(int64_t serverTime) = 0;
  // Answered on OnGetNotchInfoResult.
  virtual void GetNotchInfo() = 0;
  virtual void OpenUrl(const std::string&) {}
  virtual void AlertContent(const std::string&, const std::string&) {}
  virtual void RestorePuchase() {}
  virtual void OpenAppleATT() {}
  virtual void FaceBookEvent(const std::string&, const std::string&, const std::string&) {}

  // Answered on OnShareSuccess or OnShareError.
  virtual void SharePlantForm(ThirdPlatform platform, const std::string& shareId,
                              const std::string& content) = 0;
  virtual void ShareToNativePlantForm(const std::string& content) = 0;
  virtual void SaveImage(const std::vector<uint8_t>& data, const std::string& filename) = 0;
  virtual void JumpMarketShop(const std::string& packageName) = 0;
  // Answered on OnReviewResult.
  virtual void OpenReview() = 0;
  virtual void PlayCustomVibe() = 0;

  // Hands an order to the store; the store answers on OnPayUpdate.
  virtual void Pay(const protos::CreateOrder_S& order, const ShopMall_Purchase& purchase) = 0;
  // Asks for the store's prices of every product; they arrive on OnUpdateLocalPrice.
  virtual void QuerySkuDetails() = 0;
  // The store's details of a product as JSON, or empty.
  virtual std::string GetSubData(const ShopMall_Purchase& purchase) = 0;
  virtual void SetFbReportStatus(int status) = 0;
  virtual std::string GetPurchaseTag() { return "tag"; }
  virtual void ConsumePayOrder(const std::string&) {}
  virtual void ReportFBPurchaseEvent(const std::string& data) = 0;

  // Analytics texts are JSON objects.
  virtual void Track(const std::string& data) = 0;
  virtual void TrackAdd(const std::string& data) = 0;
  virtual void TrackOnce(const std::string& data) = 0;
  virtual void TrackSet(const std::string& data) = 0;
  virtual void TrackSuperProperties(const std::string& data) = 0;
  virtual void TrackUmeng(const std::string& data) = 0;
  virtual void TrackFacebook(const std::string& data) = 0;
};

// The desktop's answer to each call: what the phone's modules do, done here without them.
class SdkCall : public ISdkCall {
 public:
  void Login(ThirdPlatform platform, const std::string& tag) override;
  void Login(const std::string& id) override;
  void Logout() override;
  std::string GetDeviceId() override;
  std::string GetAnalyticsDeviceID() override;
  std::string GetCountry() override;
  int GetObbFileSize() override;
  std::string GetDistinctId() override;
  bool RestartApplication() override;
  bool HasUserAuthorizedPermission(PermissionType type) override;
  void RequestUserPermission(PermissionType type) override;
  void CalibrateSdkTime(int64_t serverTime) override;
  void GetNotchInfo() override;
  void SharePlantForm(ThirdPlatform platform, const std::string& shareId,
                      const std::string& content) override;
  void ShareToNativePlantForm(const std::string& content) override;
  void SaveImage(const std::vector<uint8_t>& data, const std::string& filename) override;
  void JumpMarketShop(const std::string& packageName) override;
  void OpenReview() override;
  void PlayCustomVibe() override;
  void Pay(const protos::CreateOrder_S& order, const ShopMall_Purchase& purchase) override;
  void QuerySkuDetails() override;
  std::string GetSubData(const ShopMall_Purchase& purchase) override;
  void SetFbReportStatus(int status) override;
  void ReportFBPurchaseEvent(const std::string& data) override;
  void Track(const std::string& data) override;
  void TrackAdd(const std::string& data) override;
  void TrackOnce(const std::string& data) override;
  void TrackSet(const std::string& data) override;
  void TrackSuperProperties(const std::string& data) override;
  void TrackUmeng(const std::string& data) override;
  void TrackFacebook(const std::string& data) override;
  void FaceBookEvent(const std::string& eventName, const std::string& args1,
                     const std::string& srgs2) override;

 private:
  // The store page appended to every share.
  static std::string ShareUrl();

  std::set<std::string> _granted;
};

// The calls made before the service is up, or outside it.
class SdkCallStatic {
 public:
  // Answered on onAnalysisInitSuccess.
  static void InitAnalysisModule();
  // One record for every analytics channel.
  static void Upload(const std::string& jsonData);
  static void JumpMarketShop(const std::string& packageName);
  static void HideSplash();
  static std::string GetAnalyticsDeviceID();
};

}  // namespace thornvale
