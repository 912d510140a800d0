/*
 * Draws the steps that a gift module offers as a row of tiles and turns a tap into a server
 * request or a store purchase. The tap itself moves nothing: the module's taken event starts the
 * slide, and after a delay ShowBoard releases the tiles and makes new ones from the module. Won
 * box contents take another way out, as the board queues a reward popup, closes itself and has the
 * hub opened once that popup is put away. The derived boards supply the module, the tile templates
 * and the slots.
 */
#include "activities/gifts/step/views/step_gift_board_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/step/step_gift_modules.h"
#include "activities/gifts/step/views/step_gift_tiles.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/event_object.h"
#include "engine/anim/tween.h"
#include "engine/base/task.h"
#include "net/net_manager.h"
#include "protos/gong_ge.h"
#include "services/platform/sdk_service.h"
#include "tables/ActivityBlindbox.h"
#include "tables/GongGeGiftBag.h"
#include "tables/ShopMall.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kCollection[] = "ActivityCollectionView";
constexpr char kBoxRewards[] = "RewardView1";
constexpr char kPurchaseRewards[] = "RewardView";
constexpr float kShrinkSeconds = 0.5f;
constexpr float kPopInSeconds = 0.2f;
constexpr float kThreeGridSpacing = 380;
constexpr float kThreeGridY = 30;

// The views that close with a step gift's activity.
constexpr const char* kGiftViews[] = {kHub,
                                      kCollection,
                                      "ThreegridactivityView",
                                      "SixgridactivityView",
                                      "BlindBoxActivityView",
                                      "IceGiftNewView"};

template <class Tile>
StepGiftBoardView::TileKind KindOf(std::string path) {
  return {std::move(path),
          [](StepGiftBoardView& view, const std::string& template_, Handle<Node> parent)
              -> Handle<StepGiftTile> { return view.AddItem<Tile>(template_, parent); }};
}

// Only currency and items fly; other entries are left out of the effect, and a list with neither
// starts no drop at all.
void DropToHud(const std::vector<AssetsEntry>& contents) {
  std::vector<AssetsEntry> flying;
  for (const AssetsEntry& entry : contents) {
    if (entry.type == AssetsType::Currency || entry.type == AssetsType::Item)
      flying.push_back(entry);
  }
  if (!flying.empty()) DropHelper::Drop(DropSetting(flying), {});
}

// A bought step's box is drawn as its purchase is answered, and the purchase's own rewards open
// their popup just after: the box waits for that popup to be put away, where the two showed at
// once, one count over the other.
Task<> AfterThePurchasesRewards() {
  // Without this frame the wait below could find the purchase's popup not yet open and end at
  // once.
  co_await NextFrame();
  co_await WaitUntil([] { return !Game::UI()->IsOpened(kPurchaseRewards); });
}

}  // namespace

void StepGiftBoardView::InitUI() {
  TimerText = Find<Text>("TimerTex");
  Jiantou = Find("Jiantou");
  DituTransform = Find("Ditu");
  bgRoot = Find("BgRoot");
}

void StepGiftBoardView::onOpen(const Payload& arg) {
  BindEvent(protos::TryGetGongGeData_C::kId, {this, [this] { ShowBoard(); }});
  BindEvent(protos::TryGetGongGeFreeData_C::kId, {this, [this] { _claiming = false; }});
  BindEvent(Module().Kind().taken, {this, &StepGiftBoardView::OnStepTaken});
  BindEvent(Module().Kind().tipsBox,
            {this, [this](const EventObject& event) {
               ShowBoxRewards(event.m_eventData.GetOr<std::vector<AssetsEntry>>());
             }});
  BindEvent(LocalMessageType::DeleteGongGeIconEvent, {this, &StepGiftBoardView::OnActivityEnd});
  _skin = Module().GetSkinId();
  if (_background) ReleaseItem(_background);
  _background = AddItem(_setting.backgroundPrefix + std::to_string(_skin), bgRoot);
  // The six-grid board collects its slots and registers its arrows here, reading the skin set
  // above, so this must stand between that and ShowBoard, which places the tiles by those slots.
  OnOpened(arg);
  const auto registry = Injected<ILimitTimeActivityImp>();
  if (TimerText)
    AddTimerComponent(TimerText->GetNode(), registry->ActivityTimeID(Module().Type(), 0));
  // The known place is drawn at once. If there is none, the request below is answered by
  // TryGetGongGeData_C, whose binding above draws the board again.
  ShowBoard();
  if (!Module().BGongGeData() && Module().ActivityOpen()) Module().RequestProgress();
}

