// The acting half of the mine's dialog: the role's walks and what it does where they end.
#include <stdexcept>

#include "core/local_message_type.h"
#include "engine/base/clock.h"
#include "guide/work_flow_service.h"
#include "modes/mine/views/role_mine_tool_view.h"
#include "modes/mine/views/role_mine_view.h"
#include "player/item_data_module.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "tables/Mine.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kRolePath[] = "Prefab/Role/Role_Carrot_B_Farm";
constexpr char kMiningParticlePath[] = "Prefab/Effect/uitx_wakuang";
constexpr float kArrivedDistance = 0.1f;
constexpr float kCellsPerSecond = 5;
constexpr float kCellStep = 157;
constexpr float kEffectSeconds = 2;
constexpr float kAfterDig = 0.3f;
constexpr float kBeforeTalk = 0.5f;
// Standing, walking and digging, with the lengths of their clips.
constexpr const char* kAnimationArray[] = {"EatIdleState", "Story_Run", "Role_CarrotA_work_Cave"};
constexpr float kClipSeconds[] = {1.0f, 0.5f, 0.8f};
constexpr int kFaceUp = 2;

}  // namespace

Vec3 RoleMineView::PositionOf(MinePoint point) const {
  const auto view = GetMineGridViewByPoint(point);
  return view ? view->GetNode()->Position() : _roleGo->Position();
}

Task<> RoleMineView::InitializeRole() {
  _theBestRole = AddItem(kRolePath, Find("RoleEntityRoot"));
  if (!_theBestRole) throw std::runtime_error("role entity is null.");
  PlayAnimator(0);
  RotationRole(kFaceUp);
  co_await NextFrame();
  _roleGo->SetPosition(PositionOf(_mine->GetRolePoint()));
}

void RoleMineView::OnGridViewClicked(Ref<MineGridData> gridData) {
  if (!gridData) return;
  if (_busy) return Tip::T(Game::Localize("Tip_RoleMineView_zhengmang"));
  if (_mine->SelectMineTool().Get()) {
    StartRoutine(OnUseTool(gridData));
  } else {
    OnTapGrid(gridData);
  }
}

bool RoleMineView::GetPickaxeIsEnough() const {
  return _showPickaxeCount >= _mine->MineData()->Consume;
}

void RoleMineView::OnTapGrid(const Ref<MineGridData>& gridData) {
  Game::Guide()->Next();
  const MinePoint point = gridData->Point;
  if (!gridData->IsUnlock() && !GetPickaxeIsEnough()) {
    return Tip::T(Game::Localize("Tip_RoleMineView_wunaijiu"));
  }
  if (_mine->GetRolePoint() == point) return;
  const std::optional<MinePath> path = _mine->UpdateRolePoint(point);
  if (!path || path->empty()) return Tip::T(Game::Localize("Tip_RoleMineView_zoubudao"));
  MoveToTargetBehaviour behaviour = MoveToTargetBehaviour::Move;
  if (_mine->TapMineGrid(point)) {
    behaviour = MoveToTargetBehaviour::Mining;
  } else if (gridData->GridTypeInternal == MineGridType::NpcGrid) {
    if (_mine->FindUnlockPointByCentre(point, MineDir::FourDir, 1).empty()) return;
    behaviour = MoveToTargetBehaviour::Npc;
  } else if (gridData->GridTypeInternal == MineGridType::ExportGrid) {
    behaviour = MoveToTargetBehaviour::EnterNextLayer;
  }
  MoveRoleToTargetPoint(*path, point, behaviour, std::nullopt);
}

