#pragma once

#include <vector>

#include "farm/crops/crop_batches.h"
#include "ui/base_item.h"

namespace engine {
class Sequence;
}

namespace thornvale {

// The planting elf's tour: from plot to plot of its list, lingering at each, while their crops
// still grow; with a hero in the farm's card slots it wears its other look.
class FarmPlantElf : public baseObject {
 public:
  static constexpr float kMoveSeconds = 1;

  void Init(std::vector<TempPlantCls> fields);
  bool CanRespinesibleField(const TempPlantCls& field) const;
  void AddResponsibilityField(const TempPlantCls& field) { responsibilityField.push_back(field); }
  void GoNextField();
  void RefreshSpriteSpine();
  void Clear();

  std::vector<TempPlantCls> responsibilityField;

 protected:
  void OnDestroy() override;

 private:
  static bool StillGrowing(const TempPlantCls& field);
  Handle<Renderer> Mesh() const;

  int _fieldIndex = 0;
  Handle<Node> _gameObject;
  Handle<Node> autoSprite;
  Handle<Node> jinglingsprite;
  Ref<engine::Sequence> _tour;
};

}  // namespace thornvale
