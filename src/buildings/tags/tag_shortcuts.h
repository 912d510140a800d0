#pragma once

#include <string>
#include <vector>

#include "engine/base/format.h"
#include "services/entities/view_bind_entity.h"

// The tags that other features put over things on the map. Each show gives the entity's serial id.
namespace thornvale {

// Tells what it takes to unlock a feature.
class FarmUnLockTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  int UnlockID = 0;
  Vec3 Offset{0};
};

// What an elf says.
class FarmElfTalkTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  std::string Key;
  Vec3 Offset{0};
  std::vector<FormatArg> Param;
};

// The food that an animal asks for.
class AnimalActionTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  int ItemId = 0;
  int ParternEntityId = 0;
  int NeedItemCount = 0;
  int Sid = 0;
};

int ShowFarmUnLockTag(const Ref<FarmUnLockTagData>& entityData);
int ShowTalkTag(const Handle<Node>& bindTarget, Vec3 offset, std::string key,
                std::vector<FormatArg> param = {});
int ShowAnimalActionTag(const Handle<Node>& bindTarget, int itemId, int id, int needItemCount,
                        int sid);

// The classes of those tags' logics.
EntityLogicType FarmUnLockTagLogicType();
EntityLogicType FarmElfTalkTagLogicType();
EntityLogicType AnimalActionTagLogicType();

}  // namespace thornvale
