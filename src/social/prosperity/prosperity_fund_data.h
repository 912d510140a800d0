#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/level_fund/level_fund_data_module.h"
#include "core/abstract_data_module.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

struct Prosperity_Fund;
class ProsperityFundCell;

// One node of a fund: a free and a paid reward, reached at a prosperity score.
class ProsperityFundInfo : public RefCounted {
 public:
  ProsperityFundInfo(Ref<Prosperity_Fund> tab, int payType)
      : tab(std::move(tab)), payType(payType) {}

  bool IsNumLocked() const;
  LevelFundStatus GetFreeState() const;
  LevelFundStatus GetPayState() const;
  int GetNeedNum() const;
  int GetCid() const;
  const std::string& GetFreeIcon() const;
  const std::string& GetPayIcon() const;
  bool HasFreeLight() const;
  bool HasPayLight() const;
  // The first reward of each side; all zero when the text holds none.
  AssetsEntry GetFreeReward() const;
  AssetsEntry GetPayReward() const;

  const Ref<Prosperity_Fund> tab;
  const int payType;

 private:
  // The fund it belongs to, as the data holds it.
  Ref<ProsperityFundCell> Cell() const;
};

// One fund: its nodes in table order, what was collected, whether it was bought, and its window.
class ProsperityFundCell : public RefCounted {
 public:
  explicit ProsperityFundCell(int payType) : payType(payType) {}

  void FillTab(const Ref<Prosperity_Fund>& row);
  // With `force` (the login's full sync) the collected marks are replaced, else added to.
  void SyncMsgFundBean(const protos::ProsperFundBean& bean, bool force);
  void Release();

  // Whole seconds from now, never below 0.
  float GetTimerStartSecond() const;
  float GetTimerEndSecond() const;
  bool IsActivated() const;
  bool IsCollectAll() const;
  int GetAbleToCollectCount() const;
  bool HasCollectReward() const { return GetAbleToCollectCount() > 0; }
  std::vector<Ref<ProsperityFundInfo>> GetFundList() const;
  std::vector<Ref<ProsperityFundInfo>> GetUnlockFundList() const;
  // The way from the last node reached to the next, 0 before the first.
  float GetNextNeedProgress() const;
  int GetPayId() const;
  std::string GetSkuPrice() const;
  bool IsPayed() const { return isPayed; }
  int GetPayType() const { return payType; }
  int GetProsperityNum() const { return prosperityNum; }
  bool IsFreeCollect(int cid) const { return freeCollected.contains(cid); }
  bool IsPayCollect(int cid) const { return payCollected.contains(cid); }

 private:
  std::map<int, Ref<ProsperityFundInfo>> fundInfos;
  std::vector<int> _order;  // The node ids in table order.
  std::set<int> freeCollected;
  std::set<int> payCollected;
  bool isPayed = false;
  int payType = 0;
  int64_t timerStart = 0;
  int64_t timerEnd = 0;
  int prosperityNum = 0;
};

// The prosperity funds, each a track of rewards that the score unlocks, the paid side once bought.
// The fund is not offered in this game: IsUnlocked is false, though its page works when opened.
class ProsperityFundData : public AbstractDataModule {
 public:
  static int GroupIdToTriggerType(int groupId) { return groupId - 1; }

  void SyncMsgFundBean(const std::vector<Ref<protos::ProsperFundBean>>& beans, bool force);
  void Release();
  bool IsUnlocked() const { return false; }
  bool HasActiveCell() const;
  int GetAbleToCollectCount() const;
  bool HasRedNotice() const { return GetAbleToCollectCount() > 0; }
  Ref<ProsperityFundCell> GetCell(int payType) const;
  Ref<ProsperityFundCell> GetActiveCell() const;
  bool ReqPay(const Ref<ProsperityFundCell>& cell);
  bool ReqReceiveNode(const Ref<ProsperityFundInfo>& info, bool isPay);
  bool ReqReceiveAll(Callback<> callback = {});

 protected:
  void OnInitialize() override;

 private:
  void BuildCells();

  std::map<int, Ref<ProsperityFundCell>> cells;
};

namespace GameSort {
// The fund to show first: an open one, then one collected whole, then the lower pay type.
bool ProsperityFundActivity(const Ref<ProsperityFundCell>& a, const Ref<ProsperityFundCell>& b);
}  // namespace GameSort

}  // namespace thornvale
