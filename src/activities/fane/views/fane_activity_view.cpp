/*
 * Draws the fane's board and plays the sequence that follows a tap on a covered cell.
 * OnCellClicked sends the request and starts Strike, and whichever of the strike and the reply
 * finishes last calls ShowGridReward. From there a chain of coroutines shows the found item, the
 * remaining covers and the stage reward, and ends in NextOrClose, which goes on with the board or
 * closes the view. isplayEffect holds back taps and the help in the meantime. The view keeps the
 * bean it fetched at the last redraw until RefreshGridInfo fetches again, and the sequence
 * compares the reply's level with that bean.
 */
#include "activities/fane/views/fane_activity_view.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/fane/fane_activity_data.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "core/event_system.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/assets.h"
#include "protos/fane.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/effects/spine_tools.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/tools.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "FaneActivityView";
constexpr char kHelpKey[] = "FaneActivityTipsView";
constexpr char kPrefabFolder[] = "Prefab/UI/FaneActivity/";
constexpr char kPillarItemPath[] = "Prefab/UI/FaneActivity/FaneActivityView_pillarItem_";
constexpr char kHandClip[] = "YinDao_xiaoshou_clickCenter";
constexpr int kPieceType = static_cast<int>(AssetsType::FaneItem);
constexpr int kCardPack = static_cast<int>(AssetsType::JouneryPhotos);
// How far above the straight line a relic's arc rises, in canvas units.
constexpr float kArcLift = 240;
// Used on both ends of the stage strip, which is why the slider's width takes it off twice.
constexpr float kStripPadding = 50;
constexpr float kStripHeight = 150;
constexpr float kInfoSeconds = 4;

bool Holds(const std::vector<std::string>& list, const std::string& value) {
  return std::ranges::count(list, value) > 0;
}

bool IsPiece(const protos::Assets& item) { return item.AssetsType == kPieceType; }

int Held(int itemId) { return Injected<IItemDataModule>()->getItemNumById(itemId); }

// The view raises this flag when a cell is tapped and lowers it around the stage reward, and also
// on opening and closing, so a sequence cut short by closing does not leave it raised.
void SetNoPlayOpenCard(bool value) {
  Injected<JouneryPhotosShopDataModule>()->SetNoPlayOpenCard(value);
}

// Enables the animator again before playing, because StopAnimator leaves it disabled. A missing
// node or animator is passed over.
void PlayState(const Handle<Node>& node, std::string_view state) {
  if (const auto animator = node ? node->Get<Animator>() : Handle<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(state, 0.f);
  }
}

void StopAnimator(const Handle<Node>& node) {
  if (const auto animator = node ? node->Get<Animator>() : Handle<Animator>())
    animator->SetEnabled(false);
}

// Turning the node off first gives an effect that is already active a fresh activation.
void Restart(const Handle<Node>& node) {
  node->SetActive(false);
  node->SetActive(true);
  UIUtil::PlayParticleSystem(node);
}

// The same model size also picks the pillar item's prefab in RefreshPillarInfo2. Sizes other than
// 1 and 2 keep full scale.
float PillarScale(int modelSize) {
  if (modelSize == 1) return 0.66f;
  if (modelSize == 2) return 0.8f;
  return 1;
}

// The shine of a relic's model, standing in for its colour ramp.
Handle<Image> Shine(const Handle<Node>& icon) {
  const Handle<Node> shine = icon ? icon->FindDeep("shine") : Handle<Node>();
  return shine ? shine->Get<Image>() : Handle<Image>();
}

// An amount of 0 makes the shine fully transparent and 1 makes it opaque. An icon without a shine
// node is left alone.
void SetShine(const Handle<Node>& icon, float amount) {
  if (const auto shine = Shine(icon)) shine->color = kWhite.WithAlpha(amount);
}

}  // namespace

// The first number is the place across and the second the line down, so rows is really the number
// of cells in a line. With rows 5, index 7 gives 7 % 5 = 2 and 7 / 5 = 1, hence "2_1". Rows must
// not be zero, which the callers rule out.
std::string FaneActivityView::CellId(int index, int rows) {
  return std::to_string(index % rows) + "_" + std::to_string(index / rows);
}

// With a single stage the bar is full once it is paid, where the ramp between stages would divide
// by nothing.
float FaneActivityView::StageBar(int paid, int stages) {
  if (paid < 1 || stages < 1) return 0;
  if (stages == 1) return 1;
  // The first stage sits at the start of the bar, so paying it alone gives 0 when there are
  // several. With 5 stages and 3 paid the result is 2 / 4 = 0.5; without the casts the integer
  // division would give 0.
  return static_cast<float>(paid - 1) / static_cast<float>(stages - 1);
}

// Shares 1300 units among the gaps between stages: 5 stages have 4 gaps of 325, and 4 stages have
// 3 gaps of 433, the remainder being dropped. One stage or none has no gap to divide by.
int FaneActivityView::StageSpacing(int stages) { return stages <= 1 ? 0 : 1300 / (stages - 1); }

