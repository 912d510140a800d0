/*
 * Shows a prefab inside a view's rectangle and remembers, in a component on that rectangle, both
 * the copy and the loaded asset behind it. Loading first releases what was there, then picks the
 * prefab path, instantiates it and places it as one of three kinds: a character in its own
 * container, a bare particle effect, or a picture that is fitted to the rectangle. Fitting
 * measures the drawn sprites and images in the parent's space, scales, then measures again to
 * centre. Releasing, or destroying the rectangle, gives the asset back.
 */
#include "buildings/building_picture.h"

#include <optional>
#include <stdexcept>

#include "buildings/building_update_utils.h"
#include "characters/mc_avatar.h"
#include "core/container.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/widgets/image.h"
#include "services/resources/resources_service.h"
#include "tables/BuildingLock.h"
#include "util/node_extensions.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr float kModelScale = 100;
constexpr float kEffectScale = 108;
constexpr float kCharacterScale = 50;
constexpr int kCharacterLayer = 9;

// On a rectangle: the model that it shows, and the load to give back for it.
struct ShownModel : Component {
  Handle<Node> model;
  Handle<Node> original;

  void Clear() {
    // The copy goes before the asset that it was made from; the exchange empties the handle, so a
    // second call unloads nothing.
    if (model) model->DestroyNow();
    const Injected<IResourcesService> resources;
    if (original && resources) resources->UnloadAssets(std::exchange(original, {}));
  }
  void OnDestroy() override {
    // A model below this node is destroyed along with it, so it is left out here; a character in
    // another container must still be destroyed by hand.
    if (model && model->IsWithin(GetNode())) model = nullptr;
    Clear();
  }
};

std::string ModelPath(SkinUseType type, int modelId) {
  // An id of 0 stands for the usual boat: a big ship with 0 loads ShipOrderBoat, and with 12 the
  // prefab named 12.
  const auto nameOr = [=](const char* usual) {
    return modelId != 0 ? std::to_string(modelId) : usual;
  };
  switch (type) {
    case SkinUseType::BigShip:
      return "prefab/farm/shiporder/" + nameOr("ShipOrderBoat");
    case SkinUseType::SmallShip:
      return "prefab/farm/Order/" + nameOr("OrderBoat");
    case SkinUseType::ShopShip:
      return "Prefab/Farm/ElvesBeggingBoat/" + nameOr("50001002");
    default:
      return Format("Prefab/Building/{0}", modelId);
  }
}

Vec3 IconOffset(int buildingId) {
  const auto row = BuildingLock_tile::Get(buildingId);
  if (!row || row->BuildingIconOffset.empty()) return Vec3(0);
  // The text holds x, y and z: "10|-5|0" gives (10, -5, 0). Fewer than three parts make at()
  // throw.
  const std::vector<std::string> parts = Split(row->BuildingIconOffset, '|');
  return {ParseFloat(parts.at(0)), ParseFloat(parts.at(1)), ParseFloat(parts.at(2))};
}

void PlaceCharacter(Handle<Node> model, Handle<Node> container, int buildingId) {
  model->SetParent(container, Keep::Local);
  model->ResetTransform();
  model->SetLocalPosition(Vec3(0, 0, 200) + IconOffset(buildingId));
  model->SetLocalScale(kCharacterScale);
  UIUtil::SetLayer(model, kCharacterLayer);
}

// A character stands on a "Role" child and is drawn by an avatar that is awake.
bool IsCharacter(Handle<Node> model) {
  return model->Find("Role") && model->GetInChildren<McAvatar>();
}

// Particles that start off count too: an effect is shown by switching them on.
bool IsOnlyAnEffect(Handle<Node> model) {
  for (const Handle<SpriteRenderer>& renderer : model->GetAllInChildren<SpriteRenderer>()) {
    if (renderer->GetSprite()) return false;
  }
  return static_cast<bool>(model->GetInChildren<Particles>(Include::Inactive));
}

void PlaceInRect(Handle<Node> model, Handle<Node> rect, int buildingId) {
  SelfSetActive(model->Find("Buildspot"), false);
  model->ResetTransform();
  UIUtil::SetLayer(model, kUiLayer);
  if (IsOnlyAnEffect(model)) {
    for (const auto& particles : model->GetAllInChildren<Particles>(Include::Inactive)) {
      SetActive(particles, true);
    }
    model->SetLocalScale({kEffectScale, kEffectScale, 1});
    // Stands at the middle of the rectangle's lower edge, since an effect has no sprite to centre
    // by.
    model->SetLocalPosition({rect->LocalRect().center().x, rect->LocalRect().y, 0});
    return;
  }
  for (const auto& particles : model->GetAllInChildren<Particles>()) SetActive(particles, false);
  PriorityUGUi(model);
  model->SetLocalScale({kModelScale, kModelScale, 1});
  // Comes last because fitting multiplies the scale set just above and shifts the position from
  // there.
  ResetBuildingSizeByRectTran(model, rect, buildingId);
}

