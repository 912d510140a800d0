#pragma once

#include <optional>
#include <vector>

#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/synced_data_module.h"
#include "tables/fwd.h"

namespace protos {
struct LevelFundBean;
}

namespace thornvale {

class IUserDataModule;

enum class LevelFundStatus { Lock = 0, CanReceive = 1, AlreadyReceive = 2 };

// The level fund: a free and a paid reward for each account level, the paid ones once bought.
class ILevelFundDataModule {
 public:
  virtual ~ILevelFundDataModule() = default;
  virtual bool IsPay() const = 0;
  virtual int PayType() const = 0;
  // Against the player's account level; a reward is named by its row's `Level`.
  virtual LevelFundStatus GetStatus(int index, bool isPay) const = 0;
  virtual LevelFundStatus GetStatus(int index, int level, bool isPay) const = 0;
  virtual int GetCanReceiveCount() const = 0;
  virtual bool TryReceiveAll() = 0;
  virtual bool TryReceiveOnce(int index, bool isPay) = 0;
  virtual bool IsHaveReceiveRewards() const = 0;
  // The rows of the fund's current variant, in table order.
  virtual const std::vector<Ref<LevelFund_Data>>& LevelFundDatas() const = 0;
};

// The fund as the server records it; its state changes only through the `LevelFundBean` update.
class LevelFundDataModuleImpl : public SyncNetSystemDataModule<protos::LevelFundBean>,
                                public ILevelFundDataModule,
                                public IOperatingCenterDataImp {
 public:
  bool IsPay() const override { return _isPay; }
  int PayType() const override;
  LevelFundStatus GetStatus(int index, bool isPay) const override;
  LevelFundStatus GetStatus(int index, int level, bool isPay) const override;
  int GetCanReceiveCount() const override;
  bool TryReceiveAll() override;
  bool TryReceiveOnce(int index, bool isPay) override;
  bool IsHaveReceiveRewards() const override;
  const std::vector<Ref<LevelFund_Data>>& LevelFundDatas() const override;

  // The hub lists the fund from its unlock level on while a reward is left, bought or not: its
  // page holds the buy button, so the first purchase is made there.
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return GetCanReceiveCount() > 0; }

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 protected:
  void UpdateData(const Ref<protos::LevelFundBean>& bean, bool hasLoginSyncAllData) override;

 private:
  static constexpr int _unLockId = 134;
  int AccountLevel() const;
  static void RefreshReds();

  Injected<IUserDataModule> UserDataModule;
  bool _isPay = false;
  std::optional<std::vector<int>> _alreadyNormalReward;
  std::optional<std::vector<int>> _alreadyPayReward;
  int _recordPayType = 0;
  mutable std::vector<Ref<LevelFund_Data>> _levelFundDatas;
};

}  // namespace thornvale
