/*
 * Implements the cells of the hero list and of its feeding popup, along with the skill tips and
 * the property lines. The book cell holds most of the logic: a tap feeds one book and a hold
 * counts books by time, and both move the host's preview first, then dispatch CC_ConsumePropAddExp
 * with the number used. A skill cell shows either a skill or an item and passes a tap on to its
 * host, which shows the tips. Book and skill cells look up their parts once, on first use, and can
 * be filled again.
 */
#include "heroes/views/role_list_cells.h"

#include "battle/skill_vo.h"
#include "core/coroutine_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "player/item_data.h"
#include "player/item_func_param.h"
#include "player/item_service.h"
#include "tables/CharacterStatic.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kZero[] = "<color=#fe635b>0</color>";
const Color kSelectedTint{0.5f, 0.5f, 0.5f, 1};

// A quick swell and back, that says a value changed.
void Pop(Handle<Node> node) {
  if (!node) return;
  // Takes 0.2 seconds in all and ends at scale 1, so it suits nodes that rest at that scale.
  TweenSequence()
      ->Append(TweenScale(node, Vec3(1.2f), 0.1f))
      ->Append(TweenScale(node, Vec3(1), 0.1f));
}

}  // namespace

void LeftRoleItem::SetData(const Ref<PlayerData>& hero, int index) {
  _hero = hero;
  LoadSprite(Find<Image>("Icon"), hero->SquareIcon);
  OnClick(".", {this, &LeftRoleItem::NoneSelect});
  SetContent(Find<Text>("Count"), hero->Num());
  ShowLevel();
  if (const auto card = CharacterStatic_Data::Get(hero->CardID))
    LoadQuality2(Find<Image>("Quality"), card->QualityLevel);
  // Unbound first, so that a cell filled again holds one binding and not two.
  UnBindEvent(LocalMessageType::RoleUpgrade);
  BindEvent(LocalMessageType::RoleUpgrade);
  (void)index;
}

void LeftRoleItem::ShowLevel() {
  SetContent(Find<Text>("Level"), Format("Lv.{0}", _hero->Level()));
}

// A tap only announces the hero; the mark and the tint change when UpdateIsSelect is called.
void LeftRoleItem::NoneSelect() { BaseUIView::DispatchEvent(LocalMessageType::RoleSelect, _hero); }

void LeftRoleItem::UpdateIsSelect(bool selected) {
  SelfSetActive(Find("Selected"), selected);
  const Color tint = selected ? kSelectedTint : Color(1);
  Find<Image>("Bg")->color = tint;
  Find<Image>("Icon")->color = tint;
}

void LeftRoleItem::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::RoleUpgrade) || !_hero) return;
  if (event.m_eventData.GetOr<int>(0) != _hero->ID) return;
  // Takes the module's present object for the hero, so that the level shown is not read from an
  // outdated one.
  if (const auto hero = Injected<ICharacterDataModule>()->GetCharacterData<PlayerData>(_hero->ID))
    _hero = hero;
  ShowLevel();
}

void LeftRoleItem::Dispose() {
  UnAllBindEvent();
  _hero = nullptr;
}

void RoleListView_AddExpView_PropItem::Find() {
  // _count doubles as the sign that the parts were found. They are looked up from the parent,
  // because this script sits on the icon beside them.
  if (_count) return;
  const Handle<Node> cell = GetNode()->Parent();
  _mask = ViewTools::FindByPath(cell, "Mask")->Get<Image>();
  _count = ViewTools::FindByPath(cell, "Count")->Get<Text>();
  _add = ViewTools::FindByPath(cell, "Add");
  SelfSetActive(_mask->GetNode(), false);
}

void RoleListView_AddExpView_PropItem::SetData(const Ref<Item_items>& row, int count,
                                               Ref<BaseUIView> host) {
  Find();
  _row = row;
  _host = std::move(host);
  LoadSprite(GetNode()->Get<Image>(), _row->icon);
  _itemNum = count;
  _count->SetText(std::to_string(count));
  SelfSetActive(_add, count < 1);
}

void RoleListView_AddExpView_PropItem::SetData(int count) {
  Find();
  // Row and host stay as they were, so the fuller SetData must have run before the cell can feed.
  _itemNum = count;
  ShowCount(count);
}

