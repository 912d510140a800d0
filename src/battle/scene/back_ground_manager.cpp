/*
 * Builds the scrolling backdrop of the wave battle and changes its pictures while a cover hides
 * the swap. BackGroundManager clones a template layer for each usable table row and then answers
 * two events, one to pause and one to change images. A BackGroundLayer passes speed, type and
 * pictures to its two BgMove copies, or shows its tiled ground in their place. Each BgMove shifts
 * itself in LateUpdate and wraps round behind its partner in Update, with the speed taken from the
 * running battle's data.
 */
#include "battle/scene/back_ground_manager.h"

#include "battle/common/game_battle_data_info.h"
#include "battle/game_battle_controllor.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "tables/Explore.h"
#include "ui/tween/value_tweens.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr int kLayerRows = 3;
constexpr float kLayerDepthStep = 0.1f;
constexpr float kFastForwardSpeed = 1.2f;
// World units by which a wrapped copy overlaps its partner, so that no gap shows between them.
constexpr float kSeamOverlap = 0.1f;
// Counted from the start of the swap, so it includes the kSwapSeconds before the pictures change
// and must not be smaller than that.
constexpr float kCoverSeconds = 2;
constexpr float kSwapSeconds = 0.6f;
constexpr float kDriftStep = 0.02f;
const Vec2 kGroundTiles{20, 1.3f};

Ref<GameBattle_DataInfo> Data() {
  const auto controller = GameBattleControllor::INSTANCE();
  return controller ? controller->mDataInfo : nullptr;
}

void LoadInto(const Handle<engine::SpriteRenderer>& renderer, const std::string& sprite) {
  if (!renderer) return;
  // An empty name takes the picture away and loads nothing; SetGroundSprite relies on this to
  // clear the two copies.
  if (sprite.empty()) return renderer->SetSprite(nullptr);
  LoadSprite(renderer, sprite, false);
}

}  // namespace

Handle<engine::SpriteRenderer> BgMove::Me() {
  if (!mMe) mMe = GetNode()->Get<engine::SpriteRenderer>();
  return mMe;
}

// The other copy of the same layer.
Handle<BgMove> BgMove::Other() {
  if (mOther) return mOther;
  const Handle<Node> layer = GetNode()->Parent();
  if (!layer) return nullptr;
  for (const Handle<Node>& sibling : layer->Children()) {
    const auto copy = sibling->Get<BgMove>();
    // The handle to this copy itself is left out, or a strip would take itself for its partner.
    // The first other sibling with a BgMove is kept for later calls.
    if (copy && copy != Handle<BgMove>(this)) return mOther = copy;
  }
  return nullptr;
}

float BgMove::Width() {
  const auto renderer = Me();
  // Without a picture there is nothing to measure, so the width counts as 0.
  return renderer && renderer->GetSprite() ? renderer->WorldBounds().width : 0;
}

void BgMove::SetOrder(int order) {
  if (const auto renderer = Me()) renderer->sortingOrder = order;
}

void BgMove::SetImageSprite(const std::string& imageUrl) { LoadInto(Me(), imageUrl); }

void BgMove::LateUpdate() {
  const auto data = Data();
  if (!data) return;
  // In fast forward the strip's own speed plays no part: each copy moves at 1.2 units a second,
  // even one whose SpeedMove was set to 0 by a pause. Otherwise the battle's speed, its multiplier
  // and the layer's speed are multiplied, so a 0 in one of them stops the strip.
  const float factor =
      data->isFastForward ? kFastForwardSpeed : data->speed * data->speed_multiple * SpeedMove;
  // A long frame moves the strip by one unit at most, and a negative factor does not move it at
  // all. At 0.02 seconds and a factor of 1.2 the step is 0.024.
  const float step = std::clamp(Clock::DeltaTime() * factor, 0.f, 1.f);
  GetNode()->SetPosition(GetNode()->Position() + step * Vec3(-1, 0, 0));
}

void BgMove::Update() {
  if (!Data()) return;
  const Vec3 at = GetNode()->Position();
  const auto other = Other();
  // Wraps only once the copy has reached X, that is -15 in world space, and only if it has a
  // partner to follow.
  if (at.x > X || !other) return;
  // With the partner at 4.9 and 20 wide, the copy goes to 4.9 + 20 - 0.1 = 24.8. It measures from
  // the partner's present place, so rounding in earlier steps does not add up to a gap.
  GetNode()->SetPosition(
      {other->GetNode()->Position().x + other->Width() - kSeamOverlap, at.y, at.z});
}

