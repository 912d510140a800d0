#pragma once

#include <map>
#include <string>

#include "sdk/analytics_event.h"
#include "sdk/third_login.h"

namespace thornvale {

// What the client asks of the platform.
class ISdkService {
 public:
  virtual ~ISdkService() = default;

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
  virtual void ViewButtonClick(const std::string& viewKey, const std::string& buttonName,
                               const std::string& param) = 0;
  virtual void OpenPlantViewEvent(const std::string& step) = 0;
};

}  // namespace thornvale
