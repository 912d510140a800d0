#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"
#include "engine/base/named_enum.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class IRegistActivityImp;
class ISdkService;

// Shared by the board's cells and its chests.
ENGINE_ENUM(AccountTaskStatus, Lock = 0, Wip = 1, Receive = 2, Get = 3);

// The kinds of task that the board's own rules tell apart, by their number in the table.
ENGINE_ENUM(AccountTaskType, ConsumeCurrency = 6, GetItem = 7, ConsumeItem = 8, WatchAD = 22,
            PaistStore_WishingWill = 23, Sikula_GetDayReward = 24, Share = 25, BattleOfDoor = 26,
            ExceptActivityTimeLimit = 27, GetTotal300BigReward = 28, GetHero = 29,
            GetRankUIReward = 30, DuplicateRank = 31, WarehouseCapacity = 32, BPGetReward = 33,
            CompleteOrder = 34, PaistStore_Buy = 35, BuildBuilding = 36, PlayActivityTimeLimit = 37,
            GetAchievement = 38, PassActivityTimeLimit = 39, GetActivityDailyTaskReward = 40,
            GetCurrency = 41, FactoryUpLev = 42, BuildingCardSlotElf = 43);

// One task of the board, as the server last counted it.
class IAccountGrid : public RefCounted {
 public:
  virtual AccountTaskStatus Status() const = 0;
  virtual int Amount() const = 0;
  virtual int MaxCount() const = 0;
  virtual const Ref<AccountTask_Data>& Data() const = 0;
  virtual const std::vector<AssetsEntry>& Assets() const = 0;
};

// One milestone chest on the score bar.
class IAccountGiftBox : public RefCounted {
 public:
  virtual AccountTaskStatus Status() const = 0;
  virtual const Ref<AccountTask_Score>& Data() const = 0;
  virtual const std::vector<AssetsEntry>& Assets() const = 0;
};

class AccountGrid final : public IAccountGrid {
 public:
  // Throws std::invalid_argument naming "id" for a row that the table lacks.
  AccountGrid(int id, const Ref<protos::AccountTaskGridBean>& bean);

  void Update(const Ref<protos::AccountTaskGridBean>& bean);
  void Dispose() { Update(nullptr); }

  AccountTaskStatus Status() const override { return _status; }
  int Amount() const override { return _amount; }
  int MaxCount() const override;
  const Ref<AccountTask_Data>& Data() const override { return _data; }
  const std::vector<AssetsEntry>& Assets() const override { return _assets; }

 private:
  Ref<AccountTask_Data> _data;
  std::vector<AssetsEntry> _assets;
  AccountTaskStatus _status = AccountTaskStatus::Lock;
  int _amount = 0;
};

class AccountGiftBox final : public IAccountGiftBox {
 public:
  AccountGiftBox(int id, int score, const Ref<protos::AccountTaskBoxBean>& bean);

  // Claimed when the server says so; otherwise claimable from its threshold on.
  void Update(int score, const Ref<protos::AccountTaskBoxBean>& bean);
  void Dispose() { _status = AccountTaskStatus::Lock; }

  AccountTaskStatus Status() const override { return _status; }
  const Ref<AccountTask_Score>& Data() const override { return _data; }
  const std::vector<AssetsEntry>& Assets() const override { return _assets; }

 private:
  Ref<AccountTask_Score> _data;
  std::vector<AssetsEntry> _assets;
  AccountTaskStatus _status = AccountTaskStatus::Lock;
};

// What the board's views read.
class IAccountTask {
 public:
  virtual ~IAccountTask() = default;
  virtual int Score() const = 0;
  virtual int Day() const = 0;
  virtual std::vector<Ref<IAccountGrid>> GetGrids() const = 0;
  virtual std::vector<Ref<IAccountGiftBox>> GetGiftBoxes() const = 0;
  virtual Ref<IAccountGrid> GetGrid(int id) const = 0;
  virtual Ref<IAccountGiftBox> GetGiftBox(int id) const = 0;
  // False, without a request, for a cell or chest that cannot be claimed now, and false when the
  // server refuses; the new states come with the reply's update.
  virtual Task<bool> TryGetGrid(int id) = 0;
  virtual Task<bool> TryGetBox(int id) = 0;
};

// The account task board, a registration activity over a few days: its tasks are counted on the
// server, whose claimed scores open the chests of the score bar.
class AccountTaskImpl : public SyncNetSystemDataModule<protos::AccountTaskBean>,
                        public IAccountTask,
                        public IOperatingCenterDataImp,
                        public IEnterGamePopupDataImpl {
 public:
  int Score() const override { return _score; }
  int Day() const override { return _day; }
  std::vector<Ref<IAccountGrid>> GetGrids() const override;
  std::vector<Ref<IAccountGiftBox>> GetGiftBoxes() const override;
  Ref<IAccountGrid> GetGrid(int id) const override;
  Ref<IAccountGiftBox> GetGiftBox(int id) const override;
  Task<bool> TryGetGrid(int id) override;
  Task<bool> TryGetBox(int id) override;

  static bool IsUnlock(RegistActivityType type);
  bool IsOpen(int param) const override;
  bool HaveRed(int param) const override { return _redCount > 0; }
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return true; }

  // The cells and chests to claim.
  int GetRedCountCallBack(const std::string& sid) const;
  // Those of the board while it runs, and the sign-ins and daily tasks of the collection.
  int GetCollectionRedCountCallBack(const std::string& sid);

  void Loaded() override;
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

 protected:
  std::string_view UpdatePropertyName() const override { return "accountTask"; }
  void UpdateData(const Ref<protos::AccountTaskBean>& bean, bool hasLoginSyncAllData) override;

 private:
  void RefreshBoxes();
  void SetRedCount(int count);

  std::map<int, Ref<AccountGrid>> _grids;
  std::map<int, Ref<AccountGiftBox>> _giftBoxes;
  // In table order, which the maps by id need not keep.
  std::vector<int> _gridOrder, _boxOrder;
  int _score = 0;
  int _day = 0;
  std::vector<Ref<protos::AccountTaskBoxBean>> _alreadyBox;
  int _redCount = 0;
  bool isInit = false;
};

}  // namespace thornvale
