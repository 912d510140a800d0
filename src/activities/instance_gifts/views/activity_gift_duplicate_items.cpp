/*
 * Fills the cards that sell instance gifts and turns the carousel they stand in. A card loads its
 * gift's prefab, indexes the nodes by name and writes price and rewards into them, in a carousel
 * or a stage layout chosen by GiftSourceType. The carousel's four cards take their roles from the
 * sibling order of their nodes: a turn moves the index, fills the spare, slides all four and then
 * reads the roles again. The index and the two flags derived from it decide which neighbours
 * exist, so they are renewed before a neighbour is filled. A separate item shows the stage reward
 * and its bubble.
 */
#include "activities/instance_gifts/views/activity_gift_duplicate_items.h"

#include "activities/activity_info.h"
#include "activities/gifts/instance_gift_offer.h"
#include "activities/limit_time_activity.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "instances/instance_data_module.h"
#include "protos/activity_records.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/input/pointer_components.h"
#include "ui/input/swipe_turn.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kCarouselFolder[] = "Prefab/UI/ActivityGift/";
constexpr char kStageFolder[] = "Prefab/UI/ActivityGiftDuplicate/";
constexpr int kBiologySource = 2;
constexpr int kBiologyType = 1;
constexpr int kBiologyMinutes = 60;
constexpr float kSlideSeconds = 0.5f;
constexpr float kDimmedScale = 0.7f;
// A direction of 0 means no turn. DragAnim treats a nonzero value other than kPrevious as kNext.
constexpr int kPrevious = 1;
constexpr int kNext = 2;
// A stage card's look by its number of rewards, one to four.
constexpr std::array<float, 4> kBgWidths = {701, 701, 867, 1035};
constexpr std::array<float, 4> kButtonPosX = {466, 466, 550, 657.3f};
constexpr std::array<float, 4> kRewardPos = {144, 144, 142, 165};
constexpr std::array<float, 4> kRewardBoxPos = {400, 400, 480.3f, 589};

// Switches the slot on but never off, so callers hide the slots left without a reward. An empty
// sprite name makes the icon come from the reward's type and id.
void ShowReward(const Handle<Node>& slot, const AssetsEntry& reward, const std::string& sprite) {
  slot->SetActive(true);
  const auto icon = slot->FindDeep<Image>("icon");
  if (sprite.empty()) {
    LoadSprite(icon, reward.type, reward.id);
  } else {
    LoadSprite(icon, sprite);
  }
  SetContent(slot->FindDeep<Text>("num"), std::to_string(reward.count));
}

Ref<ActivityInfo> IslandActivity(int instanceId) {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate, instanceId);
}

}  // namespace

// Gives an empty handle for a name the prefab lacks, which lets callers test for optional parts of
// a layout.
Handle<Node> ActivityGiftDuplicateItem::Named(const char* name) const {
  const auto found = named.find(name);
  return found == named.end() ? Handle<Node>() : found->second;
}

void ActivityGiftDuplicateItem::SetDuplicateData(const Ref<ShopMall_DuplicateActivity>& gift,
                                                 const std::vector<int>* payList,
                                                 GiftSourceType mode) {
  data = gift;
  purchasedata = ShopMall_Purchase::Get(gift->ID);
  if (prefabTransform) ClearAll();
  const std::string folder = mode == GiftSourceType::CusParam ? kStageFolder : kCarouselFolder;
  prefabTransform = AddItem(folder + gift->PrefabName, GetNode()->FindDeep("PrefabRoot"));
  // The map still holds handles into the prefab shown before. Without the clearing, a name that
  // only the old prefab had would still be found.
  named.clear();
  CollectNames(prefabTransform, named);
  // The buy handlers dereference purchasedata, so they are attached only past this point. A gift
  // without a purchase record gets its prefab but no filled texts or rewards.
  if (!purchasedata) return;
  if (mode != GiftSourceType::CusParam) {
    FillCarouselLayout();
  } else {
    FillThreeAndOneLayout(payList);
  }
  if (const auto title = Named("TileText"))
    SetContent(title->Get<Text>(), Game::Localize(purchasedata->name));
  FillRewardGroup();
}

