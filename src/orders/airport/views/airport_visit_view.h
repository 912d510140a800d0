#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/named_enum.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "world/islands/island_controller.h"

namespace thornvale {

class AirportEvent;
class UserData;

// An entry of the airport's visits: the random island, or a player visited before.
ENGINE_ENUM(AirportVisitItemState, RANDOM_STATE = 0, POINT_STATE = 1);

class AirportVisitView_ItemScript : public BaseItem {
 public:
  // No record for the random island.
  void Setdata(std::optional<VisitOtherData> record);
  void isSelected(bool flag);
  std::string HeadSprite() const { return _headSprite; }

 private:
  void BindOnce();
  void bgHandler();
  void goButtonHandler();

  Handle<Button> bg_map;
  Handle<Image> headIcon;
  Handle<Text> nameText;
  Handle<Node> goButton;
  Handle<Node> levelRoot;
  Handle<Text> LevelValue;
  std::optional<VisitOtherData> otherdata;
  Ref<UserData> userdata;
  std::string _headSprite;
  bool _bound = false;
};

// The players whose islands the balloon flew to before, after an island picked at random.
class AirportVisitView : public BasePopup {
 public:
  static constexpr char kUnknownIsland[] = "Atlas/Icon%Icon.icon_airport_unknownIsland";

  void UnSelectRefresh(const std::string& headSprite);
  void GOIslandSuccess(std::optional<VisitOtherData> record);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void SetVisitList();
  static void SetIsFlying(bool flying);

  Handle<Text> DescText;
  Handle<Node> Content;
  Handle<Image> bgImage;
  Handle<AirportVisitView_ItemScript> randomItem;
  std::vector<Handle<AirportVisitView_ItemScript>> itemScriptList;
  Handle<AirportEvent> airportEvent;
};

}  // namespace thornvale
