/*
 * Gives map objects their small touches: a text's sorting, a sprite picked at random, and a
 * springy lag that an image's material can draw.
 */
#include "world/scenery/map_marks.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"

namespace thornvale {

void CONTENT_Text::Awake() {
  const auto renderer = Get<Renderer>();
  renderer->sortingLayer = sortingLayerName;
  renderer->sortingOrder = orderInLayer;
}

void RandomTile::Start() {
  if (list.empty()) return;
  const int pick = Random::Range(0, static_cast<int>(list.size()));
  GetNode()->Child(0)->Get<SpriteRenderer>()->SetSprite(list.at(pick));
}

void JellyEffect::FixedUpdate() {
  const Handle<Node> node = GetNode();
  // The pull is towards the position of the step before. With the default fields, a gap of 4 from
  // rest gives a velocity of 3, and the next step (3 + 1) * 0.75 = 3 again, 2 past the target.
  // Mass must not be 0.
  velocity = (velocity + (lastPostion - abstractPos) * stiffness / mass) * damping;
  abstractPos += velocity;
  lastPostion = node->Position();
  const Ref<Material> material = Get<Image>()->material;
  if (!material) return;
  const Vec3 lag = node->WorldToLocal(abstractPos);
  material->SetFloat("_SizeY", node->LocalRect().max().y);
  material->SetColor("_AbstracPos", {lag.x, lag.y, lag.z, 0});
}

}  // namespace thornvale
