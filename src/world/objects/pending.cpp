#include "core/singleton.h"
#include "world/objects/cash_cow_event.h"
#include "world/objects/fence_contrller.h"
#include "world/objects/gathering_events.h"

namespace thornvale {

void CashCowEvent::Init() {}
void CashCowEvent::OnTap() {}

void CelebrateBuildingEvent::SetModel(Ref<BuildingModel>) {}
void CelebrateBuildingEvent::handleEvent(const EventObject&) {}

void FoodBuildingEvent::SetModel(Ref<BuildingModel>) {}
void FoodBuildingEvent::handleEvent(const EventObject&) {}

void GatheringEvent::Dispose() {}

void FenceContrller::Add(Handle<BuildingEvent>) {}
Handle<Node> FenceContrller::GetPrefabByCellPos(int, Vec3i, std::optional<Vec3i>) { return {}; }
void FenceContrller::UpdateAroundFence(Vec3i) {}
void FenceContrller::UpdateFence(Vec3i) {}
void FenceContrller::UpdateCursorBuilding(Handle<CursorBuilding>, Vec3) {}
void FenceContrller::UpdateFence(Handle<CursorBuilding>, Vec3i) {}
void FenceContrller::RefeshAll() {}

}  // namespace thornvale