void FaneActivityView::InitUI() {
  OnClick("btnClose", {this, &FaneActivityView::OnCloseClicked});
  OnClick("mainHelpBtn", {this, [this] {
                            if (!isplayEffect) OpenView(kHelpKey);
                          }});
  OnClick("costItemHelpBtn", {this, &FaneActivityView::ShowCostItemInfo});
  // The node that ShowCostItemInfo turns on hides itself when pressed, ahead of its timer.
  OnClick("bg4btn", {this, [this] { GetDict("bg4btn")->SetActive(false); }});
  _hand.Bind(GetDict("Hand"), kHandClip);
}

void FaneActivityView::onOpen(const Payload&) {
  SetNoPlayOpenCard(false);
  rongcuoIndex = 0;
  GetDict("bg4btn")->SetActive(false);
  _faneActivitytDataModule = Injected<IFaneActivityDataImpl>();
  faneBean = _faneActivitytDataModule->GetFaneBean();
  SetIsplayEffect(false);
  // The cost item and the tip for an empty stock come from this row, so without a board or a row
  // the view closes before anything is drawn.
  faneActivity_DataConfig = faneBean ? FaneActivity_Data::Get(faneBean->groupId) : nullptr;
  if (!faneActivity_DataConfig) return CloseView();
  costId = faneActivity_DataConfig->ItemId;
  if (_faneActivitytDataModule->GetActivityInfo(0, true)) {
    AddTimerComponent(
        GetDict("TimeText"),
        Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::FaneActivity, 0), true, "");
  }
  LoadSprite(Find<Image>("costItemIcon"), AssetsType::Item, costId);
  // Passing true builds the item nodes from scratch; passing false redraws the nodes already
  // there.
  RedrawAll(true);
  RefreshStageRewardInfo(true);
  StopAnimator(GetDict("viewParent"));
  FirstVisit();
}

// The grid goes first because RefreshGridInfo fetches the bean that Level reads. The backgrounds
// and pillars would otherwise be drawn for the previous board.
void FaneActivityView::RedrawAll(bool isNeedAddItem) {
  RefreshGridInfo(isNeedAddItem);
  RefreshBg(isNeedAddItem);
  RefreshPillarInfo(isNeedAddItem);
  CostRefresh();
}

// The help opens on the player's first visit of each run, and the hand follows it.
void FaneActivityView::FirstVisit() {
  const std::string key =
      std::to_string(Injected<IUserDataModule>()->UiD) + std::to_string(faneBean->aid);
  if (Game::Storage()->UserLoad<int>(key, 0) > 0) return;
  // Armed before the help opens, since the hand is only played later, on FaneActivityShowHand.
  _hand.Arm();
  OpenView(kHelpKey);
  Game::Storage()->UserSave(key, 1);
}

// Looked up on each call, so the answer follows the bean fetched last. It is null without a bean
// or a matching row; ShowCell and PillarItemOf use the result unchecked and count on their callers
// having tested it.
Ref<FaneActivity_GameLevel> FaneActivityView::Level() const {
  return faneBean ? FaneActivity_GameLevel::Get(faneBean->levelId) : nullptr;
}

// Recomputes the id of each child until one matches, so the order of the grid's children must stay
// the order in which RefreshGridInfo numbers the cells. An unknown id gives an empty handle.
Handle<Node> FaneActivityView::CellNode(const std::string& id) const {
  const auto level = Level();
  const Handle<Node> grid = GetDict("gridParent");
  if (!level || level->Row < 1) return {};
  for (int index = 0; index < grid->ChildCount(); ++index) {
    if (CellId(index, level->Row) == id) return grid->Child(index);
  }
  return {};
}

// Gives an empty handle for a missing cell or one without an item. While a piece is in flight its
// node hangs under flyParent, so its cell counts as having none.
Handle<Node> FaneActivityView::CellItem(const Handle<Node>& cell) const {
  const Handle<Node> parent = cell ? cell->FindDeep("itemParent") : Handle<Node>();
  return parent && parent->ChildCount() > 0 ? parent->Child(0) : Handle<Node>();
}

// This is where the view moves on to the module's current board. Code that needs the level from
// before a tap has to run ahead of it.
void FaneActivityView::RefreshGridInfo(bool isNeedAddItem) {
  _faneActivitytDataModule = Injected<IFaneActivityDataImpl>();
  faneBean = _faneActivitytDataModule->GetFaneBean();
  const auto level = Level();
  if (!level || level->Row < 1) return;
  if (const auto data = FaneActivity_Data::Get(faneBean->groupId))
    Find<Text>("TitleText")->SetText(Game::Localize(data->Title));
  faneActivityGridHaveItemDataList =
      _faneActivitytDataModule->GetFaneActivityGridHaveItemDataList();
  const Handle<Node> grid = GetDict("gridParent");
  // The grid can have more children than the level has cells, so the leftovers of a larger level
  // have to go before the loop turns on the ones in use.
  for (int index = 0; index < grid->ChildCount(); ++index) grid->Child(index)->SetActive(false);
  const auto layout = grid->Get<GridLayout>();
  layout->columns = level->Row;
  layout->cellSize = Vec2(kCellSide * level->scale);
  MarkLayoutDirty(grid);
  for (int down = 0; down < level->Col; ++down) {
    for (int across = 0; across < level->Row; ++across) {
      // Row counts the cells in a line and Col the lines. With Row 5, the cell at down 1 and
      // across 2 is child 1 * 5 + 2 = 7.
      const int index = down * level->Row + across;
      // A level larger than the grid is cut off at the last child there is.
      if (index >= grid->ChildCount()) return;
      ShowCell(grid->Child(index), CellId(index, level->Row), isNeedAddItem);
    }
  }
}

