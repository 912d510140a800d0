#include "core/class_registry.h"
#include "world/camera_state_helper.h"
#include "world/gesture_service.h"
#include "world/world.h"
#include "world/world_controller.h"
#include "world/world_lock_controller.h"
#include "world/world_util.h"

namespace thornvale {
namespace {

struct PendingGestures : RefCounted, IGestureService {
  void LockScreen(LockType, float) override {}
  void UnlockScreen(LockType) override {}
  bool GetClickedAnyPos(std::vector<Handle<Node>>&) const override { return false; }
};

}  // namespace

void CameraStateHelper::Save(int, const Ref<protos::ActivityInfo>&) {}

void World::ClearBuilding() {}

Ref<WorldController> WorldController::Instance() { return nullptr; }
void WorldController::OnDispose() {}

Vec3 WorldUtil::CellPos2WorldPos(Vec3i) { return Vec3(0); }

void RegisterPendingWorld(ClassRegistry& registry) {
  registry.AddNeutral<PendingGestures, IGestureService>();
}

bool WorldLockController::IsUnlockGround(int) const { return false; }

}  // namespace thornvale
