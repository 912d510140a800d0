/*
 * Shows a grid gift as a board of tiles joined by arrows, with a countdown and a bar of rewards
 * beside it. onOpen looks the grid up by its key, and the slots and arrows are gathered before
 * ShowBoard places one tile to a slot. A tile starts a claim or a purchase itself; the view does
 * not wait on the tile but moves when ActivityGift_GetGift or ActivityGift_GetReward arrives.
 * Rewards are then shown or held back, and AfterGift slides the row, after which the board is
 * built anew from the grid's curGiftData. Tiles and view read the same activityGridData, so a
 * change to it shows at the next redraw.
 */
#include "activities/gifts/grid/views/six_grid_limit_activity_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "activities/gifts/grid/views/grid_gift_bar.h"
#include "activities/gifts/grid/views/grid_gift_items.h"
#include "activities/gifts/step/step_gift_modules.h"
#include "activities/gifts/step/views/step_gift_board_view.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/slider.h"
#include "net/net_manager.h"
#include "protos/activity_records.h"
#include "protos/gift_grid.h"
#include "services/platform/sdk_service.h"
#include "tables/GiftGrid.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/step_reward_icon.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr const char* kKey = GridGiftViewKeys::KeySixGridLimitActivityView;
constexpr char kHub[] = "OperatingCenterView";
constexpr char kRewardView[] = "RewardView";
constexpr char kFreeText[] = "zhuanpan_free";
constexpr char kDefaultTileBackground[] =
    "Prefab/UI/Sixgridactivity/SixGridLimitActivityView_ItemBg1";
constexpr char kTileRight[] = "Prefab/UI/Sixgridactivity/SixgiridItem5";
constexpr char kTileCardPack[] = "Prefab/UI/Sixgridactivity/SixgiridItem6";
constexpr char kTileMany[] = "Prefab/UI/Sixgridactivity/SixgiridItem7";
// Five arrows join six tiles, since an arrow stands between two neighbours.
constexpr int kArrows = 5;
// Seconds. It serves both as the time in which further taps on a free step are dropped and as the
// wait that lets a tile's animation play before its claim goes out.
constexpr float kClickPause = 1;
constexpr float kMoveSeconds = 0.4f;
// Must stay longer than kMoveSeconds: the redraw releases the tiles, so with 0.4 for the move and
// 0.6 here the row has 0.2 seconds to rest before it is replaced.
constexpr float kRedrawDelay = 0.6f;
constexpr float kSecondIconSide = 100;
// These two constants choose between the two marks on a tile's first icon. A theme found in
// neither shows no mark.
constexpr int kMarkedThemes[] = {17, 5};
constexpr int kOtherMarkTheme = 16;
constexpr Color kGreyOutline = Color::FromBytes(164, 164, 164);
constexpr Color kPayOutline = Color::FromBytes(224, 149, 31);

// A param that does not parse as a number gives 0, which MakeTile reads as a step without a
// purchase.
int PurchaseIdOf(const GiftGrid_Data& gift) { return engine::TryParseInt(gift.param).value_or(0); }

}  // namespace

void SixGridActivityItemBase::InitUI() {
  // SetData calls this at each filling, so the flag keeps the lookups and click handlers to the
  // first call. It also keeps a later call from hiding _current again.
  if (std::exchange(_bound, true)) return;
  _free = Find<Button>("BJ/NoBuy");
  _buy = Find<Button>("BJ/BuyBtn");
  _buyText = Find<Text>("BJ/BuyBtn/BuyText");
  _freeText = Find<Text>("BJ/NoBuy/BuyText");
  _current = Find("SkinBg/bg_4");
  _other = Find("SkinBg/bg_3");
  if (const Handle<Node> skin = Find("SkinBg")) _animator = skin->Get<engine::Animator>();
  _mark = Find("BJ/icon1/icon_di");
  _mark1 = Find("BJ/icon1/icon_di_1");
  _glow = Find("SkinBg/jq_tx_guangqiu");
  for (const auto& node : {_current, _mark, _mark1}) SelfSetActive(node, false);
  SetOnClick(_buy, {this, [this] { OnClickPayBtn(); }});
  SetOnClick(_free, {this, [this] { OnClickFreeBtn(); }});
}