void FaneActivityView::ShowCell(Handle<Node> cell, const std::string& id, bool isNeedAddItem) {
  const float scale = Level()->scale;
  cell->SetLocalScale(Vec3(scale, scale, 1));
  cell->SetActive(true);
  const Handle<Node> cover = cell->FindDeep("bgIcon");
  cover->SetActive(!Holds(faneBean->openGrid, id));
  cell->FindDeep("spineshui")->SetActive(false);
  const Handle<Node> parent = cell->FindDeep("itemParent");
  // The loop ends only because each release takes the child out of its parent within the call.
  if (isNeedAddItem) {
    while (parent->ChildCount() > 0) ReleaseItemImmediate(parent->Child(parent->ChildCount() - 1));
  }
  const auto hidden = faneActivityGridHaveItemDataList.find(id);
  if (hidden == faneActivityGridHaveItemDataList.end()) {
    // The cell hides nothing on this board, but a redraw in place may find an item node from an
    // earlier one.
    if (const auto item = CellItem(cell)) item->SetActive(false);
  } else {
    const protos::Assets& asset = *hidden->second;
    const bool piece = IsPiece(asset);
    const Handle<Node> item =
        isNeedAddItem
            ? AddItem(piece ? FaneActivityView_cellItem_1 : FaneActivityView_cellItem_2, parent)
            : CellItem(cell);
    // A redraw in place creates nothing, so a cell with no item node is skipped here even though
    // the map lists an item for it.
    if (item) {
      item->SetActive(true);
      StopAnimator(item);
      item->SetAnchoredPosition({0, 0});
      const Handle<Text> count = item->FindDeep<Text>("cellItemText");
      count->GetNode()->SetActive(false);
      const Handle<Node> holder = item->FindDeep("iconOrParent");
      // A piece is shown by a model placed inside the holder, so the holder's own image is
      // switched off; other items are drawn by that image and get a count.
      if (piece) {
        holder->Get<Image>()->SetEnabled(false);
        count->SetText("");
        const auto row = FaneActivity_CollectItem::Get(asset.AssetsCid);
        if (isNeedAddItem && row) {
          const Handle<Node> model = AddItem(kPrefabFolder + row->CollectPrefab, holder);
          // The shine starts out transparent and is faded in by FlyOnlyFaneItemAni once the piece
          // is found.
          SetShine(model->FindDeep("cellItemIcon"), 0);
          model->SetLocalAngles({0, 0, 0});
        }
      } else {
        holder->Get<Image>()->SetEnabled(true);
        LoadSprite(holder->Get<Image>(), static_cast<AssetsType>(asset.AssetsType),
                   asset.AssetsCid);
        count->SetText(std::to_string(asset.AssetsNum));
      }
    }
  }
  // Set on every draw because a child's id depends on the level: child 7 is "2_1" with Row 5 but
  // "3_1" with Row 4. The handler captures the id by value.
  SetOnClick(cover->GetOrAdd<Button>(), {this, [this, cell, id] { OnCellClicked(cell, id); }});
}

void FaneActivityView::RefreshBg(bool isNeedAddItem) {
  const auto level = Level();
  // The backgrounds depend on the level and not on which cells are open, so a redraw in place
  // leaves them alone.
  if (!isNeedAddItem || !level) return;
  const auto replace = [this](const char* parentName, const std::string& prefab) {
    const Handle<Node> parent = GetDict(parentName);
    if (parent->ChildCount() > 0) ReleaseItemImmediate(parent->Child(0));
    // An empty prefab name leaves the parent bare.
    if (!prefab.empty()) AddItem(kPrefabFolder + prefab, parent);
  };
  replace("bgParent_rewad", level->RewardBgPrefab);
  replace("bgParent", level->BgPrefab);
}

void FaneActivityView::RefreshPillarInfo(bool isNeedAddItem) {
  const auto level = Level();
  if (!level) return;
  RefreshPillarInfo2(CoverToMultassetsT(level->LeftItem), isNeedAddItem, GetDict("leftGridParent"),
                     GetDict("leftParentBg"));
  RefreshPillarInfo2(CoverToMultassetsT(level->RightItem), isNeedAddItem,
                     GetDict("rightGridParent"), GetDict("rightParentBg"));
}

