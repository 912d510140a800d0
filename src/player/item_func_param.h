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
  // A feature's kind, made for the items of its type. Throws for a type that is added twice.
  using Make = Ref<BaseItemFuncParam> (*)();
  static void AddKind(ItemFuncType funcType, Make make);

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
