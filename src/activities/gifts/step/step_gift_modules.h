#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/local_message_type.h"
#include "core/system_data_module.h"
#include "engine/scene/node.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

struct EventObject;

// What a store purchase of a chain step says of itself.
struct ThreeGift {
  int giftId = 0;  // The `PaiXu` of the step bought.
  int csvId = 0;   // Its row.
  int activityType = 0;
  int getNum = 0;  // How often that step has now been taken.

  void Fields(auto& visit) {
    visit("giftId", giftId);
    visit("csvId", csvId);
    visit("activityType", activityType);
    visit("getNum", getNum);
  }
};

// The events and names by which the three-grid and the six-grid gifts differ.
struct StepGiftKind {
  ActivityType actType;
  int window;  // How many steps are shown from the current one.
  const char* redPath;
  LocalMessageType buyEvent, randomResult, refreshRed, taken, tipsBox;
  int popupParam;  // The `data_param` of its enter-game popup rows.
};

// A step gift: a chain of rows of `GongGeGiftBag_Data`, each free or bought and taken up to its
// `RestrictionsNum` times before the chain moves on to its `NextID`. The server keeps the place in
// the chain; this keeps the last it reported.
class StepGiftModule : public SystemDataModule,
                       public IEnterGamePopupParamImpl,
                       public IEnterGamePopupDataImpl,
                       public IOperatingCenterDataImp {
 public:
  explicit StepGiftModule(StepGiftKind kind);

  void subscribeEvents(EventSystem& events) override;
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;

  // Whether an activity runs for the player now: its level reached, its start passed, its end not.
  bool ActivityOpen(ActivityType type) const;
  bool ActivityOpen() const { return ActivityOpen(kind.actType); }
  bool IsShow() const { return ActivityOpen(); }
  bool IsOpen(int) const override { return ActivityOpen(); }
  bool HaveRed(int) const override { return GetRedNum({}) > 0; }
  // 1 while the current step is free.
  int GetRedNum(const std::string& sid) const;
  bool BGongGeData() const { return LastIndex != -1; }
  Ref<GongGeGiftBag_Data> GetGBObjData(int id) const;
  // The current step and those after it, as many as the gift shows.
  const std::vector<Ref<GongGeGiftBag_Data>>& GetGongGeGifBag();
  const std::vector<Ref<ShopMall_Purchase>>& GetShopmallPurchases() const {
    return _AllshopmallPurchases;
  }
  int GetSkinId() const;
  int GetOpenLevel() const;
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;
  // Asks the server where the player stands in the chain.
  void RequestProgress() const;
  ActivityType Type() const { return kind.actType; }
  const StepGiftKind& Kind() const { return kind; }

  int LastIndex = -1;
  int lastNum = 0;
  int curGongGeId = 0;
  int ActivityOpenLevel = 1;
  int actType = 0;

 protected:
  // Whether the chain's own popup row pops: a free-receive row while the current step is free,
  // any other while it is bought.
  bool ChainPopsUp(const EnterGame_Popup& row);

 private:
  void Place(int csvId, int index, int num);
  void RefreshReds() const;
  void OnProgress(const EventObject& event);
  void OnFreeClaim(const EventObject& event);
  void OnBuy(const EventObject& event);
  void OnBought(ThreeGift result);
  void OnRandomResult(const EventObject& event);
  void ShowBoxContents(std::vector<AssetsEntry> contents);

  StepGiftKind kind;
  std::vector<Ref<GongGeGiftBag_Data>> _AllGongGeGiftBag;
  std::vector<Ref<ShopMall_Purchase>> _AllshopmallPurchases;
  std::vector<Ref<GongGeGiftBag_Data>> _gongGeGiftBagDatas;
};

// The three-grid gift, activity 16: three steps in view.
class ThreegridactivityModule : public StepGiftModule {
 public:
  ThreegridactivityModule();
};

// The six-grid gift, activity 17: six steps in view, and the arrows that its views share.
class SixgridactivityModule : public StepGiftModule {
 public:
  SixgridactivityModule();

  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  // The type of the first gift of the grid gift of that type; none without the grid or its gifts.
  // The grid gifts hand it over, for the popup of the island's biology grid.
  using GridFirstGift = std::optional<int> (*)(int gridType);
  static void SetGridFirstGift(GridFirstGift firstGift);

  void SetArrowObj(Handle<Node> arrow);
  // Empties the list and registers the three.
  void SetArrowObj(Handle<Node> arrow1, Handle<Node> arrow2, Handle<Node> arrow3);
  Handle<Node> GetTargetArrowObj(int index) const;
  // The arrow beside a cell of the six-grid board: cells 1, 2 and 5 have one.
  Handle<Node> GetTargetArrow(int cellIndex) const;
  void ClearArrowList() { arrowList.clear(); }

 private:
  std::vector<Handle<Node>> arrowList;
};

}  // namespace thornvale