// The view is busy from the tap until the walk after the use ends, so a second tap spends nothing.
Task<> RoleMineView::OnUseTool(Ref<MineGridData> gridData) {
  const Ref<IMineTool> mineTool = _mine->SelectMineTool().Get();
  if (!mineTool || mineTool->IsInHand() || !Game::DataItem()->IsEnough(mineTool->Id(), 1))
    co_return;
  const int generation = _generation;
  _busy = true;
  const MineToolUse use = co_await mineTool->TryUseTool(gridData->Point);
  if (generation != _generation) co_return;
  _busy = false;
  if (!use.done || !use.targets || use.targets->empty()) co_return;
  if (_roleMineToolView) _roleMineToolView->BySelect(false);
  const ToolEffect effect{use.targets->front(), *use.targets};
  if (use.rolePath && !use.rolePath->empty()) {
    MoveRoleToTargetPoint(*use.rolePath, use.rolePath->back(), MoveToTargetBehaviour::Tool, effect);
  } else if (_roleMineToolView) {
    StartRoutine(_roleMineToolView->PlayParticleWithTool(_mine->GetRolePoint(), effect.centre,
                                                         effect.targets));
  }
}

void RoleMineView::MoveRoleToTargetPoint(MinePath path, MinePoint targetPoint,
                                         MoveToTargetBehaviour behaviour,
                                         std::optional<ToolEffect> param) {
  if (!_roleGo) throw std::runtime_error("you must have a best role first.");
  if (_busy) return;
  _busy = true;
  StartRoutine(
      MoveRoleToTargetPointIEnumerator(std::move(path), targetPoint, behaviour, std::move(param)));
}

// However the walk ends, the role is free again, unless the layer was rebuilt meanwhile.
Task<> RoleMineView::MoveRoleToTargetPointIEnumerator(MinePath rolePath, MinePoint targetPoint,
                                                      MoveToTargetBehaviour behaviour,
                                                      std::optional<ToolEffect> param) {
  const int generation = _generation;
  try {
    PlayAnimator(1);
    for (size_t index = 0; index < rolePath.size(); ++index) {
      const Vec3 target = PositionOf(rolePath[index]);
      while (glm::distance(_roleGo->Position(), target) > kArrivedDistance) {
        co_await NextFrame();
        const Vec3 position = _roleGo->Position();
        const float step =
            Clock::DeltaTime() * kCellsPerSecond * kCellStep * _xPower * transform->WorldScale().x;
        const float left = glm::distance(position, target);
        _roleGo->SetPosition(left <= step ? target
                                          : position + (target - position) * (step / left));
      }
      if (index + 1 < rolePath.size()) RotationRole(rolePath[index], rolePath[index + 1]);
      co_await EnterGridView(index + 1 == rolePath.size(), rolePath[index], targetPoint, behaviour,
                             param);
      if (generation != _generation) co_return;
      if (index + 1 < rolePath.size()) PlayAnimator(1);
    }
  } catch (...) {
    if (generation == _generation) _busy = false;
    throw;
  }
  if (generation != _generation) co_return;
  PlayAnimator(0);
  _busy = false;
}

Task<> RoleMineView::EnterGridView(bool isLast, MinePoint currentPoint, MinePoint endPoint,
                                   MoveToTargetBehaviour behaviour,
                                   std::optional<ToolEffect> param) {
  if (const auto view = GetMineGridViewByPoint(currentPoint)) view->RoleMoveToSelf();
  if (behaviour == MoveToTargetBehaviour::Move || !isLast) co_return;
  switch (behaviour) {
    case MoveToTargetBehaviour::Mining:
      co_return co_await Mine(endPoint);
    case MoveToTargetBehaviour::EnterNextLayer: {
      const auto cell = _mine->GetMineGridData(endPoint);
      // The role stays busy until the next layer is there, so no dig falls on the old one.
      if (cell && cell->GridTypeInternal == MineGridType::ExportGrid) co_await TryEnterNextLayer();
      co_return;
    }
    case MoveToTargetBehaviour::Npc:
      co_return co_await PlayAGameWithNpc(currentPoint, endPoint);
    case MoveToTargetBehaviour::Tool:
      if (!param) co_return;
      RotationRole(currentPoint, param->centre);
      if (_roleMineToolView) {
        co_await _roleMineToolView->PlayParticleWithTool(currentPoint, param->centre,
                                                         param->targets);
      }
      _mine->ClearSelectMineTool();
      co_return;
    case MoveToTargetBehaviour::Move:
      co_return;
  }
}

