#pragma once

#include "ui/common/reward_animation.h"
#include "ui/common/rewards/waiting_openings.h"
#include "ui/layer_bases.h"

namespace thornvale {

enum class GetFunType { PassInstance = 0, GetBuilding = 1, TurnTable = 2 };

// What "GetCustomOrBuildingView" announces.
struct GetCustomOrBuildingViewData {
  GetFunType funtype = GetFunType::GetBuilding;
  // The island passed; for a wheel's currency prize, the currency.
  int instanceid = 0;
  // The building's item id; 0 for a currency prize.
  int buildingcid = 0;
  Callback<> closeCallback;
};

// A passed island, a building won or a wheel's prize, revealed; its close runs the callback.
class GetCustomOrBuildingView : public BasePopup {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnOpenAgain(const Payload& arg) override { _waiting.Keep(*this, arg); }
  void onClose() override;
  // The picture that the reveal pops in, or none.
  Handle<Node> ShowTurnTable();
  Handle<Node> ShowBuilding();
  Handle<Node> ShowPassedInstance();
  void StartClearanceGuide() const;

  GetCustomOrBuildingViewData viewdata;
  WaitingOpenings _waiting;
};

}  // namespace thornvale
