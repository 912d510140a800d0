/*
 * Carries out a mine tool's use from the chosen cell to the saved grid. TryUseTool checks the
 * cell, works out where the role would stand, asks the concrete tool for its targets, spends one
 * item, and only then opens the cells and saves. Each early exit returns an empty MineToolUse and
 * opens nothing. The in-hand flag is raised round both waits, the one for the item and the one for
 * the save.
 */
#include "modes/mine/mine_tools.h"

#include <stdexcept>

#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "modes/mine/mine_ids.h"
#include "player/item_data_module.h"
#include "player/item_service.h"

namespace thornvale {
namespace {

constexpr int kBroachReach = 3;

}  // namespace

Ref<IMineDataModule> BaseMineTool::Mine() { return GameApp::Resolve<IMineDataModule>(); }

bool BaseMineTool::IsCanDestroy(const Ref<MineGridData>& cell) {
  return cell->GridTypeInternal != MineGridType::StoneGrid && !cell->IsUnlock();
}

void BaseMineTool::KeepIfDestroyable(MinePath& targets, MinePoint point) {
  const Ref<MineGridData> cell = Mine()->GetMineGridData(point);
  if (cell && IsCanDestroy(cell)) targets.push_back(point);
}

Task<MineToolUse> BaseMineTool::TryUseTool(MinePoint selectPoint) {
  const Ref<IMineDataModule> mine = Mine();
  const Ref<MineGridData> cell = mine->GetMineGridData(selectPoint);
  if (!cell || _isInHand) co_return MineToolUse{};
  if (GetOnlyTriggerOnCanUnlockGrid() && !cell->IsCanTap()) co_return MineToolUse{};

  const std::optional<MinePath> path =
      RoleMoveToTarget() ? mine->FindRolePath(selectPoint) : std::nullopt;
  // The role has not moved yet, so the targets are worked out from the path's last point; without
  // a path the role's present point serves.
  const MinePoint rolePoint = path ? path->back() : mine->GetRolePoint();
  const MinePath targets = GetTargetPoint(selectPoint, rolePoint);
  if (targets.empty()) co_return MineToolUse{};

  _isInHand = true;
  const bool spent = co_await Game::DataItem()->RemoveItem(_id, 1);
  _isInHand = false;
  if (!spent) co_return MineToolUse{};
  if (path) mine->UpdateRolePoint(selectPoint);
  for (const MinePoint target : targets) mine->DestroyMineGridByTool(_type, target);
  _isInHand = true;
  const bool saved = co_await mine->TrySaveProgress();
  _isInHand = false;
  // The item is spent and the cells were opened even if the save failed, so path and targets are
  // returned either way.
  co_return MineToolUse{saved, path, targets};
}

void BombMineToolImpl::SelectInitialize() { Game::Event().Dispatch(MineIds::CC_MINE_TOOL_SELECT); }

// The cell, its eight neighbours, then the four cells two steps away.
MinePath BombMineToolImpl::GetTargetPoint(MinePoint p, MinePoint) const {
  // The chosen cell goes in unchecked because TryUseTool has already required IsCanTap of it; the
  // other twelve must pass KeepIfDestroyable.
  MinePath targets{p};
  for (const MinePoint near : p.EightSurrounded()) KeepIfDestroyable(targets, near);
  for (const MinePoint far :
       {p + MinePoint(0, 2), p + MinePoint(2, 0), p - MinePoint(0, 2), p - MinePoint(2, 0)}) {
    KeepIfDestroyable(targets, far);
  }
  return targets;
}

void BroachMineToolImpl::SelectInitialize() {
  Game::Event().Dispatch(MineIds::CC_MINE_TOOL_SELECT);
}

// A stone or an open cell on the way does not stop the line.
MinePath BroachMineToolImpl::GetTargetPoint(MinePoint selectPoint, MinePoint rolePoint) const {
  MinePath targets;
  if (selectPoint.Distance(rolePoint) != 1) return targets;
  // With the role at (2,3) and (3,3) chosen, the step is (1,0) and the line runs (3,3), (4,3),
  // (5,3).
  const MinePoint step = selectPoint - rolePoint;
  for (int i = 0; i < kBroachReach; ++i) KeepIfDestroyable(targets, selectPoint + step * i);
  return targets;
}

namespace MineToolsFactory {

Ref<BaseMineTool> CreateToolByItem(int itemId) {
  if (itemId < 1) throw std::invalid_argument("item id is less zero.");
  const auto param = Injected<IItemService>()->GetFuncParam<MineToolTypeParam>(itemId);
  if (!param) throw std::invalid_argument("item is not use.");
  return CreateMineToolByMineToolType(itemId, param->MineToolType);
}

Ref<BaseMineTool> CreateMineToolByMineToolType(int itemId, MineToolType type) {
  switch (type) {
    case MineToolType::None:
      return nullptr;
    case MineToolType::Broach:
      return MakeRef<BroachMineToolImpl>(itemId);
    case MineToolType::Bomb:
      return MakeRef<BombMineToolImpl>(itemId);
  }
  // Parsing casts whatever number it reads, so a function text of "3" passes as not None and ends
  // here.
  throw std::out_of_range("type");
}

}  // namespace MineToolsFactory

}  // namespace thornvale