void SixGridActivityItemBase::SetData(const Ref<ActivityGridData>& grid,
                                      const Ref<GiftGrid_Data>& gift, bool, int index,
                                      const Ref<GiftGrid_ThemeConfig>& theme) {
  m_index = index;
  // Binds the nodes first, so a tile can be filled whether or not its InitUI has already run.
  InitUI();
  const int themeId = theme ? theme->ThemeConfig : 0;
  SelfSetActive(_mark, std::ranges::find(kMarkedThemes, themeId) != std::end(kMarkedThemes));
  SelfSetActive(_mark1, themeId == kOtherMarkTheme);
  const bool first = index == 0;
  SelfSetActive(_glow, first);
  // The tile in slot 0 gets the highlight and the opening animation. Its _other skin stays up for
  // one more second, so that it does not vanish before the animation has covered the change.
  if (first) {
    SelfSetActive(_current, true);
    if (_animator) {
      _animator->SetEnabled(true);
      _animator->Play("sixgirid");
    }
    DelayedCall(kClickPause, {this, [this] { SelfSetActive(_other, false); }});
  } else {
    if (_animator) _animator->Stop();
    SelfSetActive(_other, true);
  }
  _grid = grid;
  _gift = gift;
  // A tile filled again must not inherit the tap lock of the step it showed before.
  ishandler = false;
  // The order matters: FillDataDic reads _gift, ShowDataDic draws from the dictionary, and the
  // clear comes last. Because FillDataDic keeps the count already stored for a picture, leftovers
  // would put an old count on the next step.
  FillDataDic();
  ShowDataDic();
  DataDic.clear();
  // The text goes by a blank param, while SetFunButton picks the visible button by the step's
  // type. Both texts are written, so whichever button is shown has its label.
  const bool free = engine::IsBlank(gift->param);
  for (const auto& text : {_buyText, _freeText}) {
    if (free) {
      SetTips(text, kFreeText);
    } else {
      SetContent(text, Game::Sdk()->GetSkuPrice(PurchaseIdOf(*gift)));
    }
  }
  RefreshData();
}

// One count for each picture, the first that comes; the step's own picture stands for them all.
void SixGridActivityItemBase::FillDataDic() {
  // With a picture of its own, a step rewarding 5 of one thing and 3 of another ends with one
  // entry whose count is 5. Without one, rewards that share a picture collapse in the same way,
  // and different pictures keep their order.
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(_gift->Item);
  for (const AssetsEntry& reward : rewards) {
    const std::string icon = _gift->ItemIcon.empty()
                                 ? StepRewardIcon(reward, static_cast<int>(rewards.size()))
                                 : _gift->ItemIcon;
    if (!DataDic.contains(icon)) DataDic.Add(icon, reward.count);
  }
}

void SixGridActivityItemBase::ShowEntry(int slot, const std::string& icon, int count, float side) {
  const std::string at = "BJ/icon" + std::to_string(slot);
  const auto image = Find<Image>(at + "/iconima");
  LoadSprite(image, icon, false);
  SetContent(Find<Text>(at + "/Text"), std::to_string(count));
  // A side of 0 leaves the picture at the size the prefab gives it. Otherwise the larger edge is
  // scaled to the side: a 200 by 50 picture with side 100 gets scale 0.5 and shows as 100 by 50
  // halved, that is 100 by 25.
  if (!image || side <= 0) return;
  image->SetNativeSize();
  const Vec2 size = image->GetNode()->Size();
  const float larger = std::max(size.x, size.y);
  if (larger > 0) image->GetNode()->SetLocalScale(side / larger);
}

bool SixGridActivityItemBase::IsCurrent() const { return m_isCurScore; }

