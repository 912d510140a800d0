#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// One player's profile. Features read it; only the server's records write it.
class UserData : public RefCounted {
 public:
  // Takes the fields that the record fills. A `full` record is the login's, where 0 means 0.
  void UpdateData(const protos::User& record, bool full);
  void SetInstanceId(int instanceId);

  int MainInstanceId() const;
  // The points of all passed levels and of the current one.
  int GetSumExp() const;
  int GetSumSatisfaction() const;
  std::string GetHeadFrame() const;

  bool IsBindFacebook() const { return !BindFacebookId.empty(); }
  bool IsBindGoogle() const { return !BindGoogleId.empty(); }
  bool IsBindApple() const { return !BindAppleId.empty(); }
  bool IsBindAppleGamecenter() const { return !BindAppleGameCenterId.empty(); }
  bool IsBindAccount() const {
    return IsBindFacebook() || IsBindGoogle() || IsBindApple() || IsBindAppleGamecenter();
  }
  // Names only two of the channels, and is empty without them.
  std::string GetBindChanel_name() const;

  int64_t Uid = 0;
  std::string Name;
  int Gender = 0;
  int Icon = 0;
  int IconBg = 0;
  int isPay = 0;
  int Exp = 0;  // Within the account level.
  // The account level, and the era level that opens features.
  int ExpLevel = 0;
  int Level = 0;
  int whExt = 0;  // Bought warehouse room.
  int Boss_Battle_Level = 0;
  int Explore_Progress = 0;
  int hadComment = 0;
  int SatisfactionLevel = 0;
  int SatisfactionValue = 0;
  int SatisfactionTotalValue = 0;
  int InstanceId = 0;
  Ref<Instance_Data> InstanceData;
  std::string BindFacebookId;
  std::string BindGoogleId;
  std::string BindAppleId;
  std::string BindAppleGameCenterId;
  int ProsperNum = 0;
  int AccountType = 0;

 private:
  void MergeSatisfaction(const protos::User& record, bool full);
};

}  // namespace thornvale
