/*
 * Gives names to the texts that battle code uses for attachment points, camps and bars. Each
 * constant is a plain const char*, so == between two of them compares addresses; to compare the
 * text, one side has to be a std::string or std::string_view.
 */
#pragma once

namespace thornvale {

// Attachment points on battle models.
namespace BindPos {
// In this group each text is the same as its constant's name, so renaming one side alone breaks
// the pattern.
inline constexpr const char* BindPos_name = "BindPos_name";
inline constexpr const char* BindPos_head_blood = "BindPos_head_blood";
inline constexpr const char* BindPos_head_effect = "BindPos_head_effect";
inline constexpr const char* BindPos_chest = "BindPos_chest";
inline constexpr const char* BindPos_center = "BindPos_center";
inline constexpr const char* BindPos_r_hand = "BindPos_r_hand";
inline constexpr const char* BindPos_l_hand = "BindPos_l_hand";
inline constexpr const char* BindPos_weapon_r_01 = "BindPos_weapon_r_01";
inline constexpr const char* BindPos_weapon_l_01 = "BindPos_weapon_l_01";
inline constexpr const char* BindPos_range_attack_01 = "BindPos_range_attack_01";
inline constexpr const char* BindPos_range_attack_02 = "BindPos_range_attack_02";
inline constexpr const char* BindPos_bottom = "BindPos_bottom";
inline constexpr const char* BindPos_Big = "BindPos_Big";
}  // namespace BindPos

namespace CampType {
// The spelling varies within the group: these two are all capitals, the boss camps are mixed case.
// An exact comparison needs the constant, not a retyped name.
inline constexpr const char* EnemyCamp = "ENEMYCAMP";
inline constexpr const char* SameCamp = "SAMECAMP";
inline constexpr const char* BossSameCamp = "BossSameCamp";
inline constexpr const char* BossEnemyCamp = "BossEnemyCamp";
}  // namespace CampType

namespace ProccessBarType {
// The texts differ from the names here: BloodBar is "hpBar", EnergyBar is "expBar" and MagicBar is
// "mpBar".
inline constexpr const char* BloodBar = "hpBar";
inline constexpr const char* EnergyBar = "expBar";
inline constexpr const char* MagicBar = "mpBar";
}  // namespace ProccessBarType

}  // namespace thornvale