Handle<BgMove> BackGroundLayer::BgMove0() {
  if (!mBgMove0) {
    // The layer's children are told apart by position: the first two are the moving copies and the
    // third is the ground. Reordering them in the prefab breaks these lookups.
    const auto children = GetNode()->Children();
    if (!children.empty()) mBgMove0 = children[0]->Get<BgMove>();
  }
  return mBgMove0;
}

Handle<BgMove> BackGroundLayer::BgMove1() {
  if (!mBgMove1) {
    const auto children = GetNode()->Children();
    if (children.size() > 1) mBgMove1 = children[1]->Get<BgMove>();
  }
  return mBgMove1;
}

Handle<engine::SpriteRenderer> BackGroundLayer::Ground() {
  if (!mGround) {
    const auto children = GetNode()->Children();
    if (children.size() > 2) mGround = children[2]->Get<engine::SpriteRenderer>();
  }
  return mGround;
}

float BackGroundLayer::DepthZ() {
  const auto first = BgMove0();
  const auto second = BgMove1();
  // With one copy missing the first decides, and with no first copy the depth is 0.
  if (!first || !second) return first ? first->GetNode()->LocalPosition().z : 0;
  return std::min(first->GetNode()->LocalPosition().z, second->GetNode()->LocalPosition().z);
}

void BackGroundLayer::SpeedMove(float speed) {
  for (const auto& copy : {BgMove0(), BgMove1()}) {
    if (copy) copy->SpeedMove = speed;
  }
}

float BackGroundLayer::SpeedMoveOriginal() {
  const auto first = BgMove0();
  return first ? first->SpeedMoveOriginal : 0;
}

void BackGroundLayer::SpeedMoveOriginal(float speed) {
  for (const auto& copy : {BgMove0(), BgMove1()}) {
    // Only the remembered speed changes here. The strip goes on at SpeedMove, and Pause later
    // copies this value back into it.
    if (copy) copy->SpeedMoveOriginal = speed;
  }
}

int BackGroundLayer::Type() {
  // The first copy speaks for both, which holds as long as the type is set through the layer.
  const auto first = BgMove0();
  return first ? first->Type : 0;
}

void BackGroundLayer::Type(int type) {
  for (const auto& copy : {BgMove0(), BgMove1()}) {
    if (copy) copy->Type = type;
  }
}

void BackGroundLayer::SetDepth(float z, int order) {
  for (const auto& copy : {BgMove0(), BgMove1()}) {
    if (!copy) continue;
    const Handle<Node> node = copy->GetNode();
    const Vec3 at = node->LocalPosition();
    // Only the depth changes; x keeps the two copies side by side.
    node->SetLocalPosition({at.x, at.y, z});
    copy->SetOrder(order);
  }
}

void BackGroundLayer::SetBackGroundSprite(const std::string& sprite) {
  // A layer shows either its copies or its ground, so the ground is switched off before the copies
  // come on, and loses its picture at the end.
  if (const auto ground = Ground()) ground->GetNode()->SetActive(false);
  for (const auto& copy : {BgMove0(), BgMove1()}) {
    if (!copy) continue;
    copy->GetNode()->SetActive(true);
    copy->SetImageSprite(sprite);
  }
  if (const auto ground = Ground()) ground->SetSprite(nullptr);
}

void BackGroundLayer::SetGroundSprite(const std::string& sprite) {
  const auto ground = Ground();
  if (ground) ground->GetNode()->SetActive(true);
  // The copies are hidden and emptied even when the layer has no ground, in which case it shows
  // nothing.
  for (const auto& copy : {BgMove0(), BgMove1()}) {
    if (!copy) continue;
    copy->GetNode()->SetActive(false);
    copy->SetImageSprite("");
  }
  if (!ground) return;
  LoadInto(ground, sprite);
  // Repeats the picture over 20 by 1.3 units and does not stretch it.
  ground->drawMode = engine::SpriteDrawMode::Tiled;
  ground->SetDrawSize(kGroundTiles);
}

