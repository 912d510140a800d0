#pragma once

#include <string>
#include <vector>

#include "characters/pack/buy_elves_building_view.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct Character_PropertyData;
struct ShopMall_Purchase;

// One store pack of a hero for the team: its discount, up to five rewards, its prices and a buy
// button, and the hero's skills behind the info button.
class BuyWarriorInTeamItem : public BuyElvesBuildingItem {
 public:
  static constexpr char kSkillLines[] = "infoBtn/Tiproot/TipContent/BuyWarriorinTeamTips";

  void SetData(const Ref<ShopMall_Purchase>& purchase);
  void getBuffFromSkill(const std::vector<int>& skills) { SetSkill(skills, kSkillLines); }
};

// One skill of the hero: its picture and what it does.
class BuyWarriorInTeamTips : public BuyElvesBuildingTips {};

// Shows the skills while pressed.
class BuyWarriorInTeamTipBtn : public BuyElvesBuildingTipBtn {};

// The packs that sell a hero the player lacks, offered from the team of a boss battle. It gives way
// to the hero's arrival once the hero has come.
class BuyWarriorInTeamView : public BasePopup {
 public:
  static Ref<Character_PropertyData> getPropertyData(int cardId);
  static std::vector<Ref<ShopMall_Purchase>> getAssets(int cardId);

  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnCloseHandle();

  int _characterId = 0;
  Ref<Character_PropertyData> _propertyData;
};

}  // namespace thornvale
