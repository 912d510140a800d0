/*
 * Gathers stateless helpers: scene tests that compare the app's current state by name, diamond
 * prices worked out from formula rows, rounding, the parsing of number lists from tables, and a
 * hero's combat power. The one thing kept between calls is the list of inventory item types. The
 * price functions lean on the rounding helpers, so a change to how halves are rounded changes
 * prices.
 */
#include "player/utility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/client_state.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data_module.h"
#include "services/activities/first_pay_gift.h"
#include "services/heroes/hero_figure_source.h"
#include "services/islands/current_island.h"
#include "tables/Character.h"
#include "tables/Formula.h"
#include "tables/Instance.h"
#include "tables/WareHouse.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr int kMainIslandType = 1;
constexpr int kFreeSeconds = 10;

struct Shared {
  std::vector<ItemType> inventoryItemTypes;
};
constinit RunLocal<Shared> shared;

// Without an app or a current state the answer is false, so every scene test fails early in
// startup.
bool IsInState(std::initializer_list<std::string_view> names) {
  const auto app = GameApp::Instance();
  const auto state = app ? app->CurrentState() : nullptr;
  return state && std::ranges::count(names, state->getName()) > 0;
}

DiamondCount Labelled(int count) {
  return {count, count == 0 ? Game::Localize("10029") : std::to_string(count)};
}

// Rounded to tenths first, so 2.46 costs 3.
int TimePrice(const Formula_Data& row, float seconds) {
  const float exact = row.param1 * std::pow(seconds / row.param2, row.param3);
  // 2.46 becomes 24.6, 25, 2.5 and then 3, as RoundToInt takes halves away from zero; a single
  // rounding would give 2.
  return std::abs(Utility::RoundToInt(static_cast<float>(Utility::RoundToInt(exact * 10)) / 10));
}

// At step 0 the growing term vanishes and the factor is param5 alone: with param5 at 2, a count of
// 12 gives 24, rounded up to 25. Later steps grow by powers of param1, while the sine swings that
// growth around its trend.
int GrowingCost(const Formula_Data& row, float count, float step) {
  const float wave = 1 + row.param2 * std::sin(std::numbers::pi_v<float> / row.param3 * step);
  const float factor = row.param5 + step / row.param4 * std::pow(row.param1, step) * wave;
  return Utility::Round5ToInt(factor * count);
}

}  // namespace

// Counts another player's farm but not STATE_INSTANCE2; IsSelfCityScene does the reverse.
bool Utility::IsCityScene() {
  return IsInState({ClientState::STATE_BUILDFARM, ClientState::STATE_INSTANCE,
                    ClientState::STATE_OTHERUSER_BUILDFARM});
}

bool Utility::IsSelfCityScene() {
  return IsInState(
      {ClientState::STATE_BUILDFARM, ClientState::STATE_INSTANCE, ClientState::STATE_INSTANCE2});
}

bool Utility::IsOtherCityScene() { return IsInState({ClientState::STATE_OTHERUSER_BUILDFARM}); }

bool Utility::IsMajorCityScene() {
  return IsInState({ClientState::STATE_BUILDFARM}) && Injected<ICurrentIsland>()->ExistMajorCity();
}

int Utility::GetMajorCityId() {
  for (const auto& row : Instance_Data::All()) {
    if (row->InstanceType == kMainIslandType) return row->Id;
  }
  // There is no id that could stand for a missing main island, so this throws instead of returning
  // one.
  throw std::out_of_range("Instance Data not major city");
}

// Parsed from the table on the first call and kept. The caller gets a reference to the kept list,
// not a copy.
const std::vector<ItemType>& Utility::GetInventoryItemTypes() {
  std::vector<ItemType>& types = shared->inventoryItemTypes;
  if (!types.empty()) return types;
  for (const auto& tab : WareHouse_toggle::All()) {
    for (const std::string& part : Split(tab->GoodsType, ',')) {
      types.push_back(static_cast<ItemType>(ParseInt(part)));
    }
  }
  return types;
}

DiamondCount Utility::GetDiamondCountByTime(int formulaId, int value, int step) {
  // The check relies on the enum running without gaps from 1 to 5. An id outside it gives count 0
  // with an empty text, not the free label.
  if (formulaId < kShipReset || formulaId > kGrowingCost) {
    Log::Error("Utility.GetDiamondCountByTime() formulaId={0}", formulaId);
    return {};
  }
  const auto row = Formula_Data::Get(formulaId);
  const auto amount = static_cast<float>(value);
  // Returns before the label is made, so a growing cost has an empty text. For the other formulas
  // a value below 1 is free and never reaches the power.
  if (formulaId == kGrowingCost) return {GrowingCost(*row, amount, static_cast<float>(step)), ""};
  return Labelled(value < 1 ? 0 : TimePrice(*row, amount));
}

// The price grows with the square root of the time: a quarter of a day at 100 diamonds a day costs
// 50, not 25.
DiamondCount Utility::GetDiamondCountBeTime(int remainSecond, int diamondEvDay) {
  if (remainSecond <= kFreeSeconds) return Labelled(0);
  const float days = static_cast<float>(remainSecond) / SecondsOfDay;
  // Here halves go to the even number.
  return Labelled(std::abs(engine::RoundToInt(std::sqrt(days) * static_cast<float>(diamondEvDay))));
}

int Utility::RoundToInt(float value) { return TruncateToInt(std::round(double{value})); }

// 1.26 to one decimal is scaled to 12.6, rounded to 13 and scaled back to 1.3.
float Utility::Round(float value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::round(value * scale) / scale);
}

// 10 stays 10, 11 gives 15, and -7 gives -5.
int Utility::Round5ToInt(float value) { return CeilToInt(value / 5) * 5; }

bool Utility::GetExcelParam(int length, std::string_view text, std::vector<float>& values,
                            char separator) {
  const std::vector<std::string> parts = Split(text, separator);
  // A wrong number of parts returns before the clear, so the caller's values stay as they were.
  if (std::ssize(parts) != length) return false;
  values.clear();
  for (const std::string& part : parts) {
    const std::optional<float> value = TryToFloat(part);
    if (!value) return false;
    values.push_back(*value);
  }
  return true;
}

std::optional<std::vector<float>> Utility::GetExcelParam(int length, std::string_view text) {
  std::vector<float> values;
  if (!GetExcelParam(length, text, values)) return std::nullopt;
  return values;
}

int Utility::GetNextLevFightingValue(int cid) {
  const auto row = Character_PropertyData::Get(cid);
  if (!row) return 0;
  const auto heroes = Injected<IHeroFigureSource>();
  const auto atk = static_cast<float>(heroes->GetAttack(cid, row->Attack));
  const auto hp = static_cast<float>(heroes->GetCurHP(cid, row->Hp));
  const auto def = static_cast<float>(row->Defense);
  const auto crit = static_cast<float>(row->Critical);
  // The defence term equals 2100 / (def + 2000), so defence 100 leaves health as it is and 2200
  // doubles it. With critical 0, health 1000, attack 50 and defence 2200 the power is 2000 * 50 /
  // 100 = 1000. The cast drops any fraction.
  return static_cast<int>((crit + 1) * (hp / (1 - (def - 100) / (def + 2000))) * atk / 100);
}

bool Utility::HasGetFirstPayReward() { return Injected<IFirstPayGift>()->IsBuy(); }

}  // namespace thornvale
