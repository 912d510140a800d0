/*
 * Draws the mine's tool buttons and plays what a bomb or a drill does to the grid. A button only
 * reports its item id through the callback. The tool views need Init before BySelect or
 * PlayParticleWithTool, as it hands them the cells, the lookup by point and the particle root.
 * Both tools then work through ShowEffect and ShowDig, and differ in which cells go when.
 */
#include "modes/mine/views/role_mine_tool_view.h"

#include <algorithm>
#include <cstdlib>

#include "player/item_data_module.h"
#include "services/entities/entity_service_extension.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kBombEffect[] = "Prefab/Effect/uitx_wakuang_baozha";
// Only the start of the path; the drill appends its length.
constexpr char kBroachEffect[] = "Prefab/Effect/uitx_wakuang_zt";
constexpr float kEffectSeconds = 3;
constexpr float kWaveSeconds = 0.2f;
constexpr float kDrillSeconds = 0.3f;

// 0 the centre, 1 its sides, 2 its corners and the cells two steps away; -1 for none of these.
int BombRing(MinePoint centre, MinePoint target) {
  const int a = std::abs(target.X - centre.X);
  const int b = std::abs(target.Y - centre.Y);
  // Tested first, as the centre would also pass a == b below. Offsets (1,0) give 1, (1,1) and
  // (2,0) give 2, and (3,0) gives -1.
  if (a == 0 && b == 0) return 0;
  if (std::abs(a - b) == 1) return 1;
  if (a == b || std::abs(a - b) == 2) return 2;
  return -1;
}

}  // namespace

void RoleMineToolView::OnInit(int itemId, Callback<void(int)> callBack) {
  // Stored before the two refreshes, which read it.
  _itemId = itemId;
  _callBack = std::move(callBack);
  LoadSprite(Find<Image>("Icon"), itemId);
  RefreshCount();
  RefreshSelect(0);
  OnClick("Icon", {this, [this] {
                     // ShutDown empties the callback, and a tap after that does nothing.
                     if (_callBack) _callBack(_itemId);
                   }});
}

void RoleMineToolView::RefreshCount() {
  SetContent(Find<Text>("Count"), Game::DataItem()->getItemNumById(_itemId));
}

void RoleMineToolView::RefreshSelect(int itemId) {
  SelfSetActive(Find("Select"), itemId == _itemId);
}

void RoleMineToolView::ShutDown() {
  _callBack = {};
  _itemId = 0;
}

void IRoleMineToolView::Init(Handle<Node> particleRoot, MineGridViews allGrids,
                             MineGridViewLookup lookup) {
  _particleRoot = std::move(particleRoot);
  _allGrids = std::move(allGrids);
  _getViewByPoint = std::move(lookup);
}

// Calls that come later find no cells, no lookup and no root, and draw nothing.
void IRoleMineToolView::Dispose() {
  _particleRoot = {};
  _allGrids.clear();
  _getViewByPoint = {};
}

void IRoleMineToolView::UpdateGridToolLight(bool activity) {
  for (const auto& view : _allGrids) {
    if (!view || !view->MineGridData()) continue;
    // Switching off reaches the cells that cannot be tapped too, since a cell may have changed
    // since it was lit.
    if (!activity) {
      view->ActivityHighToolLight(false);
    } else if (view->MineGridData()->IsCanTap()) {
      view->ActivityHighToolLight(true);
    }
  }
}

void IRoleMineToolView::ShowEffect(const std::string& path, MinePoint at, float angle) {
  const auto view = _getViewByPoint ? _getViewByPoint(at) : Handle<BaseRoleMineGridView>();
  if (!view || !_particleRoot) return;
  const Vec3 scale = _particleRoot->WorldScale();
  const Vec3 offset = view->GetNode()->Position() - _particleRoot->Position();
  // Dividing by the root's world scale turns the world offset into the root's own units: 300 at
  // scale 2 becomes 150.
  const int id = ShowParticleEntity(path, _particleRoot, offset / scale, kEffectSeconds);
  if (const auto effect = Injected<IEntityService>()->GetEntity(id)) {
    effect->GetNode()->SetLocalAngles({0, 0, angle});
  }
}

void IRoleMineToolView::ShowDig(MinePoint point) {
  if (const auto view = _getViewByPoint ? _getViewByPoint(point) : Handle<BaseRoleMineGridView>())
    view->RoleMiningToSelf();
}

Task<> BombRoleMineToolView::PlayParticleWithTool(MinePoint, MinePoint, MinePath targets) {
  if (targets.empty()) co_return;
  // The blast is centred on the first target and not on the centre argument, so the caller's order
  // matters.
  const MinePoint centre = targets.front();
  for (int ring = 0; ring <= 2; ++ring) {
    bool any = false;
    for (const MinePoint target : targets) {
      if (BombRing(centre, target) != ring) continue;
      any = true;
      ShowEffect(kBombEffect, target);
      ShowDig(target);
    }
    // A ring without targets costs no wait; with all three present the task lasts about 0.6
    // seconds.
    if (any) co_await Delay(kWaveSeconds);
  }
}

// The largest step along either axis, or -1 without targets. From (4,2), targets up to (6,2) give
// 2.
int BroachRoleMineToolView::GetMaxLength(MinePoint centre, const MinePath& targets) {
  int reach = -1;
  for (const MinePoint target : targets) {
    reach = std::max({reach, std::abs(target.X - centre.X), std::abs(target.Y - centre.Y)});
  }
  return reach;
}

float BroachRoleMineToolView::GetBroachParticleRotation(MinePoint rolePoint, MinePoint centre) {
  // Points from the centre to the role, and X decides before Y. A role at (5,2) with the centre at
  // (4,2) gives 90, one below the centre gives 180, and one above it or on it gives 0.
  const MinePoint d = rolePoint - centre;
  if (d.X > 0) return 90;
  if (d.X < 0) return 270;
  return d.Y < 0 ? 180 : 0;
}

Task<> BroachRoleMineToolView::PlayParticleWithTool(MinePoint rolePoint, MinePoint centre,
                                                    MinePath targets) {
  const int reach = GetMaxLength(centre, targets);
  // A reach of 2 covers three cells with the centre, hence the effect ending in 3. It starts at
  // the role's cell, and the targets are dug together after the delay.
  ShowEffect(kBroachEffect + std::to_string(reach + 1), rolePoint,
             GetBroachParticleRotation(rolePoint, centre));
  co_await Delay(kDrillSeconds);
  for (const MinePoint target : targets) ShowDig(target);
}

}  // namespace thornvale
