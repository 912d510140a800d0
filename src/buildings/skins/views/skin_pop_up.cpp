/*
 * Shows what the player has just gained: one skin or building with its rewards and benefits, or a
 * grid of several shop purchases. For the single popup, onOpen reads one of two payloads, starts
 * the reveal and, after an upgrade, fills a row of cells. Confirming hides the rest, flies the
 * rewards to the HUD and after a short wait runs AfterCollect, which may open the skin chooser
 * before the popup closes. The grid popup copies a template for each entry, fits its window to the
 * rows and removes the copies when it closes.
 */
#include "buildings/skins/views/skin_pop_up.h"

#include <algorithm>

#include "activities/ranking/show_rank_reward_item.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/skins/build_skin_pop_up_data.h"
#include "buildings/skins/skin_view_args.h"
#include "buildings/skins/views/buy_skin_view.h"
#include "buildings/upgrade/views/build_up.h"
#include "core/constants/build_up_gain.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "farm/factory/factory_build_data.h"
#include "social/prosperity/prosperity_sys.h"
#include "tables/BuildUpdate.h"
#include "tables/Item.h"
#include "tables/SkinBuilding.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/reward_animation.h"
#include "ui/tween/ui_tweener.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kCloseAfterSeconds = 1;
constexpr float kFlySeconds = 0.6f;

// These two kinds of gain show the icon of the item they name; the others take an icon fixed by
// their type.
bool ShowsItemIcon(int gainType) {
  return gainType == BuildUpGainType::UnlockItem || gainType == BuildUpGainType::AddValue;
}

}  // namespace

void SkinPopUp::InitUI() { OnClick("confirmBtn", {this, &SkinPopUp::onCloseBtnClicked}); }

void SkinPopUp::onOpen(const Payload& arg) {
  Find("ImgStart")->SetLocalPosition(Vec3(0));
  SetContent(Find<Text>("TxtTitle"), Game::Localize("Ad_congratulations"));
  SetContent(Find<Text>("TxtBtn"), Game::Localize("collect"));
  // The plain payload carries no cid, updateId, level or model, so these are cleared here or an
  // earlier upgrade's values would remain. An updateId of 0 later tells ShowRewardUIInfo that
  // there is nothing to list.
  sid.clear();
  cid = updateId = level = 0;
  modelData = nullptr;
  if (arg.Is<Ref<BuildSkinPopUpData>>()) {
    const auto& data = *arg.Get<Ref<BuildSkinPopUpData>>();
    modelData = data.modelData;
    isProsperity = data.isBtn;
    skinid = data.id;
    sid = data.sid;
    cid = data.cid;
    updateId = data.updateId;
    level = data.level;
    // Without a table row no model is loaded, but the reveal and the rewards still follow.
    if (const auto row = BuildUpdate_data::Get(updateId))
      LoadBuildingInRectTran(Find("Single/Root"), row->PrefabID, 1, -1, true);
    Reveal(data.num);
    return ShowRewardUIInfo();
  }
  // A skin bought or given shows its own model; a building won, as prosperity gives one, its own.
  const auto data = arg.Get<SkinPopUpData>();
  isProsperity = data.isBtn;
  skinid = data.id;
  sid = data.sid;
  // The id decides the preview: one with a row in the skin table is shown as a skin, any other as
  // an item.
  const auto kind =
      SkinBuilding_Skin::Get(skinid) ? SkinShopItemTypeEnum::Skin : SkinShopItemTypeEnum::Item;
  LoadShopPreview(Find("Single/Root"), skinid, static_cast<int>(kind));
  Reveal(data.num);
}

// The count shows from two upwards, so 3 reads x3, while 1 or 0 hides the label. The animation
// then gets an empty handle in its place, so that it does not bring the label back at the end.
void SkinPopUp::Reveal(int num) {
  const auto count = Find<Text>("numText");
  SelfSetActive(count->GetNode(), num >= 2);
  if (num >= 2) SetContent(count, "x" + std::to_string(num));
  UIUtil::PlayRewardAnimation(
      {.tileSpine = Find<Skeleton>("tileSpine"),
       .tileImage = Find("tileImage"),
       .viewList = {{.effectobj = Find("ImgStart"),
                     .iconobj = Find("Single/Root"),
                     .endShowObj = num >= 2 ? count->GetNode() : Handle<Node>(),
                     .itemTransform = Find("Single")}},
       .buttonobj = Find("confirmBtn")});
}

