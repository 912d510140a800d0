#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/tips/help_bubbles.h"
#include "buildings/tips/special_building_bubbles.h"

namespace thornvale {

void FarmBuildingRedTip::InitActivityCenterRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::InitTurnTableRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::InitTreasureGiftPotRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::BattleTurntableInstanceRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::HolidayBudingRed(const RedTipBinding&) {}
void FarmBuildingRedTip::InitChristmasInstanceRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::InitValentineInstanceRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::InitMaillInstanceRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::InitMagicPotRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::InitLuckyOarRedNode(const RedTipBinding&) {}
void FarmBuildingRedTip::InitGathererCamp(const RedTipBinding&) {}

void RedNode_AirportMutualNubble::SetData(const std::string&) {}
void RedNode_AirportMutualNubble::Remove() {}
void RedNode_AirportMutualReward::SetData(int) {}
void RedNode_ElvesBuilding::SetData(int) {}
void RedNode_ElvesMutual::SetData(const std::string&) {}
void RedNode_BallonDuplicate::SetCountDown() {}

}  // namespace thornvale
