/*
 * Shows an elf's store pack as a popup and as an item in a list, and starts its purchase. The
 * popup turns its payload into a character id, looks up that character's packs through getAssets
 * and shows the first, closing at once if there is none. The list item gets its pack through
 * SetData, which spreads the rewards over the slots with setItem, while SetSkill fills the skill
 * lines separately. The popup buys through BuyInstanceGift, whereas the item only dispatches an
 * event with the pack's id.
 */
#include "characters/pack/buy_elves_building_view.h"

#include "account/icons/jump_func.h"
#include "activities/gifts/instance_gift_offer.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_picture.h"
#include "config/tile_cfg.h"
#include "core/event_system.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "instances/instance_data_module.h"
#include "player/item_util.h"
#include "services/platform/sdk_service.h"
#include "tables/AccountHeadIcon.h"
#include "tables/CharacterStatic.h"
#include "tables/Ground.h"
#include "tables/ItemsSpecial.h"
#include "tables/ShopMall.h"
#include "tables/Skill.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kView[] = "BuyElvesBuildingView";
constexpr char kFirstCount[] = "<size=36>x</size><size=42>{0}</size>";
constexpr char kOtherCount[] = "<size=22>x</size><size=28>{0}</size>";
constexpr int kNoDiscount = 100;

// Takes the id from a jump's text parameter or from a plain int; text that is no number, and a
// payload of another kind, give 0.
int CharacterOf(const Payload& arg) {
  if (arg.Is<JumpFunc>()) return TryParseInt(arg.Get<JumpFunc>().Param).value_or(0);
  return arg.Is<int>() ? arg.Get<int>() : 0;
}

}  // namespace

std::vector<Ref<ShopMall_Purchase>> BuyElvesBuildingView::getAssets(int chaid) {
  std::vector<Ref<ShopMall_Purchase>> packs;
  const auto sale = CharacterStatic_BattleSale::Get(chaid);
  if (!sale) return packs;
  // For "12|15|18" with no row for 15, the result holds packs 12 and 18, in that order. Callers
  // must expect an empty list, which a character without a sale gets too.
  for (const std::string& id : Split(sale->PurchaseId, '|')) {
    if (const auto pack = ShopMall_Purchase::Get(TryParseInt(id).value_or(0)))
      packs.push_back(pack);
  }
  return packs;
}

void BuyElvesBuildingView::InitUI() { _btnClose = Find<Button>("close"); }

void BuyElvesBuildingView::onOpen(const Payload& _object) {
  _characterId = CharacterOf(_object);
  SetOnClick(_btnClose, {this, &BuyElvesBuildingView::OnCloseHandle});
  const auto packs = getAssets(_characterId);
  // Only the first pack is shown here, even if the sale lists several. The rest of the view reads
  // `purchasedata` unchecked and relies on the return below.
  purchasedata = packs.empty() ? nullptr : packs.front();
  if (!purchasedata) return CloseView();
  SetContent(Find<Text>("discountText"), std::to_string(purchasedata->Discount) + "%");
  SetContent(Find<Text>("BuyBtn/Text"), Game::Sdk()->GetSkuPrice(purchasedata->ID));
  SetOnClick(Find<Button>("BuyBtn"), {this, &BuyElvesBuildingView::OnBuyBtnClick});
  dealWithReward();
  BindEvent(LocalMessageType::AddCharacter);
  BindEvent(LocalMessageType::UpdateCharacter);
  ShowTimeLeft();
}

void BuyElvesBuildingView::dealWithReward() {
  FillTopLeft(Find("LeftTopReward"), Find("LeftTopReward1"),
              CovertToMultAssets(purchasedata->reward), RewardShow(purchasedata->rewardShow).first,
              *purchasedata, {});
}

void BuyElvesBuildingView::ShowTimeLeft() {
  const int instance = GameApp::Resolve<IInstanceDataModule>()->InstanceId();
  const int timer =
      Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::Duplicate, instance);
  const Handle<Node> time = Find("timeText");
  // A timer id below 1 means there is no time to show, so the text is hidden and gets no timer.
  SelfSetActive(time, timer >= 1);
  if (timer >= 1) AddTimerComponent(time, timer);
}

void BuyElvesBuildingView::OnBuyBtnClick() { BuyInstanceGift(*purchasedata); }

void BuyElvesBuildingView::OnCloseHandle() { Game::UI()->CloseView(kView); }

// The elf has come.
void BuyElvesBuildingView::handleEvent(const EventObject&) { OnCloseHandle(); }

void BuyElvesBuildingView::onClose() {
  if (_btnClose) _btnClose->onClick.Clear();
  UnBindEvent(LocalMessageType::AddCharacter);
  UnBindEvent(LocalMessageType::UpdateCharacter);
  BasePopup::onClose();
}

void BuyElvesBuildingTips::SetData(const Ref<Skill_unitskillresult>& value) {
  // Looked up at each call, since SetSkill may have added this component to its line only a moment
  // before.
  _desc = Find<Text>("desc");
  _img = Find<Image>("img");
  if (!value) return;
  LoadSprite(_img, value->icon);
  SetContent(_desc, Game::Localize(value->intro));
}