// Tiles made on a hidden board would wake only when it shows, too late for their data, so a hidden
// one is drawn when it shows again.
void StepGiftBoardView::ShowBoard() {
  _drawWhenShown = !transform->ActiveInTree();
  if (_drawWhenShown) return;
  num = 0;
  for (const auto& tile : _rewardItemLlist) {
    if (tile) ReleaseItemImmediate(tile->GetNode());
  }
  _rewardItemLlist.clear();
  // Child 0 belongs to the board and stays. The loop runs from the end so that a release does not
  // shift the children still to visit.
  for (int i = DituTransform->ChildCount() - 1; i >= 1; --i)
    ReleaseItemImmediate(DituTransform->Child(i));
  SelfSetActive(Jiantou, true);
  _gongGeGiftBagDatas = Module().GetGongGeGifBag();
  _shopMallPurchases = Module().GetShopmallPurchases();
  // A chain near its end leaves the board empty.
  if (std::ssize(_gongGeGiftBagDatas) < Module().Kind().window) return;
  for (const auto& step : _gongGeGiftBagDatas) MakeTile(step);
}

void StepGiftBoardView::OnUpdate(float, float) {
  if (_drawWhenShown && transform->ActiveInTree()) ShowBoard();
}

void StepGiftBoardView::MakeTile(const Ref<GongGeGiftBag_Data>& step) {
  // An ItemNum without a template makes no tile and does not raise num, so the next step moves up
  // into its slot.
  const auto kind = _setting.tiles.find(step->ItemNum);
  if (kind == _setting.tiles.end()) return;
  const Handle<StepGiftTile> tile = kind->second.make(*this, kind->second.path, DituTransform);
  tile->SetBoard(Ref<StepGiftBoardView>(this));
  tile->GetNode()->name = "Tile" + std::to_string(num + 1);
  PlaceTile(tile, num);
  Ref<ShopMall_Purchase> purchase;
  for (const auto& row : _shopMallPurchases) {
    if (row->ID == step->purchase_id) purchase = row;
  }
  // A step whose purchase_id matches no row, as a free one may, gets an empty row, so that SetData
  // is not handed null.
  if (!purchase) purchase = MakeRef<ShopMall_Purchase>();
  const bool isCurrent = Module().LastIndex == step->PaiXu;
  tile->SetData(step, isCurrent, purchase, num);
  if (!step->BlindBoxID.empty()) {
    const auto& boxes = ActivityBlindbox_Data::All();
    // The id is text: one that does not parse looks up row 0, and a missing row falls back to the
    // first of the table. With an empty table SetBox gets null.
    auto box = ActivityBlindbox_Data::Get(engine::TryParseInt(step->BlindBoxID).value_or(0));
    if (!box && !boxes.empty()) box = boxes.front();
    tile->SetBox(box);
  }
  tile->GetNode()->SetLocalPosition(SlotPosition(num));
  _rewardItemLlist.push_back(tile);
  // The last slot shows the step that has just come into view, index 2 of three or 5 of six, so it
  // alone grows from nothing. Clearing the flag keeps later drawings from repeating this.
  if (num == Module().Kind().window - 1 && _GetReward) {
    tile->GetNode()->SetLocalScale(0);
    TweenScale(tile->GetNode(), 1, kPopInSeconds);
    _GetReward = false;
  }
  ++num;
}

void StepGiftBoardView::BuyStep(bool paid, int lbId, int purchaseId) {
  if (_claiming || _sliding) return;
  ReportClick(paid);
  if (paid) return DispatchEvent(Module().Kind().buyEvent, purchaseId);
  // Set before the request goes out and cleared by the reply or by onClose. The paid branch has
  // returned already and sets no lock.
  _claiming = true;
  protos::TryGetGongGeFreeData_C request;
  request.activityType = Module().actType;
  request.giftId = lbId;
  NetManager::Post(request);
}

// A step was taken: its rewards fly, and the row slides on whatever it held, so that a step of no
// rewards does not stay on the board as if it were still to take.
void StepGiftBoardView::OnStepTaken(const EventObject& event) {
  _GetReward = true;
  if (event.m_eventData.Is<int>()) {
    if (const auto step = GongGeGiftBag_Data::Get(event.Data<int>()))
      DropToHud(CovertToMultAssets(step->itemContent));
  }
  Slide();
}

