#pragma once

#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace engine {
class Tween;
}

namespace thornvale {

class IGuideService;

// The player's sign-in calendar as the server sends it: the newbie one or the seven-day one. It
// claims one day at a time and answers the hub and the popups at entry.
class SignDataModule : public SystemDataModule,
                       public IOperatingCenterDataImp,
                       public IEnterGamePopupDataImpl {
 public:
  enum class SignType { TyroSign = 1, Sign = 2 };
  enum class SignState { Lock = 0, CanSignIn = 1, SignIn = 2 };

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;

  bool IsTyroSign() const;
  bool IsSign() const;
  bool IsTyroSign(int groupId) const;
  bool IsSign(int groupId) const;
  // 1 asks for the newbie calendar, 2 for the seven-day one.
  bool IsOpen(int param) const override;
  bool HaveRed(int param) const override;
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

  bool HasCanSign() const;
  // The first claimable day's number, or -1.
  int GetSignIndex() const;
  bool HasSignFisish() const;
  bool HasGetRewardGold() const;
  int IsRed(const std::string& sid) const;

  Ref<DaySign_Data> GetDataModel(int group, int day) const;
  Ref<DaySign_Stage> GetStageModel(int group, int days) const;
  int GetAllDays(int groupId) const;
  // The days of the next stage ahead on the group's track, 0 once every stage is reached.
  int GetNextDays(int groupId) const;
  int GetLastDays() const;
  void SetLastDays(int days);

  void ReqInfo();
  // One claim at a time; `errorCallback` gets the server's state.
  void ReqSendReward(int gridIndex, Callback<void(int)> errorCallback = {});
  void SetFlag(bool isReq, bool success);
  // At the level that opens the newbie calendar, offers its page once the way is clear.
  void Popup();

  const Ref<protos::SignInData>& SignData() const { return _signData; }
  const OrderedMap<int, std::vector<Ref<DaySign_Data>>>& dataModel() const { return _dataModel; }
  const OrderedMap<int, int>& typeGroup() const { return _typeGroup; }
  bool IsRequesting() const { return _isReq; }

 private:
  int SignTypeOf(int groupId) const;
  int PlayerLevel() const;
  void CountClaimable();
  void RefreshKindReds();
  void RefreshHubReds();
  void OnInfo(const EventObject& event);
  void OnClaim(const EventObject& event);
  void OnLevelUp();
  void OnGuideGroupOver(const EventObject& event);
  void OnZeroRefresh();
  void OnGuideDataReady();
  void OfferTyroPage();

  Injected<IGuideService> guideService;
  OrderedMap<int, std::vector<Ref<DaySign_Data>>> _dataModel;
  OrderedMap<int, int> _typeGroup;
  std::string _guideGroupStr;
  bool _canSign = false;
  int _signNum = 0;
  bool _isReq = false;
  Ref<engine::Tween> _reqTween;
  bool _hasLogin = false;
  int _popupTimer = 0;
  Ref<protos::SignInData> _signData;
};

}  // namespace thornvale