// Settles which of the states the step is in by comparing its ID with the current step's, and sets
// m_isCurScore, which both click handlers check. IDs are therefore expected to rise along the
// ladder. With no current step, an ordered grid treats the step as already passed.
void SixGridActivityItemBase::RefreshData() {
  GetNode()->SetActive(true);
  ishandler = false;
  const auto& current = _grid->curGiftData;
  // In a grid without order there is no single current step: each one not yet received can be
  // taken, and a received one disappears from the board.
  if (_grid->GetsInAnyOrder()) {
    m_isCurScore = !_grid->IsReceived(_gift->ID);
    SetFunButton(!m_isCurScore, !m_isCurScore, false);
    if (!m_isCurScore) GetNode()->SetActive(false);
    return;
  }
  if (current && _gift->ID == current->ID) {
    m_isCurScore = true;
    return SetFunButton(false, false, false);
  }
  // With step 12 current, step 14 lands here and is grey and locked, while step 10 falls through
  // to the end and is grey, without a lock, and marked as taken.
  if (current && _gift->ID > current->ID) {
    m_isCurScore = false;
    return SetFunButton(true, true, false);
  }
  m_isCurScore = false;
  SetFunButton(true, false, true);
  // The same test that ShowBoard uses to leave a passed step undrawn, applied here to a tile that
  // already exists. Its arrow goes with it, or it would lead from an empty place.
  if (_grid->kindtype == GridKindType::ActivityType &&
      Injected<GridGiftDataModule>()->CheckIsSixLastGift(_gift)) {
    GetNode()->SetActive(false);
    SelfSetActive(_arrow, false);
  }
}

// The flags mean grey, locked and already taken. Grey and lock change the look alone; a locked
// button still accepts taps, so the player gets the tip that the step is not current. Only isget
// makes the buy button stop responding.
void SixGridActivityItemBase::SetFunButton(bool btnIsGray, bool islcok, bool isget) {
  const bool free = _gift->type == static_cast<int>(GridGiftType::freeType);
  SelfSetActive(_free ? _free->GetNode() : Handle<Node>(), free);
  SelfSetActive(_buy ? _buy->GetNode() : Handle<Node>(), _gift->type == 1);
  for (const auto& text : {_buyText, _freeText}) {
    if (text) text->outlineColor = btnIsGray ? kGreyOutline : kPayOutline;
  }
  for (const auto& button : {_free, _buy}) {
    if (!button) continue;
    SelfSetActive(button->GetNode()->FindDeep("lockIocn"), islcok);
    SetSaturationMaterial(button->GetNode(), btnIsGray);
  }
  if (_buy) _buy->interactable = !isget;
}

// The selection plays first; the claim goes a second later.
void SixGridActivityItemBase::OnClickFreeBtn() {
  if (ishandler) return;
  // Set before the check for the current step, so repeated taps on a step that is not current also
  // show the tip no more than once in that second.
  ishandler = true;
  DelayedCall(kClickPause, {this, [this] { ishandler = false; }});
  if (!IsCurrent()) return Tip::TL("ScrapsView_NotCur");
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->Play("sixgirid_1");
  }
  // The request is filled when the wait is over, from the _grid and _gift the tile holds then.
  DelayedCall(kClickPause, {this, [this] {
                              Game::Sdk()->ViewButtonClick("SixgridactivityView",
                                                           "ItemsFreeBtn_免费按钮", "");
                              protos::TryGetGridGift_C request;
                              _grid->FillRequest(request.activityType, request.instanceId);
                              request.getGiftId = _gift->ID;
                              NetManager::Post(request);
                            }});
}

void SixGridActivityItemBase::OnClickPayBtn() {
  if (!IsCurrent()) return Tip::TL("ScrapsView_NotCur");
  Game::Sdk()->ViewButtonClick("SixgridactivityView", "ItemsPayBtn_购买按钮", "");
  Game::Sdk()->Purchase(PurchaseIdOf(*_gift), Callback<>{this, &SixGridActivityItemBase::OnBought});
}

