#pragma once

#include "engine/base/named_enum.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class AirportEvent;
struct Island_Data;

// The states of an island in the airport's list of islands.
ENGINE_ENUM(AirportItemState, RANDOM_STATE = -1, LOCK_STATE = 0, UNLOCK_STATE = 1,
            NOTENOUGH_STATE = 2);

// The airport's choice: the islands with tasks, or the players visited before.
class AirportSelectView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void islandButtonClick();
  void visitFarmButtonClick();
  Handle<AirportEvent> Airport() const;

  Handle<Node> viewdata;
};

// One island with tasks: what the player's level allows, and the flight there.
class AirportView_ItemScript : public BaseItem {
 public:
  void SetData(const Ref<Island_Data>& island);

 private:
  void Go();

  Ref<Island_Data> _island;
  AirportItemState _state = AirportItemState::LOCK_STATE;
};

// The islands with tasks that the balloon flies to.
class AirportView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