// Expects BuyBtn and discountText in the prefab, since both are used without a test. The second
// top-left group and the bottom group are optional.
void ActivityGiftDuplicateItem::FillCarouselLayout() {
  const auto buy = Named("BuyBtn")->Get<Button>();
  SetOnClick(buy, {this, &ActivityGiftDuplicateItem::OnBuyBtnClick});
  SetContent(buy->GetNode()->FindDeep<Text>("Text"), Game::Sdk()->GetSkuPrice(purchasedata->ID));
  const auto discount = Named("discountText");
  SetContent(discount->Get<Text>(), std::to_string(purchasedata->Discount) + "%");
  SelfSetActive(discount->Parent(), purchasedata->Discount > 0);
  const auto limit = Named("BuyNum");
  const auto island = IslandActivity(data->DuplicateID);
  // The count needs the activity's icon to look up the purchases, so without activity data the
  // limit stays hidden even when buyMax is set. No record reads as zero bought: a limit of 5 then
  // shows 0/5.
  const bool limited = data->buyMax > 0 && island && island->activityDataInfo;
  SelfSetActive(limit, limited);
  if (limited) {
    const auto record =
        dataModule->GetIAPActivityGiftList(island->activityDataInfo->icon, data->ID);
    SetContent(limit->Get<Text>(), Format("{0} {1}/{2}", Game::Localize("UI_GIFT_limitbuy"),
                                          record ? record->buyNum : 0, data->buyMax));
  }
  RefreshTimer();
  const auto [topLeft, bottomRight] = RewardShow(purchasedata->rewardShow);
  const auto rewards = CovertToMultAssets(purchasedata->reward);
  const Handle<Node> second = Named("LeftTopReward1");
  FillTopLeft(Named("LeftTopReward"), second, rewards, topLeft, *purchasedata, {});
  if (second) {
    // ActiveSelf reads each child's own switch, so the answer does not depend on whether the group
    // itself was hidden by an earlier fill.
    const bool used = std::ranges::any_of(second->Children(), &Node::ActiveSelf);
    second->SetActive(used);
  }
  const Handle<Node> bottom = Named("RightBottomReward");
  // The bottom group continues where the top-left share ends. With topLeft 2, bottomRight 3 and
  // four rewards, slots 0 and 1 take rewards 2 and 3, and slot 2 stays hidden because there is no
  // reward 4.
  for (int j = 0; bottom && j < bottom->ChildCount(); ++j) {
    bottom->Child(j)->SetActive(false);
    if (j < bottomRight && topLeft + j < std::ssize(rewards))
      ShowReward(bottom->Child(j), rewards.at(topLeft + j), "");
  }
}

void ActivityGiftDuplicateItem::FillThreeAndOneLayout(const std::vector<int>* payList) {
  // Must be set before FillRewardGroup runs, which fits the card's width to its rewards only when
  // bg_icon is there.
  if (const auto root = Named("BGRoot")) bg_icon = AddItem(kStageFolder + data->ItemBGPath, root);
  if (const auto group = Named("Reward"); group && group->Parent())
    ani = group->Parent()->Get<Animator>();
  SetOnClick(Named("BuyBtn")->Get<Button>(),
             {this, &ActivityGiftDuplicateItem::OnBuyBtnClickThreeAndOne});
  SetPayBtnState(data, payList);
}

// A reward's sprite is the purchase's own for its place, else the reward's.
void ActivityGiftDuplicateItem::FillRewardGroup() {
  // Reset before the early return, so a refilled card does not carry the flag over from its
  // previous gift.
  isHaveJouneryPhotos = false;
  const Handle<Node> group = Named("Reward");
  if (!group) return;
  const auto rewards = CovertToMultAssets(purchasedata->reward);
  const auto sprites = Split(purchasedata->CurrencyIcon, '|');
  for (int i = 0; i < group->ChildCount(); ++i) {
    group->Child(i)->SetActive(i < std::ssize(rewards));
    if (i >= std::ssize(rewards)) continue;
    if (rewards.at(i).type == AssetsType::JouneryPhotos) isHaveJouneryPhotos = true;
    // With CurrencyIcon "a|b" and three rewards, the first two show a and b, and the third falls
    // back to its own icon.
    ShowReward(group->Child(i), rewards.at(i), i < std::ssize(sprites) ? sprites.at(i) : "");
  }
  if (bg_icon) SetSelfFit(static_cast<int>(rewards.size()));
}

