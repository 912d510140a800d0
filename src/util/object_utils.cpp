/*
 * Sets layers, hides nodes by name, mixes colours and builds a round marker node. The layer and
 * hiding calls pass on to the free functions of the same names, while GetChaZhiColor takes each
 * channel through GetChaZhiFloat.
 */
#include "util/object_utils.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr char kSphereSprite[] = "Kit/Art/circle";
constexpr float kChannelTop = 255;

}  // namespace

void ObjectUtils::SetLayer(Handle<Node> obj, int layer) {
  if (!obj) return;
  // Set directly because the call below walks nothing when the node is inactive.
  obj->layer = layer;
  // The qualified name is needed: without it, lookup would find this member first and call it
  // again without end.
  thornvale::SetLayer(obj, layer);
}

void ObjectUtils::HideChildObject(Handle<Node> obj, std::string_view childName) {
  thornvale::HideChildObject(std::move(obj), childName);
}

Color ObjectUtils::GetColorByRGB(float red, float green, float blue) {
  return {red / kChannelTop, green / kChannelTop, blue / kChannelTop, 1};
}

Color ObjectUtils::GetChaZhiColor(Color src, Color target, float scale) {
  return {GetChaZhiFloat(src.r, target.r, scale), GetChaZhiFloat(src.g, target.g, scale),
          GetChaZhiFloat(src.b, target.b, scale), 1};
}

float ObjectUtils::GetChaZhiFloat(float src, float target, float scale) {
  // Not clamped: from 10 to 20, a scale of 0.5 gives 15 and 1.5 gives 25.
  return (target - src) * scale + src;
}

Handle<Node> ObjectUtils::CreateTestSphere(Vec3 pos, Color color, Handle<Node> parent,
                                           float scale) {
  const Handle<Node> sphere = Node::Create("Sphere");
  sphere->SetParent(std::move(parent), Keep::Local);
  sphere->SetLocalPosition(pos);
  sphere->SetLocalAngles({0, 0, 0});
  sphere->SetLocalScale(scale);
  const Handle<SpriteRenderer> renderer = sphere->Add<SpriteRenderer>();
  renderer->color = color;
  LoadSprite(renderer, kSphereSprite, false);
  return sphere;
}

}  // namespace thornvale