void RoleListView_AddExpView_PropItem::ShowCount(int count) {
  _count->SetText(count < 1 ? kZero : std::to_string(count));
  // The text follows the argument but the add sign follows _itemNum, so callers set _itemNum
  // first.
  SelfSetActive(_add, _itemNum < 1);
}

int RoleListView_AddExpView_PropItem::ItemId() const { return _row ? _row->id : 0; }

int RoleListView_AddExpView_PropItem::Experience() const {
  const auto param = Injected<IItemService>()->GetFuncParam<HeroPropParam>(ItemId());
  return param ? param->AddHeroExp : 0;
}

void RoleListView_AddExpView_PropItem::OnPointerDown(PointerEvent&) {
  // Cleared ahead of the checks, so that a mark left by a hold whose click never came does not
  // swallow the click of this press.
  _afterHold = false;
  if (!_host || Host().OriginLevel() >= Host().MaxLevel() || _itemNum <= 0) return;
  _isPress = true;
  _isStart = false;
  // The start of the press, from which Update measures LONG_DELAY. _lastNum counts the books this
  // hold has used.
  _lastTime = Clock::Time();
  _lastNum = 0;
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS);
}

void RoleListView_AddExpView_PropItem::Update() {
  if (_mask && _mask->GetNode()->ActiveSelf()) {
    // A full mask empties in about 50 updates, so its duration follows the frame rate.
    _mask->SetFillAmount(_mask->FillAmount() - 0.02f);
    if (_mask->FillAmount() <= 0) SelfSetActive(_mask->GetNode(), false);
  }
  if (_isStart) {
    // Each book raises the host's preview, so this test ends the hold at the top level. Books
    // counted so far stay in _lastNum and are sent on release.
    if (Host().OriginLevel() >= Host().MaxLevel()) {
      _isPress = _isStart = false;
      return;
    }
    // For the first book _lastTime is still the moment of the press; after that it is the time of
    // the last book.
    if (Clock::Time() - _lastTime < LONG_INTERVAL) return;
    _lastNum += 1;
    _lastTime = Clock::Time();
    // _itemNum stays whole during the hold and only the text goes down: with 10 books and 3 used
    // it shows 7, and FinishHold takes the 3 off.
    _count->SetText(std::to_string(_itemNum - _lastNum));
    Host().RefreshUIExp(Experience());
    if (_lastNum >= _itemNum) _isPress = _isStart = false;
  } else if (_isPress && Clock::Time() - _lastTime >= LONG_DELAY) {
    _isStart = true;
  }
}

void RoleListView_AddExpView_PropItem::OnPointerUp(PointerEvent&) {
  _isPress = _isStart = false;
  _lastTime = 0;
  // A press too short to use a book leaves the feeding to the click that follows.
  if (_lastNum == 0) return;
  FinishHold();
  _afterHold = true;
}

void RoleListView_AddExpView_PropItem::FinishHold() {
  ShowMask();
  // One event covers the whole hold, with the count as the item's number. It must go out before
  // _lastNum is cleared.
  BaseUIView::DispatchEvent(LocalMessageType::CC_ConsumePropAddExp,
                            MakeRef<ItemData>(ItemId(), _lastNum), _host.get());
  _itemNum -= _lastNum;
  _lastNum = 0;
  SelfSetActive(_add, _itemNum < 1);
}

// A hold ends with a click on the same cell, which feeds nothing more.
void RoleListView_AddExpView_PropItem::OnPointerClick(PointerEvent&) {
  // Reads and clears the mark in one step, so just the one click that ends a hold is dropped.
  if (std::exchange(_afterHold, false) || !_host) return;
  // Comes before the level test, so an empty cell offers the purchase even when the hero is at the
  // top.
  if (_itemNum <= 0) return OfferToBuy();
  if (Host().OriginLevel() >= Host().MaxLevel()) return;
  // Books counted but not yet sent go out as a hold, instead of one more being fed.
  if (_lastNum > 0) return FinishHold();
  FeedOne();
}

