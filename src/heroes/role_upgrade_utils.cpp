/*
 * Gathers what hero upgrading needs: it posts the request, adds up the quality value that heroes
 * and items offer, and sets an upgrade's item costs beside what the player holds. It keeps no
 * state of its own, so each call resolves the modules and reads the current heroes and items.
 */
#include "heroes/role_upgrade_utils.h"

#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_role_item.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/hero.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Character.h"
#include "tables/Item.h"

namespace thornvale {
namespace {

float QualityValueOf(const PlayerData& hero) {
  return hero.localpropertydata ? hero.localpropertydata->QualityValue : 0;
}

int QualityLevelOf(const PlayerData& hero) {
  return hero.localpropertydata ? hero.localpropertydata->QualityLevel : 0;
}

}  // namespace

void RoleUpgradeUtils::RequestHeroUpgrade(int sid, int cid, const std::vector<int>& useHeros,
                                          const std::vector<Ref<protos::Item>>& useItems,
                                          Answer action) {
  const auto users = GameApp::Resolve<IUserDataModule>();
  // Without an available uid nothing is posted and action is never called, so a caller can't count
  // on an answer.
  if (!users->IsAvailableUid()) return;
  protos::HeroUPGrade_C request;
  request.uid = users->UiD;
  request.sid = sid;
  request.cid = cid;
  request.useHeros = useHeros;
  request.useItems = useItems;
  // The callback is captured by value because the reply may come after this call has returned; it
  // may also be empty.
  NetManager::Post(request, {kNoOwner, [action](const Ref<protos::HeroUPGrade_S>& reply) {
                               if (action) action(reply);
                             }});
}

float RoleUpgradeUtils::CalculateAdvancedValue(Handle<Node> content, float itemValue) {
  float sum = 0;
  // The selection is read from the list's cells themselves. Children without a role item,
  // unselected cells and cells without a hero add nothing.
  for (const Handle<Node>& child : content->Children()) {
    const auto cell = child->Get<RoleListView_RoleItem>();
    if (cell && cell->IsSelected() && cell->playerdata())
      sum += QualityValueOf(*cell->playerdata());
  }
  return sum + itemValue;
}

float RoleUpgradeUtils::CalculateTotalValue(float alienValue, float itemValue) {
  std::map<int, std::vector<Ref<PlayerData>>> byQuality;
  for (const auto& hero : PlayerList()) {
    const int quality = QualityLevelOf(*hero);
    // Only levels 1 to 3 count towards the total. A level with no heroes gets an empty list below
    // and adds 0.
    if (quality >= 1 && quality <= 3) byQuality[quality].push_back(hero);
  }
  return CalculateQualityValue(byQuality[1]) + alienValue + CalculateQualityValue(byQuality[2]) +
         CalculateQualityValue(byQuality[3]) + itemValue;
}

float RoleUpgradeUtils::CalculateQualityValue(const std::vector<Ref<PlayerData>>& heroes) {
  if (heroes.empty()) return 0;
  // The first hero's value stands for the whole list, so the heroes passed in must share one
  // QualityValue: three at 20 give 60.
  return QualityValueOf(*heroes.front()) * static_cast<float>(heroes.size());
}

std::vector<Ref<PlayerData>> RoleUpgradeUtils::PlayerList() {
  std::vector<Ref<PlayerData>> heroes;
  for (const auto& [sid, hero] :
       GameApp::Resolve<ICharacterDataModule>()->GetAllCharacters<PlayerData>())
    heroes.push_back(hero);
  return heroes;
}

Ref<PlayerData> RoleUpgradeUtils::PlayerDataBySID(int sid) {
  return GameApp::Resolve<ICharacterDataModule>()->GetCharacterData<PlayerData>(sid);
}

std::vector<RoleUpgrade_NeedItem> RoleUpgradeUtils::NeedItems(const PlayerData& hero) {
  std::vector<RoleUpgrade_NeedItem> needs;
  const auto items = GameApp::Resolve<IItemDataModule>();
  // The hero must have its row here, since localpropertydata is read without a check.
  for (const auto& [id, count] : ParseItem(hero.localpropertydata->Upgrade_NeedItem)) {
    const auto row = GetItemData(id);
    // An item without a row keeps its place in the list, with a null sprite. The count needed
    // comes before the count held.
    needs.push_back({id, row ? ResourceServiceExtension::LoadSprite(row->icon) : nullptr, count,
                     items->getItemNumById(id)});
  }
  return needs;
}

std::vector<RoleUpgrade_NeedItem> RoleUpgradeUtils::NeedItems(int roleID) {
  for (const auto& hero : PlayerList()) {
    // Matches the row's ID, not the hero's sid, so the first owned hero on that row answers; with
    // none the list is empty.
    if (hero->m_id == roleID) return NeedItems(*hero);
  }
  return {};
}

OrderedMap<int, int> RoleUpgradeUtils::ParseItem(const std::string& text) {
  OrderedMap<int, int> items;
  for (const std::string& pair : Split(text, '|', EmptyParts::kSkip)) {
    const std::vector<std::string> parts = Split(pair, '_');
    // "101_5|102_2" reads as 5 of item 101 and 2 of item 102. A repeated id keeps its last count,
    // and a pair without '_' makes at(1) throw.
    items.insert_or_assign(ParseInt(parts.at(0)), ParseInt(parts.at(1)));
  }
  return items;
}

Ref<Item_items> RoleUpgradeUtils::GetItemData(int itemID) { return Item_items::Get(itemID); }

}  // namespace thornvale