void ActivityGiftDuplicateItem::SetPayBtnState(const Ref<ShopMall_DuplicateActivity>& gift,
                                               const std::vector<int>* payList) {
  // A null list counts as unpaid. With a list of 11 and 12, gift 12 is shown as paid and gift 13
  // keeps its price and an active button.
  SetBtnShow(payList && std::ranges::find(*payList, gift->ID) != payList->end());
}

void ActivityGiftDuplicateItem::SetDuplicatePayBtnState(const std::vector<int>* payList,
                                                        GiftSourceType mode) {
  if (mode == GiftSourceType::CusParam && data) SetPayBtnState(data, payList);
}

void ActivityGiftDuplicateItem::SetBtnShow(bool paid) {
  const auto button = Named("BuyBtn");
  if (!button || !purchasedata) return;
  button->Get<Button>()->interactable = !paid;
  button->Get<Image>()->SetGrey(paid);
  SetContent(button->FindDeep<Text>("Text"),
             paid ? Game::Localize("dailyTask_orov") : Game::Sdk()->GetSkuPrice(purchasedata->ID));
}

void ActivityGiftDuplicateItem::PayCallBack() {
  const auto button = Named("BuyBtn");
  if (!button) return;
  SetContent(button->FindDeep<Text>("Text"), "已领取");
  button->Get<Image>()->SetGrey(true);
}

void ActivityGiftDuplicateItem::RefreshTimer() {
  const Handle<Node> label = Named("EndTimeTxt");
  if (!label || !data) return;
  // Gifts from other sources count down with the whole activity, so their label is always shown.
  if (data->Source != kBiologySource) {
    AddTimerComponent(label, Injected<ILimitTimeActivityImp>()->ActivityTimeID(
                                 ActivityType::Duplicate, data->DuplicateID));
    SelfSetActive(label->Parent(), true);
    return;
  }
  const auto instances = GameApp::Resolve<IInstanceDataModule>();
  const int instance = instances ? instances->InstanceId() : 0;
  // Here the activity is that of the instance the player is in, not the gift's own DuplicateID as
  // in the purchase limit. If it can't be found the timer id stays 0, and the label's parent is
  // hidden along with the label.
  const auto island = IslandActivity(instance);
  const int timer =
      island && island->activityDataInfo
          ? dataModule->GetPagGiftTimeId(std::to_string(island->activityDataInfo->icon), instance,
                                         data->ID, kBiologyMinutes)
          : 0;
  const bool shown = data->BiologyType == kBiologyType && timer > 0;
  if (shown) AddTimerComponent(label, timer);
  SelfSetActive(label->Parent(), shown);
}

void ActivityGiftDuplicateItem::SetSelfFit(int count) {
  if (count < 1) return;
  // The tables are indexed by count less one: three rewards give k = 2, so width 867, button x 550
  // and reward x 142. Counts above four use the last entries.
  const int k = std::min(count - 1, 3);
  if (const auto back = bg_icon ? bg_icon->FindDeep("itembg") : Handle<Node>()) {
    back->SetWidth(kBgWidths.at(k));
    back->SetLocalPosition({count == 4 ? 54.f : 31.f, back->LocalPosition().y, 0});
  }
  if (const auto button = Named("BuyBtn"))
    button->SetLocalPosition({kButtonPosX.at(k), button->LocalPosition().y, 0});
  if (const auto group = Named("Reward"))
    group->SetLocalPosition({kRewardPos.at(k), group->LocalPosition().y, 0});
}

void ActivityGiftDuplicateItem::ShowAni() {
  if (ani) ani->Play("3+1");
}

// The message carries id and price in one string: id 12 at price 6 becomes "12|6".
std::string ActivityGiftDuplicateItem::PayText() const {
  return Format("{0}|{1}", purchasedata->ID, purchasedata->price);
}

void ActivityGiftDuplicateItem::OnBuyBtnClick() { BuyInstanceGift(*purchasedata); }

void ActivityGiftDuplicateItem::OnBuyBtnClickThreeAndOne() {
  // Stored before the message goes out, so a listener that asks the module finds the flag of this
  // gift and not of the last one bought.
  dataModule->SetCurBuyGiftIsHaveJouneryPhotos(isHaveJouneryPhotos);
  Game::Event().Dispatch(LocalMessageType::DuplicateActivityGiftPay, PayText());
  PlayNormalUIBtnSound();
}