void BuyElvesBuildingItem::SetData(const Ref<ShopMall_Purchase>& value, int) {
  _title = Find<Text>("title");
  _buyBtn = Find<Button>("buyBtn");
  _targetText = Find<Text>("targetText");
  _sourceText = Find<Text>("sourceText");
  _rewardid = value->ID;
  // A stored discount of 100 stands for the plain price, so the price before the discount is
  // hidden then; 80 shows it and gives the title "80%".
  SelfSetActive(_sourceText ? _sourceText->GetNode() : Handle<Node>(),
                value->Discount != kNoDiscount);
  SetContent(_title, std::to_string(value->Discount) + "%");
  std::vector<AssetsEntry> rewards;
  for (const AssetsEntry& reward : CovertToMultAssets(value->reward)) {
    // Head icons are dropped before the slots are numbered, so they leave no gap: a hero, a head
    // icon and an item fill slots 0 and 1, and slots 2 to 4 are hidden. Rewards beyond the fifth
    // are not shown.
    if (reward.type != AssetsType::HeroIcon) rewards.push_back(reward);
  }
  for (int i = 0; i < kSlots; ++i) {
    const Handle<Node> slot = Find("Reward" + std::to_string(i));
    SelfSetActive(slot, i < std::ssize(rewards));
    if (slot && i < std::ssize(rewards)) setItem(slot, i, rewards.at(i));
  }
  SetContent(_sourceText, Game::Sdk()->GetBeforeDiscountSkuPrice(value->ID));
  SetContent(_targetText, Game::Sdk()->GetSkuPrice(value->ID));
  SetOnClick(_buyBtn, {this, &BuyElvesBuildingItem::OnBuyHandle});
}

void BuyElvesBuildingItem::setItem(Handle<Node> slot, int index, const AssetsEntry& reward) {
  // Slots are filled again when the item gets another pack, so the clicks of the earlier reward
  // must go first.
  if (const auto button = slot->Get<Button>()) button->onClick.Clear();
  SetContent(slot->FindDeep<Text>("Num"),
             Format(index == 0 ? kFirstCount : kOtherCount, reward.count));
  const Handle<Image> image = slot->FindDeep<Image>("Image");
  const Handle<Node> picture = image ? image->GetNode() : slot;
  // Done for every type, because a slot that held a building may now get a plain sprite, and the
  // building's picture would otherwise stay with it.
  ReleaseBuildingInRectTran(picture);
  const auto tipOf = [&] {
    TipControlExtension::TipItems(picture, TipDirection::Up, reward, tipTrigger);
  };
  switch (reward.type) {
    case AssetsType::Currency:
    case AssetsType::Item:
    case AssetsType::HeroIcon:
    case AssetsType::HeroFrame:
      LoadSprite(image, reward.type, reward.id);
      return tipOf();
    case AssetsType::Hero:
      LoadSprite(image, ItemUtil::GetIconPath(reward.id) + "_body1");
      // A hero is told of by its card's item.
      return TipControlExtension::TipItems(
          picture, TipDirection::Up, AssetsEntry::OfItem(reward.id, reward.count), tipTrigger);
    case AssetsType::Building: {
      const auto row = Ground_tile::Get(reward.id);
      // A fence with a row gets its flat icon; other buildings, and a fence without a row, get the
      // rendered picture. The tip needs the row in either case.
      if (TileCfg::Instance().IsFence(reward.id) && row) {
        LoadSprite(image, row->Icon);
      } else {
        LoadBuildingInRectTran(picture, reward.id);
      }
      if (row)
        TipControlExtension::TipTitleAndDesc(picture, TipDirection::Up, row->Name,
                                             row->BuildingDesc);
      return;
    }
    case AssetsType::Special:
      if (const auto row = ItemsSpecial_Data::Get(reward.id)) LoadSprite(image, row->icon);
      // A special reward has no tip, so one left from the slot's earlier reward is taken off.
      return TipControlExtension::RemoveTipListen(picture);
    default:
      return;
  }
}

void BuyElvesBuildingItem::SetSkill(const std::vector<int>& skills, std::string_view linePath) {
  for (int i = 0; i < kSlots; ++i) {
    // With the default path and two skills, the lines ending in 0 and 1 are filled and those
    // ending in 2 to 4 are hidden.
    const Handle<Node> line = Find(std::string(linePath) + std::to_string(i));
    SelfSetActive(line, i < std::ssize(skills));
    if (line && i < std::ssize(skills))
      line->GetOrAdd<BuyElvesBuildingTips>()->SetData(Skill_unitskillresult::Get(skills.at(i)));
  }
}

void BuyElvesBuildingItem::OnBuyHandle() {
  // `_rewardid` is the pack's id from SetData, so the item must have been given its pack before a
  // click counts.
  EventSystem::Instance().Dispatch(LocalMessageType::ActivityGiftPay, _rewardid);
}

Handle<Node> BuyElvesBuildingTipBtn::Tip() {
  // Found on the first press and kept for the later ones.
  if (!_tiproot) _tiproot = Find("Tiproot");
  return _tiproot;
}

void BuyElvesBuildingTipBtn::OnPointerDown(PointerEvent&) { SelfSetActive(Tip(), true); }

void BuyElvesBuildingTipBtn::OnPointerUp(PointerEvent&) { SelfSetActive(Tip(), false); }

}  // namespace thornvale