// Runs from the purchase callback. The animation gets its second before TakeBoughtStep changes the
// grid's data.
void SixGridActivityItemBase::OnBought() {
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->Play("sixgirid_1");
  }
  DelayedCall(kClickPause, {this, &SixGridActivityItemBase::TakeBoughtStep});
}

// Every bought step counts one, whatever it cost.
void SixGridActivityItemBase::TakeBoughtStep() {
  // Counted before the module is called, so whatever that call refreshes already sees the new
  // total.
  _grid->payMoney += 1;
  Injected<GridGiftDataModule>()->RefreshGridGiftData(_grid->GridKey(), _gift);
}

void SixGridActivityItem5::ShowDataDic() {
  for (const auto& [icon, count] : DataDic) ShowEntry(1, icon, count, 0);
}

// A card pack tile shows a single picture, the first in the dictionary, and its tip describes the
// first reward. Further rewards of the step are not drawn.
void SixGridActivityItem6::ShowDataDic() {
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(_gift->Item);
  const auto box = Find<Image>("BJ/Box");
  if (!DataDic.empty()) LoadSprite(box, DataDic.begin()->first);
  if (rewards.empty() || !box) return;
  // A tile above the middle opens its tip downwards, the others upwards. This needs the tile to
  // stand in its slot already, which is why MakeTile positions it before SetData.
  const auto direction =
      GetNode()->AnchoredPosition().y > 0 ? TipDirection::Down : TipDirection::Up;
  for (const Handle<Node>& target : {box->GetNode(), Find("BJ/Box/IntroductionBtn")}) {
    if (target)
      TipControlExtension::JouneryPhotosCardPackageTip(target, rewards.front().id, direction);
  }
}

void SixGridActivityItem7::ShowDataDic() {
  int slot = 0;
  for (const auto& [icon, count] : DataDic) {
    // The tile has two icon places, so a third picture and later ones are left out. The second is
    // fitted to kSecondIconSide, the first keeps its prefab size.
    if (++slot > 2) break;
    ShowEntry(slot, icon, count, slot == 2 ? kSecondIconSide : 0);
  }
}

void SixGridLimitActivityView::InitUI() {
  Jiantou = Find("Jiantou");
  Ditu = Find("Ditu");
  BgRoot = Find("BgRoot");
  scoreSlider = Find<engine::Slider>("scoreSlider");
  rewardParent = Find("rewardParent");
  rewardRoot = Find("rewardRoot");
  TimerTex = Find<Text>("TimerTex");
  OverTxt = Find<Text>("OverTxt");
}

void SixGridLimitActivityView::onOpen(const Payload& arg) {
  const std::optional<int> key = GridKeyOfArgument(arg);
  const auto grids = Injected<GridGiftDataModule>();
  activityGridData = key ? grids->GetActivityGridDataByType(*key) : nullptr;
  // Without an argument, or a grid of that key, there is nothing to show.
  if (!activityGridData || !activityGridData->localConfigData) return CloseView(kKey);
  giftGrid_ThemeConfig =
      grids->GetThemeConfig(activityGridData->activityinfo, activityGridData->localConfigData);
  using enum LocalMessageType;
  for (const LocalMessageType id : {ActivityGift_GetGift, ActivityGift_GetReward,
                                    JouneryPhotoOpenPackageComplete, LimitActivityStateChange}) {
    BindEvent(id);
  }
  const auto six = GameApp::Resolve<SixgridactivityModule>();
  // The list is the six-grid views' shared one: it holds this view's arrows while it is open.
  six->ClearArrowList();
  for (int i = 0; i < kArrows; ++i) six->SetArrowObj(Find("arrow" + std::to_string(i)));
  AddBackgrounds();
  TransformsList.clear();
  if (const Handle<Node> slots = Find("V3")) {
    // The child order of V3 is the slot order: tile 0 takes the position of the first child, and
    // so on.
    for (int i = 0; i < slots->ChildCount(); ++i) TransformsList.push_back(slots->Child(i));
  }
  ShowEndText();
  SetCountdown();
  ShowBoard();
  BuildBar();
}

