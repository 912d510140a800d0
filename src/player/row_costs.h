#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "player/expend_info.h"
#include "player/prop_info.h"

// What particular rows of the tables cost and give.
namespace thornvale {

struct BuildingGift_MainCity;
struct BuildingGift_MonsterBuild;
struct BuildingLock_tile;
struct Goods_goods;
struct Item_items;
struct Order_Tips;
struct ShopMall_Purchase;

// Of unlocking the ground, times the player's collection multiple where that applies.
ExpendInfo GetExpendInfo(const BuildingLock_tile& row);
bool HasExpend(const BuildingLock_tile& row);
ExpendInfo GetExpendInfo(const BuildingGift_MonsterBuild& row);
ExpendInfo GetExpendInfo(const BuildingGift_MainCity& row);

// What a recipe makes, and what it takes.
std::optional<PropInfo> GetRewardInfo(const Goods_goods& row);
std::vector<PropInfo> GetExpendInfoList(const Goods_goods& row);

std::string GetProsperFormat(const Item_items& row);
bool IsForVip(const Order_Tips& row);
int GetPaySource(const ShopMall_Purchase& row);

}  // namespace thornvale
