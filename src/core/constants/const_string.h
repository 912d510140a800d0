/*
 * Collects the text keys that distant parts of the client must spell alike: those of stored
 * records, of the common table, of data modules and of guide groups. Whoever writes a value and
 * whoever reads it meet only through the same text, so using the constant on both sides turns a
 * misspelling into a compile error. The namespaces keep the kinds of key apart, since a key of one
 * kind means nothing in the place of another.
 */
#pragma once

namespace thornvale {

// Keys of the device record.
namespace ConstString {
// A changed value here makes what was stored under the old key unreachable, so renaming the
// constant is harmless but editing its text is not. The mixed "c_" and "C_" beginnings therefore
// have to stay as they are.
inline constexpr const char* LoginId = "c_LoginId";
inline constexpr const char* SELECTED_SERVER_NAME = "SELECTED_SERVER_NAME";
inline constexpr const char* SELECTED_IP = "SELECTED_IP";
inline constexpr const char* SELECTED_PORT = "SELECTED_PORT";
inline constexpr const char* FarmCameraPos = "FarmCameraPos";
inline constexpr const char* FarmCameraOrthographicSize = "FarmCameraOrthographicSize";
// Separate from the farm's pair of camera keys, so storing the island's view does not overwrite
// the farm's.
inline constexpr const char* IslandCameraPos = "IslandCameraPos";
inline constexpr const char* IslandCameraOrthographicSize = "IslandCameraOrthographicSize";
inline constexpr const char* ShowLockGrid = "C_ShowLockGrid";
inline constexpr const char* IsPlayer = "C_IsPlayer";
inline constexpr const char* IsGridBottom = "C_IsGridBottom";
inline constexpr const char* CurrentLevel = "C_CurrentLevel";
inline constexpr const char* LoginTimeLineFlag = "C_LoginTimeLineFlag";
inline constexpr const char* ShowDmGiftNum = "ShowDmGiftNum";
inline constexpr const char* ShowDmGiftTime = "ShowDmGiftTime";
inline constexpr const char* MergeGameNextItemID = "MergeGameNextItemID";
inline constexpr const char* MergeGameBuyStep = "MergeGameBuyStep";
inline constexpr const char* PrefsKey_InstanceId_Editor = "PrefsKey_InstanceId_Editor";
}  // namespace ConstString

// Keys of the user record that are no StorageTag.
namespace StorageKey {
inline constexpr const char* LastProsperityNum = "SKInt__LastProsperityNum";
}  // namespace StorageKey

// Keys of integer lists in the common table.
namespace CommonTabKey {
// The lists under these keys are fetched by text, as DataManager::GetConfigIntList does, so each
// must match its key in the table exactly.
inline constexpr const char* OrderTimeTrigger = "OrderTimeTrigger";
inline constexpr const char* OrderDeliverSecond = "OrderDeliverSecond";
inline constexpr const char* OrderChangeTrigger = "OrderChangeTrigger";
}  // namespace CommonTabKey

// The names under which DataModuleManager keeps its modules.
namespace DatasName {
// Registration and lookup have to use the same text, and two modules must not share one. Take the
// constant rather than deriving the text from it: INCUBATOR_DATA_MODULE, for one, stands for
// "IncubatorModule".
inline constexpr const char* SETDATAMODEL = "SetDataModel";
inline constexpr const char* AIRPORTTASK_DATAMODULE = "AirportTaskDataModule";
inline constexpr const char* GAME_DATAMODULE = "GameDataModule";
inline constexpr const char* ITEM_DATAMODULE = "ItemDataModule";
inline constexpr const char* PLANTDATAMODULE = "PlantDataModule";
inline constexpr const char* BOSS_DATAMODULE = "BossDataModule";
inline constexpr const char* LABADATAMODULE = "LabaDataModule";
inline constexpr const char* ARTIFACT_DATAMODULE = "ArtifactDataModule";
inline constexpr const char* IQMailModule = "IQMailModule";
inline constexpr const char* INCUBATOR_DATA_MODULE = "IncubatorModule";
inline constexpr const char* DailyStrengthDataModule = "DailyStrengthDataModule";
inline constexpr const char* BattleChapterDataModule = "BattleChapterDataModule";
inline constexpr const char* BattleBossSelectedDataModule = "BattleBossSelectedDataModule";
inline constexpr const char* StoryDialogueTrigger_DataModule = "StoryDialogueTrigger_DataModule";
inline constexpr const char* Analyse_DataModule = "Analyse_DataModule";
inline constexpr const char* PlantView2DataModule = "PlantView2DataModule";
}  // namespace DatasName

namespace GuideGroup {
// The constant's number matches the one at the end of the value, but the value writes it without
// the leading zero.
inline constexpr const char* OrderVip_01 = "dingdanvip_1";
inline constexpr const char* OrderVip_02 = "dingdanvip_2";
inline constexpr const char* OrderVip_03 = "dingdanvip_3";
inline constexpr const char* OrderVip_04 = "dingdanvip_4";
}  // namespace GuideGroup

}  // namespace thornvale
