/*
 * Makes the object that describes what using an item does, then fills it from the item's table
 * cell. Kinds that features have added are looked up before the built-in ones, so AddKind has to
 * run before an item of its type is created.
 */
#include "player/item_func_param.h"

#include <map>
#include <stdexcept>

#include "core/singleton.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {
namespace {

// The features' kinds.
struct FeatureKinds : Singleton<FeatureKinds> {
  // A maker added for a built-in type takes the place of that type, because this map is searched
  // first.
  std::map<ItemFuncType, BaseItemFuncParam::Make> makers;
};

Ref<BaseItemFuncParam> MakeParam(ItemFuncType funcType) {
  const auto& makers = FeatureKinds::Instance().makers;
  if (const auto found = makers.find(funcType); found != makers.end()) return found->second();
  switch (funcType) {
    case ItemFuncType::UnKnow:
      return nullptr;
    case ItemFuncType::AddCurrencies:
      return MakeRef<AddCurrenciesParam>();
    case ItemFuncType::HeroProp:
      return MakeRef<HeroPropParam>();
    case ItemFuncType::FishingProp:
      return MakeRef<FishingPropParam>();
  }
  // Reached by a value that has neither a maker nor a case, such as an unknown number cast from a
  // table.
  throw std::out_of_range(Format("funcType {0}", static_cast<int>(funcType)));
}

}  // namespace

void BaseItemFuncParam::AddKind(ItemFuncType funcType, Make make) {
  // The emplace does not overwrite, so the first maker stays in place when a second one throws.
  if (!FeatureKinds::Instance().makers.emplace(funcType, make).second)
    throw std::invalid_argument(Format("a second item function {0}", static_cast<int>(funcType)));
}

Ref<BaseItemFuncParam> BaseItemFuncParam::CreateParam(int id, ItemFuncType funcType,
                                                      const std::string& funcParam) {
  const Ref<BaseItemFuncParam> param = MakeParam(funcType);
  // The parser's answer is not passed on: a cell that fails to parse still yields an object.
  if (param && !funcParam.empty()) param->ParseItemFuncParam(id, funcParam);
  return param;
}

// The cell "1_50|2_10" gives 50 of type 1 and 10 of type 2. In "1_50|1_20" the repeated type ends
// the reading with false, and the 50 stays.
bool AddCurrenciesParam::ParseItemFuncParam(int, const std::string& funcParam) {
  for (const std::string& part : Split(funcParam, '|')) {
    const std::vector<std::string> fields = Split(part, '_');
    if (fields.size() != 2) return false;
    const std::optional<int> type = TryParseInt(fields[0]);
    const std::optional<int> amount = TryParseInt(fields[1]);
    if (!type || !amount) return false;
    if (!_data.emplace(static_cast<CurrencyType>(*type), *amount).second) return false;
  }
  return true;
}

// "120" gives 120; text that is not a number gives 0 and false.
bool HeroPropParam::ParseItemFuncParam(int, const std::string& funcParam) {
  const std::optional<int> experience = TryParseInt(funcParam);
  AddHeroExp = experience.value_or(0);
  return experience.has_value();
}

bool FishingPropParam::ParseItemFuncParam(int id, const std::string&) {
  itemid = id;
  return true;
}

}  // namespace thornvale
