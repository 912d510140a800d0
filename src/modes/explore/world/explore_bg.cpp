/*
 * Scrolls and swaps the layered background of the exploration world. ExploreBgMgr builds layers
 * from the ids in an area's table row, a ring of three copies for a layer with speed and one copy
 * for a still layer, and registers the moving ones with ExploreWorldManager. The world then calls
 * UpdateMove with the frame's distance, and a copy past its left limit jumps behind its partner,
 * so the ring never runs out. Init must come first, as it finds the template that later swaps
 * copy.
 */
#include "modes/explore/world/explore_bg.h"

#include <stdexcept>

#include "core/event_system.h"
#include "core/local_message_type.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "modes/explore/explore_world_manager.h"
#include "tables/Explore.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr float kNarrowWidth = 10;
constexpr float kTiledWidth = 20;
constexpr float kOverlap = 0.01f;
constexpr float kMoverOverlap = 0.1f;
constexpr double kSwapDelay = 0.3;
constexpr const char* kQualityNames[] = {"White", "Green", "Blue", "Purple", "Orange", "Red"};

const Explore_Chapter& AreaRow(int areaId) {
  const Ref<Explore_Chapter> row = Explore_Chapter::Get(areaId);
  if (!row) throw std::invalid_argument(Format("no area {0}", areaId));
  return *row;
}

float DrawnWidth(const Handle<SpriteRenderer>& renderer) {
  return renderer ? renderer->WorldBounds().width : 0;
}

}  // namespace

Handle<SpriteRenderer> ExploreBgLayer::Renderer() const { return Get<SpriteRenderer>(); }

float ExploreBgLayer::Width() const { return DrawnWidth(Renderer()); }

void ExploreBgLayer::SetBackGroundSprite(const std::string& spritePath) {
  LoadSprite(Renderer(), spritePath, false);
}

void ExploreBgLayer::SetDepth(int order) { Renderer()->sortingOrder = order; }

// The width is tested before anything is scaled: up to 10 units the picture is tiled, above that
// the node is scaled. This also overwrites the local x, so a copy can be put behind its
// predecessor only after this call.
void ExploreBgLayer::SetTran(float scale, float y, float z) {
  if (Width() <= kNarrowWidth) {
    SetTiled(scale);
  } else {
    GetNode()->SetLocalScale(Vec3{scale, scale, 1});
  }
  GetNode()->SetLocalPosition({Speed > 0 ? X : 0, y, z});
}

// A narrow picture is drawn wide for a moment, so that its copies meet.
Task<> ExploreBgLayer::SetTiled(float scale) {
  // The wide size is set before the wait, so the CalibrationPosition that follows SetTran already
  // measures it. The layer may be destroyed during the wait, hence the second lookup.
  Renderer()->SetDrawSize(Vec2{kTiledWidth, scale});
  co_await DelayReal(0.001);
  if (const auto renderer = Renderer()) renderer->SetDrawSize(std::nullopt);
}

// The jump comes before the step, so a copy that has just gone behind its partner scrolls on with
// the others in the same frame. With Speed 0.5, a distance of 2 moves the layer 1 to the left. A
// step longer than 22 units, the size of X, is dropped whole.
void ExploreBgLayer::UpdateMove(float moveSpeed) {
  if (GetNode()->LocalPosition().x <= X && _other) CalibrationPosition(_other);
  const float dx = -moveSpeed * Speed;
  if (dx < X) return;
  GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vec3{dx, 0, 0});
}

// Only x changes. With the partner at 18 and 20 wide, the copy lands at 18 + 20 - 0.01 = 37.99,
// and the small overlap hides the seam.
void ExploreBgLayer::CalibrationPosition(const Handle<ExploreBgLayer>& other) {
  Vec3 position = GetNode()->LocalPosition();
  position.x = other->GetNode()->LocalPosition().x + other->Width() - kOverlap;
  GetNode()->SetLocalPosition(position);
}

Handle<SpriteRenderer> ExploreBgMove::Renderer() const { return Get<SpriteRenderer>(); }

float ExploreBgMove::Width() const { return DrawnWidth(Renderer()); }

void ExploreBgMove::SetOrder(int order) { Renderer()->sortingOrder = order; }

void ExploreBgMove::SetImageSprite(Ref<Sprite> sprite) { Renderer()->SetSprite(std::move(sprite)); }

void ExploreBgMove::UpdateMove(float moveSpeed) {
  CalibrationPosition();
  GetNode()->SetPosition(GetNode()->Position() - Vec3{moveSpeed, 0, 0});
}

void ExploreBgMove::CalibrationPosition() {
  Vec3 position = GetNode()->Position();
  if (position.x > X || !_other) return;
  position.x = _other->GetNode()->Position().x + _other->Width() - kMoverOverlap;
  GetNode()->SetPosition(position);
}

void ExploreGraveMove::Start() {
  if (const auto world = ExploreWorldManager::Instance())
    world->RegisterBgMove(Handle<IExploreBgMove>(this));
}

bool ExploreGraveMove::CalibrationPosition() const { return GetNode()->Position().x <= X; }

// RemoveBgMove only queues the request, so a grave can take itself off while the world is still
// walking its movers.
void ExploreGraveMove::UpdateMove(float moveSpeed) {
  if (CalibrationPosition()) {
    if (const auto world = ExploreWorldManager::Instance())
      world->RemoveBgMove(Handle<IExploreBgMove>(this));
    GetNode()->Destroy();
    return;
  }
  GetNode()->SetPosition(GetNode()->Position() - Vec3{moveSpeed, 0, 0});
}

