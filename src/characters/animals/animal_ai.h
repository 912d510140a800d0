#pragma once

#include <map>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "ui/base_item.h"

namespace engine {
class Tween;
}

namespace thornvale {

class FarmElfAI_Common;
class McAvatar;

// Walks a character once without a behaviour tree: on its first frame it plans one short walk, as
// the elves plan theirs, steps along it a cell at a time and then stands for good. A busy flag
// pauses it; it goes on from the cell it stands on once the flag clears.
class AnimalAi : public baseObject {
 public:
  int Sid();
  std::vector<Vec3i>& AutoWalkData() { return _autoWalkData; }
  bool IsBusy() const { return _isBusy; }
  void SetBusy(bool busy) { _isBusy = busy; }
  // False once its walk has ended.
  bool IsStartMove() const { return mIsStartMove; }

  // Its x and y, with z 0.
  Vec3 GetPosition() const;
  void SetPosition(float x, float y, float z);
  void RotateToDirection(Vec3i from, Vec3i to, Callback<> callback);
  void RotateToDirection(CConst::ElfDirection direction, Callback<> callback);
  Vec3 FacingAngles() const { return _facing; }

  // Seconds a cell.
  float moveSpeed = 1;

 private:
  void Update() override;
  void OnDisable() override { _stepping = false; }
  void OnDestroy() override;
  void Plan();
  void NextStep();
  void Step();
  Handle<McAvatar> Ava();

  bool _isBusy = false;
  bool mIsStartMove = true;
  int _step = 0;
  Handle<FarmElfAI_Common> _farmElfAICommon;
  std::map<int, Vec3i> _tempList;
  Ref<engine::Tween> _roleRotationTween;
  bool _stepping = false;
  Vec3 _from{0};
  Vec3 _delta{0};
  int64_t _t0 = 0;
  Vec3 _facing{0};
  std::vector<Vec3i> _autoWalkData;
};

}  // namespace thornvale