void RoleListView_AddExpView_PropItem::FeedOne() {
  // Lowered without waiting for a reply, and before ShowCount, which reads it for the add sign.
  _itemNum -= 1;
  ShowCount(_itemNum);
  Host().RefreshUIExp(Experience());
  ShowMask();
  BaseUIView::DispatchEvent(LocalMessageType::CC_ConsumePropAddExp, MakeRef<ItemData>(ItemId(), 1),
                            _host.get());
}

void RoleListView_AddExpView_PropItem::ShowMask() {
  SelfSetActive(_mask->GetNode(), true);
  _mask->SetFillAmount(1);
}

void RoleListView_AddExpView_PropItem::OfferToBuy() {
  const int id = ItemId();
  Tip::CommonItemTip({MakeRef<ItemData>(id, 1)},
                     {this,
                      [this, id] {
                        Injected<IItemService>()->PayItem(CurrencyType::Di, id, 1,
                                                          {this, [this](bool paid, int, int) {
                                                             if (!paid) return;
                                                             // The paid book is counted and shown at once; the
                                                             // host then refreshes its books.
                                                             _itemNum += 1;
                                                             ShowCount(_itemNum);
                                                             Host().RefreshProp();
                                                           }});
                      }},
                     {kNoOwner, [] { Game::UI()->CloseView("RoleListView"); }}, true, 0);
}

void RoleListView_SkillItem::Find() {
  // Runs its body once, with _icon as the sign, so the tap is bound a single time however often
  // the cell is filled.
  if (_icon) return;
  const Handle<Node> node = GetNode();
  _lockFrame = ViewTools::FindByPath(node, "node/lockframe");
  _icon = ViewTools::FindByPath(node, "node/mask/icon")->Get<Image>();
  _unlockText = ViewTools::FindByPath(node, "node/unlockText")->Get<Text>();
  _levelText = ViewTools::FindByPath(node, "node/LvText")->Get<Text>();
  SetOnClick(_icon->GetNode()->Get<Button>(), {this, &RoleListView_SkillItem::OnTap});
}

void RoleListView_SkillItem::setData(Ref<BaseUIView> host, const Ref<PlayerData>& hero,
                                     const Ref<SkillVO>& skill, bool hasAnim) {
  Find();
  _host = std::move(host);
  _hero = hero;
  _skill = skill;
  // A cell stands for a skill or an item, not both. The other is cleared, because OnTap goes by
  // which one is set.
  _itemInfo = {};
  const auto& row = skill->localUnitSkillResult;
  SelfSetActive(_lockFrame, true);
  SelfSetActive(_icon->GetNode(), true);
  _unlockText->SetText(Game::Localize("4", row->skillUnlockLev));
  const bool unlocked = hero->Level() >= row->skillUnlockLev;
  // The level text is visible only while a skill is locked, so finding it still active means the
  // skill has just opened. For a skill of level 5 it is shown at hero level 4, the cell swells at
  // 5, and at 6 the text is already hidden. The test must therefore come before the text is
  // switched below.
  if (unlocked && hasAnim && _levelText->GetNode()->ActiveSelf() && hero->Level() > 1)
    Pop(ViewTools::FindByPath(GetNode(), "node"));
  SetSaturationMaterial(_icon, !unlocked);
  SelfSetActive(_unlockText->GetNode(), false);
  SelfSetActive(_levelText->GetNode(), !unlocked);
  LoadSprite(_icon, row->icon);
  _levelText->SetText(Format("Lv.{0}", row->skillUnlockLev));
}

void RoleListView_SkillItem::setData(Ref<BaseUIView> host, const Ref<PlayerData>& hero,
                                     std::pair<int, int> item, bool) {
  Find();
  _host = std::move(host);
  _hero = hero;
  _skill = nullptr;
  _itemInfo = item;
  const auto row = Item_items::Get(item.first);
  if (!row) {
    Log::Error("{0}.SetData() itemData is null, itemId:{1}, itemCount:{2}",
               "RoleListView_SkillItem", item.first, item.second);
    // Empties the cell, so that no picture or tip of its former content remains.
    return SetNull(false);
  }
  SelfSetActive(_lockFrame, false);
  SelfSetActive(_icon->GetNode(), true);
  SetSaturationMaterial(_icon, false);
  _unlockText->SetText("");
  LoadSprite(_icon, row->icon);
  _levelText->SetText("");
}

