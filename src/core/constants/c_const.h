/*
 * Gathers the client's shared fixed values, such as keys, scene names, tile ids, grid and camera
 * limits and the look of item qualities, along with a few values that change during the run. The
 * constants are inline constexpr, so the including files share one object and can use the value at
 * compile time. The quality colours and the changing values are defined in c_const.cpp instead.
 * Some numbers are tied to one another, and nothing checks that they stay in step.
 */
#pragma once

#include <array>
#include <string>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"

namespace thornvale {

namespace CConst {

// Dialogs, login, accounts.
inline constexpr int mInitialDialogId = 100004;
inline constexpr const char* ShopLimitTimeTag = "ShopLimitTimeTag";
inline constexpr const char* NetTimeOutTag = "NetTimeOutTag";
inline constexpr const char* IS_NEW_ACCOUNT_KEY = "IsNewAccount";
inline constexpr const char* IS_OLD_ACCOUNT_FIRST_LOGIN_KEY = "IsOladAccountFirstLoginKey";
inline constexpr const char* IS_PLAY_VIDEO_KEY = "IsPlayVideoKeyAll";
inline constexpr const char* MyUid = "MyUid";

// Scenes and timelines.
inline constexpr const char* LoginSceneName = "Login";
inline constexpr const char* LancherSceneName = "Lancher";
inline constexpr const char* FarmBSceneName = "FarmB";

// Network.
inline constexpr int No_Net_Times = 61;
inline constexpr int NotNetShow = 8;

// Instances.
inline constexpr int DuplicateGroupID = 11;

// Map ids.
inline constexpr int SIMUL_BUILDING_SID = 10000000;
// A text, unlike the number above it, so the two can't be compared without a conversion.
inline constexpr const char* FARM_STORE_SIMUL_SID = "999999";
inline constexpr int Lock_GroundTile_ID = 1013;
inline constexpr int Can_Lock_GroundTile_ID = 1016;
inline constexpr int Ruins_GroundTile_ID = 1017;
inline constexpr int ForeverLock_GroundTile_ID = 1018;
inline constexpr int ClearLockTileId = 1022;
inline constexpr int RefreshRes_ID = 1023;
inline constexpr int ClearNormalTileId = 2026;
inline constexpr int ClearBigRegionMask = 2032;
inline constexpr int BaseTileCid = 1002;
// Not the same number as ForeverLock_GroundTile_ID, which is 1018; the two can't stand in for each
// other.
inline constexpr int ForeverLockTileId = 99999;
// Negative, so it can't be mistaken for one of the tile ids above, which are all positive.
inline constexpr int UnlockTileId = -1;
inline constexpr int SHOW_TIME_TIP_TIME = 1800;

// Scene node names.
inline constexpr const char* MapSaveTxtName = "RootMap";
inline constexpr const char* ShadowName = "shadow";
inline constexpr const char* BuildF = "BuildF";
inline constexpr const char* BuildB = "BuildB";
inline constexpr const char* EffNodeName = "EffNode";
inline constexpr const char* CursorTileName = "IconMaps";

// Tile grid.
inline constexpr float Tile_Height = 0.25f;
// Twice Tile_Height, which makes a tile two wide to one high; changing one alone changes that
// shape.
inline constexpr float Tile_Width = 0.5f;
inline constexpr float Tile_Scale = 0.67f;
inline constexpr int Tile_CountX = 250;
inline constexpr int Tile_CountZ = 250;
// The limits are not the tile counts: they run from 0 to 700, while a side counts 250 tiles.
inline constexpr int TileLimitXMax = 700;
inline constexpr int TileLimitXMin = 0;
inline constexpr int TileLimitYMax = 700;
inline constexpr int TileLimitYMin = 0;
// Half of Tile_Height, 0.25 / 2 = 0.125, on y alone. A new tile height needs a new offset.
inline constexpr Vec3 Cell2worldOffsetY{0.0f, 0.125f, 0.0f};

// Camera.
inline constexpr float CameraMoveSpeed = 1.0f;
inline constexpr float CameraZoomSpeed = 0.1f;
// Lower than CameraZoomMin, 3.65, although both ranges end at 8. A zoom of 3.2 is inside this
// range and outside the other.
inline constexpr float CameraZoomMinZ = 3.0f;
inline constexpr float CameraZoomMaxZ = 8.0f;
inline constexpr float CameraZoomPosZ = -6.6f;
// The z repeats CameraZoomPosZ, so the two change together. The x and y have to stay inside the
// bounds below: -32.77 lies between -86 and 16.9, and 50.2 between 16.4 and 91.7.
inline constexpr Vec3 CameraDefalutPos{-32.77f, 50.2f, -6.6f};
// This default and the next both lie between CameraZoomMin and CameraZoomMax, 3.65 and 8.
inline constexpr float CameraZoomDefalut = 4.12f;
inline constexpr float CameraZoomDefalut2 = 7.12f;
inline constexpr float CameraZoomMin = 3.65f;
inline constexpr float CameraZoomMax = 8.0f;
inline constexpr float CameraZoomElasticityMin = 0.0f;
inline constexpr float CameraZoomElasticityMax = 0.0f;
inline constexpr float CameraZoomElasticityTime = 0.0f;
inline constexpr float CameraZoomShowWorldMap = 0.0f;
inline constexpr float CameraXmax = 16.9f;
inline constexpr float CameraXmin = -86.0f;
inline constexpr float CameraYmax = 91.7f;
inline constexpr float CameraYmin = 16.4f;

// Buildings.
inline constexpr int Max_BuildingX = 10;
inline constexpr int Max_BuildingZ = 10;
inline constexpr Vec3 BuildingCursorDefaultPos{0.0f, 51.0f, 0.0f};
// The element type and the count are deduced from the list, so another BuildingIds value can be
// added without changing anything else here.
inline constexpr std::array SpecialBuilding = {BuildingIds::Pier, BuildingIds::AIRPORT};
inline constexpr const char* HeroCardEffect = "Prefab/Effect/uitx_sc_kapai1";
inline constexpr const char* BuildingTapBehaviourParm_ClickToUpdate = "1601";

// The neighbours tried, in order, when a building is put down next to the last one.
inline constexpr std::array<Vec3i, 8> AutoBuildingPos = {
    {{0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}};

// The look of an item by its quality, 1 to 6. Index 0 is no quality; an empty path is no asset.
inline constexpr std::array<const char*, 7> ItemQualityFrame = {
    "",
    "Atlas/Frame%Frame.icon_common_06_a",
    "Atlas/Frame%Frame.icon_common_06_b",
    "Atlas/Frame%Frame.icon_common_06_c",
    "Atlas/Frame%Frame.icon_common_06_d",
    "Atlas/Frame%Frame.icon_common_06_e",
    "Atlas/Frame%Frame.icon_common_06_f",
};
// Quality 1 has a frame but no effect, so effects begin at quality 2 and the path has to be tested
// for empty first.
inline constexpr std::array<const char*, 7> ItemQualityEffect = {
    "",
    "",
    "Prefab/Effect/uitx_sc_daoju1",
    "Prefab/Effect/uitx_sc_daoju2",
    "Prefab/Effect/uitx_sc_daoju3",
    "Prefab/Effect/uitx_sc_jinbi1",
    "Prefab/Effect/uitx_sc_zuanshi1",
};
// The sizes are part of the type, so the definitions must keep seven entries too. operator[]
// doesn't check its index: a quality outside 0 to 6 must be caught before the lookup.
extern const std::array<Color, 7> ItemQualityText;
extern const std::array<Color, 7> ItemQualityOutline;

// Values that change during the run: `CConst::IsForceGuide() = true`.
int& LoginErrorCheckTime();
bool& IsShowFaceBookBindView();
bool& IsForceGuide();
std::string& FirstTimeLineName();
int& FirstTimeLineSkipFrame();
// Starts at 6, while isRollbackState starts at 0.
int& Rollback();
int& isRollbackState();
// The zoom to go back to when the view that zoomed in closes.
float& CameraZoomBeforeOpenFunUI();

}  // namespace CConst

namespace Common {
inline constexpr int DiscountRatio = 100;
}  // namespace Common

namespace ItemIds {
inline constexpr int GiftBuildingSpeedupTicket = 43010001;
}  // namespace ItemIds

// The player level at which each hub shows its icon.
namespace ActivityIconOpenLevel {
inline constexpr int SCROLLOW_CENTER = 4;
// The earliest of these: a player at level 3 has this icon, and the others come at level 4.
inline constexpr int ACTIVITY_CENTER = 3;
inline constexpr int MARKET_CENTER = 4;
}  // namespace ActivityIconOpenLevel

}  // namespace thornvale