// Child k of a pillar stands for entry k of the level's list, and PillarItemOf relies on that
// match when it looks for a flight's target.
void FaneActivityView::RefreshPillarInfo2(const std::vector<AssetsEntry>& pieces,
                                          bool isNeedAddItem, Handle<Node> pillar,
                                          Handle<Node> background) {
  if (isNeedAddItem) {
    for (const Handle<Node>& parent : {pillar, background}) {
      while (parent->ChildCount() > 0)
        ReleaseItemImmediate(parent->Child(parent->ChildCount() - 1));
    }
  }
  for (size_t k = 0; k < pieces.size(); ++k) {
    const auto row = FaneActivity_CollectItem::Get(pieces[k].id);
    // Stops instead of skipping, because a skipped entry would shift the later children: the third
    // piece would become child 1 while still being looked up as child 2.
    if (!row) break;
    const Handle<Node> item =
        isNeedAddItem ? AddItem(kPillarItemPath + std::to_string(row->ModelSize), pillar)
        : static_cast<int>(k) < pillar->ChildCount() ? pillar->Child(static_cast<int>(k))
                                                     : Handle<Node>();
    if (!item) break;
    StopAnimator(item->FindDeep("Rewardanimi"));
    const Handle<Node> black = item->FindDeep("blackImage");
    LoadSprite(black->Get<Image>(), row->BlackIcon);
    black->SetActive(true);
    const Handle<Node> colour = item->FindDeep("Image");
    LoadSprite(colour->Get<Image>(), row->Icon);
    // The black picture stays on, and the coloured one joins it once the piece is in the collected
    // list. The type is compared as well, since other kinds of asset may use the same id.
    colour->SetActive(std::ranges::any_of(faneBean->collectItemList, [&](const auto& found) {
      return found->AssetsType == kPieceType && found->AssetsCid == pieces[k].id;
    }));
    const float scale = PillarScale(row->ModelSize);
    item->SetLocalScale(Vec3(scale, scale, scale));
  }
  RebuildLayout(pillar);
}

void FaneActivityView::RefreshStageRewardInfo(bool isNeedAddItem) {
  const auto& stages = _faneActivitytDataModule->GetFaneActivityStageData();
  const int count = static_cast<int>(stages.size());
  // With no stages known, the strip keeps whatever it showed before.
  if (count == 0) return;
  const Handle<Node> group = GetDict("stageRewardGroup");
  if (isNeedAddItem) {
    while (group->ChildCount() > 0) ReleaseItem(group->Child(group->ChildCount() - 1));
  }
  int paid = 0;
  const FaneActivityStageSingleData* firstUnpaid = nullptr;
  for (int index = 0; index < count; ++index) {
    const Handle<Node> item = isNeedAddItem ? AddItem(faneActivityView_StageItemPath, group)
                              : index < group->ChildCount() ? group->Child(index)
                                                            : Handle<Node>();
    if (!item) break;
    const Handle<Node> parent = item->FindDeep("StageItemParent");
    parent->SetActive(true);
    ShowStage(parent, *stages[index].FaneActivityStageConfig, stages[index].isGet);
    if (stages[index].isGet) {
      ++paid;
    } else if (!firstUnpaid) {
      firstUnpaid = &stages[index];
    }
    // The last stage is drawn in EndStageItem. Its entry in the strip stays there with its content
    // hidden, so the strip still holds one child per stage for the spacing worked out from count.
    if (index == count - 1) {
      parent->SetActive(false);
      ShowStage(GetDict("EndStageItem")->FindDeep("StageItemParent"),
                *stages[index].FaneActivityStageConfig, stages[index].isGet);
    }
  }
  // Shows the next reward to reach. Once the stages are all paid, the picture is left as it was.
  if (firstUnpaid)
    LoadSprite(Find<Image>("stageRewardShowImage"), firstUnpaid->FaneActivityStageConfig->Icon1);
  // The bar is driven by the number of paid stages, so it lines up with the marks only when stages
  // are paid in order.
  Find<Slider>("stageSlider")->SetValueSilently(StageBar(paid, count));
  const auto layout = group->Get<LinearLayout>();
  layout->gap = static_cast<float>(StageSpacing(count));
  layout->padding.left = kStripPadding;
  layout->padding.right = kStripPadding;
  RebuildLayout(group);
  // Read after the rebuild, because the gap and padding set above change the group's width. A
  // width of 1500 gives a slider of 1500 - 2 * 50 = 1400.
  const float width = group->Size().x;
  const Handle<Node> slider = GetDict("stageSlider");
  slider->SetSize({width - 2 * kStripPadding, slider->Size().y});
  GetDict("Content")->SetSize({width, kStripHeight});
}

void FaneActivityView::ShowStage(Handle<Node> parent, const FaneActivity_Stage& stage, bool paid) {
  parent->FindDeep("icon_open")->SetActive(paid);
  parent->FindDeep("ValueTxt")->SetActive(false);
  const Handle<Node> icon = parent->FindDeep("icon");
  LoadSprite(icon->Get<Image>(), stage.Icon);
  // The tip goes with the next touch, so a tap on the close button or the board behind it is
  // never lost under the tip.
  TipControlExtension::TipBox(icon, TipDirection::Up, "ui_levelup_Reward",
                              CovertToMultAssets(stage.RewardItemTeam));
}

void FaneActivityView::CostRefresh() {
  Find<Text>("costItemNumText")->SetText(std::to_string(Held(costId)));
}