Affine Placement(const Node& node) {
  return Affine::Translation(node.LocalPosition()) * Affine::Rotation(node.LocalAngles().z) *
         Affine::Scaling(node.LocalScale());
}

// The box around what `node` and its active descendants draw, in the space that `toSpace` leads to.
// It does not go through the world, where a view that is still growing in has no size.
void AddDrawnBounds(const Node& node, const Affine& toSpace, std::optional<Rect>& bounds) {
  std::optional<Rect> own;
  if (const Handle<SpriteRenderer> sprite = node.Get<SpriteRenderer>()) own = sprite->LocalBounds();
  if (node.Get<Image>()) own = node.LocalRect();
  if (own && own->width > 0) {
    const Rect box = toSpace.Apply(*own);
    bounds = !bounds ? box
                     : Rect::FromMinMax(glm::min(box.min(), bounds->min()),
                                        glm::max(box.max(), bounds->max()));
  }
  for (const Handle<Node>& child : node.Children()) {
    // A child that is switched off takes its whole subtree out of the measurement.
    if (child->ActiveSelf()) AddDrawnBounds(*child, toSpace * Placement(*child), bounds);
  }
}

Rect DrawnBounds(Handle<Node> model, const Affine& toSpace) {
  std::optional<Rect> bounds;
  AddDrawnBounds(*model, toSpace, bounds);
  return bounds.value_or(Rect{});
}

}  // namespace

void LoadBuildingInRectTran(Handle<Node> rect, int buildingId, int level, int childCount,
                            bool isChangeSkin, SkinUseType skinUseType,
                            Handle<Node> modelContainer) {
  ReleaseBuildingInRectTran(rect);
  SetAlpha(rect->Get<Image>(), 0);
  // From here on the repaired building's id is used for the model and for the icon offset alike.
  if (const auto row = BuildingLock_tile::Get(buildingId); row && row->repairBuild > 0) {
    buildingId = row->repairBuild;
  }
  const int modelId =
      isChangeSkin ? buildingId : BuildingUpdateUtils::GetPrefabFromCidAndLevel(buildingId, level);
  const Handle<Node> original =
      Injected<IResourcesService>()->LoadAsset(ModelPath(skinUseType, modelId));
  if (!original) return;

  const Handle<ShownModel> shown = rect->GetOrAdd<ShownModel>();
  shown->original = original;
  shown->model = Instantiate(original, rect);
  if (modelContainer && IsCharacter(shown->model)) {
    return PlaceCharacter(shown->model, modelContainer, buildingId);
  }
  shown->model->SetSiblingIndex(childCount);
  PlaceInRect(shown->model, rect, buildingId);
}

void ReleaseBuildingInRectTran(Handle<Node> rect) {
  const Handle<ShownModel> shown = rect ? rect->Get<ShownModel>() : nullptr;
  // Without a held asset the image keeps its alpha, so releasing a rectangle that shows no model
  // changes nothing.
  if (!shown || !shown->original) return;
  shown->Clear();
  SetAlpha(rect->Get<Image>(), 1);
}

void ResetBuildingSizeByRectTran(Handle<Node> target, Handle<Node> rect, int buildingId) {
  if (!target || !rect) throw std::invalid_argument("Target is null or rectTran is null.");
  const Vec2 size = DrawnBounds(target, Placement(*target)).size();
  // A model that draws nothing measures zero and is left as it is, which also avoids dividing by
  // zero.
  if (size.x <= 0 || size.y <= 0) return;
  // A model 200 wide and 400 high in a 100 by 100 rectangle gets 100 / 400 = 0.25 and ends up 50
  // by 100.
  const float factor = size.y > size.x ? rect->Size().y / size.y : rect->Size().x / size.x;
  target->SetLocalScale({Vec2(target->LocalScale()) * factor, 1});
  // Measured anew, because scaling about the node's origin also moves the middle of what is drawn.
  const Vec2 toCenter =
      rect->LocalRect().center() - DrawnBounds(target, Placement(*target)).center();
  target->SetLocalPosition(target->LocalPosition() + Vec3(toCenter, 0) + IconOffset(buildingId));
}

Rect GetAllRectByRectTran(Handle<Node> model) {
  return DrawnBounds(model, model->WorldTransform());
}

}  // namespace thornvale
