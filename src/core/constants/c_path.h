/*
 * Gives compile-time names to the asset paths of tiles, prefabs, sprites, sounds, red-dot nodes
 * and animation curves. Nothing here loads or checks an asset: a caller picks a constant, appends
 * a name where the constant is only a prefix, and uses the resulting text as the address. A value
 * ending in "/" is a folder that still needs a name, while one such as "Prefab/Common/Item" is
 * already complete. The constants are plain character pointers, so joining two needs a std::string
 * first, and == between them compares addresses rather than text.
 */
#pragma once

#include <array>

namespace thornvale {

// Asset paths. A sprite address reads "Atlas/NAME%NAME.SPRITE"; one that ends in "." is a prefix.
namespace CPath {

// Tiles and tile maps.
inline constexpr const char* SimTilePath = "TileMap/RuleTile/simTile";
// Has no closing slash, unlike the ground, road, fence and building entries below. Text appended
// here lengthens the last name: "1" gives "TileMap/Tiles/border/border1".
inline constexpr const char* BorderTilePath = "TileMap/Tiles/border/border";
// Appending "grass" gives "TileMap/Tiles/ground/grass". The slash is part of the value, so the
// appended name must not bring its own.
inline constexpr const char* GroundTilePath = "TileMap/Tiles/ground/";
inline constexpr const char* RoadTilePath = "TileMap/Tiles/road/";
inline constexpr const char* FenceTilePath = "TileMap/Fence/";
inline constexpr const char* BuildingTilePath = "TileMap/Tiles/building/";
inline constexpr const char* WaterTilePath = "";
inline constexpr const char* AirTilePath = "";

// Folders and object templates.
inline constexpr const char* sysPrefabPath = "Prefab/SystemPrefab/";
inline constexpr const char* uiPrefabPath = "Prefab/UI/";
inline constexpr const char* uiImgPath = "Texture/UI/";
// Repeats the folder of uiPrefabPath in full, as AirportTaskBuildingTip does, so if that folder
// moves, all three values have to change together.
inline constexpr const char* PopupBlockPrefab = "Prefab/UI/_Common/popupBlock";
inline constexpr const char* ItemPrefab = "Prefab/Common/Item";
inline constexpr const char* ItemTipPrefab = "Prefab/Common/ItemTip";
inline constexpr const char* SkipFunTip = "Prefab/Common/SkipFunTip";
inline constexpr const char* BuildingPrefabPath = "Prefab/Building/";
inline constexpr const char* modelCamera = "Prefab/Camera/ModelCamera";
inline constexpr const char* modelPath = "Prefab/Role/";
// A sibling of modelPath's folder, not a part of it: the same model name gives "Prefab/Role/x"
// with one and "Prefab/R/x" with the other.
inline constexpr const char* modelPath1 = "Prefab/R/";
inline constexpr const char* FarmWorkElf = "Prefab/Farm/WorkElf/";
inline constexpr const char* FarmFeedAnimal = "Prefab/Farm/AnimalNpc/";
inline constexpr const char* skillPrefab = "Prefab/Skill/";
inline constexpr const char* talkPrefab = "Prefab/Effect/TalkBg";
inline constexpr const char* AItalkPrefab = "Prefab/Common/AITalkPanel";
inline constexpr const char* farmTagPrefab = "Prefab/Farm/";
// Equal in value to farmTagPrefab, so names appended to either share one folder and must not
// clash.
inline constexpr const char* farmToy = "Prefab/Farm/";
inline constexpr const char* BeachPrefabPath = "Prefab/Beach/";
inline constexpr const char* AirportTaskBuildingTip =
    "Prefab/UI/Airport/AirportTaskView_BuildingTip";
inline constexpr const char* ElfAIItemPath = "Prefab/RoleAI/Items/";
inline constexpr const char* BattleBossPos = "Prefab/BattleBossPos/";
inline constexpr const char* SpinePrefabPath = "Prefab/Spine/";
inline constexpr const char* WellExportIcon = "Texture/Well/export";

// Images and sprite addresses.
inline constexpr const char* GroundImgPath = "Atlas/GroundIcon%GroundIcon.";
// Same value as GroundImgPath: ground and road sprites share one atlas, so a sprite name means the
// same image through either constant.
inline constexpr const char* RoadGImgPath = "Atlas/GroundIcon%GroundIcon.";
inline constexpr const char* BuildingImgPath = "Atlas/BuildingIcon%BuildingIcon.";
inline constexpr const char* WaterImgPath = "";
inline constexpr const char* AirImgPath = "";
inline constexpr const char* CropImgPath = "Texture/farm/";
// A subfolder of CropImgPath: "x" appended here and "crop/x" appended there give the same address.
inline constexpr const char* CropTileImgPath = "Texture/farm/crop/";
// A sprite prefix into the BuildingEntity atlas, in spite of the name; it is completed with a
// sprite name and does not lie under SpinePrefabPath.
inline constexpr const char* CropSpinePath = "Atlas/BuildingEntity%BuildingEntity.";
inline constexpr const char* CardIconPath = "Atlas/CardIcon%CardIcon.";
inline constexpr const char* BossTagIconPath = "Atlas/BossTagIcon%BossTagIcon.";

// Audio.
inline constexpr const char* AudioPath = "Audio/";
// Already includes the root from AudioPath, so append only the clip's name. Putting AudioPath in
// front as well would give "Audio/Audio/Farm/".
inline constexpr const char* FarmAudioPath = "Audio/Farm/";
inline constexpr const char* PublicAudioPath = "Audio/Public/";

// Red-dot node templates.
inline constexpr const char* RedArrowPrefabPath = "Red/RedArrowNode";
inline constexpr const char* RedNormalPrefabPath = "Red/RedNode";
inline constexpr const char* RedTipPrefabPath = "Red/RedTipNode";
inline constexpr const char* RedSpotPrefabPath = "Red/RedSpotNode";
// The spelling inside the quotes is part of the address; change it only together with the asset's
// own name.
inline constexpr const char* RedBaseBuildingPrefabPath = "Red/RedBasebuilingRedNode";
inline constexpr const char* RedItemListNode = "Red/RedItemListNode";
inline constexpr const char* RedWareHouse = "Red/RedTipNode_WareHouse";
inline constexpr const char* RedTipLock = "Red/RedTipLock";
inline constexpr const char* RedAchievementNode = "Red/RedTipNode_Achievement";
inline constexpr const char* RedItemListNodeFactory = "Red/RedItemListNodeFactory";
inline constexpr const char* RedNode_PeopleHouse = "Red/RedNode_PeopleHouse";
inline constexpr const char* RedNode_ElvesFeed = "Red/RedNode_ElvesFeed";
// Constant and template names differ here and in several entries below: RedNode_Order stands for
// "RedTipNode_Order". Search for a template by its value, not by the constant.
inline constexpr const char* RedNode_Order = "Red/RedTipNode_Order";
inline constexpr const char* RedNode_ShipOrder = "Red/RedNode_ShipOrder";
inline constexpr const char* RedNode_ShipOrderReceive = "Red/RedNode_ShipOrderReceive";
inline constexpr const char* RedNode_ShipOrderDisable = "Red/RedNode_ShipOrderDisable";
inline constexpr const char* RedNode_ShipOrder_None_Ship = "Red/RedNode_ShipOrder_None_Ship";
inline constexpr const char* RedNode_ActivityCenter = "Red/RedNode_ActivityCenter";
inline constexpr const char* RedNode_ElvesMutual = "Red/RedNode_ElvesMutual";
inline constexpr const char* RedNode_AirportMutual = "Red/RedNode_AirportMutualNubble";
inline constexpr const char* RedNode_AirportMutualReward = "Red/RedNode_AirportMutualReward";
inline constexpr const char* RedNode_AirportMutualRemain = "Red/RedNode_AirportMutualRemain";
inline constexpr const char* MergeGameRedTip = "Red/RedMergeGameTip";
inline constexpr const char* RedNode_BallonDuplicate = "Red/RedNode_BallonDuplicate";
inline constexpr const char* RedNode_Market_Heart = "Red/RedTipNode_Market_Heart";
inline constexpr const char* RedNode_Market_Text = "Red/RedTipNode_Market_Text";
// A different template from RedItemListNodeFactory; the two addresses differ only by the "_Item"
// in this one.
inline constexpr const char* RedNode_Factory_Item = "Red/RedItemListNode_ItemFactory";
inline constexpr const char* RedNode_Cow_Item = "Red/RedItemListNode_Item";
inline constexpr const char* RedNode_InstanceDelete = "Red/RedTipNode_InstanceDelete";
inline constexpr const char* RedNodeTransmitScene = "Red/RedTipNodeTransmitScene";
inline constexpr const char* ElvesBuilding = "Red/RedItemListNode_elvesbuilding";
inline constexpr const char* RedNode_Holidaybuilding = "Red/RedNode_Holidaybuilding";
inline constexpr const char* RedTipNodeChristmasBuilding = "Red/RedTipNodeChristmasBuilding";
inline constexpr const char* RedTipNodeValentineBuilding = "Red/RedTipNodeValentineBuilding";
inline constexpr const char* RedTipNodeMagicPotBuilding = "Red/RedTipNodeMagicPotBuilding";
inline constexpr const char* RedTipNodeGathererCamp = "Red/RedTipNodeGathererCamp";
inline constexpr const char* RedTipNodeMaillBuilding = "Red/RedTipNodeMaillBuilding";
inline constexpr const char* RedTipNodeLuckyOarBuilding = "Red/RedTipNodeLuckyOarBuilding";
inline constexpr const char* RedNode_NpcTip = "Red/RedNpcTipNode";

// World map and timelines.
inline constexpr const char* WORLD_MAP_PATH = "Prefab/world/WorldMapPlantD";
inline constexpr const char* WORLD_MAP_PARTICLE_PACKAGE_PATH =
    "Prefab/world/WorldMapParticlePackage";
inline constexpr const char* WORLD_MAP_ELF_PACKAGE_PATH = "Prefab/world/WorldMapElfPackage";
inline constexpr const char* ISLAND_WORLD_MAP_PATH = "Prefab/world/IsLandWorldMap";
// Begins with "Base/prefab/", in small letters, where other entries begin with "Prefab/". The two
// are different texts, so one cannot stand in for the other.
inline constexpr const char* TimeLinePrefabPath = "Base/prefab/Common/";
inline constexpr const char* AnimationPath = "Animation/";

// Hero quality badges, the frames' art by name; `Arr` is indexed by the quality less one.
namespace QualitySprite {
inline constexpr const char* S = "head_common_01_a";
inline constexpr const char* A = "head_common_01_b";
inline constexpr const char* B = "head_common_01_c";
inline constexpr const char* C = "head_common_01_d";
// Runs from C up to S, the reverse of the declarations above: quality 1 reads Arr[0],
// "head_common_01_d", and quality 4 reads Arr[3], "head_common_01_a". A quality must lie in 1 to
// 4, since operator[] does not check its index.
inline constexpr std::array<const char*, 4> Arr = {C, B, A, S};
}  // namespace QualitySprite

}  // namespace CPath

namespace CurvePath {
// The curve entries are complete addresses that each repeat "Prefab/Curve/", so nothing is
// appended and a move of the folder touches every one of them.
inline constexpr const char* BattleBossCamaraAnimCure = "Prefab/Curve/BattleBossCamaraAnimCure";
inline constexpr const char* PopupTweenPrefab = "Prefab/Curve/PopupTweenCure";
inline constexpr const char* PopupClose = "Prefab/Curve/PopupCloseCure";
inline constexpr const char* BuildingClickCure = "Prefab/Curve/BuildingClickCure";
inline constexpr const char* BuildingFallCure = "Prefab/Curve/BuildingFallCure";
inline constexpr const char* WorldTileSurroundLineCure = "Prefab/Curve/WorldTileSurroundLineCure";
// Differs from the entry above by the final 2 alone; they are two separate assets.
inline constexpr const char* WorldTileSurroundLineCure2 = "Prefab/Curve/WorldTileSurroundLineCure2";
inline constexpr const char* FarmUnLockAnimCurve = "Prefab/Curve/FarmUnLockAnimCurve";
inline constexpr const char* CursorBuildingCurve = "Prefab/Curve/CursorBuildingCurve";
}  // namespace CurvePath

}  // namespace thornvale