void FaneActivityView::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(ITEM_CHANGED, {this, [this](const EventObject&) { CostRefresh(); }});
  // A new board ends the effect state and rebuilds the cells, backgrounds and pillars, while the
  // stage entries are reused. NextOrClose dispatches this same event to go on.
  BindEvent(FaneActivityDataInit, {this, [this](const EventObject&) {
                                     SetIsplayEffect(false);
                                     RedrawAll(true);
                                     RefreshStageRewardInfo(false);
                                   }});
  BindEvent(FaneActivityDataRefresh, {this, &FaneActivityView::OnOpened});
  // In the effect state the view stays open, and the check in NextOrClose closes it at the end of
  // the sequence if the fane has stopped running.
  BindEvent(FaneActivityGetFinish, {this, [this](const EventObject&) {
                                      if (!_faneActivitytDataModule->IsRunning(0) && !isplayEffect)
                                        CloseView(kKey);
                                    }});
  BindEvent(FaneActivityGetFinishEnd, {this, [this](const EventObject&) {
                                         if (!isplayEffect) CloseView(kKey);
                                       }});
  BindEvent(FaneActivityShowHand, {this, [this](const EventObject&) { _hand.Play(); }});
  // Only failed replies are acted on here. A successful one reaches the view as
  // FaneActivityDataRefresh and goes to OnOpened.
  BindEvent(protos::OpenGridFaneActivity_C::kId, {this, [this](const EventObject& event) {
                                                    if (!event.m_eventData.Is<NetResponsePackage>())
                                                      return;
                                                    if (event.Data<NetResponsePackage>().HasError())
                                                      OnRefused();
                                                  }});
}

// A refused cell has no sequence to end the effect state. It ends with the strike, which would
// otherwise break the cover after the board had been redrawn.
void FaneActivityView::OnRefused() {
  isRefused = true;
  // If the strike is still playing, the flag alone is left behind and Strike ends the cell when it
  // gets there.
  if (isChuiZiAniFinish) EndRefusedCell();
}

// The refused id is not among the open cells, so the redraw puts its cover back, and CostRefresh
// restores the count that the tap had lowered by one.
void FaneActivityView::EndRefusedCell() {
  isRefused = false;
  SetIsplayEffect(false);
  RefreshGridInfo(false);
  CostRefresh();
}

void FaneActivityView::OnCellClicked(Handle<Node> cell, std::string id) {
  _hand.Hide();
  PlayNormalUIBtnSound();
  if (Held(costId) < 1) return Tip::T(Game::Localize(faneActivity_DataConfig->Tip3));
  if (!_faneActivitytDataModule->IsRunning(0) || isplayEffect) return;
  // Cleared before the request goes out. An isPostGet left over from the previous cell would make
  // Strike show a reward before this cell's reply had come.
  isPostGet = false;
  isChuiZiAniFinish = false;
  isRefused = false;
  SetIsplayEffect(true);
  curSetGridItem = cell;
  curSetGridItemGridStr = id;
  SetNoPlayOpenCard(true);
  // Shows the cost as already paid, without waiting for the server: 1 held is drawn as 0. The next
  // CostRefresh puts the real count back.
  Find<Text>("costItemNumText")->SetText(std::to_string(std::max(Held(costId) - 1, 0)));
  _faneActivitytDataModule->OpenGridFaneActivity(id);
  openGridFaneActivity_S = nullptr;
  // CompletedBy is evaluated before the strike starts, so the animation it chooses does not depend
  // on when the reply arrives.
  StartRoutine(Strike(cell, CompletedBy(id)));
}

// The item that this cell completes on the board as it stood before the cell: the last group whose
// other cells are all open.
Ref<protos::Assets> FaneActivityView::CompletedBy(const std::string& id) const {
  Ref<protos::Assets> found;
  for (const auto& group : faneBean->gameDataBean) {
    if (!Holds(group->gridList, id)) continue;
    // The tapped cell counts as open. In a group of "0_0", "0_1" and "1_0" with the first two
    // open, tapping "1_0" completes it; with only "0_0" open it does not.
    const bool last = std::ranges::all_of(group->gridList, [&](const std::string& other) {
      return other == id || Holds(faneBean->openGrid, other);
    });
    if (last) found = group->assets;
  }
  return found;
}

Task<> FaneActivityView::Strike(Handle<Node> cell, Ref<protos::Assets> found) {
  // Holds a reference for as long as the coroutine lives, so the members used after a co_await
  // still exist. The other coroutines here do the same.
  const Ref<FaneActivityView> self(this);
  const Handle<Node> hammer = GetDict("spine");
  hammer->SetPosition(cell->Position());
  const bool piece = found && IsPiece(*found);
  SpineTools::Play(hammer, piece ? "attack02" : "attack01", false);
  const Handle<Node> cover = cell->FindDeep("bgIcon");
  // Both branches last one second, 0.8 + 0.2 or 0.55 + 0.45, and differ in when the cover goes. A
  // piece gets no clip here, because its flight follows in RevealFound.
  if (piece) {
    co_await Delay(0.8);
    cover->SetActive(false);
    co_await Delay(0.2);
  } else {
    co_await Delay(0.55);
    cover->SetActive(false);
    if (const auto item = found ? CellItem(cell) : Handle<Node>()) {
      PlayState(item, "FaneActivitycell");
      item->FindDeep("cellItemText")->SetActive(true);
    }
    co_await Delay(0.45);
  }
  // Set ahead of the two tests: a reply or refusal that is already in is dealt with here, and a
  // later one finds the flag set and is dealt with by its own handler.
  isChuiZiAniFinish = true;
  if (isRefused) co_return EndRefusedCell();
  if (isPostGet) ShowGridReward(openGridFaneActivity_S);
}

