/*
 * Holds the bound controllers in lists by lock type and redraws them as the player progresses.
 * BindUnlockNode puts a controller on the node and files it, and the first binding also subscribes
 * to the progress events. handleEvent then runs UpdateUnlock, which lets Hide and Single
 * controllers refresh themselves and hands each line to RefreshLine as a whole. Unbinding a filed
 * controller ends in UpdateUnlock too, so the rest of its line is drawn anew.
 */
#include "world/regions/unlock_manager.h"

#include <algorithm>

#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/scene/node.h"
#include "tables/Unlock.h"
#include "world/regions/unlock_controller.h"

namespace thornvale {
namespace {

using UnlockConst::Status;

// Features that open by task, guide or activity count as not reached here, so their nodes are
// bound whatever the progress.
bool IsReached(const Ref<Unlock_Data>& row) {
  switch (UnlockUtil::GetUnlockType(row)) {
    case UnlockType::Building:
      return Injected<IBuildingDataModule>()->IsHaveBuilding(row->BuildingID, true);
    case UnlockType::Level:
      return UnlockUtil::IsUnlockById(row->ID);
    default:
      return false;
  }
}

}  // namespace

Handle<UnlockController> UnlockManager::BindUnlockNode(int id, Handle<Node> go,
                                                       UnlockConst::OnUnlockCallBack onRefreshUI,
                                                       const std::vector<std::string>& ignoreList,
                                                       bool forceRefresh) {
  const Ref<Unlock_Data> row = id > 0 ? Unlock_Data::Get(id) : nullptr;
  if (!row || IsReached(row)) return {};
  const Handle<UnlockController> controller = go->GetOrAdd<UnlockController>();
  const Ref<Unlock_Data> before = Unlock_Data::Get(controller->ID());
  // The component stays on its node after unbinding, so having an id is not enough: it must also
  // be in the list.
  const bool isBound = before && std::ranges::count(mDataDic.GetOr(before->Type), controller) > 0;
  // A node bound to one feature keeps it. A request for another id changes neither the id nor the
  // draw function.
  if (isBound && before->ID != id) return controller;
  if (!isBound) {
    // Must precede the insertion below. Emptied lists keep their keys, so this holds for the first
    // binding only.
    if (mDataDic.empty()) ListenToProgress();
    controller->SetID(id);
    mDataDic[row->Type].push_back(controller);
  }
  controller->SetRefreshAction(onRefreshUI);
  controller->SetIgnoreNodeName(ignoreList);
  // Without forceRefresh a new binding stays undrawn until the next update.
  if (isBound || forceRefresh) controller->RefreshSelf();
  return controller;
}

void UnlockManager::ListenToProgress() {
  using enum LocalMessageType;
  for (const LocalMessageType id : {EVENT_ACCOUNT_LEVEL_UP, CC_BuildingChanged, CompletedTask,
                                    CC_GUIDE_END, CC_GUIDE_STORYDIALOG_END}) {
    BindEvent(id);
  }
}

void UnlockManager::UnbindUnlockNode(Handle<UnlockController> controller) {
  if (!controller) return;
  for (auto& [type, controllers] : mDataDic) {
    if (std::erase(controllers, controller) > 0) return UpdateUnlock();
  }
}

void UnlockManager::UpdateUnlock(bool) {
  using Type = UnlockConst::LockType;
  for (auto& [number, controllers] : mDataDic) {
    // Handles of destroyed controllers test false. They go first because the sort in RefreshLine
    // reads through each handle.
    std::erase_if(controllers, [](const auto& controller) { return !controller; });
    const auto type = static_cast<Type>(number);
    // In developer mode lines take this path as well, since RefreshSelf then finds everything
    // open.
    if (!Open() || type == Type::Hide || type == Type::Single) {
      // Walks a copy, so a draw function that binds or unbinds nodes cannot upset this loop.
      for (const auto& controller : Controllers(controllers)) {
        if (controller) controller->RefreshSelf();
      }
    } else if (type >= Type::Line && type < Type::Max) {
      RefreshLine(controllers);
    }
  }
}

// Takes the list by value, so sorting leaves the stored order alone. For levels 5, 8, 8 and 12 and
// a player at 6, the 5 is open, both 8s show as locked and the 12 is hidden.
void UnlockManager::RefreshLine(Controllers line) {
  std::ranges::sort(line, {}, [](const auto& controller) { return controller->UnlockLevel(); });
  std::optional<int> nextLevel;
  for (const Handle<UnlockController>& controller : line) {
    if (!controller) continue;
    if (UnlockUtil::IsUnlockById(controller->ID())) {
      controller->Refresh(Status::Unlock, true);
      continue;
    }
    if (!nextLevel) nextLevel = controller->UnlockLevel();
    controller->Refresh(controller->UnlockLevel() == nextLevel ? Status::Lock : Status::Hide, true);
  }
}

void UnlockManager::RefreshNewFlag(int id) {
  const Ref<Unlock_Data> row = Unlock_Data::Get(id);
  if (!row) return;
  Log::Guard([&] {
    for (const Handle<UnlockController>& controller : mDataDic.GetOr(row->Type)) {
      if (controller && controller->ID() == id) controller->RefreshNewFlag();
    }
  });
}

int UnlockManager::GetLevelUnlock(UnlockUtil::Id id) const {
  const Ref<Unlock_Data> row = UnlockUtil::getUnlockDataByID(id);
  return row && UnlockUtil::GetUnlockType(row) == UnlockType::Level ? row->Level : 1;
}

bool UnlockManager::Open() const { return !IsGM::Get(); }

void UnlockManager::handleEvent(const EventObject&) {
  UpdateUnlock();
  RedManager::Instance().Refresh("Main.Hud_main.ShipOrder", "");
  RedManager::Instance().Refresh("Main.Hud_main.Leveup", "");
}

}  // namespace thornvale
