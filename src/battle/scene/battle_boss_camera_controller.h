#pragma once

#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

// Where the battle camera stands for a boss fight and for the wave battle. The rig is the main
// camera's grandparent; its depth is the picture's, so only its place on the screen counts. The
// flat battle scene lays the boss's field around the rig's origin and the wave battle's below it.
class BattleBossCameraController : public Singleton<BattleBossCameraController> {
 public:
  static constexpr Vec3 cameraParentPos{0, 0, -60.41f};
  static constexpr Vec3 kCommonRigPos{0, -5.57f, -14.66f};
  static constexpr float kBossSize = 6;
  static constexpr float kCommonSize = 4;

  // Where a boss fight's rig stands, at the rig's own depth; skills that moved it come back here.
  static constexpr Vec3 BossRigPosition(float depth) {
    return {cameraParentPos.x, cameraParentPos.y, depth};
  }

  void SaveCommonCameraPos() { commonCameraPos = {0, -3.5f, -14.66f}; }
  void GoBossBattle();
  void GoCommonBattle();
  // Brings the camera to the fight's size, wider for a narrow screen, and fits the boss's
  // background to what it then shows.
  void ZoomIn();
  // Steps the camera in to the wave battle's size.
  static Task<> _ZoomIn();

  Vec3 commonCameraPos{0};

 private:
  static void Place(Vec3 rig, float size);
};

}  // namespace thornvale