Task<> RoleMineView::Mine(MinePoint endPoint) {
  const Handle<Node> role = _roleGo;
  RotationRole(_mine->GetRolePoint(), endPoint);
  co_await Delay(std::max(0.0f, PlayAnimator(2) - kAfterDig));
  const auto view = GetMineGridViewByPoint(endPoint);
  if (!view) co_return;
  view->RoleMiningToSelf();
  SetShowPickaxeCount(std::max(0, _showPickaxeCount - _mine->MineData()->Consume));
  const Vec3 local = view->GetNode()->Position() - transform->Position();
  ShowParticleEntity(kMiningParticlePath, Find("ParticleRoot"), local / transform->WorldScale(),
                     kEffectSeconds);
  DispatchEvent(LocalMessageType::CC_MINE_MINING);
  co_await Delay(kAfterDig);
}

Task<> RoleMineView::PlayAGameWithNpc(MinePoint selfPoint, MinePoint npcPoint) {
  const auto view = GetMineGridViewByPoint(npcPoint);
  const auto npcView =
      view ? view->GetNode()->Get<NpcRoleMineGridView>() : Handle<NpcRoleMineGridView>();
  if (!npcView) {
    throw std::runtime_error(
        Format("I not found npc with surrounded please check. {0}", npcPoint.ToString()));
  }
  const Ref<MineNpcData> npc = npcView->MineGridData()->Npc;
  if (!npc) co_return;
  RotationRole(selfPoint, npcPoint);
  RotationRole(npcPoint, selfPoint, npcView->GetMcAvatar());
  co_await Delay(kBeforeTalk);
  npc->SetIsTalked(true);
  if (!npc->Data->Guide.empty() && Game::Guide()->StartGuide(npc->Data->Guide)) co_return;
  if (npc->Data->StoryDialogId > 0) {
    Injected<IWorkFlowService>()->ForkDialog(
        npc->Data->StoryDialogId,
        {kNoOwner, [] { Game::Event().Dispatch(LocalMessageType::CC_MINE_ROLE_DIALOG_OVER); }});
  }
}

// What lies open flies to its counters before the way down is asked for.
Task<> RoleMineView::TryEnterNextLayer() {
  for (const auto& view : _allGridViews) {
    const auto& cell = view->MineGridData();
    if (cell && cell->IsUnlock() && !cell->Assets.IsNone()) view->RoleMoveToSelf();
  }
  if (co_await _mine->TryEnterNextLayer()) Refresh();
}

float RoleMineView::PlayAnimator(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kAnimationArray))) {
    throw std::invalid_argument("index out of range");
  }
  if (!_theBestRole) throw std::runtime_error("animator is null in role.");
  SelfSetActive(_theBestRole->FindDeep("Mattock"), index == 2);
  return kClipSeconds[index];
}

// A picture on the screen can only look left or right: the two sides of the X axis.
void RoleMineView::RotationRole(int index, Handle<Node> target) {
  if (index < 0 || index > 3) throw std::invalid_argument("index out of range");
  if (!target) target = _theBestRole;
  if (!target) throw std::runtime_error("animator is null in role.");
  if (index > 1) return;
  const Vec3 scale = target->LocalScale();
  target->SetLocalScale(Vec3(std::abs(scale.x) * (index == 0 ? -1 : 1), scale.y, scale.z));
}

void RoleMineView::RotationRole(MinePoint self, MinePoint next, Handle<Node> target) {
  const MinePoint d = next - self;
  if (d.X == 1) return RotationRole(1, target);
  if (d.X == -1) return RotationRole(0, target);
  if (d.Y == 1) return RotationRole(2, target);
  if (d.Y == -1) return RotationRole(3, target);
}

}  // namespace thornvale