void FaneActivityView::OnOpened(const EventObject& event) {
  const auto reply = event.m_eventData.As<protos::OpenGridFaneActivity_S>();
  // A payload of another type is ignored. A reply that beats the strike is stored, and Strike
  // picks it up at its end.
  if (!reply) return;
  isPostGet = true;
  openGridFaneActivity_S = reply;
  if (isChuiZiAniFinish) ShowGridReward(reply);
}

void FaneActivityView::ShowGridReward(Reply reply) {
  if (!curSetGridItem) return;
  // A positive id marks a cell that completed an item; otherwise the sequence goes straight to the
  // remaining covers.
  if (reply->assets && reply->assets->AssetsCid > 0) {
    StartRoutine(RevealFound(reply));
    return;
  }
  // With nothing found, taps are accepted again at once, whereas a find keeps the effect state up
  // while its item is shown.
  SetIsplayEffect(false);
  StartRoutine(ShowRemainReward(reply));
}

Task<> FaneActivityView::RevealFound(Reply reply) {
  const Ref<FaneActivityView> self(this);
  co_await Delay(0.3);
  if (const auto item = CellItem(curSetGridItem)) {
    StopAnimator(item);
    item->FindDeep("cellItemText")->SetActive(false);
  }
  // A piece is awaited for its whole flight, while another item drops on its own and gets a fixed
  // half second. If the flight returns early because a node is missing, the sequence still goes on
  // below.
  if (IsPiece(*reply->assets)) {
    co_await FlyOnlyFaneItemAni(reply->assets->AssetsCid);
  } else {
    DropFrom(curSetGridItem, *reply->assets);
    co_await Delay(0.5);
  }
  co_await ShowRemainReward(reply);
}

// Falls back to the first item of the left pillar when neither list has the id. A match in the
// right list replaces one in the left, as the search does not stop. The level must exist, which
// FlyOnlyFaneItemAni checks first.
Handle<Node> FaneActivityView::PillarItemOf(int cid) const {
  const auto level = Level();
  Handle<Node> target = GetDict("leftGridParent")->ChildCount() > 0
                            ? GetDict("leftGridParent")->Child(0)
                            : Handle<Node>();
  const std::pair<std::string, const char*> pillars[] = {{level->LeftItem, "leftGridParent"},
                                                         {level->RightItem, "rightGridParent"}};
  for (const auto& [items, name] : pillars) {
    const auto pieces = CoverToMultassetsT(items);
    const Handle<Node> pillar = GetDict(name);
    for (size_t k = 0; k < pieces.size() && static_cast<int>(k) < pillar->ChildCount(); ++k) {
      if (pieces[k].id == cid) target = pillar->Child(static_cast<int>(k));
    }
  }
  return target;
}

Task<> FaneActivityView::FlyOnlyFaneItemAni(int faneItemId) {
  const Ref<FaneActivityView> self(this);
  const auto level = Level();
  if (!level) co_return;
  Ref<protos::FaneGameDataBean> group;
  for (const auto& candidate : faneBean->gameDataBean) {
    if (candidate->assets && IsPiece(*candidate->assets) &&
        candidate->assets->AssetsCid == faneItemId)
      group = candidate;
  }
  if (!group || group->gridList.empty()) co_return;
  // The flight starts at the first cell of the group, not at the one tapped: in a group of "0_0"
  // and "0_1", opening "0_1" last still sends the piece off from "0_0".
  const Handle<Node> source = CellNode(group->gridList.at(0));
  const Handle<Node> item = CellItem(source);
  const Handle<Node> target = PillarItemOf(faneItemId);
  if (!item || !target) co_return;
  const Handle<Node> icon = item->FindDeep("cellItemIcon");
  const Handle<Node> strike = GetDict("qiaoJiEffect");
  strike->SetPosition(icon ? icon->Position() : item->Position());
  Restart(strike);

  co_await Delay(0.8);
  item->SetParent(GetDict("flyParent"));
  const Vec3 start = item->Position();
  const Vec3 end = target->Position();
  // The bend of the curve lies above the midpoint: from (0, 0) to (400, 200) it is at (200, 100 +
  // 240), that is (200, 340).
  const Vec3 middle = (start + end) / 2.f + Vec3(0, kArcLift, 0);
  item->SetActive(true);
  // A flight still under way is stopped first, and the member is emptied before the old tween is
  // killed.
  if (_sequence) std::exchange(_sequence, nullptr)->Kill();
  item->SetPosition(start);
  item->SetLocalScale(Vec3(level->scale, level->scale, level->scale));

  co_await Delay(0.1);
  const Handle<Node> trail = GetDict("tuoWeiEffect");
  if (icon) {
    trail->SetParent(icon);
    trail->SetLocalPosition({0, 0, 0});
    Restart(trail);
    icon->SetLocalAngles({0, 0, 0});
    TweenRotate(icon, {0, 0, 15}, 0.05f)->SetLoops(10, LoopType::Yoyo)->SetEase(Ease::InOutQuad);
    SetShine(icon, 0);
    // The fade takes 0.5 s and the flight starts 0.4 s after it, so the shine reaches full
    // strength just after take-off.
    TweenValue(0.f, 1.f, 0.5f, {icon, [icon](float amount) { SetShine(icon, amount); }});
  }

  co_await Delay(0.4);
  if (icon) icon->SetLocalAngles({0, 0, 0});
  TweenScale(item, 0.4f, 0.5f)->SetEase(Ease::InQuad);
  _sequence =
      TweenValue(0.f, 1.f, 0.5f,
                 {item,
                  [item, start, middle, end](float t) {
                    item->SetPosition(Tools::CalculateCubicBezierPoint(t, start, middle, end));
                  }})
          ->SetEase(Ease::InQuad);
  co_await _sequence->Finished();

  strike->SetActive(false);
  // Goes back to its own cell before being hidden, so that later redraws find it through CellItem
  // and can reuse it.
  item->SetParent(source->FindDeep("itemParent"));
  item->SetLocalPosition({0, 0, 0});
  item->SetActive(false);
  // The trail is a single node shared by all flights. Left under the icon, it would go with the
  // piece when the cell's items are next released.
  trail->SetParent(GetDict("EffectParent"));
  trail->SetLocalScale({1, 1, 1});
  trail->SetActive(false);
  PlayState(target->FindDeep("Rewardanimi"), "FaneActivityView_1");
  // Both pictures on is how RefreshPillarInfo2 draws a collected piece, so the next redraw changes
  // nothing here.
  target->FindDeep("blackImage")->SetActive(true);
  target->FindDeep("Image")->SetActive(true);
  co_await Delay(1.5);
}

