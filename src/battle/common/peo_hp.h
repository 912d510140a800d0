#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Slider;
class Tween;
}  // namespace engine

namespace thornvale {

class BossBattlePlayerController;
class PlayerController;

// The hit-point bar over a fighter, on the interface's Pend layer, with its energy below it; it
// follows the fighter's head and goes when the fighter's points are gone.
class PeoHP : public baseObject {
 public:
  static constexpr char MyBlood[] = "MyBlood20200922";
  static constexpr char OtherBlood[] = "OtherBlood20200922";
  static constexpr char kFolder[] = "Prefab/UI/BattleUInew/";
  static constexpr char kHeadPoint[] = "BindPos_head_blood";

  // Builds the bar of that side, hidden.
  void Init(const std::string& camp);
  void SetDisplay(bool flag);
  // Moves the bar to that share of the fighter's points, and takes it away at none.
  void Refrush(float hp);
  // Never below a sliver while the fighter stands.
  void hpUpdate(float updateValue);
  void energyUpdate(int curEnergy);
  void handleEvent(const EventObject& event) override;
  // Lets the trailing fill catch up with the bar.
  Task<> ChengeHP();

  static void DestroyAll();
  static void DestroyTeam(const std::vector<Handle<PlayerController>>& team);
  static void DestroyTeam(const std::vector<Handle<BossBattlePlayerController>>& team);

  Handle<engine::Slider> hp;
  Handle<engine::Slider> energy;
  Handle<engine::Image> curhp;
  Handle<Node> hpbar;
  Handle<Node> bindposTransform;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void DestroyBar();
  template <class Team>
  static void DestroyBars(const Team& team);

  Ref<engine::Tween> _fill;
  Routines _routines;
};

}  // namespace thornvale
