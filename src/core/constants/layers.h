/*
 * Names the layer numbers and tags that scene objects are sorted and recognised by.
 */
#pragma once

namespace thornvale {

// Render layers of scene objects.
namespace Layers {
// These are plain numbers, not bit flags: 8 | 9 is just 9, so a set of layers needs 1 << UI and
// the like.
inline constexpr int UI = 8;
inline constexpr int Role = 9;
inline constexpr int SkillEffect = 10;
inline constexpr int SkillAvatarSource = 11;
inline constexpr int BattleFeatureBG = 12;
inline constexpr int BattleCommonBG = 13;
inline constexpr int BattleSceneBG = 14;
inline constexpr int Other = 15;
inline constexpr int CutScence = 16;
// 17 has no name here, so the numbering is not continuous.
inline constexpr int HidenLayer = 18;
inline constexpr int StuntSkillEffect = 19;
}  // namespace Layers

namespace Tags {
// Written in small letters, unlike the other tags; an exact comparison with "Player" fails.
inline constexpr const char* Player = "player";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* GameController = "GameController";
inline constexpr const char* FightingItem = "FightingItem";
}  // namespace Tags

}  // namespace thornvale
