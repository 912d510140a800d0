#pragma once

#include <string>

#include "core/prelude.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace engine {
class Node;
}

namespace thornvale {

// The pictures that the sign-in screens fly, and the tips of their days.
namespace SignFactory {

inline constexpr char ItemBgPath[] = "Prefab/UI/SignView/ItemBg";
inline constexpr char CompletePath[] = "Prefab/UI/HudDropView/Complete";
inline constexpr char TemplatePath[] = "Prefab/UI/HudDropView/Template";
inline constexpr char ExpTemplatePath[] = "Prefab/UI/HudDropView/ExpTemplate";
inline constexpr char PeopleTemplatePath[] = "Prefab/UI/HudDropView/PeopleTemplate";
inline constexpr char BuildingTemplatePath[] = "Prefab/UI/HudDropView/BuildingTemplate";
inline constexpr char SpecialTemplatePath[] = "Prefab/UI/HudDropView/SpecialTemplate";

// The drop template that shows a reward.
std::string GetPrefabPath(const AssetsEntry& asset);
// A pooled copy of a template under `parent`, placed at its origin at scale one.
Handle<engine::Node> GetPrefabByPool(const std::string& path, Handle<engine::Node> parent);
// What a box or blind box of a day holds, at a tap on its icon; nothing on a claimable day.
void TipBox(Handle<engine::Node> icon, const Ref<DaySign_Data>& day, int signState);
// Whether the reward opens into several: a box, or an item that is one.
bool IsBox(const AssetsEntry& asset);
// Flies a currency, an item or a building to the HUD as gained; a box or any other kind flies
// nothing.
void Drop(const AssetsEntry& asset);

}  // namespace SignFactory

}  // namespace thornvale
