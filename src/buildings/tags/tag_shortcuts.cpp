/*
 * Packs the arguments of each kind of tag into its data object and shows it with the template key
 * and logic type that belong together. The returned serial id is what TagTools::HideIfShown takes
 * to put the tag away.
 */
#include "buildings/tags/tag_shortcuts.h"

#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"

namespace thornvale {

int ShowFarmUnLockTag(const Ref<FarmUnLockTagData>& entityData) {
  return ShowEntity(EntityUtilKeys::KeyFarmUnLockTag, FarmUnLockTagLogicType(), entityData);
}

// The key and its parameters are stored apart, not as finished text.
int ShowTalkTag(const Handle<Node>& bindTarget, Vec3 offset, std::string key,
                std::vector<FormatArg> param) {
  const auto data = MakeRef<FarmElfTalkTagData>(bindTarget, ViewLayer::Tags);
  data->Key = std::move(key);
  data->Offset = offset;
  data->Param = std::move(param);
  return ShowEntity(EntityUtilKeys::KeyFarmElfTalkTag, FarmElfTalkTagLogicType(), data);
}

// `id` becomes ParternEntityId and `sid` becomes Sid; as both are ints, swapped arguments would
// compile.
int ShowAnimalActionTag(const Handle<Node>& bindTarget, int itemId, int id, int needItemCount,
                        int sid) {
  const auto data = MakeRef<AnimalActionTagData>(bindTarget, ViewLayer::Tags);
  data->ItemId = itemId;
  data->ParternEntityId = id;
  data->NeedItemCount = needItemCount;
  data->Sid = sid;
  return ShowEntity(EntityUtilKeys::KeyAnimalActionTag, AnimalActionTagLogicType(), data);
}

}  // namespace thornvale
