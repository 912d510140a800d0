#include <algorithm>
#include <string>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "modes/fishing/fishing_data_module_imp.h"
#include "tables/Fishing.h"

namespace thornvale {
namespace {

// The bonus kinds of a rod's Value1, each paired with the amount at its place in Value2.
enum class RodBonus { LiftTime = 2, PerfectScore = 3, NiceScore = 4, ComboScore = 5 };

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Each bonus of the rod, as its kind and its amount as written.
template <typename Visit>
void ForEachRodBonus(const Fishing_FishingRod& rod, Visit visit) {
  if (rod.Value1.empty()) return;
  const auto kinds = Split(rod.Value1, '_');
  const auto amounts = Split(rod.Value2, '_');
  for (size_t i = 0; i < kinds.size(); ++i) {
    visit(static_cast<RodBonus>(std::stoi(kinds[i])), amounts.at(i));
  }
}

// A spring point's percentage of the way from the start scale to the outer edge of the nice band.
float OnTheWayIn(const FishingQTEData& data, const std::string& percent) {
  return data.startScale +
         (data.MaxNiceValue() - data.startScale) * Clamp01(std::stof(percent) / 100.f);
}

}  // namespace

float FishingQTEData::MaxNiceValue() const { return MaxPerfectValue() + qteData->OuterNiceError; }
float FishingQTEData::MaxPerfectValue() const {
  return qteData->PerfectValue + qteData->PerfectError;
}
float FishingQTEData::MinPerfecrValue() const {
  return qteData->PerfectValue - qteData->PerfectError;
}
float FishingQTEData::MinNiceValue() const { return MinPerfecrValue() - qteData->InerNiceError; }
float FishingQTEData::SpringSpeed() const { return qteData->springSpeed; }

bool FishingDataModuleImp::SwitchUsingRod(int rodId) {
  _saveinfo.useRodID = rodId;
  Save();
  return true;
}

// The timing row is the rod kept in the save; the bonuses are those of the rod asked about.
FishingQTEData FishingDataModuleImp::GetFishQTEData(int fishID, int rodid) const {
  const auto fish = Fishing_Fish::Get(fishID);
  FishingQTEData data;
  data.qteData = Fishing_QTEData::Get(Fishing_FishingRod::Get(_saveinfo.useRodID)->QTEDataID);
  data.liftTime = fish->Time;

  const auto rings = Split(fish->Ring, '|');
  const auto ring =
      Fishing_Ring::Get(std::stoi(rings.at(Random::Range(0, static_cast<int>(rings.size())))));
  const auto& row = *data.qteData;
  data.startScale = row.MinSize + (row.MaxSize - row.MinSize) * Clamp01(1 - ring->Size / 100.f);
  for (const std::string& point : Split(ring->Random, '|')) {
    const auto parts = Split(point, '_');
    data.springValues.push_back(OnTheWayIn(data, parts.at(0)));
    data.springDistance.push_back(OnTheWayIn(data, parts.at(1)));
  }

  ForEachRodBonus(*Fishing_FishingRod::Get(rodid), [&](RodBonus kind, const std::string& amount) {
    if (kind == RodBonus::LiftTime) data.liftTime += std::stof(amount) / 100.f;
  });
  return data;
}

FishingScoreData FishingDataModuleImp::GetRodData(int fishid, int rodid) const {
  const auto fish = Fishing_Fish::Get(fishid);
  const auto rod = Fishing_FishingRod::Get(rodid);
  FishingScoreData data;
  data.comboAaddScore = fish->Combo;
  data.godTotalCount = rod->Num;
  data.perfectAddScore = fish->Perfect;
  data.niceAdScore = fish->Nice;
  ForEachRodBonus(*rod, [&](RodBonus kind, const std::string& amount) {
    if (kind == RodBonus::ComboScore) data.comboAaddScore += std::stoi(amount);
    if (kind == RodBonus::NiceScore) data.niceAdScore += std::stoi(amount);
    if (kind == RodBonus::PerfectScore) data.perfectAddScore += std::stoi(amount);
  });
  return data;
}

}  // namespace thornvale
