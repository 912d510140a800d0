/*
 * Holds the paths by which entity templates are loaded and pooled, and one helper that builds such
 * a path for a particle. The text itself is the key: a pooled instance is looked up by the path it
 * was made for, so spelling and case must stay exact. Full paths can be passed to a show call as
 * they are, while a prefix first needs a name appended.
 */
#pragma once

#include <string>

namespace thornvale {

// The template paths of entities. A path that ends in '/' or '_' is a prefix.
struct EntityUtilKeys {
  static constexpr char KeyTimeline[] = "Prefab/Timeline/";
  static constexpr char KeyUnreachableTag[] = "Prefab/Farm/Tags/AiUnreachableTag";
  static constexpr char KeyBuildingTag[] = "Prefab/Farm/Tags/BuildingTag";
  // The same path as KeyBuildingGiftTag, so a move of the template means changing both.
  static constexpr char BuildingGiftTag[] = "Prefab/Farm/Tags/BuildingGiftTag";
  static constexpr char KeyInstanceDeleteTag[] = "Prefab/Farm/Tags/InstanceDeleteTag";
  static constexpr char KeyBombRepairTagPath[] = "Prefab/Farm/Tags/BombRepairTag";
  static constexpr char KeyOrderBoat[] = "Prefab/Farm/Order/";
  static constexpr char KeyLongPressArrow[] = "Prefab/Farm/LongPressArrow/LongPressArrow";
  static constexpr char KeyBuildingRepairTag[] = "Prefab/Farm/Tags/BuildingRepairTag";
  static constexpr char KeyBuildingUpdateTag[] = "Prefab/Farm/Tags/BuildingUpdateTag";
  // The path spells UnLock with a capital L, unlike the constant's name.
  static constexpr char KeyBuildingUnlockTag[] = "Prefab/Farm/Tags/BuildingUnLockTag";
  static constexpr char KeyBuildingGiftTag[] = "Prefab/Farm/Tags/BuildingGiftTag";
  static constexpr char KeyBuildingLimitedTimeTag_Duplicate[] =
      "Prefab/Farm/Tags/BuildingLimitedTimeTag_Duplicate";
  static constexpr char KeyBuildingShopBusinessTag[] =
      "Prefab/Farm/Tags/BuildingShopBusinessManTag";
  // Despite its name this is a template path, not a logic type; the V2 key names a separate
  // template.
  static constexpr char KeyCDBuildingTagLogic[] = "Prefab/Farm/Tags/CDBuildingTag";
  static constexpr char KeyCDBuildingTagLogicV2[] = "Prefab/Farm/Tags/CDBuildingTagV2";
  static constexpr char KeyFarmAskForTaskTag[] = "Prefab/Farm/Tags/FarmElfAskForTaskTag";
  static constexpr char KeyFarmElfTalkTag[] = "Prefab/Farm/Tags/FarmElfTalkTag";
  static constexpr char KeyAnimalActionTag[] = "Prefab/Farm/Tags/AnimalActionTag";
  static constexpr char KeyFarmPlantElf[] = "Prefab/Farm/WorkElf/FarmPlantElf";
  static constexpr char KeySpineXiuShanFeiXu[] = "Prefab/Spine/xiushanfeixu";
  static constexpr char KeySpineJianZao[] = "Prefab/Spine/jianzao";
  static constexpr char KeySpineJianZaoBack[] = "Prefab/Spine/jianzao_back";
  static constexpr char KeyFarmUnLockTag[] = "Prefab/Farm/Tags/FarmUnLockTag";
  // The Prefab/Effect keys below repeat this folder in full, so a change here alone moves only the
  // paths that are built from it.
  static constexpr char ParticleRoot[] = "Prefab/Effect/";
  static constexpr char Keytx_role_flower01_chongzhuang[] =
      "Prefab/Effect/tx_role_flower01_chongzhuang";
  static constexpr char Keytx_CronA_chongzhuanghit[] = "Prefab/Effect/tx_CronA_chongzhuanghit";
  static constexpr char Keyguaiwusiwang[] = "Prefab/Effect/guaiwusiwang";
  static constexpr char KeyHpAdd[] = "Prefab/Effect/HpAdd";
  static constexpr char Keyuitx_shouzhidianji[] = "Prefab/Effect/uitx_shouzhidianji";
  static constexpr char Keyuitx_shangcheng_baoxiang1[] = "Prefab/Effect/uitx_shangcheng_baoxiang1";
  static constexpr char Keyuitx_wakuang_baozha[] = "Prefab/Effect/uitx_wakuang_baozha";
  static constexpr char Keyuitx_wakuang_zt[] = "Prefab/Effect/uitx_wakuang_zt";
  static constexpr char KeyFarmAudioTag[] = "Prefab/Farm/FarmAudio/";
  static constexpr char ElvesBoatTimeLine[] = "Prefab/ElvesBoatTimeLine/";
  // A prefix without a closing '/': appending 2 gives Prefab/ShipOrderTimeLine/ShipOrder_2.
  static constexpr char ShipOrderTimeLine[] = "Prefab/ShipOrderTimeLine/ShipOrder_";
  static constexpr char KeyBuildingTipTag_Duplicate[] = "Prefab/Farm/Tags/BuildingTipTag_Duplicate";

  // Joins the two texts without a check: HpAdd gives Prefab/Effect/HpAdd, the same as KeyHpAdd,
  // and an empty name gives the bare folder.
  static std::string GetParticleFullPath(const std::string& particleName) {
    return ParticleRoot + particleName;
  }
};

}  // namespace thornvale