void FaneActivityView::DropFrom(Handle<Node> from, const protos::Assets& item) {
  DropSetting drop(std::vector<Ref<protos::Assets>>{MakeRef<protos::Assets>(item)}, true);
  drop.From(Vec2(from->Position()));
  // The cost item flies to its own counter; for other items the drop keeps its default end point.
  if (item.AssetsCid == costId) drop.flyEndPos = Vec2(GetDict("costItemIcon")->Position());
  drop.jumpDirection = TipDirection::Right;
  DropHelper::DropSync(drop);
}

Task<> FaneActivityView::ShowRemainReward(Reply reply) {
  const Ref<FaneActivityView> self(this);
  const auto level = Level();
  if (!level) co_return;
  std::vector<std::pair<Handle<Node>, std::string>> remaining;
  for (int down = 0; down < level->Col; ++down) {
    for (int across = 0; across < level->Row; ++across) {
      const std::string id = CellId(down * level->Row + across, level->Row);
      // The tapped cell is left out by its id, because the view's bean may not list it as open
      // yet.
      if (Holds(faneBean->openGrid, id) || id == curSetGridItemGridStr) continue;
      if (const auto cell = CellNode(id)) remaining.emplace_back(cell, id);
    }
  }
  // If the reply grants the remaining items, the covers break and the items drop. If it only pays
  // a stage, the covers break and nothing is dropped from under them.
  const bool granted = !reply->remainAssets.empty();
  const bool staged = !reply->stageAssets.empty() && !remaining.empty();
  if (granted || staged) {
    for (size_t j = 0; j < remaining.size(); ++j) {
      StartRoutine(BreakCover(remaining[j].first, remaining[j].second,
                              0.5f + 0.1f * static_cast<float>(j + 1), granted));
    }
    // Covers break 0.1 s apart, the first after 0.6 s. With 10 cells granted, the last breaks at
    // 1.5 s and drops its item 0.7 s later, at 2.2 s, while this wait lasts 1.0 + 2.4 = 3.4 s,
    // which leaves the last drop time to play.
    co_await Delay(static_cast<float>(remaining.size()) * 0.1f + (granted ? 2.4f : 1.5f));
  }
  co_await InterludeAni(reply);
}

Task<> FaneActivityView::BreakCover(Handle<Node> cell, std::string id, float after, bool drop) {
  const Ref<FaneActivityView> self(this);
  co_await Delay(after);
  const Handle<Node> breaking = cell->FindDeep("spineshui");
  breaking->SetActive(true);
  SpineTools::Play(breaking, "sui", false);
  cell->FindDeep("bgIcon")->SetActive(false);
  if (!drop) co_return;
  co_await Delay(0.1);
  const auto hidden = faneActivityGridHaveItemDataList.find(id);
  const Handle<Node> item = CellItem(cell);
  // A cell that hides nothing has only its cover to lose.
  if (hidden == faneActivityGridHaveItemDataList.end() || !item) co_return;
  PlayState(item, "FaneActivitycell");
  item->FindDeep("cellItemText")->SetActive(true);
  co_await Delay(0.6);
  DropFrom(item, *hidden->second);
  item->SetActive(false);
}