void SixGridLimitActivityView::AddBackgrounds() {
  if (!giftGrid_ThemeConfig) return;
  for (const std::string& path :
       {giftGrid_ThemeConfig->viewBgPrefab, giftGrid_ThemeConfig->BgFrontPrefab}) {
    if (path.empty()) continue;
    const Handle<Node> layer = AddItem(path, BgRoot);
    if (!layer) continue;
    layer->SetLocalPosition({0, 0, 0});
    layer->SetLocalScale(1);
    if (const auto title = layer->FindDeep<Text>("tileText"))
      SetTips(title, giftGrid_ThemeConfig->tileName);
  }
}

void SixGridLimitActivityView::ShowEndText() {
  if (!OverTxt) return;
  const auto& current = activityGridData->curGiftData;
  const auto& last = activityGridData->maxGiftData;
  // The last step still counts as left while it is current: with both indexes at 12 the end text
  // stays hidden. Without a current or a last step the text shows.
  const bool stepsLeft = current && last && last->UnlockIndex >= current->UnlockIndex;
  OverTxt->GetNode()->SetActive(!stepsLeft);
  if (!stepsLeft && giftGrid_ThemeConfig) SetTips(OverTxt, giftGrid_ThemeConfig->tileName2);
}

void SixGridLimitActivityView::SetCountdown() {
  // The old timer is closed first, so that two countdowns never run for this view at once.
  if (m_activityTimerid > 0) Timer::CloseOneTimer(m_activityTimerid);
  m_activityTimerid = ArmGridCountdown(*activityGridData, TimerTex,
                                       {this, [this](const Payload&) { OnEndTime(); }});
}

void SixGridLimitActivityView::OnEndTime() {
  if (TimerTex) TimerComponent::DeSpawn(TimerTex->GetNode());
  // The timer has run out, so its id is dropped before the view closes; onClose then has none to
  // stop.
  m_activityTimerid = 0;
  CloseView(kKey);
  if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
}

void SixGridLimitActivityView::ShowBoard() {
  m_gridNum = 0;
  for (const auto& tile : _girdItemList) {
    if (tile) ReleaseItemImmediate(tile->GetNode());
  }
  _girdItemList.clear();
  // Child 0 of Ditu is kept. Going from the back means a release does not shift the children still
  // to be visited.
  for (int i = Ditu->ChildCount() - 1; i >= 1; --i) ReleaseItemImmediate(Ditu->Child(i));
  SelfSetActive(Jiantou, true);
  const auto grids = Injected<GridGiftDataModule>();
  const auto& current = activityGridData->curGiftData;
  Log::Guard([&] {
    for (const Ref<GiftGrid_Data>& gift : activityGridData->uigiftDataList) {
      // Steps from the current one on are drawn. An earlier one is drawn too, except in an
      // ActivityType grid when it is among the last six. No current step leaves the board empty.
      const bool drawn = current && (gift->ID >= current->ID ||
                                     activityGridData->kindtype != GridKindType::ActivityType ||
                                     !grids->CheckIsSixLastGift(gift));
      if (drawn) MakeTile(gift);
    }
  });
  ShowPathArrows();
}

// The tiles stand one to a slot from the first, so each arrow follows the slot that it leaves: near
// the end of a ladder, where the gifts taken among its last six are left off the board, an arrow
// of the gift's own place would point at an empty slot and leave the first two tiles unjoined.
void SixGridLimitActivityView::ShowPathArrows() {
  const auto six = GameApp::Resolve<SixgridactivityModule>();
  for (int i = 0; i < kArrows; ++i) SelfSetActive(six->GetTargetArrowObj(i), false);
  for (int slot = 0; slot + 1 < std::ssize(_girdItemList); ++slot) {
    // Arrows are registered in the reverse of the slot order. With three tiles, slot 0 takes arrow
    // 4, slot 1 takes arrow 3, and the last tile has none.
    const Handle<Node> arrow = six->GetTargetArrowObj(kArrows - 1 - slot);
    SelfSetActive(arrow, true);
    if (_girdItemList.at(slot)) _girdItemList.at(slot)->SetArrow(arrow);
  }
}