void RoleListView_SkillItem::SetNull(bool showsLockFrame) {
  Find();
  // With neither a skill nor an item set, a tap would find nothing to show.
  _skill = nullptr;
  _itemInfo = {};
  SelfSetActive(_lockFrame, showsLockFrame);
  SelfSetActive(_icon->GetNode(), false);
  SelfSetActive(_unlockText->GetNode(), false);
  SelfSetActive(_levelText->GetNode(), false);
}

void RoleListView_SkillItem::OnTap() {
  if (!_host) return;
  // A point 100 units to the left in the icon's own space, turned into world coordinates for the
  // tips.
  const Vec3 position = _icon->GetNode()->LocalToWorld(Vec3(-100, 0, 0));
  // The cast is to a reference, so a host that is no IRoleSkillbar throws std::bad_cast; setData
  // must be given one that is.
  auto& host = dynamic_cast<IRoleSkillbar&>(*_host);
  if (_skill) return host.ShowSkillTips(_skill, position);
  if (_itemInfo.first) host.ShowItemTips(_itemInfo, position);
}

void RoleListView_SkillTips::SetData(const Ref<SkillVO>& skill) {
  const auto& row = skill->localUnitSkillResult;
  Fill("Atlas/Icon%Icon." + row->icon, Game::Localize(row->name), Format("Lv:{0}", row->level),
       Game::Localize(row->intro));
}

void RoleListView_SkillTips::SetData(std::pair<int, int> item) {
  const auto row = Item_items::Get(item.first);
  if (!row) return;
  // An item has no level, and the empty text removes the one a skill may have left in the same
  // box.
  Fill(row->icon, Game::Localize(row->name), "", Game::Localize(row->describe));
}

void RoleListView_SkillTips::Fill(const std::string& icon, const std::string& name,
                                  const std::string& level, const std::string& description) {
  const Handle<Node> node = GetNode();
  LoadSprite(ViewTools::FindByPath(node, "Icon")->Get<Image>(), icon);
  ViewTools::FindByPath(node, "Name")->Get<Text>()->SetText(name);
  ViewTools::FindByPath(node, "Level")->Get<Text>()->SetText(level);
  ViewTools::FindByPath(node, "Describe")->Get<Text>()->SetText(description);
}

void RoleListView_SkillTips::HideNow() {
  // Routines stop first, so that one still waiting cannot act on the box after it is hidden.
  StopRoutines();
  SelfSetActive(GetNode(), false);
}

void RoleListView_proScript::SetData(const std::string& name, int value) {
  SpecialSetData(name, value, "");
  // Must follow SpecialSetData, which switches the add text on.
  SelfSetActive(ViewTools::FindByPath(GetNode(), "Add"), false);
}

void RoleListView_proScript::RefreshValue(int newValue) {
  const int gain = newValue - _value;
  // Only a rise is shown: from 120 to 135 gives "+15", while a later 130 changes neither the text
  // nor _value, which stays 135.
  if (gain < 1) return;
  SpecialRefreshValue(newValue, "+" + std::to_string(gain));
}

void RoleListView_proScript::SpecialSetData(const std::string& name, int value,
                                            const std::string& addText) {
  _value = value;
  const Handle<Node> node = GetNode();
  ViewTools::FindByPath(node, "Name")->Get<Text>()->SetText(name);
  ViewTools::FindByPath(node, "Value")->Get<Text>()->SetText(std::to_string(value));
  const Handle<Node> add = ViewTools::FindByPath(node, "Add");
  add->Get<Text>()->SetText(addText);
  SelfSetActive(add, true);
}

void RoleListView_proScript::SpecialRefreshValue(int newValue, const std::string& addText) {
  // Stored so that the next RefreshValue measures its gain from here. The caller words the add
  // text, and a fall in value is shown as well.
  _value = newValue;
  const Handle<Node> node = GetNode();
  const Handle<Node> add = ViewTools::FindByPath(node, "Add");
  add->Get<Text>()->SetText(addText);
  SelfSetActive(add, true);
  Pop(add);
  const Handle<Node> value = ViewTools::FindByPath(node, "Value");
  value->Get<Text>()->SetText(std::to_string(newValue));
  Pop(value);
}

}  // namespace thornvale
