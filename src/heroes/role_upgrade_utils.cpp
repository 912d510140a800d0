#include "heroes/role_upgrade_utils.h"

#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_role_item.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/hero.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_manager.h"
#include "tables/Character.h"
#include "tables/Item.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"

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
  if (!users->IsAvailableUid()) return;
  protos::HeroUPGrade_C request;
  request.uid = users->UiD;
  request.sid = sid;
  request.cid = cid;
  request.useHeros = useHeros;
  request.useItems = useItems;
  NetManager::Post(request, {kNoOwner, [action](const Ref<protos::HeroUPGrade_S>& reply) {
                               if (action) action(reply);
                             }});
}

float RoleUpgradeUtils::CalculateAdvancedValue(Handle<Node> content, float itemValue) {
  float sum = 0;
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
    if (quality >= 1 && quality <= 3) byQuality[quality].push_back(hero);
  }
  return CalculateQualityValue(byQuality[1]) + alienValue + CalculateQualityValue(byQuality[2]) +
         CalculateQualityValue(byQuality[3]) + itemValue;
}

float RoleUpgradeUtils::CalculateQualityValue(const std::vector<Ref<PlayerData>>& heroes) {
  if (heroes.empty()) return 0;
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
  for (const auto& [id, count] : ParseItem(hero.localpropertydata->Upgrade_NeedItem)) {
    const auto row = GetItemData(id);
    needs.push_back({id, row ? ResourceServiceExtension::LoadSprite(row->icon) : nullptr, count,
                     items->getItemNumById(id)});
  }
  return needs;
}

std::vector<RoleUpgrade_NeedItem> RoleUpgradeUtils::NeedItems(int roleID) {
  for (const auto& hero : PlayerList()) {
    if (hero->m_id == roleID) return NeedItems(*hero);
  }
  return {};
}

OrderedMap<int, int> RoleUpgradeUtils::ParseItem(const std::string& text) {
  OrderedMap<int, int> items;
  for (const std::string& pair : Split(text, '|', EmptyParts::kSkip)) {
    const std::vector<std::string> parts = Split(pair, '_');
    items.insert_or_assign(ParseInt(parts.at(0)), ParseInt(parts.at(1)));
  }
  return items;
}

Ref<Item_items> RoleUpgradeUtils::GetItemData(int itemID) { return Item_items::Get(itemID); }

const char* RoleUpgradeViewItem::QualityPath(int quality) {
  switch (quality) {
    case 1:
      return mSpriteQuality1Path;
    case 2:
      return mSpriteQuality2Path;
    case 3:
      return mSpriteQuality3Path;
    default:
      return mSpriteQuality4Path;
  }
}

void RoleUpgradeViewItem::SetIcon(const Ref<engine::Sprite>& sprite) {
  const auto icon = Find<Image>("BackGround/Icon");
  icon->sprite = sprite;
  icon->preserveAspect = true;
}

void RoleUpgradeViewItem::SetName(const std::string& text) {
  Find<Text>("BackGround/Title/Text")->SetText(text);
}

void RoleUpgradeViewItem::SetQuality(int quality) {
  LoadSprite(Find<Image>("BackGround/Title/ImageQuality"), QualityPath(quality));
}

bool RoleUpgradeViewItem::IsOutLighting() const {
  return Find("BackGround/ImageSelected")->ActiveSelf();
}
void RoleUpgradeViewItem::IsOutLighting(bool lit) {
  SelfSetActive(Find("BackGround/ImageSelected"), lit);
}
bool RoleUpgradeViewItem::IsSelected() const { return Find("BackGround/Nick")->ActiveSelf(); }
void RoleUpgradeViewItem::IsSelected(bool selected) {
  SelfSetActive(Find("BackGround/Nick"), selected);
}

void RoleUpgradeViewItem::SetOnClickListener(Callback<> action) {
  OnClick("BackGround", {this, [action] {
                           if (action) action();
                         }});
}

void RoleUpgradeViewItem::OnDestroy() {
  for (const char* path : {mSpriteQuality1Path, mSpriteQuality2Path, mSpriteQuality3Path,
                           mSpriteStage1Path, mSpriteStage2Path}) {
    ResourcesManager::UnloadAssetBundle(path);
  }
  BaseItem::OnDestroy();
}

void RoleInfoSkillItem::SetIconImage(const std::string& path) {
  LoadSprite(Find<Image>("iconImg"), path);
}

void RoleInfoSkillItem::SetButtonOnClickEvent(Callback<> action) {
  GetNode()->Get<Button>()->onClick.Add({this, [action] {
                                           if (action) action();
                                         }});
}

void RoleInfoRole3DImage::UpdateRoleModelRotation(float rotationY) {
  if (!modelContainer || modelContainer->Children().empty()) return;
  const Handle<Node> model = modelContainer->Child(0);
  const Vec3 angles = model->LocalAngles();
  model->SetLocalAngles({0, angles.y + rotationY, 0});
}

}  // namespace thornvale