void BackGroundManager::Start() {
  Bgblack = GetNode()->Find<Node>("Bgblack");
  if (Bgblack) Bgblack->SetActive(false);
  EventSystem::Instance().subscribeEvent(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE, this);
  EventSystem::Instance().subscribeEvent(LocalMessageType::CC_BATTLE_BACKGROUND_IMAGE, this);
  const auto children = GetNode()->Children();
  if (children.empty()) return;
  // The first child has to carry the template layer; without one no layers are built, and Pause
  // later returns at once.
  _template = children.front()->Get<BackGroundLayer>();
  if (!_template) return;
  // The template stays hidden and serves only as the source of the clones, which are switched on
  // one by one once they are set up.
  _template->GetNode()->SetActive(false);
  float depth = _template->DepthZ();
  const auto& rows = Explore_BackGroud::All();
  for (int i = 0; i < kLayerRows && i < static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<size_t>(i)];
    // A row without a picture is skipped but still counts towards the three, so the list can be
    // shorter and its index need not be the row's.
    if (row->imageName.empty()) continue;
    const auto layer = engine::Instantiate(_template->GetNode(), _template->GetNode()->Parent())
                           ->Get<BackGroundLayer>();
    // The sorting order follows the row and the depth follows the layers built. If row 1 is
    // skipped, rows 0 and 2 get the orders 0 and -2 but depths only 0.1 apart.
    layer->SetDepth(depth, -i);
    for (const auto& copy : {layer->BgMove0(), layer->BgMove1()}) {
      if (copy) copy->GetNode()->SetLocalScale(Vec3(row->scale));
    }
    layer->Type(0);
    float speed = 0;
    // The type set just above is 0, which is also the default of Code_Type_BackGround, so layers
    // scroll unless that field is given another value.
    if (layer->Type() == Code_Type_BackGround) {
      layer->SetBackGroundSprite(kSpriteFolder + row->imageName);
      speed = row->speed;
    } else {
      layer->SetGroundSprite(kSpriteFolder + row->imageName);
    }
    // Both speeds are set: the original is what a resumed battle goes back to, the other is what
    // moves the strip now. A ground layer has 0 for both.
    layer->SpeedMoveOriginal(speed);
    layer->SpeedMove(speed);
    layer->GetNode()->SetActive(true);
    backgroundlayerList.push_back(layer);
    depth -= kLayerDepthStep;
  }
}

void BackGroundManager::OnDestroy() { EventSystem::Instance().UnsubscribeAll(this); }

void BackGroundManager::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE))
    return Pause(event.m_eventData.GetOr<bool>());
  if (event.Is(LocalMessageType::CC_BATTLE_BACKGROUND_IMAGE))
    UpdateBackGround(event.m_eventData.GetOr<std::string>());
}

void BackGroundManager::Pause(bool paused) {
  if (!_template) return;
  const Handle<Node> parent = _template->GetNode()->Parent();
  // Goes by the nodes under the template's parent and not by backgroundlayerList. Ground layers
  // are passed over, as they do not move.
  for (const auto& layer : parent->GetAllInChildren<BackGroundLayer>()) {
    if (layer->Type() != Code_Type_BackGround) continue;
    layer->SpeedMove(paused ? 0 : layer->SpeedMoveOriginal());
  }
}

void BackGroundManager::UpdateBackGround(const std::string& ids) {
  if (Bgblack) {
    Bgblack->SetActive(true);
    // The cover's tweens are searched among inactive nodes too, and replayed so that it plays in
    // full on each change.
    for (const auto& tween : Bgblack->GetAllInChildren<tweens::TweenPosition>(Include::Inactive))
      tween->Replay();
  }
  _routines.Start(SwapImages(ids));
}

// The ids are taken by value, since the task goes on after the caller's string may be gone.
Task<> BackGroundManager::SwapImages(std::string ids) {
  co_await DelayReal(kSwapSeconds);
  const auto pieces = engine::Split(ids, ',');
  // The ids go to the layers by position, and the shorter of the two lists ends the loop.
  for (size_t i = 0; i < backgroundlayerList.size() && i < pieces.size(); ++i) {
    const auto id = engine::TryParseInt(pieces[i]);
    const auto row = id ? Explore_BackGroud::Get(*id) : nullptr;
    // A piece that is no number, or has no row, leaves its layer's picture as it was: "3,x,5"
    // changes the first and third layers only.
    if (!row || !backgroundlayerList[i]) continue;
    SetSprite(*backgroundlayerList[i], kSpriteFolder + row->imageName);
  }
  // Waits the remaining 1.4 seconds, so the cover goes 2 seconds after the start.
  co_await DelayReal(kCoverSeconds - kSwapSeconds);
  if (Bgblack) Bgblack->SetActive(false);
}

void BackGroundManager::SetSprite(BackGroundLayer& layer, const std::string& sprite) const {
  if (layer.Type() == Code_Type_BackGround) {
    layer.SetBackGroundSprite(sprite);
  } else {
    layer.SetGroundSprite(sprite);
  }
}

// The step takes no account of frame time: at 60 frames a second it comes to 1.2 units a second.
void BMove::Update() { GetNode()->SetPosition(GetNode()->Position() + Vec3(-kDriftStep, 0, 0)); }

}  // namespace thornvale
