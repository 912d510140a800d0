#pragma once

#include "core/prelude.h"

namespace thornvale {

class BuildingEvent;
struct BuildingElf_Data;

// An elf that belongs to one building.
class BuildingElf : public RefCounted {
 public:
  static Ref<BuildingElf> General(Ref<BuildingElf_Data> row, Handle<BuildingEvent> building);
  void Destroy();
};

}  // namespace thornvale