void ExploreBgMgr::Init(int areaId) {
  EventSystem& events = EventSystem::Instance();
  events.Listen(LocalMessageType::EXPLORE_AREA_ENTER_RANG, {this, &ExploreBgMgr::OnAreaEntered});
  events.Listen(LocalMessageType::EXPLORE_ENTER_SPRINT_STATE, {this, [this] { ShowSprint(true); }});
  events.Listen(LocalMessageType::EXPLORE_EXIT_SPRINT_STATE, {this, [this] { ShowSprint(false); }});
  _bgBlack = Find("BgBlack");
  _layerTemplate = Find<ExploreBgLayer>("Layer");
  _fightBg = Find<engine::Animator>("FightBg");
  for (const Handle<Node>& part : {_bgBlack, _fightBg ? _fightBg->GetNode() : Handle<Node>(),
                                   _layerTemplate ? _layerTemplate->GetNode() : Handle<Node>()}) {
    if (part) part->SetActive(false);
  }
  ReplaceLayerImage(AreaRow(areaId).BackGroundId);
}

Handle<ExploreBgLayer> ExploreBgMgr::CreateBackGroudLayer() {
  if (!_layerTemplate) throw std::invalid_argument("layer template");
  const Handle<ExploreBgLayer> layer =
      Instantiate(_layerTemplate, _layerTemplate->GetNode()->Parent());
  layer->GetNode()->SetLocalPosition({0, 0, 0});
  layer->GetNode()->SetLocalAngles({0, 0, 0});
  layer->GetNode()->SetLocalScale(1);
  return layer;
}

void ExploreBgMgr::ReplaceLayerImage(const std::string& backGroundId) {
  const auto world = ExploreWorldManager::Instance();
  for (const Handle<ExploreBgLayer>& layer : _backGroundLayers) {
    if (!layer) continue;
    if (layer->Speed > 0 && world) world->RemoveBgMove(layer);
    layer->GetNode()->Destroy();
  }
  _backGroundLayers.clear();
  // The position of an id in the list becomes its sorting order: "4,7,9" gives orders 0, 1 and 2,
  // so later ids are drawn over earlier ones.
  const std::vector<std::string> ids = engine::Split(backGroundId, ',');
  if (ids.empty()) throw std::invalid_argument("backGroundId");
  for (size_t depth = 0; depth < ids.size(); ++depth) {
    const auto id = engine::TryParseInt(engine::Trim(ids[depth]));
    if (!id) throw std::invalid_argument("id is not int.:" + ids[depth]);
    const Ref<Explore_BackGroud> row = Explore_BackGroud::Get(*id);
    if (!row) throw std::invalid_argument(Format("background {0}", *id));
    const int copies = row->speed > 0 ? 3 : 1;
    std::vector<Handle<ExploreBgLayer>> ring;
    for (int copy = 0; copy < copies; ++copy) {
      const Handle<ExploreBgLayer> layer = CreateBackGroudLayer();
      layer->SetBackGroundSprite(row->imageName);
      layer->SetDepth(static_cast<int>(depth));
      layer->Speed = row->speed;
      layer->SetTran(row->scale, row->Ypos, row->Zpos);
      if (copy > 0) layer->CalibrationPosition(ring.back());
      layer->GetNode()->SetActive(true);
      ring.push_back(layer);
      _backGroundLayers.push_back(layer);
    }
    // Each partner is the copy that will be rightmost when the jump comes. Copies 20 wide start at
    // -22, -2.01 and 17.98; the first then goes behind the third, to 37.97, the second behind the
    // first, and so on.
    if (ring.size() == 3) {
      ring[0]->SetOther(ring[2]);
      ring[1]->SetOther(ring[0]);
      ring[2]->SetOther(ring[1]);
    }
  }
  // Registration waits until each id has been built, so a bad id in the middle leaves none of the
  // new layers scrolling.
  for (const Handle<ExploreBgLayer>& layer : _backGroundLayers) {
    if (layer->Speed > 0 && world) world->RegisterBgMove(layer);
  }
}

// The first row in table order that has the chapter decides, so the answer depends on how the
// table is ordered.
bool ExploreBgMgr::CheckFirstAreaFromChapter(int areaId) {
  const int chapter = AreaRow(areaId).chapter;
  for (const Ref<Explore_Chapter>& row : Explore_Chapter::All()) {
    if (row->chapter == chapter) return row->level == areaId;
  }
  return false;
}

// The first area of a chapter keeps the layers that are already up. For a later one the swap waits
// 0.3 seconds, and the callback runs only if the new layers could be built.
void ExploreBgMgr::OnAreaEntered(const EventObject& event) {
  const int areaId = event.Data<int>();
  if (CheckFirstAreaFromChapter(areaId)) return;
  DelayedCall(kSwapDelay, {this, [this, areaId] {
                             ReplaceLayerImage(AreaRow(areaId).BackGroundId);
                             if (_blackBgCallBack) _blackBgCallBack();
                           }});
}

void ExploreBgMgr::ShowSprint(bool sprinting) {
  if (!_fightBg) return;
  _fightBg->GetNode()->SetActive(sprinting);
  if (sprinting) _fightBg->Play("FightBg05");
}

// The layers are not taken off the world's list here; ExploreWorldManager::Dispose empties that
// list before it calls this.
void ExploreBgMgr::Dispose() {
  EventSystem::Instance().UnsubscribeAll(this);
  for (const Handle<ExploreBgLayer>& layer : _backGroundLayers) {
    if (layer) layer->GetNode()->Destroy();
  }
  _backGroundLayers.clear();
}

// A quality out of range takes the nearest frame: -1 gives White, 2 gives Blue and 9 gives Red.
void QualityEx::LoadExploreGridBgFromQuality(int quality, Handle<Image> image) {
  const int index = std::clamp(quality, 0, 5);
  LoadSprite(std::move(image), Format("Atlas/Frame%Frame.{0}", kQualityNames[index]));
}

}  // namespace thornvale