void ActivityGiftDuplicateDrog::Awake() {
  BaseItem::Awake();
  // The rows are read from the cards, so the cards are taken first. This happens once, before
  // InitInfo or a slide overwrites the positions the layout gave them.
  TakeCards();
  for (int i = 0; i < std::ssize(_rows); ++i)
    _rows.at(i) = _cards.at(i)->GetNode()->LocalPosition();
  const auto swipe = GetNode()->GetOrAdd<ButtonEventTrigger>();
  swipe->onPointerDown = {this, [this](PointerEvent& event) { _dragX = event.position.x; }};
  swipe->onPointerUp = {
      this, [this](PointerEvent& event) {
        const SwipeTurn turn =
            SwipeTurnOf(_dragX, event.position.x, _dragDistance, canLeft, canRight);
        // The flags for the two sides go into the decision, so a swipe is judged against the
        // neighbours that exist now.
        direction = turn == SwipeTurn::On ? kNext : turn == SwipeTurn::Back ? kPrevious : 0;
        if (direction != 0) DragAnim();
      }};
}

// Child order alone gives the roles: 0 left, 1 centre, 2 right, 3 spare. GetOrAdd keeps the item
// already on a node, so calling this again after a slide only reorders the handles and the cards
// keep their gifts.
void ActivityGiftDuplicateDrog::TakeCards() {
  for (int i = 0; i < std::ssize(_cards) && i < GetNode()->ChildCount(); ++i) {
    _cards.at(i) = GetNode()->Child(i)->GetOrAdd<ActivityGiftDuplicateItem>();
    _cards.at(i)->SetParent(GetParent());
  }
}

// Clamps the stored index as well as returning it. Index 5 with three gifts becomes 2; an empty
// list gives -1 first and then 0.
int ActivityGiftDuplicateDrog::CurIndex() {
  if (_curindex >= std::ssize(_duplicateAct))
    _curindex = static_cast<int>(_duplicateAct.size()) - 1;
  if (_curindex < 0) _curindex = 0;
  return _curindex;
}

void ActivityGiftDuplicateDrog::DuplicateSetData(
    const std::vector<Ref<ShopMall_DuplicateActivity>>& gifts, int index, IndexAction listener) {
  _curindexAction = std::move(listener);
  // The given index counts only when the number of gifts changes. A refresh with the same number
  // keeps the player's place.
  if (gifts.size() != _duplicateAct.size()) _curindex = index;
  _duplicateAct = gifts;
  if (!_duplicateAct.empty()) InitInfo();
}

void ActivityGiftDuplicateDrog::JudgeCondtion() {
  // CurIndex clamps _curindex first, which is why the next line can read the field directly. With
  // three gifts at index 0, only the right side is open.
  canLeft = CurIndex() - 1 >= 0;
  canRight = _curindex + 1 < std::ssize(_duplicateAct);
}

void ActivityGiftDuplicateDrog::SetActivity() {
  _cards.at(0)->GetNode()->SetActive(canLeft);
  _cards.at(2)->GetNode()->SetActive(canRight);
}

// Needs at least one gift, since the centre card reads the list at the index. The flags come first
// because they guard the reads at index - 1 and index + 1. The cards return to x = -1400, 0 and
// 1400.
void ActivityGiftDuplicateDrog::InitInfo() {
  JudgeCondtion();
  SetActivity();
  const int index = CurIndex();
  for (int i = 0; i < 3; ++i)
    _cards.at(i)->GetNode()->SetLocalPosition({(i - 1) * directionLength, 0, 0});
  _cards.at(3)->GetNode()->SetActive(false);
  const auto mode = GiftSourceType::GiftPackBiology;
  if (canLeft) _cards.at(0)->SetDuplicateData(_duplicateAct.at(index - 1), nullptr, mode);
  if (canRight) _cards.at(2)->SetDuplicateData(_duplicateAct.at(index + 1), nullptr, mode);
  _cards.at(1)->GetNode()->SetActive(true);
  _cards.at(1)->SetDuplicateData(_duplicateAct.at(index), nullptr, mode);
}

// Jumps without a slide. The listener is given the clamped index: 9 with five gifts arrives as 4.
void ActivityGiftDuplicateDrog::MoveToIndex(int index) {
  _curindex = index;
  InitInfo();
  if (_curindexAction) _curindexAction(CurIndex());
}

void ActivityGiftDuplicateDrog::MoveData(int towards) {
  // Checked before InitInfo, which would otherwise throw the cards back to their places in the
  // middle of a slide.
  if (!isAnimEnd) return;
  direction = towards;
  InitInfo();
  DragAnim();
}

