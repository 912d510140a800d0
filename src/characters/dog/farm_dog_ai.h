#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "characters/mc_avatar.h"
#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "ui/base_item.h"
#include "world/on_tap_down.h"

namespace engine {
class Camera;
class Tween;
}  // namespace engine

namespace thornvale {

class DynamicElfOrder;
class PetBoxDataModule;

// Where a pet box may be dug, and whether one may be dug there: the data of
// OnChangePetStateOrCreateBox.
using PetBoxPlace = std::pair<Vec3, bool>;

// The farm dog: it walks the island under its own tree and runs to the pet boxes it finds. Told
// where a box may be dug, it runs there and digs it up, or barks; every minute it looks for a box
// on the map and shows a panel over itself that sends it there.
class FarmDog_AI : public baseObject {
 public:
  enum class _boxType { onClickType = 0, auToType = 1 };

  static constexpr const char* kDogView = "Prefab/UI/NewParnerView/DogView";
  static constexpr const char* kTimerKey = "dogTimer";

  // The facing of a run's step: along x first, then along y; none for no move.
  static std::optional<CConst::ElfDirection> RunFacing(Vec3i from, Vec3i to);

  bool IsBusy() const { return _isBusy; }
  std::vector<Vec3i>& AutoWalkData() { return _autoWalkData; }
  Handle<McAvatar> Ava() { return GetNode()->GetOrAdd<McAvatar>(); }
  Handle<engine::Camera> MainCamera();
  // The panel over the dog, once a box check has found a box.
  Handle<Node> Panel() const { return _panelGo; }
  // Seconds to the next box check.
  float SecondsToBoxCheck() const;

  // Sends the dog to the cell, to dig there or only to bark.
  void ClickNext(Vec3i cell, _boxType boxType);

  void handleEvent(const EventObject& event) override;

  // Seconds a cell of its walk.
  float MOVE_SPEED = 1;
  // The cells by its kennel, which its walk may always use.
  std::vector<Vec3i> specialPoint = {{38, 132, 0}, {38, 133, 0}, {38, 134, 0},
                                     {39, 132, 0}, {39, 133, 0}, {39, 134, 0},
                                     {40, 132, 0}, {40, 133, 0}, {40, 134, 0}};
  // Added to the panel's place, divided by the camera's size.
  Vec3 posOffset{0, 0, 0};

 protected:
  bool _isBusy = false;
  std::vector<Vec3i> _autoWalkData;

 private:
  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void setOneTimer(float seconds);
  void CheckForBox();
  void ShowPanel(Vec3i target);
  void HidePanel();
  void ShowPanelWhileHome(bool home);
  void StepAsideFromAPrice();
  bool isBox() const;
  void setBoxGround(Vec3i cell);
  void StartCollect();
  bool RunForWork(Vec3i cell, _boxType boxType);
  void StartRun(_boxType boxType);
  void AdjustWorkPos(Vec3i cell, _boxType boxType);
  void JumpWorkPos(Vec3i cell, _boxType boxType);
  void Arrive(_boxType boxType);
  void onOpenBehaviour();
  void TweenTo(Vec3 goal, Ref<engine::Tween>& yTween, Callback<> arrived);
  Ref<PetBoxDataModule> Boxes() const;

  Handle<DynamicElfOrder> _DynamicElfOrder;
  Handle<Node> redTipNode;
  Handle<engine::Camera> _mainCamera;
  Handle<Node> _panelGo;
  bool _panelWanted = false;  // The last check found a box to lead to.
  int _timer = 60;
  int _timerOnlyId = 0;
  Ref<engine::Tween> moveyTweener;
  Ref<engine::Tween> moveyTweener2;
  Ref<engine::Tween> _moveXTweener;
  std::vector<Vec3i> _runPath;
  int _runIndex = 0;
  Vec3 _worldPos{0};
  bool _canCreateBox = false;
  bool _isLeft = false;
};

// A tap on the dog tells it where it stands, and that a box may be dug there when the cell is free.
class FarmDog_Click : public OnTapDown {
 public:
  void OnMyMouseDown() override;
};

}  // namespace thornvale
