#pragma once

#include <cstdint>
#include <vector>

#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "ui/lists/jump_cells.h"

namespace thornvale {

class ActivityInfo;
class IOtherBuildFarmDataModule;
class ScrollRectDecorator;
struct OtherUser;

// Called with the chosen island's NPC id (0 for a player) and player id (0 for an NPC).
using EntranceChoice = Callback<void(int, int64_t)>;

// One island to visit: its owner's head, level and name, the owner's place in a ranking, and the
// red packets still to be had there.
class OtherFarmBuildEntranceItem : public BaseItem, public IJumpCell {
 public:
  // What the row offers.
  enum class ItemType { Entrance = 0, AddFriend = 1 };

  void SetEntranceData(const Ref<OtherUser>& otherUser, int npcId, int64_t userId,
                       EntranceChoice callBack);
  // A row that offers to add friends in place of an island.
  void SetAddFriendData(Callback<> callBack);
  Handle<Node> GetRoot() override { return Find("root"); }
  Handle<Node> GetShadow() override { return Find("shadow"); }
  void SelectHandler(bool isSelect) override;
  bool IsCanSelect() override { return true; }
  void refreshLucky();
  int NpcId() const { return _npcId; }
  int64_t UserId() const { return _userId; }

 private:
  void OnGoBtnClicked();

  Ref<OtherUser> _user;
  EntranceChoice _callBack;
  Callback<> _addFriendCallBack;
  ItemType _itemType = ItemType::Entrance;
  int _npcId = 0;
  int64_t _userId = 0;
  bool _selected = false;
};

// The player's own island, at the head of the list: a preview, or the way home from a visit.
class OtherFarmBuildEntranceMyself : public BaseItem {
 public:
  void SetEntranceData(const Ref<OtherUser>& otherUser, int npcId, int64_t userId,
                       EntranceChoice callBack);
  void CheckMainCity(int64_t myuid, int64_t otheruid);
  void SetActivityAndNum(int activity, int num, int index);
  void SelectHandler(bool isSelect);

 private:
  EntranceChoice _callBack;
  int _npcId = 0;
  int64_t _userId = 0;
};

// The player who put up the largest red packet of the ranking shown.
class OtherFarmBuildEntranceSuper : public BaseItem, public IJumpCell {
 public:
  void SetEntranceData(const protos::RedPacketFirstBean& bean, EntranceChoice callBack);
  Handle<Node> GetRoot() override { return Find("root"); }
  Handle<Node> GetShadow() override { return Find("shadow"); }
  void SelectHandler(bool isSelect) override;
  bool IsCanSelect() override { return true; }

 private:
  EntranceChoice _callBack;
  int64_t _userId = 0;
};

// Leads to the activity of a ranking that has no rows yet.
class OtherFarmBuildEntranceGoTo : public BaseItem {
 public:
  void SetEntranceData(int activityType, int instanceId);

 private:
  void OnGoBtnClicked();

  int _activityType = 0;
  int _instanceId = 0;
};

// The tab of one ranking, or of the balloon's islands when it has no activity.
class OtherFrameToggle : public BaseItem {
 public:
  void SetGroup(Handle<Node> parent, Callback<void(const Ref<ActivityInfo>&)> act);
  void SetToggleName(const std::string& nameKey);
  void SetActiveInfo(const Ref<ActivityInfo>& info) { _info = info; }
  void IsOn(bool on);
  void OnHeadToggleHandler(bool isSelect);

 private:
  Callback<void(const Ref<ActivityInfo>&)> _toggleHandle;
  Ref<ActivityInfo> _info;
};

// The list from which the player picks an island to visit: the own island, a tab for each
// running ranking and one for the balloon's islands when the airport stands at home. The argument
// says whether a choice starts the visit at once, or hands it to the airport's balloon.
class OtherFarmBuildEntranceView : public BasePopup {
 public:
  static constexpr char ItemPath[] =
      "Prefab/UI/OtherFarmBuildEntranceView/OtherFarmBuildEntranceItem";
  static constexpr char OtherFarmToggle[] = "Prefab/UI/OtherFarmBuildEntranceView/OtherFrameToggle";
  static constexpr int kNoTab = -999;
  static constexpr int kBalloonTab = -1;

  void toggleHandle(const Ref<ActivityInfo>& info);
  void OnClickCallBack(int npcId, int64_t userId);
  void CreateAddFriendItem();
  void OnAddFriendCallBack();
  int CurrentType() const { return _currentType; }
  const std::vector<Handle<OtherFarmBuildEntranceItem>>& Rows() const {
    return _otherFarmBuildEntranceItems;
  }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  struct ItemData {
    Ref<OtherUser> user;
    int npcId = 0;
    int64_t userId = 0;
  };

  void collectAcitivtyWithRank();
  void OnRankingReply(const EventObject& event);
  bool IsShownRanking(const protos::GetRanking_S& reply) const;
  void ShowSuper(const protos::GetRanking_S& reply);
  Task<> requestBallRank();
  void RefreshOtherFarmFromBall();
  void CreateOtherFarmList(const std::vector<ItemData>& records);
  void cleanOtherFarmBuildEntranceItems();
  void displayIntroduce(int activityType);
  void ShakeIntroduce(Handle<Node> node);
  void ShowIntroduceImage(const std::string& name, const std::string& sprite);
  void ResetRows();
  void ResetSuper();

  Ref<IOtherBuildFarmDataModule> OtherBuildFarmDataModule;
  Handle<Node> _itemRoot;
  Handle<ScrollRectDecorator> _scrollRectDecorator;
  Handle<Node> _root;
  Handle<Node> _toggleGroup;
  Handle<Node> _introduce;
  Handle<OtherFarmBuildEntranceMyself> _otherFarmBuildEntranceMyself;
  Handle<OtherFarmBuildEntranceSuper> _otherFarmBuildEntranceSuper;
  Handle<OtherFarmBuildEntranceGoTo> _otherFarmBuildEntranceGoTo;
  std::vector<Handle<OtherFarmBuildEntranceItem>> _otherFarmBuildEntranceItems;
  std::vector<Ref<ActivityInfo>> _rankingList;
  std::vector<Handle<OtherFrameToggle>> _toggles;
  JumpCellAniSetting _jumpCellAniSetting;
  Ref<JumpRootAni> _jumpRootAni;
  Ref<JumpRootAni> _superRootAni;
  Ref<protos::GetOtherUserDates_S> _otherUserFromBall;
  bool _visitImmediately = false;
  int _currentType = kNoTab;
  int _instanceId = 0;
};

}  // namespace thornvale
