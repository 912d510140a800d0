#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/synced_data_module.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"

namespace thornvale {

struct PhotoCard_CardPack;

// What the album's and the heroes' card-pack shops share: the points, the market rows bought in
// this period, where a bought pack flies in from, and the packs of its own kind that the server
// grants.
class CardPackShopModule : public SyncNetSystemDataModuleListGeneric<protos::PhotoCardPackBean> {
 public:
  // The reply that carries the packs of the time-limited duplicate's reward.
  static constexpr int kDuplicateReward = 5410;
  // The reply to a finished task, which the Scura box opens itself.
  static constexpr int kFinishTask = 5012;

  std::vector<int>& getShopIds() { return _getShopIds; }
  int getCurScore() const { return _curScore; }
  void SavePosByCardPackageId(int id, Vec3 position) { posDic[id] = position; }
  // Asks for the points and the rows bought; the reply opens the shop.
  virtual void RequestPhotoShopData() = 0;
  // "1-3" for a pack of one to three cards, "2" for always two; "0" for none.
  static std::string GetNumStr(const Ref<PhotoCard_CardPack>& cardPack);
  bool IsOpen(int) const;
  bool GetIsUnlock(ActivityType activityType) const;
  ActivityType Activity() const { return _activity; }

  void ShutDown() override {}

  bool isOpenScuraView = false;

 protected:
  CardPackShopModule(ActivityType activity, int packKind, std::string shopView);

  void TakeShopData(int curPoint, const std::vector<int>& exchangeIds);
  void TakeExchange(int exchangeId, int curPoint, const std::vector<Ref<protos::Assets>>& boxed);
  void OnActivityState(const EventObject& event);
  std::vector<Ref<protos::PhotoCardPackBean>> PacksOfMyKind(
      const std::vector<Ref<protos::PhotoCardPackBean>>& list) const;
  // Whether the packs that came with this reply wait for the Scura box.
  bool HeldForScura() const { return updateProtoId() == kFinishTask && isOpenScuraView; }
  Vec3 StartOf(int cardPackId) const;

  std::vector<int> _getShopIds;
  int _curScore = 0;
  std::map<int, Vec3> posDic;

 private:
  ActivityType _activity;
  int _packKind;
  std::string _shopView;
};

}  // namespace thornvale