// Fills one row of cells, rewards first and benefits after them. Collecting relies on this order,
// as it treats the first rewards.size() cells as the rewards.
void SkinPopUp::ShowRewardUIInfo() {
  _showRankRewardItemLst.clear();
  ClearItem();
  rewards.clear();
  ShowCells();
  // A skin won elsewhere than at an upgrade comes without rewards or benefits.
  if (updateId == 0) return;
  const auto missing = [this] {
    Log::Error("{0}.handleEvent() updateID={1}, updateData is null", "SkinPopUp", updateId);
  };
  // Rows are keyed by cid * 10 plus a level. Rewards come from the level before the one reached,
  // but not below 1, and benefits from the level itself. For cid 5001 at level 3 that is 50012 for
  // rewards and 50013 for benefits; at level 1 both come from 50011.
  const auto rewardRow = BuildUpdate_data::Get(cid * 10 + std::max(level - 1, 1));
  if (!rewardRow) return missing();
  // Without rewards the method ends here, so benefits are not listed either and the card stays
  // hidden.
  if (rewardRow->reward.empty()) return;
  rewards = CoverToMultassetsT(rewardRow->reward);
  for (const AssetsEntry& reward : rewards) {
    // Asks for the place just past the end, so CellAt adds a new cell for each reward.
    CellAt(_showRankRewardItemLst.size())->SetData(reward.type, reward.id, reward.count);
  }
  ShowCells();
  const auto benefitRow = BuildUpdate_data::Get(cid * 10 + level);
  if (!benefitRow) return missing();
  BenifitShow(FactoryBuildData::GetBenifits(*benefitRow), rewards.size());
  ShowCells();
  // Rewound first, so that the entrance plays from its start each time the popup fills its cells.
  if (const auto tween = Find<UITweener>("ItemRoot")) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// Benefits go behind the reward cells: with 2 rewards the first benefit asks for place 2. One
// whose item row is missing is skipped and leaves no gap, because CellAt appends at the end for
// any place beyond it.
void SkinPopUp::BenifitShow(const std::vector<BenifitData>& otherBenifitList, size_t awardCount) {
  for (size_t i = 0; i < otherBenifitList.size(); ++i) {
    const BenifitData& benefit = otherBenifitList[i];
    std::string icon;
    if (ShowsItemIcon(benefit.mType)) {
      const auto item = Item_items::Get(benefit.mItemId);
      if (!item) continue;
      icon = item->icon;
    } else {
      icon = BuildUpGainIcon::GetIcon(benefit.mType);
    }
    const auto [text, unused] = BenifitTexts(benefit.mType, benefit.mValue, modelData.get());
    const auto cell = CellAt(awardCount + i);
    cell->SetBenefit(icon, text);
    cell->SetSign(benefit.mType, text);
  }
}

void SkinPopUp::ShowCells() { SelfSetActive(Find("ItemCard"), !_showRankRewardItemLst.empty()); }

// A cell the list already holds is shown again; past its end a new one comes from the pool.
Handle<ShowRankRewardItem> SkinPopUp::CellAt(size_t index) {
  if (index < _showRankRewardItemLst.size()) {
    _showRankRewardItemLst[index]->GetNode()->SetActive(true);
    return _showRankRewardItemLst[index];
  }
  const auto cell = AddItem<ShowRankRewardItem>(_itemPath, Find("ItemRoot"));
  _showRankRewardItemLst.push_back(cell);
  return cell;
}

void SkinPopUp::onCloseBtnClicked() {
  // Keeps a second tap from starting the collection again; onClose enables the button for the next
  // opening.
  Find<Button>("confirmBtn")->interactable = false;
  std::vector<Handle<Node>> icons;
  // Just the icons of the reward cells are spared from hiding, since they are the ones that fly.
  // Benefit cells lie behind them in the list and are hidden with the rest.
  for (size_t i = 0; i < rewards.size() && i < _showRankRewardItemLst.size(); ++i)
    icons.push_back(_showRankRewardItemLst[i]->Find("Icon"));
  UIUtil::HideAllExceptTargets(gameobject, icons, {this, &SkinPopUp::DropRewards});
}

// The rewards fly up from their cells to the HUD; a second later the popup moves on.
void SkinPopUp::DropRewards() {
  for (size_t i = 0; i < rewards.size(); ++i) {
    DropSetting drop(rewards[i].type, rewards[i].id, rewards[i].count, true);
    Vec3 at(0);
    // A reward without a cell starts its flight from the origin.
    if (i < _showRankRewardItemLst.size()) at = _showRankRewardItemLst[i]->GetNode()->Position();
    drop.From({at.x, at.y}, PosType::Screen);
    drop.straightLineFlyDirection = TipDirection::Up;
    DropHelper::Drop(drop, {});
  }
  // Set even when there are no rewards, so a popup that shows just a skin closes in the same way.
  RegTimerOneWithSecond(kCloseAfterSeconds, {this, &SkinPopUp::AfterCollect});
}

// The chooser and the prosperity handling come before the closing. An ordinary popup then closes
// at once, while a prosperity one first flies its picture to the main build button.
void SkinPopUp::AfterCollect() {
  OpenChooserOfTheUpgradedBuilding();
  ProsperitySys::HandleOnSkinPurchase(skinid);
  if (!isProsperity) return CloseStep2();
  const Vec3 home = Game::UI()->GetViewPosition(ViewPos::MainBuildBtn);
  // The tween outlives this call, so its callback copies node, from and then; the captures by
  // reference serve only the two calls below. The node goes back to where it started, or the next
  // opening would find it at the button.
  const auto flyHomeAndBack = [&](const Handle<Node>& node, Callback<> then) {
    const Vec3 from = node->Position();
    TweenMove(node, home, kFlySeconds)->OnComplete({this, [node, from, then] {
                                                      node->SetPosition(from);
                                                      if (then) then();
                                                    }});
  };
  // Both flights take the same time, and only this one carries the closing step, so that it runs
  // once.
  flyHomeAndBack(Find("Single/Root"), {this, &SkinPopUp::CloseStep2});
  flyHomeAndBack(Find("ImgStart"), {});
}

// A building that wears a skin other than its default one shows it in its chooser.
void SkinPopUp::OpenChooserOfTheUpgradedBuilding() {
  if (sid.empty()) return;
  const auto building = BuildingDataModule()->GetBuilding(sid);
  const auto worn = building ? SkinBuilding_Skin::Get(building->skinId) : nullptr;
  // A value of 1 marks a skin that is not the default look. A missing building or a skin without a
  // table row ends here too. Otherwise skinid goes along as defaultSkinId, so the chooser picks
  // that card and not the worn one.
  if (!worn || worn->isDefaultSkin != 1) return;
  OpenView("SkinListView", OpenSkinListParams{.buildId = building->cid,
                                              .buildSid = building->sid,
                                              .useType = SkinUseType::Building,
                                              .defaultSkinId = skinid});
}

void SkinPopUp::CloseStep2() {
  CloseView();
  Game::Event().Dispatch(LocalMessageType::EVENT_OPEN_VIEW, std::string());
}

void SkinPopUp::OnAnimation() {
  const auto title = Find("tileImage");
  const auto picture = Find("Single/Root");
  const auto button = Find("confirmBtn");
  title->SetActive(false);
  picture->SetLocalScale(Vec3(0, 0, 1));
  button->SetLocalScale(Vec3(0, 0, 1));
  RegTimerOneWithSecond(0.5f, {this, [this, title, picture, button] {
                                 title->SetActive(true);
                                 TweenScale(picture, 1, 1);
                                 RegTimerOneWithSecond(
                                     1, {this, [button] { TweenScale(button, 1, 0.5f); }});
                               }});
}

void SkinPopUp::onClose() {
  // Brings back what onCloseBtnClicked hid, as the enabling of the button below undoes its other
  // change.
  UIUtil::RestoreAllExceptTargets();
  _showRankRewardItemLst.clear();
  Find<Button>("confirmBtn")->interactable = true;
  BasePopup::onClose();
}

// Icon and number start hidden, and ShowEntryKind handles the icon afterwards according to the
// shop type.
void SkinPopItem::SetBuyData(int id, int shopType) {
  SelfSetActive(Find("Icon"), false);
  SelfSetActive(Find("TxtNum"), false);
  LoadShopPreview(Find("Root"), id, shopType);
  ShowEntryKind(Find("Icon"), shopType);
}

// Cells shrink as the grid fills: up to 3 entries get 380, 4 to 9 get 250, and 10 or more get 230.
Vec2 SkinMulityPopUp::GetCellSizeByCount(size_t count) {
  const float side = count <= 3 ? 380 : count <= 9 ? 250 : 230;
  return {side, side};
}

void SkinMulityPopUp::InitUI() {
  OnClick("confirmBtn", {this, [this] { CloseView(); }});
}

void SkinMulityPopUp::onOpen(const Payload& arg) {
  SetContent(Find<Text>("TxtTitle"), Game::Localize("Ad_congratulations"));
  SetContent(Find<Text>("TxtBtn"), Game::Localize("15"));
  const auto entries = arg.Get<std::vector<Ref<SkinShopData>>>();
  // Null entries are skipped in the loop below but still count towards the cell size.
  const Vec2 size = GetCellSizeByCount(entries.size());
  const auto grid = Find("buycontent");
  if (const auto layout = grid->Get<GridLayout>()) layout->cellSize = size;
  RewardAnimationData reveal{.tileSpine = Find<Skeleton>("tileSpine"),
                             .tileImage = Find("tileImage"),
                             .buttonobj = Find("confirmBtn")};
  for (const auto& entry : entries) {
    if (!entry) continue;
    const auto copy = Instantiate(Find("skinpopitem"), grid);
    copy->SetActive(true);
    const auto root = copy->FindDeep("Root");
    // The grid's cellSize governs the copy itself, so the Root inside it is given the same size by
    // hand.
    root->SetSize(size);
    copy->GetOrAdd<SkinPopItem>()->SetBuyData(entry->RewardId, entry->ShopType);
    reveal.viewList.push_back({.effectobj = copy->FindDeep("effect"),
                               .iconobj = root,
                               .endShowObj = copy->FindDeep("Icon"),
                               .itemTransform = copy});
    _objects.push_back(copy);
  }
  // The order matters: the layout gives the grid its height, FitScrollToRows reads that height,
  // and the reveal then starts from settled positions.
  RebuildLayout(grid);
  FitScrollToRows(grid);
  UIUtil::PlayRewardAnimation(std::move(reveal), {this, &SkinMulityPopUp::SnapTo});
}

// The window is as tall as the rows it shows, up to two rows of the smallest cells, so that
// the confirm button stands right under a short grid rather than over the shop beneath.
void SkinMulityPopUp::FitScrollToRows(const Handle<Node>& grid) {
  const auto scroll = Find("itemScrollView");
  // A grid that fits gets its own height plus the margins; a taller one stops at kMostScrollHeight
  // and scrolls. The parent is laid out again so that its other children follow the new height.
  scroll->SetHeight(std::min(grid->Size().y + kClipMargins, kMostScrollHeight));
  RebuildLayout(scroll->Parent());
}

// The grid scrolls down as the reveal reaches lower rows.
void SkinMulityPopUp::SnapTo(Handle<Node> target) {
  const auto content = Find("buycontent");
  if (!target || !content) return;
  // Lower rows have a more negative y. At -625 the sum is -445 + 625 - 30 = 150, so the content
  // moves to 150; at -125 it is -350, and the max keeps the content at 0.
  const float y = std::max(-445 - target->LocalPosition().y - 30, 0.0f);
  TweenAnchoredMove(content, {content->AnchoredPosition().x, y}, 0.5f);
}

// Removes the copies made in onOpen, while the template stays because it was never put in
// _objects. Without this the next opening would add its cells behind the old ones.
void SkinMulityPopUp::OnDestropShopList() {
  for (const auto& copy : _objects) {
    if (copy) copy->DestroyNow();
  }
  _objects.clear();
}

void SkinMulityPopUp::onClose() {
  OnDestropShopList();
  BasePopup::onClose();
}

}  // namespace thornvale