void StepGiftBoardView::Slide() {
  SelfSetActive(Jiantou, false);
  std::vector<Handle<Node>> tiles;
  for (const auto& tile : _rewardItemLlist)
    tiles.push_back(tile ? tile->GetNode() : Handle<Node>());
  SlideRowOn(tiles, _setting.moveSeconds);
  _sliding = true;
  // The board may have been closed during the delay, so it is drawn again only while open. The
  // delay must cover both tweens: with 0.4 seconds to move and 0.5 to shrink, the six-grid board
  // waits 0.6.
  DelayedCall(_setting.redrawDelay, {this, [this] {
                                       _sliding = false;
                                       if (IsOpen()) ShowBoard();
                                     }});
}

void SlideRowOn(const std::vector<Handle<Node>>& tiles, float moveSeconds) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles.at(i)) continue;
    // The first tile only shrinks, so its position still serves as the goal of the second. On the
    // three-grid board the tiles at 0 and 380 move to -380 and 0. A tile behind a gap stays where
    // it is.
    if (i == 0) {
      TweenScale(tiles.at(i), 0, kShrinkSeconds);
    } else if (tiles.at(i - 1)) {
      TweenLocalMove(tiles.at(i), tiles.at(i - 1)->LocalPosition(), moveSeconds);
    }
  }
}

void StepGiftBoardView::ShowBoxRewards(std::vector<AssetsEntry> contents) {
  // Closing this board calls PopupNext, so the interruption comes first.
  Injected<IEnterGamePopupImpl>()->Interrupt();
  for (const char* key : {kHub, kCollection}) {
    if (Game::UI()->IsOpened(key)) CloseView(key);
  }
  // Kept in a member and copied into the rewards, as OnBoxRewardsClosed flies them after this
  // board has been told to close; onClose leaves the list alone.
  assets = std::move(contents);
  std::vector<RewardTemplate> rewards(assets.begin(), assets.end());
  // The wait is queued ahead of the reward popup, which holds that popup back until the purchase's
  // own rewards are put away.
  Game::Sequence()->Insert(
      RunAsyncFuncChunkSetting({kNoOwner, [] { return AfterThePurchasesRewards(); }})
          .Tagged("wait for the purchase's rewards"));
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(
          kBoxRewards,
          RewardModule(std::move(rewards), {this, [this] { OnBoxRewardsClosed(); }}, true))
          .Tagged("open reward"));
  CloseView(_setting.key);
}

void StepGiftBoardView::OnBoxRewardsClosed() {
  DropToHud(assets);
  // The activity may have ended while the rewards were on show; the hub is then not opened again.
  if (!Module().ActivityOpen()) return;
  const auto entry = static_cast<OperatingItemType>(Module().Kind().popupParam);
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(kHub, entry).Tagged("open ActivityCollectionView"));
}

void StepGiftBoardView::OnActivityEnd(const EventObject& event) {
  if (event.m_eventData.GetOr<int>() != Module().actType) return;
  Injected<IEnterGamePopupImpl>()->Interrupt();
  for (const char* key : kGiftViews) {
    if (Game::UI()->IsOpened(key)) CloseView(key);
  }
}

void StepGiftBoardView::StopDotweenAni() {
  for (const auto& tile : _rewardItemLlist) {
    if (tile) KillTweens(tile->GetNode());
  }
}

