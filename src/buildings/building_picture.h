#pragma once

#include "core/prelude.h"

namespace engine {
class Node;
}

// Models of buildings, ships and characters, shown inside a rectangle of a view.
namespace thornvale {

enum class SkinUseType { Building, BigShip, SmallShip, ShopShip };

// Replaces the rectangle's model; its own image is transparent meanwhile. `childCount` is the
// model's place among its children, or -1 for the last. With `isChangeSkin` the id is that of a
// skin's model. A character goes into `modelContainer` instead, when one is given.
void LoadBuildingInRectTran(Handle<Node> rect, int buildingId, int level = 1, int childCount = -1,
                            bool isChangeSkin = false,
                            SkinUseType skinUseType = SkinUseType::Building,
                            Handle<Node> modelContainer = {});
void ReleaseBuildingInRectTran(Handle<Node> rect);

// Scales the model until its longer side fills the rectangle, and centres it there.
void ResetBuildingSizeByRectTran(Handle<Node> target, Handle<Node> rect, int buildingId);
// The box, in the world, around what the node's active part draws.
Rect GetAllRectByRectTran(Handle<Node> model);

}  // namespace thornvale
