#include <fmt/format.h>

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_util.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "core/container.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/FarmBuff.h"

// The lines that the buff popups show for a building: one a kind of buff, with its summed value.
namespace thornvale {
namespace {

struct Group {
  Ref<IBuffData> first;
  BuffEffect sum;
};

// One group a buff type, keyed by its first record and holding the sum of all of that type.
std::vector<Group> CalibrationAlreadyBuffDates(const std::vector<Ref<IBuffData>>& buffs) {
  std::vector<Group> groups;
  for (const auto& buff : buffs) {
    const auto& effect = static_cast<const BuffEffect&>(*buff->GetBuffEffect());
    const auto group = std::ranges::find_if(groups, [&](const Group& each) {
      return each.first->FarmBuffData()->BuffType == buff->FarmBuffData()->BuffType;
    });
    if (group == groups.end()) {
      groups.push_back({buff, BuffEffect() + effect});
    } else {
      group->sum = group->sum + effect;
    }
  }
  return groups;
}

std::vector<int> HeroesOf(const BuildingData& building) {
  const Injected<IBuildingCardSlotDataModule> slots;
  const auto heroes = building.cid == static_cast<int>(CConst::BuildingIds::Farm)
                          ? slots->GetFarmBuildingRole()
                          : slots->GetFactoryBuildingRole(building.sid);
  return heroes.value_or(std::vector<int>{});
}

// The scope that a parameter describes: All for a whole number; of several entries, All when one
// is for All, else the first, as a popup that raised on a row of joined scopes would show nothing
// at all.
int DescribedScope(const FarmBuff_Data& row) {
  if (TryParseInt(row.BuffParam)) return static_cast<int>(FarmBuffScope::All);
  std::optional<int> first;
  for (const std::string& entry : Split(row.BuffParam, '|')) {
    const auto parts = Split(entry, ':');
    const auto scope = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
    if (!scope || !TryParseInt(parts[1]))
      throw FormatError(fmt::format("Buff Describe Error. id : '{0}' type : '{1}' param : '{2}'",
                                    row.id, row.BuffType, row.BuffParam));
    if (*scope == static_cast<int>(FarmBuffScope::All)) return *scope;
    if (!first) first = scope;
  }
  return *first;
}

}  // namespace

std::string BuffUtil::GetBuffValueDescribe(const IBuffData& buffData,
                                           const IBuffEffect& buffEffect) {
  const auto& row = *buffData.FarmBuffData();
  if (row.BuffParam.empty()) return "";
  BuffCriteria criteria;
  criteria.AndBuffScopeEqualTo(DescribedScope(row));
  switch (static_cast<FarmBuffType>(row.BuffType)) {
    case FarmBuffType::SpeedUp:
      return std::to_string(buffEffect.GetSpeedUp(criteria));
    case FarmBuffType::IncreaseGetCount:
      return std::to_string(buffEffect.IncreaseGetCount());
    case FarmBuffType::ExtraDropPercentage:
      return std::to_string(buffEffect.GetExtraDropPercentage(criteria));
    // A larger harvest and more order coins are held on the farm too, as the monthly gifts'
    // buffs are: their popups describe them rather than fail on them.
    case FarmBuffType::IncreaseGetCountPercentage:
      return std::to_string(buffEffect.GetIncreaseGetCountPercentage(criteria));
    case FarmBuffType::OrderGetCoCount:
      return std::to_string(buffEffect.OrderGetCoCount());
    default:
      throw std::out_of_range(fmt::format("FarmBuffType {0} has no description", row.BuffType));
  }
}

std::optional<std::vector<BuffUtil::Describe>> BuffUtil::GetBuffIconAndDescribeFromBuilding(
    const std::string& buildingSid, bool isnext) {
  const auto building = Injected<IBuildingDataModule>()->GetBuilding(buildingSid);
  if (!building) return std::nullopt;
  const Injected<IBuffDataModule> buffs;
  auto list = buffs->GetBuildingBuffDates(building);
  for (const int hero : HeroesOf(*building)) {
    if (const auto heroBuffs = buffs->GetRoleBuffDates(hero, isnext))
      list.insert(list.end(), heroBuffs->begin(), heroBuffs->end());
  }
  std::vector<Describe> lines;
  for (const Group& group : CalibrationAlreadyBuffDates(list)) {
    const auto& row = *group.first->FarmBuffData();
    if (row.BuffActOn != 0) continue;
    lines.emplace_back(row.BuffImageUrl, row.BuffDescribe,
                       GetBuffValueDescribe(*group.first, group.sum), row.BuffType);
  }
  return lines;
}

}  // namespace thornvale
