#pragma once

#include "farm/factory/factory_build_data.h"
#include "ui/base_item.h"

namespace thornvale {

class PlantView2;

// The slots of the production view's factory, in one of three panels chosen by the factory's type.
// The panel redraws from the list that it is given and sends every action through the data module.
class BasePlantBottom : public BaseItem {
 public:
  Ref<thornvale::PlantView2> PlantView2() const { return GetParent<thornvale::PlantView2>(); }

  // The list is the panel's own copy: the factory's stays whole.
  virtual void SetBottomGoods(FactoryFields fieldList, bool isNeedPlayParticle) = 0;
  // No slot is free.
  virtual bool IsFullSlot(const FactoryFields& fieldList) const = 0;
  // Some slot is finished.
  virtual bool IsCanRecive(const FactoryFields& fieldList) const = 0;
  // Collects the first finished slot shown; false when there is none.
  virtual bool tryMakeFinishOne(Callback<> action) = 0;
  virtual void Clear() = 0;
  virtual void SetTitle(int) {}

  // A collect button's press: during the guide a goods not of the guide is given at once.
  static void CollectFrom(const Ref<FactoryFieldData>& slot, Vec3 from);
};

}  // namespace thornvale
