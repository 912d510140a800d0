#pragma once

#include <string>

#include "core/constants/c_path.h"
#include "core/prelude.h"

namespace engine {
class Node;
}

namespace thornvale {

class RedNode;

// Turns counts of the red-dot tree into things on the screen.
namespace RedUtil {

inline constexpr const char* redNodeName = "Red_Node__";

// A badge on the top right corner of `tran`, made at the first call and shown for a count above 0.
Handle<Node> SetRedNum(Handle<Node> tran, int num, float xoff = 0, float yoff = 0, float scale = 1,
                       bool hideNum1 = true);
Handle<Node> SetRedNum(Handle<Node> tran, bool active, float xoff = 0, float yoff = 0,
                       float scale = 1);
Handle<Node> SetRedNum(Handle<Node> tran, const RedNode& nd);
Handle<Node> SetArrowRedTip(Handle<Node> tran, int num, float xoff = 0, float yoff = 0,
                            float scale = 1);
// Shows the first `number` + 1 children.
void SetRedNumber(Handle<Node> tran, int number);

// Each call of these, and of a BubbleTemplate, gives a new object on the panel layer. The caller
// places it, and hands it back with ReleaseRedNote.
Handle<Node> SetRedTip(Handle<Node> tran, const RedNode& nd);
Handle<Node> SetRedSpot(Handle<Node> tran, const RedNode& nd);
void ReleaseRedNote(Handle<Node> go);

struct BubbleTemplate {
  Handle<Node> operator()(Handle<Node> tran = {}) const;

  const char* path;
};

inline constexpr BubbleTemplate SetBaseBuilding{CPath::RedBaseBuildingPrefabPath};
inline constexpr BubbleTemplate SetRedItemListNode{CPath::RedItemListNode};
inline constexpr BubbleTemplate SetRedItemListFactoryItem{CPath::RedNode_Factory_Item};
inline constexpr BubbleTemplate SetRedItemListCowItem{CPath::RedNode_Cow_Item};
inline constexpr BubbleTemplate SetRedItemListNodeFactory{CPath::RedItemListNodeFactory};
inline constexpr BubbleTemplate SetRedWareHouse{CPath::RedWareHouse};
inline constexpr BubbleTemplate SetRedTipLock{CPath::RedTipLock};
inline constexpr BubbleTemplate SetRedAchievement{CPath::RedAchievementNode};
inline constexpr BubbleTemplate SetRedNodePeopleHouse{CPath::RedNode_PeopleHouse};
inline constexpr BubbleTemplate SetRedNodeElvesFeed{CPath::RedNode_ElvesFeed};
inline constexpr BubbleTemplate SetRedNodeOrder{CPath::RedNode_Order};
inline constexpr BubbleTemplate SetMergeGame{CPath::MergeGameRedTip};
inline constexpr BubbleTemplate SetRedNodeBallonDuplicate{CPath::RedNode_BallonDuplicate};
inline constexpr BubbleTemplate SetRedNodeShipOrder{CPath::RedNode_ShipOrder};
inline constexpr BubbleTemplate SetRedNodeShipOrderNoneShip{CPath::RedNode_ShipOrder_None_Ship};
inline constexpr BubbleTemplate SetRedNodeShipOrderReceive{CPath::RedNode_ShipOrderReceive};
inline constexpr BubbleTemplate SetRedNodeShipOrderDisable{CPath::RedNode_ShipOrderDisable};
inline constexpr BubbleTemplate SetRedNodeActivityCenter{CPath::RedNode_ActivityCenter};
inline constexpr BubbleTemplate SetRedNodeElvesMutual{CPath::RedNode_ElvesMutual};
inline constexpr BubbleTemplate SetRedNodeAirportMutualBubble{CPath::RedNode_AirportMutual};
inline constexpr BubbleTemplate SetRedNodeAirportMutualReward{CPath::RedNode_AirportMutualReward};
inline constexpr BubbleTemplate SetRedNodeAirportMutualRemain{CPath::RedNode_AirportMutualRemain};
inline constexpr BubbleTemplate SetRedNodeInstanceDelete{CPath::RedNode_InstanceDelete};
inline constexpr BubbleTemplate SetTransmitScene{CPath::RedNodeTransmitScene};
inline constexpr BubbleTemplate SetMarketWill{CPath::RedNode_Market_Heart};
inline constexpr BubbleTemplate SetMarket{CPath::RedNode_Market_Text};
inline constexpr BubbleTemplate SetElvesBuilding{CPath::ElvesBuilding};
inline constexpr BubbleTemplate SetHolidayBuilding{CPath::RedNode_Holidaybuilding};
inline constexpr BubbleTemplate SetChristmasBuilding{CPath::RedTipNodeChristmasBuilding};
inline constexpr BubbleTemplate SetValentineBuilding{CPath::RedTipNodeValentineBuilding};
inline constexpr BubbleTemplate SetMaillBuilding{CPath::RedTipNodeMaillBuilding};
inline constexpr BubbleTemplate SetLuckyOarBuilding{CPath::RedTipNodeLuckyOarBuilding};
inline constexpr BubbleTemplate SetNpcTipBuilding{CPath::RedNode_NpcTip};
inline constexpr BubbleTemplate SetMagicPotBuilding{CPath::RedTipNodeMagicPotBuilding};
inline constexpr BubbleTemplate SetGathererCampBuilding{CPath::RedTipNodeGathererCamp};

// The entries of a farm store tab, and the stored buildings, that the player has not seen yet.
int FarmTypeRedNum(int selectFarmType);
int FarmRedNumRollback();
// The shop's free offers that can be taken now.
int ShopMallFreeNum();
// Announces EVENT_SHOPMALL_FREE_CD_FINISH after that many seconds; a later call starts over.
void StartFreeCD(int cdtime);

}  // namespace RedUtil
}  // namespace thornvale
