#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"
#include "protos/fwd.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace thornvale {

class PlayerData;
struct Item_items;

// One item that raising a hero needs, with how many the player has.
struct RoleUpgrade_NeedItem {
  int ItemID = 0;
  Ref<engine::Sprite> ItemIcon;
  int ItemNeedCount = 0;
  int ItemMyBagCount = 0;
};

// What raising a hero by others and by items takes: the request, and the values a panel shows.
// The server decides the outcome; the client only says what is spent.
class RoleUpgradeUtils {
 public:
  using Answer = Callback<void(const Ref<protos::HeroUPGrade_S>&)>;

  // Sends nothing without the player's id. The hero module takes the changed heroes from the reply.
  static void RequestHeroUpgrade(int sid, int cid, const std::vector<int>& useHeros,
                                 const std::vector<Ref<protos::Item>>& useItems, Answer action);
  // The quality values of the heroes marked in `content`'s cells, and the items' value.
  static float CalculateAdvancedValue(Handle<Node> content, float itemValue);
  static float CalculateTotalValue(float alienValue, float itemValue);
  // The first hero's quality value once for each hero.
  static float CalculateQualityValue(const std::vector<Ref<PlayerData>>& heroes);
  static std::vector<Ref<PlayerData>> PlayerList();
  static Ref<PlayerData> PlayerDataBySID(int sid);
  static std::vector<RoleUpgrade_NeedItem> NeedItems(const PlayerData& hero);
  static std::vector<RoleUpgrade_NeedItem> NeedItems(int roleID);
  // "id_count|..." in order, a later pair of an id taking the place of an earlier one.
  static OrderedMap<int, int> ParseItem(const std::string& text);
  static Ref<Item_items> GetItemData(int itemID);
  // The server keeps these; the client has nothing to change.
  static void DeleteHeros(const std::vector<int>&) {}
  static void UpdateHeros(int, int, int, float) {}
  static void Use(int, int) {}
};

}  // namespace thornvale
