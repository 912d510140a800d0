#pragma once

#include <string>

#include "player/currency_data.h"
#include "player/item_type.h"

namespace thornvale {

// What using an item does, read from its `funcNum` cell. A bad cell leaves what was read so far.
class BaseItemFuncParam : public RefCounted {
 public:
  // Null for UnKnow.
  static Ref<BaseItemFuncParam> CreateParam(int id, ItemFuncType funcType,
                                            const std::string& funcParam);

  virtual ItemFuncType FuncType() const = 0;
  virtual bool ParseItemFuncParam(int id, const std::string& funcParam) = 0;
};

class AddCurrenciesParam final : public BaseItemFuncParam {
 public:
  ItemFuncType FuncType() const override { return ItemFuncType::AddCurrencies; }
  bool ParseItemFuncParam(int id, const std::string& funcParam) override;

  int Amount(CurrencyType type) const { return _data.GetOr(type); }

 private:
  CurrencyAmounts _data;
};

enum class MineToolType { None, Broach, Bomb };

class MineToolTypeParam final : public BaseItemFuncParam {
 public:
  ItemFuncType FuncType() const override { return ItemFuncType::MineTool; }
  bool ParseItemFuncParam(int id, const std::string& funcParam) override;

  thornvale::MineToolType MineToolType = MineToolType::None;
};

class HeroPropParam final : public BaseItemFuncParam {
 public:
  ItemFuncType FuncType() const override { return ItemFuncType::HeroProp; }
  bool ParseItemFuncParam(int id, const std::string& funcParam) override;

  int AddHeroExp = 0;
};

class FishingPropParam final : public BaseItemFuncParam {
 public:
  ItemFuncType FuncType() const override { return ItemFuncType::FishingProp; }
  bool ParseItemFuncParam(int id, const std::string& funcParam) override;

  int propValue = 0;
  int itemid = 0;
  Callback<> useCallBack;
};

}  // namespace thornvale