void SixGridLimitActivityView::MakeTile(const Ref<GiftGrid_Data>& gift) {
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(gift->Item);
  if (rewards.empty()) return;
  const AssetsType first = rewards.front().type;
  Handle<SixGridActivityItemBase> tile;
  if (first == AssetsType::JouneryPhotos) {
    tile = AddItem<SixGridActivityItem6>(kTileCardPack, Ditu);
  } else if (first == AssetsType::Currency || first == AssetsType::Item) {
    tile = rewards.size() == 1
               ? Handle<SixGridActivityItemBase>(AddItem<SixGridActivityItem5>(kTileRight, Ditu))
               : AddItem<SixGridActivityItem7>(kTileMany, Ditu);
  }
  // A step with no rewards, or whose first reward is of another type, makes no tile. m_gridNum
  // does not advance for it, so the next tile takes the slot and no gap appears.
  if (!tile) return;
  tile->GetNode()->name = "Tile" + std::to_string(m_gridNum + 1);
  // A tile beyond the number of slots keeps the position its prefab gives it.
  if (m_gridNum < std::ssize(TransformsList))
    tile->GetNode()->SetLocalPosition(TransformsList.at(m_gridNum)->LocalPosition());
  _girdItemList.push_back(tile);
  // The choice yields a temporary string, and binding it to a const reference keeps it alive until
  // the end of the method.
  const std::string& background =
      giftGrid_ThemeConfig && !giftGrid_ThemeConfig->giftBgPrefab.empty()
          ? giftGrid_ThemeConfig->giftBgPrefab
          : std::string(kDefaultTileBackground);
  AddItem(background, ViewTools::FindByPath(tile->GetNode(), "SkinBg/bgParent"));
  tile->SetData(activityGridData, gift, PurchaseIdOf(*gift) != 0, m_gridNum, giftGrid_ThemeConfig);
  ++m_gridNum;
}

void SixGridLimitActivityView::BuildBar() {
  const int style = activityGridData->localConfigData->ShowStyle;
  SelfSetActive(rewardRoot, style == 0);
  rewardItemList.clear();
  // A negative style has no bar at all. Style 0 fills rewardParent, a higher one iconParent. The
  // list was emptied above, so cells of an earlier bar are not refreshed later.
  if (style < 0) return;
  const Handle<Node> parent = style == 0 ? rewardParent : Find("iconParent");
  rewardItemList = FillGridBar(*this, parent, activityGridData);
  if (activityGridData->kindtype == GridKindType::ActivityType)
    SetGridSlider(scoreSlider, *activityGridData, false);
}

void SixGridLimitActivityView::RefreshBar() {
  for (const auto& cell : rewardItemList) {
    if (cell) cell->RefreshState();
  }
  // The running tween is stopped first, or two would move the same slider towards different
  // values.
  if (sliderTween) sliderTween->Kill();
  sliderTween = SetGridSlider(scoreSlider, *activityGridData, true);
}

void SixGridLimitActivityView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  using enum LocalMessageType;
  switch (event.Type()) {
    case ActivityGift_GetGift:
      OnGetGift(event.m_eventData.GetOr<Ref<GiftGrid_Data>>());
      break;
    case ActivityGift_GetReward:
      OnGetReward(event.Data<int>());
      break;
    case JouneryPhotoOpenPackageComplete:
      // Card pack rewards wait here until the pack opening has finished. The exchange empties the
      // list as the popup opens, so a second such event shows nothing twice.
      if (!catchtemplateList.empty()) {
        OpenView(kRewardView, RewardModule(std::exchange(catchtemplateList, {}),
                                           {this, &SixGridLimitActivityView::AfterGift}, true));
      }
      break;
    default:
      break;
  }
  RedManager::Instance().Refresh(RedConst::farm_holidayBuilding, "");
}

