/*
 * Defines the fence controller's methods with empty bodies: calls to them change nothing, and the
 * prefab lookup answers with an empty handle whatever the cell.
 */
#include "core/singleton.h"
#include "world/objects/fence_contrller.h"

namespace thornvale {

void FenceContrller::Add(Handle<BuildingEvent>) {}
Handle<Node> FenceContrller::GetPrefabByCellPos(int, Vec3i, std::optional<Vec3i>) { return {}; }
void FenceContrller::UpdateAroundFence(Vec3i) {}
void FenceContrller::UpdateFence(Vec3i) {}
void FenceContrller::UpdateCursorBuilding(Handle<CursorBuilding>, Vec3) {}
void FenceContrller::UpdateFence(Handle<CursorBuilding>, Vec3i) {}
void FenceContrller::RefeshAll() {}

}  // namespace thornvale
