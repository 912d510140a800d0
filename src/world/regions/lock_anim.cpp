#include "world/regions/lock_anim.h"

#include <algorithm>

#include "devtools/is_gm.h"
#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/node.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kCloudDrift = -5;
constexpr float kCloudSeconds = 1;
constexpr float kCloudAlpha = 0.1f;

// The layer that holds the cover's object, or else the object itself.
Handle<Node> LayerOf(const Handle<Node>& target) {
  for (Handle<Node> up = target->Parent(); up; up = up->Parent()) {
    if (up->Get<TileMap>()) return up;
  }
  return target->Parent();
}

// A copy that plays the way out while the cover itself stays hidden, ready to be put back. It
// stands on the layer, as the ground that opens is drawn again at once and takes the cover's
// object with it.
Handle<Node> StandIn(const Handle<Node>& target) {
  const Handle<Node> copy = Instantiate(target, LayerOf(target));
  copy->SetPosition(target->Position());
  copy->SetLocalScale(target->LocalScale());
  target->SetActive(false);
  return copy;
}

bool Holds(const std::vector<Vec3i>& cells, Vec3i cell) {
  return std::ranges::any_of(cells, [&](Vec3i one) { return one.x == cell.x && one.y == cell.y; });
}

template <class Anim>
void Collect(const Handle<Node>& node, LockAnims& found) {
  for (const Handle<Anim>& anim : node->GetAllInChildren<Anim>()) found.push_back(anim);
}

}  // namespace

LockAnims FindLockAnims(CConst::TileMapType layer, const std::vector<Vec3i>& cells) {
  LockAnims found;
  const Handle<World> world = World::Current();
  const Handle<TileMap> tiles = world ? world->GetTileMap(layer) : nullptr;
  if (!tiles) return found;
  const Handle<Node> root = tiles->GetNode();
  for (int index = 0; index < root->ChildCount(); ++index) {
    const Handle<Node> child = root->Child(index);
    if (!child || !Holds(cells, WorldUtil::WorldPos2CellPos(child->Position()))) continue;
    Collect<CloudInLockPanel>(child, found);
    Collect<LockMoveAndAlphaAnim>(child, found);
  }
  return found;
}

void CloudInLockPanel::Reset() {
  if (AnimTarget) AnimTarget->SetActive(true);
}

void CloudInLockPanel::PlayUnlockAnim() {
  if (!AnimTarget) return;
  const float drift = kCloudDrift - AnimTarget->LocalPosition().x;
  const Handle<Node> copy = StandIn(AnimTarget);
  TweenLocalMoveX(copy, copy->LocalPosition().x + drift, kCloudSeconds);
  if (const Handle<SpriteRenderer> sprite = copy->Get<SpriteRenderer>()) {
    TweenFade(sprite, kCloudAlpha, kCloudSeconds)->OnComplete({copy, [copy] { copy->Destroy(); }});
  } else {
    copy->Destroy(kCloudSeconds);
  }
}

void LockMoveAndAlphaAnim::Start() {
  if (AnimTarget) _origion = AnimTarget->Position();
}

float LockMoveAndAlphaAnim::GetAnimTimes() const {
  return AlphaFlag ? std::max(moveTimes, alphaTimes) : moveTimes;
}

void LockMoveAndAlphaAnim::PlayUnlockAnim() {
  if (!AnimTarget) return;
  // The developer's map tool puts covers back, so there the cover itself must stay.
  const bool keep = IsGM::Get();
  const Vec3 way = targetOffset - AnimTarget->LocalPosition();
  const Handle<Node> target = keep ? StandIn(AnimTarget) : AnimTarget;
  TweenLocalMove(target, target->LocalPosition() + way, moveTimes)->SetEase(moveCurve);
  const Handle<SpriteRenderer> sprite = target->Get<SpriteRenderer>();
  if (AlphaFlag && sprite) TweenFade(sprite, targetAlpha, alphaTimes)->SetEase(alphaCurve);
  if (keep) target->Destroy(GetAnimTimes());
}

void LockMoveAndAlphaAnim::Reset() {
  if (!AnimTarget) return;
  AnimTarget->SetActive(true);
  AnimTarget->SetPosition(_origion);
  const Handle<SpriteRenderer> sprite = AnimTarget->Get<SpriteRenderer>();
  if (AlphaFlag && sprite) sprite->color.a = 1;
}

}  // namespace thornvale