// A stage reward needs the stages on screen; without them the sequence stops here.
bool FaneActivityView::StagesShown(const Reply& reply) const {
  if (reply->stageAssets.empty()) return true;
  return !_faneActivitytDataModule->GetFaneActivityStageData().empty() &&
         GetDict("stageRewardGroup")->ChildCount() > 0;
}

Task<> FaneActivityView::InterludeAni(Reply reply) {
  const Ref<FaneActivityView> self(this);
  if (!StagesShown(reply)) {
    SetNoPlayOpenCard(false);
    co_return;
  }
  // The view's bean still holds the level from before the tap here. A reply without a board counts
  // as a change of level, so the closing clip plays then too.
  const bool sameLevel = reply->faneDataBean && reply->faneDataBean->levelId == faneBean->levelId;
  if (!sameLevel) {
    PlayState(GetDict("viewParent"), "FaneActivityView_reward");
    co_await Delay(2);
  }
  ShowStageAward(reply);
}

void FaneActivityView::ShowStageAward(Reply reply) {
  // Tested again because InterludeAni may have waited two seconds since its own test, and the
  // stages can change in that time.
  if (!StagesShown(reply)) {
    SetNoPlayOpenCard(false);
    return;
  }
  if (reply->stageAssets.empty()) {
    StartRoutine(InterludeAni2(reply));
    return;
  }
  // Carries the sequence on after the reward view. The flag is lowered before PlayNextCardPack is
  // dispatched, so a listener that reads it finds it cleared.
  const Callback<> confirmed{this, [this, reply] {
                               SetNoPlayOpenCard(false);
                               EventSystem::Instance().Dispatch(LocalMessageType::PlayNextCardPack);
                               StartRoutine(InterludeAni2(reply));
                             }};
  std::vector<RewardTemplate> shown;
  for (const auto& entry : reply->stageAssets) {
    // Card packs are kept out of the reward view. If the stage paid nothing else, there is no view
    // to confirm, so the callback is called directly and the sequence does not stall.
    if (entry->AssetsType != kCardPack) shown.emplace_back(*entry);
  }
  if (shown.empty()) return confirmed();
  OpenView("RewardView", RewardModule(std::move(shown), confirmed));
}

Task<> FaneActivityView::InterludeAni2(Reply reply) {
  const Ref<FaneActivityView> self(this);
  SetNoPlayOpenCard(false);
  const int next = reply->faneDataBean ? reply->faneDataBean->levelId : 0;
  // Three cases: the same level goes on without a clip, another level plays its opening clip for
  // 1.1 s, and 0, for a reply without a board, goes straight to NextOrClose.
  if (next == faneBean->levelId) co_return NextOrClose(true);
  if (next > 0) {
    PlayState(GetDict("viewParent"), "FaneActivityView_reward_1");
    co_await Delay(1.1);
    StopAnimator(GetDict("viewParent"));
  }
  NextOrClose(false);
}

// The board goes on while the fane runs; otherwise the visit ends.
void FaneActivityView::NextOrClose(bool sameLevel) {
  if (!_faneActivitytDataModule->IsRunning(0)) return CloseView(kKey);
  EventSystem::Instance().Dispatch(LocalMessageType::FaneActivityDataInit);
  // For a new level the rebuild is left to this view's own FaneActivityDataInit handler. On the
  // same level the view also redraws in place here.
  if (!sameLevel) return;
  SetIsplayEffect(false);
  RefreshGridInfo(false);
  RefreshPillarInfo(false);
  RefreshStageRewardInfo(false);
  CostRefresh();
}

void FaneActivityView::SetIsplayEffect(bool value) { isplayEffect = value; }

void FaneActivityView::ShowCostItemInfo() {
  const Handle<Node> catcher = GetDict("bg4btn");
  catcher->SetActive(true);
  const Handle<Node> panel = GetDict("Bg4");
  // The inner roots are laid out before the panel, so that its size can follow theirs.
  RebuildLayout(panel->FindDeep("TitleRoot"));
  RebuildLayout(panel->FindDeep("PanelRoot"));
  RebuildLayout(panel);
  // Without this, opening the info at 0 s and again at 3 s would let the first timer hide it at 4
  // s, after one second instead of four.
  if (_bg4Timer) _bg4Timer->Kill();
  _bg4Timer = DelayedCall(kInfoSeconds, {catcher, [catcher] { catcher->SetActive(false); }});
}

// A sequence whose end never comes would hold the view; the 30th press in the effect state lets
// the next one close it.
void FaneActivityView::OnCloseClicked() {
  if (!isplayEffect) return CloseView(kKey);
  // The presses add up over the whole visit, because the counter is reset in onOpen and not
  // between cells.
  if (++rongcuoIndex >= kClosePressesThatGiveUp) isplayEffect = false;
}

// Clears what a sequence cut short can leave behind: the flag raised by the tap, the hand and the
// effect state. The help is a view of its own, so it has to be closed by its key.
void FaneActivityView::onClose() {
  BasePopup::onClose();
  SetNoPlayOpenCard(false);
  ClearItem();
  _hand.Hide();
  CloseView(kHelpKey);
  SetIsplayEffect(false);
  HandBackToLoginPopups();
}

}  // namespace thornvale