// The spare card comes in beside the one that slides to the centre; after the slide the four
// take their places again from their new order.
void ActivityGiftDuplicateDrog::DragAnim() {
  if (!isAnimEnd || direction == 0) return;
  const auto mode = GiftSourceType::GiftPackBiology;
  const Handle<ActivityGiftDuplicateItem> spare = _cards.at(3);
  float shift = 0;
  if (direction == kPrevious) {
    // From here the flags describe the place being moved to. Going back from index 3 to 2, the
    // spare takes gift 1, the new left neighbour.
    _curindex = CurIndex() - 1;
    JudgeCondtion();
    // The left card stands at -1400, so the spare starts at -2800 and the shift of 1400 brings it
    // to -1400, while the old left card reaches 0.
    spare->GetNode()->SetLocalPosition(
        {_cards.at(0)->GetNode()->LocalPosition().x - directionLength, 0, 0});
    // At the start of the list there is no gift for the spare, so it makes the slide hidden.
    spare->GetNode()->SetActive(canLeft);
    if (canLeft) spare->SetDuplicateData(_duplicateAct.at(CurIndex() - 1), nullptr, mode);
    // As first sibling the spare becomes card 0 at the next TakeCards, and the old right card
    // drops to place 3 as the new spare.
    spare->GetNode()->SetAsFirstSibling();
    shift = directionLength;
  } else {
    _curindex = CurIndex() + 1;
    JudgeCondtion();
    spare->GetNode()->SetLocalPosition(
        {_cards.at(2)->GetNode()->LocalPosition().x + directionLength, 0, 0});
    spare->GetNode()->SetActive(canRight);
    if (canRight) spare->SetDuplicateData(_duplicateAct.at(CurIndex() + 1), nullptr, mode);
    // The mirror case: the old left card goes last and becomes the spare, which moves the other
    // three up one role.
    _cards.at(0)->GetNode()->SetAsLastSibling();
    shift = -directionLength;
  }
  // The listener learns the new index before the slide starts, not when it ends.
  if (_curindexAction) _curindexAction(CurIndex());
  isAnimEnd = false;
  for (const auto& card : _cards) {
    const Handle<Node> node = card->GetNode();
    const auto slide = TweenLocalMoveX(node, node->LocalPosition().x + shift, kSlideSeconds);
    // All four slides last equally long, so the end of one stands for all. Until then isAnimEnd
    // blocks further turns, because _cards still holds the old roles.
    if (card == spare)
      slide->OnComplete({this, [this] {
                           TakeCards();
                           isAnimEnd = true;
                         }});
  }
}

// Undoes the hiding of side cards that SetActivity does at the ends of the list; SetAllItemData
// restores positions but does not switch cards on.
void ActivityGiftDuplicateDrog::ShowAllItem() {
  for (int i = 0; i < 3; ++i) _cards.at(i)->GetNode()->SetActive(true);
}

// After a turn of the carousel the cards come back to their rows, and the spare stays hidden.
void ActivityGiftDuplicateDrog::PlaceInRows() {
  for (int i = 0; i < std::ssize(_rows); ++i)
    _cards.at(i)->GetNode()->SetLocalPosition(_rows.at(i));
  _cards.at(3)->GetNode()->SetActive(false);
}

// A stage has at most three gifts, one to a card.
void ActivityGiftDuplicateDrog::SetAllItemData(
    const std::vector<Ref<ShopMall_DuplicateActivity>>& gifts, const std::vector<int>* payList,
    GiftSourceType mode) {
  PlaceInRows();
  for (int i = 0; i < 3 && i < std::ssize(gifts); ++i)
    _cards.at(i)->SetDuplicateData(gifts.at(i), payList, mode);
}

void ActivityGiftDuplicateDrog::SetAllItemPayBtn(const std::vector<int>* payList,
                                                 GiftSourceType mode) {
  // Each card looks up its own gift in the list, and nothing changes unless the mode is CusParam.
  for (int i = 0; i < 3; ++i) _cards.at(i)->SetDuplicatePayBtnState(payList, mode);
}

void ActivityGiftDuplicateDrog::SetAllItemPayBtn(bool paid, GiftSourceType) {
  for (int i = 0; i < 3; ++i) _cards.at(i)->SetBtnShow(paid);
}