void SixGridLimitActivityView::OnGetGift(const Ref<GiftGrid_Data>& gift) {
  // A gift belonging to another grid is ignored. A null gift passes on: it has no rewards, so the
  // board simply moves forward through AfterGift.
  if (gift && !activityGridData->GetGiftGridDataBygiftId(gift->ID)) return;
  const GridRewards rewards = gift ? SplitRewards(gift->Item, {}, gift->ItemIcon) : GridRewards{};
  const bool paid = gift && gift->type == static_cast<int>(GridGiftType::payType);
  if (rewards.templates.empty()) {
    AfterGift();
    if (gift && !paid) DropHelper::Drop(DropSetting(CovertToMultAssets(gift->Item)), {});
    return;
  }
  // AfterGift is not called yet; it follows when the reward popup opened by
  // JouneryPhotoOpenPackageComplete calls back.
  if (rewards.cardPacks) {
    catchtemplateList = rewards.templates;
    return;
  }
  if (paid) return AfterGift();
  OpenView(kRewardView,
           RewardModule(rewards.templates, {this, &SixGridLimitActivityView::AfterGift}, true));
}

// After a step's reward: the end text, the board moved on, the bar, and the bar's rewards that
// waited for the step's popup.
void SixGridLimitActivityView::AfterGift() {
  // This is also a popup's callback, which can come after the view has closed and its tiles are
  // gone.
  if (!IsOpen()) return;
  ShowEndText();
  Slide();
  RefreshBar();
  if (!catchtemplateList2.empty())
    OpenView(kRewardView, RewardModule(std::exchange(catchtemplateList2, {}), {}, true));
}

void SixGridLimitActivityView::OnGetReward(int rewardId) {
  const auto cell = std::ranges::find_if(rewardItemList, [rewardId](const auto& entry) {
    return entry && entry->Box() && entry->Box()->ID == rewardId;
  });
  const auto row = GiftGrid_Reward::Get(rewardId);
  if (cell == rewardItemList.end() || !row) return;
  (*cell)->SetData(activityGridData, row);
  GridRewards rewards = SplitRewards(row->Reward);
  if (rewards.templates.empty()) return;
  // These rewards are held for AfterGift, so they do not open over a step's own popup. For
  // example, style 1 holds them all, while style 0 holds just those with card packs.
  if (rewards.cardPacks || activityGridData->localConfigData->ShowStyle != 0) {
    catchtemplateList2 = std::move(rewards.templates);
  } else {
    OpenView(kRewardView, RewardModule(std::move(rewards.templates), {}, true));
  }
  Slide();
}

// Moves the present tiles without altering any data. The result lasts until the delayed ShowBoard
// replaces them with tiles made from the grid's current state, and a view closed in between is
// left alone.
void SixGridLimitActivityView::Slide() {
  SelfSetActive(Jiantou, false);
  std::vector<Handle<Node>> tiles;
  for (const auto& tile : _girdItemList) tiles.push_back(tile ? tile->GetNode() : Handle<Node>());
  SlideRowOn(tiles, kMoveSeconds);
  DelayedCall(kRedrawDelay, {this, [this] {
                               if (IsOpen()) ShowBoard();
                             }});
}

void SixGridLimitActivityView::onClose() {
  BasePopup::onClose();
  m_gridNum = 0;
  TransformsList.clear();
  _girdItemList.clear();
  rewardItemList.clear();
  if (sliderTween) sliderTween->Kill();
  sliderTween = nullptr;
  // The arrow list is shared with the other six-grid views, so this view's nodes must not stay in
  // it after closing.
  GameApp::Resolve<SixgridactivityModule>()->ClearArrowList();
  if (TimerTex) TimerComponent::DeSpawn(TimerTex->GetNode());
  if (m_activityTimerid > 0) Timer::CloseOneTimer(m_activityTimerid);
  m_activityTimerid = 0;
  catchtemplateList.clear();
  catchtemplateList2.clear();
  // Comes last, once this view has let go of its tiles, timer and waiting rewards.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