void StepGiftBoardView::onClose() {
  // The tweens are stopped while the list still names the tiles; once it is cleared there is
  // nothing left here to find them by.
  StopDotweenAni();
  BasePopup::onClose();
  // A lock left set would make BuyStep drop every tap if the board opened again, and _GetReward
  // would make its last tile pop in with no step taken.
  _claiming = _sliding = false;
  num = 0;
  _GetReward = false;
  _rewardItemLlist.clear();
  _background = {};
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

// The key is a step's ItemNum and says nothing of the template's number: "1" is drawn with
// Threegriditem4.
ThreegridactivityView::ThreegridactivityView()
    : StepGiftBoardView(
          {.key = "ThreegridactivityView",
           .backgroundPrefix = "Prefab/UI/Threegridactivity/ThreeBg_",
           .tiles =
               {{"1", KindOf<ThreegridactivityItem1>("Prefab/UI/Threegridactivity/Threegriditem4")},
                {"2", KindOf<ThreegridactivityItem2>("Prefab/UI/Threegridactivity/Threegriditem2")},
                {"3", KindOf<ThreegridactivityItem3>("Prefab/UI/Threegridactivity/Threegriditem")},
                {"4", KindOf<ThreegridactivityItem4>("Prefab/UI/Threegridactivity/Threegriditem3")},
                {"5", KindOf<ThreegridactivityItem5>("Prefab/UI/Threegridactivity/Threegriditem5")},
                {"6",
                 KindOf<ThreegridactivityItem6>("Prefab/UI/Threegridactivity/Threegriditem1")}},
           .moveSeconds = 0.7f,
           .redrawDelay = 0.7f}) {}

StepGiftModule& ThreegridactivityView::Module() const {
  return *GameApp::Resolve<ThreegridactivityModule>();
}

Vec3 ThreegridactivityView::SlotPosition(int index) const {
  // Centres the row on 0: index 0 stands at -380, 1 at 0 and 2 at 380.
  return {static_cast<float>(index) * kThreeGridSpacing - kThreeGridSpacing, kThreeGridY, 0};
}

void ThreegridactivityView::ReportClick(bool paid) {
  Game::Sdk()->ViewButtonClick("ThreegridactivityView",
                               paid ? "ItemsPayBtn_购买按钮" : "ItemsFreeBtn_免费按钮", "");
}

SixgridactivityView::SixgridactivityView()
    : StepGiftBoardView(
          {.key = "SixgridactivityView",
           .backgroundPrefix = "Prefab/UI/Sixgridactivity/SixBg_",
           .tiles = {{"1", KindOf<SixgridactivityItem1>("Prefab/UI/Sixgridactivity/SixgiridItem1")},
                     {"2", KindOf<SixgridactivityItem2>("Prefab/UI/Sixgridactivity/SixgiridItem")},
                     {"3", KindOf<SixgridactivityItem3>("Prefab/UI/Sixgridactivity/SixgiridItem3")},
                     {"4",
                      KindOf<SixgridactivityItem4>("Prefab/UI/Sixgridactivity/SixgiridItem2")}},
           .moveSeconds = 0.4f,
           .redrawDelay = 0.6f}) {}

StepGiftModule& SixgridactivityView::Module() const {
  return *GameApp::Resolve<SixgridactivityModule>();
}

Handle<Node> SixgridactivityView::ArrowOf(int index) const {
  return GameApp::Resolve<SixgridactivityModule>()->GetTargetArrow(index);
}

Vec3 SixgridactivityView::SlotPosition(int index) const {
  // An index without a slot gives the origin, as happens to every tile when V3 is not found.
  if (index < 0 || index >= std::ssize(TransformsList) || !TransformsList.at(index)) return {};
  return TransformsList.at(index)->LocalPosition();
}

// Each tile wears the board's skin, and the middle tiles overlap in the board's order.
void SixgridactivityView::PlaceTile(const Handle<StepGiftTile>& tile, int index) {
  if (const Handle<Node> skins = tile->GetNode()->FindDeep("SkinBg")) {
    // Skins count from 1 and children from 0, so skin 2 shows only Child(1).
    for (int i = 0; i < skins->ChildCount(); ++i) skins->Child(i)->SetActive(Skin() == i + 1);
  }
  // Tile 3 goes to sibling index 3 and tile 2 to 4, which swaps their order among the siblings.
  if (index == 3) tile->GetNode()->SetSiblingIndex(3);
  if (index == 2) tile->GetNode()->SetSiblingIndex(4);
}

// The six-grid views share the module's list of arrows; each fills it with its own when it opens.
void SixgridactivityView::OnOpened(const Payload& arg) {
  GameApp::Resolve<SixgridactivityModule>()->SetArrowObj(Find("arrow1"), Find("arrow2"),
                                                         Find("arrow3"));
  SelfSetActive(Find("Dog"), Skin() == 1);
  TransformsList.clear();
  if (const Handle<Node> slots = Find("V3")) {
    for (int i = 0; i < slots->ChildCount(); ++i) TransformsList.push_back(slots->Child(i));
  }
  if (arg.HasValue()) Slide();
}

}  // namespace thornvale