void ActivityGiftDuplicateDrog::RefreshTimer() {
  // A closed side was not filled for the present index, so its card is passed over.
  if (canLeft) _cards.at(0)->RefreshTimer();
  if (canRight) _cards.at(2)->RefreshTimer();
  _cards.at(1)->RefreshTimer();
}

void ActivityGiftDuplicateDrog::ShowConvertAni() {
  for (int i = 0; i < 3; ++i) _cards.at(i)->ShowAni();
}

// Every card stands smaller than the one that is lit: the middle one, or the first while a short
// list stands at its start.
void ActivityGiftDuplicateDrog::SetHighLightBg() {
  // Sibling order is read here instead of _cards, because during a slide it already shows the new
  // roles: child 1 is the card moving to the centre.
  const auto children = GetNode()->Children();
  for (const Handle<Node>& child : children) child->SetLocalScale(kDimmedScale);
  // True while a forward slide runs over four children: the old left card is already last, but
  // TakeCards has not yet renewed _cards.
  const bool firstIsFourth = children.size() > 3 && _cards.at(0)->GetNode() == children.at(3);
  const bool first = std::ssize(_duplicateAct) <= 3 && !firstIsFourth &&
                     std::ssize(_duplicateAct) != CurIndex() + 2;
  const size_t lit = first ? 0 : 1;
  if (lit < children.size()) children.at(lit)->SetLocalScale(1);
}

void ActivityGiftDuplicaterewardItem::Awake() {
  BaseItem::Awake();
  // The bubble is searched for from the parent, so it may be a sibling of this node. Without one,
  // the reward slots stay empty and RefeaseUI passes over them.
  Image_tips = GetNode()->Parent() ? GetNode()->Parent()->FindDeep("Image_tips") : Handle<Node>();
  if (Image_tips) {
    rewarditem1s = {Image_tips->FindDeep("rewarditem1"), Image_tips->FindDeep("rewarditem2")};
  }
}

void ActivityGiftDuplicaterewardItem::SetData(const Ref<ShopMall_DuplicateActivity>& gift) {
  // A null gift keeps the one set before.
  if (gift) data = gift;
}

void ActivityGiftDuplicaterewardItem::RefeaseUI() {
  if (!data) return;
  SetContent(GetNode()->FindDeep<Text>("Text"), Game::Localize("diejialibao_qiuji_jiangli"));
  SetOnClick(GetNode()->Get<Button>(),
             {this, &ActivityGiftDuplicaterewardItem::Image_rewardBtnCallBack});
  const auto rewards = CovertToMultAssets(data->StageReward);
  for (int i = 0; i < std::ssize(rewarditem1s); ++i) {
    const Handle<Node> item = rewarditem1s.at(i);
    if (!item) continue;
    // The parent is switched so that the whole slot disappears with its item. With one stage
    // reward the second slot is hidden; rewards past the second are not shown.
    SelfSetActive(item->Parent(), i < std::ssize(rewards));
    if (i >= std::ssize(rewards)) continue;
    LoadSprite(item->Get<Image>(), rewards.at(i).type, rewards.at(i).id);
    SetContent(item->FindDeep<Text>("Text_num"), std::to_string(rewards.at(i).count));
  }
}

void ActivityGiftDuplicaterewardItem::Image_rewardBtnCallBack() {
  ShowRewardTip(!Image_tips || !Image_tips->ActiveSelf());
}

void ActivityGiftDuplicaterewardItem::ShowRewardTip(bool show) { SelfSetActive(Image_tips, show); }

// The view gives the number of the stage gift's rewards less one.
void ActivityGiftDuplicaterewardItem::SetSelfFit(int index) {
  const Handle<Node> root = GetNode()->Parent();
  // An index outside the table leaves the box where it is: three rewards arrive as index 2 and
  // give x = 480.3, while a fifth reward changes nothing.
  if (!root || index < 0 || index >= std::ssize(kRewardBoxPos)) return;
  // Stopped first, so the animator does not go on driving the position set below.
  if (const auto animator = root->Get<Animator>()) animator->SetEnabled(false);
  root->SetLocalPosition({kRewardBoxPos.at(index), root->LocalPosition().y, 0});
}

void ActivityGiftDuplicaterewardItem::IsOpenTips(GiftSourceType mode) {
  // Switches the parent, so outside a stage the whole reward box goes and not just its bubble.
  SelfSetActive(GetNode()->Parent(), mode == GiftSourceType::CusParam);
}

}  // namespace thornvale
