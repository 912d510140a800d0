#include "heroes/store/buy_warrior_in_team_view.h"

#include "account/icons/jump_func.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/base_character_data.h"
#include "heroes/character_data_module.h"
#include "player/item_util.h"
#include "tables/Character.h"
#include "tables/ShopMall.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "BuyWarriorInTeamView";
constexpr char kTitle[] = "BattleHero_giftbag_title01";
constexpr char kItem[] = "BuyWarriorInTeamItem";
constexpr char kBody[] = "_body2";

int CardOf(const Payload& arg) {
  if (arg.Is<JumpFunc>()) return TryParseInt(arg.Get<JumpFunc>().Param).value_or(0);
  return arg.GetOr<int>();
}

}  // namespace

void BuyWarriorInTeamItem::SetData(const Ref<ShopMall_Purchase>& purchase) {
  tipTrigger = TipTrigger::Pressed;
  BuyElvesBuildingItem::SetData(purchase, 0);
}

Ref<Character_PropertyData> BuyWarriorInTeamView::getPropertyData(int cardId) {
  for (const auto& row : Character_PropertyData::All()) {
    if (row->CardID == cardId) return row;
  }
  return nullptr;
}

std::vector<Ref<ShopMall_Purchase>> BuyWarriorInTeamView::getAssets(int cardId) {
  return BuyElvesBuildingView::getAssets(cardId);
}

void BuyWarriorInTeamView::InitUI() {}

void BuyWarriorInTeamView::onOpen(const Payload& arg) {
  _characterId = CardOf(arg);
  SetOnClick(Find<Button>("close"), {this, &BuyWarriorInTeamView::OnCloseHandle});
  Find<Text>("MainTitle")->SetText(Game::Localize(kTitle));
  _propertyData = getPropertyData(_characterId);
  std::vector<int> skills;
  if (_propertyData) {
    for (const std::string& id : Split(_propertyData->SkillIds, '|', EmptyParts::kSkip)) {
      if (const auto skill = TryParseInt(id)) skills.push_back(*skill);
    }
  }
  const auto packs = getAssets(_characterId);
  for (int i = 0; i < std::ssize(packs); ++i) {
    const Handle<Node> slot = Find(kItem + std::to_string(i));
    if (!slot) break;
    const auto item = slot->GetOrAdd<BuyWarriorInTeamItem>();
    item->SetData(packs[i]);
    item->getBuffFromSkill(skills);
  }
  BindEvent(LocalMessageType::AddCharacter);
  BindEvent(LocalMessageType::UpdateCharacter);
  // The template's size: a glyph's own size is too small to read.
  LoadSprite(Find<Image>("Icon"), ItemUtil::GetIconPath(_characterId) + kBody);
}

// The hero has come, by this purchase or any other way. The news of another character, a farm
// worker's say, leaves the offer open.
// Only the hero on sale here counts as bought: any other hero's change, such as experience from a
// book, would otherwise close the offer and claim that this hero had joined.
void BuyWarriorInTeamView::handleEvent(const EventObject& event) {
  const auto character =
      Injected<ICharacterDataModule>()->GetCharacterData(event.m_eventData.GetOr<int>());
  if (!character || character->CardID != _characterId) return;
  OpenView("GetElfView", _characterId);
  OnCloseHandle();
}

void BuyWarriorInTeamView::OnCloseHandle() { Game::UI()->CloseView(kView); }

void BuyWarriorInTeamView::onClose() {
  BasePopup::onClose();
  SetOnClick(Find<Button>("close"), {});
  UnBindEvent(LocalMessageType::AddCharacter);
  UnBindEvent(LocalMessageType::UpdateCharacter);
}

}  // namespace thornvale
