// The acting half of the mine's dialog: the role's walks and what it does where they end.
#include <stdexcept>

#include "characters/mc_avatar.h"
#include "core/local_message_type.h"
#include "engine/base/clock.h"
#include "engine/scene/tag.h"
#include "guide/work_flow_service.h"
#include "modes/mine/mine_ids.h"
#include "modes/mine/mine_tool_param.h"
#include "modes/mine/views/role_mine_tool_view.h"
#include "modes/mine/views/role_mine_view.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "tables/Mine.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/animation_extensions.h"

namespace thornvale {
namespace {

constexpr char kRolePath[] = "Prefab/Role/Role_Carrot_B_Farm";
// The walk treats a cell as reached once the role is this close, so an exact match of floats is
// never needed.
constexpr float kArrivedDistance = 0.1f;
constexpr float kCellsPerSecond = 5;
// Multiplied with kCellsPerSecond it gives 5 * 157 = 785 units a second, before _xPower and the
// view's world scale are applied.
constexpr float kCellStep = 157;
constexpr float kEffectSeconds = 2;
// Taken off the wait for the digging clip and waited after the dig instead, so the cell opens
// shortly before the clip ends.
constexpr float kAfterDig = 0.3f;
constexpr float kBeforeTalk = 0.5f;
// Standing, walking and digging.
constexpr const char* kAnimationArray[] = {"EatIdleState", "Story_Run", "Role_CarrotA_work_Cave"};
// The facings toward the neighbours at X - 1, X + 1, Y + 1 and Y - 1.
constexpr Vec3 kFourDirectionAngle[] = {{30, -110, 50}, {0, 90, -55}, {55, 180, 0}, {-55, 0, 0}};
constexpr float kTurnSeconds = 0.1f;

// The asset type is tested before the id is looked up, because only for an Item is the id one that
// the item service is asked about.
bool HoldsAMineTool(const Ref<MineGridData>& cell) {
  return cell && cell->IsContainAssets() && cell->Assets.type == MineItemType::Item &&
         Injected<IItemService>()->GetItemFuncType(cell->Assets.id) == MineToolTypeParam::kFuncType;
}
constexpr char kSwordTag[] = "Role/Weapon/Sword";
constexpr char kMattockTag[] = "Role/Weapon/Mattock";

// The role carries its mattock into the mine, not its sword.
void TakeMattock(const Handle<Node>& role) {
  // Gives the first node with the tag, or an empty handle when the role has none.
  const auto first = [&role](const char* tag) {
    const std::vector<Handle<Node>> found = engine::Tag::FindAllInChildren(role, tag);
    return found.empty() ? Handle<Node>() : found.front();
  };
  SelfSetActive(first(kSwordTag), false);
  SelfSetActive(first(kMattockTag), true);
}

}  // namespace

// A point without a cell view yields the role's own position, so a walk step toward it has zero
// distance and ends at once.
Vec3 RoleMineView::PositionOf(MinePoint point) const {
  const auto view = GetMineGridViewByPoint(point);
  return view ? view->GetNode()->Position() : _roleGo->Position();
}

Task<> RoleMineView::InitializeRole() {
  const Handle<Node> role = AddItem(kRolePath, Find("RoleEntityRoot"));
  if (!role) throw std::runtime_error("role entity is null.");
  role->SetLocalScale(Vec3(1));
  role->SetLocalPosition(Vec3(0));
  TakeMattock(role);
  _theBestRoleAnimator = role->Get<McAvatar>();
  // The avatar must be set before these two calls, since both throw without one.
  PlayAnimator(0);
  RotationRole(kFaceUp);
  co_await NextFrame();
  _roleGo->SetPosition(PositionOf(_mine->GetRolePoint()));
}

// One tap has two meanings: with a tool selected it aims the tool, otherwise it walks or digs.
// While the role is busy, either is refused with a tip.
void RoleMineView::OnGridViewClicked(Ref<MineGridData> gridData) {
  if (!gridData) return;
  if (_busy) return Tip::T(Game::Localize("Tip_RoleMineView_zhengmang"));
  if (_mine->SelectMineTool().Get()) {
    OnUseTool(gridData);
  } else {
    OnTapGrid(gridData);
  }
}

// Compares the count shown in the dialog, the same one that Mine() lowers, with the cost of one
// dig: 3 left at a cost of 5 is not enough.
bool RoleMineView::GetPickaxeIsEnough() const {
  return _showPickaxeCount >= _mine->MineData()->Consume;
}

void RoleMineView::OnTapGrid(const Ref<MineGridData>& gridData) {
  Game::Guide()->Next();
  const MinePoint point = gridData->Point;
  // Only a cell that is still locked needs pickaxes, so the role can walk over open cells with
  // none left.
  if (!gridData->IsUnlock() && !GetPickaxeIsEnough()) {
    return Tip::T(Game::Localize("Tip_RoleMineView_wunaijiu"));
  }
  if (_mine->GetRolePoint() == point) return;
  const std::optional<MinePath> path = _mine->UpdateRolePoint(point);
  if (!path || path->empty()) return Tip::T(Game::Localize("Tip_RoleMineView_zoubudao"));
  MoveToTargetBehaviour behaviour = MoveToTargetBehaviour::Move;
  // Digging is tried first; the cell's type matters only when the module does not accept the tap
  // as a dig. Other cells keep plain Move.
  if (_mine->TapMineGrid(point)) {
    behaviour = MoveToTargetBehaviour::Mining;
  } else if (gridData->GridTypeInternal == MineGridType::NpcGrid) {
    // A character is approached only if at least one unlocked point is found in the four
    // directions within one step of it.
    if (_mine->FindUnlockPointByCentre(point, MineDir::FourDir, 1).empty()) return;
    behaviour = MoveToTargetBehaviour::Npc;
  } else if (gridData->GridTypeInternal == MineGridType::ExportGrid) {
    behaviour = MoveToTargetBehaviour::EnterNextLayer;
  }
  MoveRoleToTargetPoint(*path, point, behaviour, std::nullopt);
}

void RoleMineView::OnUseTool(const Ref<MineGridData>& gridData) {
  const Ref<IMineTool> mineTool = _mine->SelectMineTool().Get();
  if (!mineTool || mineTool->IsInHand()) return;
  StartRoutine(TryUseMintTool(mineTool, gridData));
}

// The view is busy from the tap until the walk after the use ends, so a second tap spends nothing.
Task<> RoleMineView::TryUseMintTool(Ref<IMineTool> mineTool, Ref<MineGridData> gridData) {
  if (!Game::DataItem()->IsEnough(mineTool->Id(), 1)) co_return;
  const int generation = _generation;
  _busy = true;
  const MineToolUse use = co_await mineTool->TryUseTool(gridData->Point);
  // After a rebuild even _busy is left alone, as it may already belong to a walk on the new layer.
  if (generation != _generation) co_return;
  // Must be cleared before the walk starts, because MoveRoleToTargetPoint returns at once while it
  // is set. Nothing suspends in between, so no tap slips in.
  _busy = false;
  if (!use.done || !use.targets || use.targets->empty()) co_return;
  if (_roleMineToolView) _roleMineToolView->BySelect(false);
  // The first target is taken as the centre: targets (2,3), (2,4) give centre (2,3), which the
  // role later faces.
  const ToolEffect effect{use.targets->front(), *use.targets};
  // With a path the effect plays at the end of the walk, in EnterGridView; without one it plays
  // from where the role stands.
  if (use.rolePath && !use.rolePath->empty()) {
    MoveRoleToTargetPoint(*use.rolePath, use.rolePath->back(), MoveToTargetBehaviour::Tool, effect);
  } else if (_roleMineToolView) {
    StartRoutine(_roleMineToolView->PlayParticleWithTool(_mine->GetRolePoint(), effect.centre,
                                                         effect.targets));
  }
}

// Starts a walk unless one is under way, in which case the request is dropped silently. The busy
// flag is set before the routine starts and is released by the routine itself.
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
  // Kept to recognise a rebuild: if it no longer equals _generation after a wait, this walk
  // belongs to an old layer and must not touch the flag or the animation.
  const int generation = _generation;
  try {
    PlayAnimator(1);
    for (size_t index = 0; index < rolePath.size(); ++index) {
      const Vec3 target = PositionOf(rolePath[index]);
      while (glm::distance(_roleGo->Position(), target) > kArrivedDistance) {
        co_await NextFrame();
        const Vec3 position = _roleGo->Position();
        // Scaling by the frame time keeps the speed independent of the frame rate: 0.02 s with
        // both scales at 1 moves 0.02 * 5 * 157 = 15.7 units.
        const float step =
            Clock::DeltaTime() * kCellsPerSecond * kCellStep * _xPower * transform->WorldScale().x;
        const float left = glm::distance(position, target);
        // The last step is cut to land on the target rather than overshoot. With 10 left and a
        // step of 4 the role covers 0.4 of the rest; with 3 left it is put on the target.
        _roleGo->SetPosition(left <= step ? target
                                          : position + (target - position) * (step / left));
      }
      if (index + 1 < rolePath.size()) RotationRole(rolePath[index], rolePath[index + 1]);
      co_await EnterGridView(index + 1 == rolePath.size(), rolePath[index], targetPoint, behaviour,
                             param);
      // Entering a cell can wait for a save or bring the next layer, so the generation is checked
      // before the path is followed further.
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

// Runs for each cell of the path, so whatever lies on the way is handled in passing. The behaviour
// itself is carried out only on the last cell.
Task<> RoleMineView::EnterGridView(bool isLast, MinePoint currentPoint, MinePoint endPoint,
                                   MoveToTargetBehaviour behaviour,
                                   std::optional<ToolEffect> param) {
  if (const auto view = GetMineGridViewByPoint(currentPoint)) {
    // Read before the view handles the role's arrival, which may change what the cell holds.
    const bool foundATool = HoldsAMineTool(view->MineGridData());
    view->RoleMoveToSelf();
    // The server pays a cell when the run is saved; a tool picked up is saved at once, so that
    // it shows on the tool bar and can be used on this layer.
    if (foundATool) co_await _mine->TrySaveProgress();
  }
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
      // The selection is dropped only after the effect has finished playing.
      _mine->ClearSelectMineTool();
      co_return;
    case MoveToTargetBehaviour::Move:
      co_return;
  }
}

Task<> RoleMineView::Mine(MinePoint endPoint) {
  const Handle<Node> role = _roleGo;
  RotationRole(_mine->GetRolePoint(), endPoint);
  // A clip of 1.3 s waits 1.0 s, opens the cell, then waits the remaining 0.3 s. The maximum keeps
  // a clip shorter than kAfterDig from giving a negative delay.
  co_await Delay(std::max(0.0f, PlayAnimator(2) - kAfterDig));
  const auto view = GetMineGridViewByPoint(endPoint);
  if (!view) co_return;
  view->RoleMiningToSelf();
  // Lowers the shown count at once, never below zero: 3 left at a cost of 5 shows 0.
  SetShowPickaxeCount(std::max(0, _showPickaxeCount - _mine->MineData()->Consume));
  // Dividing the world offset by the view's world scale turns it into the view's own units: an
  // offset of 50 at scale 0.5 becomes 100.
  const Vec3 local = view->GetNode()->Position() - transform->Position();
  ShowParticleEntity(kMiningParticlePath, Find("ParticleRoot"), local / transform->WorldScale(),
                     kEffectSeconds);
  DispatchEvent(MineIds::CC_MINE_MINING);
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
  // The points are swapped and the character's avatar is passed, so it turns to face the role.
  RotationRole(npcPoint, selfPoint, npcView->GetMcAvatar());
  co_await Delay(kBeforeTalk);
  npc->SetIsTalked(true);
  // A guide that starts takes the place of the story dialog. If there is none, or it does not
  // start, the dialog follows when its id is above zero.
  if (!npc->Data->Guide.empty() && Game::Guide()->StartGuide(npc->Data->Guide)) co_return;
  if (npc->Data->StoryDialogId > 0) {
    // The callback captures nothing and has no owner, so it does not rely on this view still being
    // there when the dialog ends.
    Injected<IWorkFlowService>()->ForkDialog(
        npc->Data->StoryDialogId,
        {kNoOwner, [] { Game::Event().Dispatch(MineIds::CC_MINE_ROLE_DIALOG_OVER); }});
  }
}

// What lies open flies to its counters before the way down is asked for.
Task<> RoleMineView::TryEnterNextLayer() {
  for (const auto& view : _allGridViews) {
    const auto& cell = view->MineGridData();
    if (cell && cell->IsUnlock() && !cell->Assets.IsNone()) view->RoleMoveToSelf();
  }
  // The view is rebuilt only when the module reports success; otherwise the role stays on this
  // layer.
  if (co_await _mine->TryEnterNextLayer()) Refresh();
}

// Returns the clip's length, which Mine() uses to time the dig.
float RoleMineView::PlayAnimator(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kAnimationArray))) {
    throw std::invalid_argument("index out of range");
  }
  if (!_theBestRoleAnimator) throw std::runtime_error("animator is null in role.");
  _theBestRoleAnimator->playAnimationOfAnimator(kAnimationArray[index], false);
  return GetClipLength(_theBestRoleAnimator->getAnimator(), kAnimationArray[index]);
}

// An empty target means the role itself; the four valid indices are those of kFourDirectionAngle.
void RoleMineView::RotationRole(int index, Handle<McAvatar> target) {
  if (index < 0 || index >= static_cast<int>(std::size(kFourDirectionAngle))) {
    throw std::invalid_argument("index out of range");
  }
  if (!target) target = _theBestRoleAnimator;
  if (!target) throw std::runtime_error("animator is null in role.");
  target->TurnTo(kFourDirectionAngle[index], kTurnSeconds);
}

// Picks the facing from the step between neighbours: (2,3) to (2,2) differs by Y - 1 and gives
// index 3. X is tested first, so a step of (1,1) faces X + 1. The same cell, or one two steps away
// in a straight line, causes no turn.
void RoleMineView::RotationRole(MinePoint self, MinePoint next, Handle<McAvatar> target) {
  const MinePoint d = next - self;
  if (d.X == 1) return RotationRole(1, target);
  if (d.X == -1) return RotationRole(0, target);
  if (d.Y == 1) return RotationRole(2, target);
  if (d.Y == -1) return RotationRole(3, target);
}

}  // namespace thornvale
