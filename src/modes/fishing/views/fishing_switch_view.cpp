/*
 * Lists the fishing spots and lets the player move to an open one. On opening, the view files the
 * handbook entries of the payload by fish id; this map decides which spots are open and how many
 * of their fish count as caught. Selecting a cell dispatches its spot's id, and the view answers
 * with a tip showing the fish found there. The go button tells the data module first and then
 * dispatches the switch, which closes the view.
 */
#include "modes/fishing/views/fishing_switch_view.h"

#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "engine/assets/setting.h"
#include "engine/widgets/image.h"
#include "modes/fishing/fishing_data_module.h"
#include "modes/fishing/views/fishing_setting_lists.h"
#include "protos/fishing.h"
#include "services/guide/guide_service.h"
#include "tables/Fishing.h"
#include "ui/lists/scroll_rect_decorator.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideFrom = -1080;
constexpr float kLockTipSeconds = 3;
constexpr char kAllCaught[] = "<color=#ffffff>{0}</color>/{1}";
constexpr char kSomeCaught[] = "<color=#28ff00>{0}</color>/{1}";

Ref<IFishingDataModule> Fishing() { return Injected<IFishingDataModule>(); }

// The fish a spot displays, from ids parted by '|'; empty parts are skipped, so an empty column
// gives no fish.
std::vector<int> Shown(const Fishing_FishSpot& spot) {
  std::vector<int> fish;
  for (const std::string& part : Split(spot.Show, '|')) {
    if (!part.empty()) fish.push_back(std::stoi(part));
  }
  return fish;
}

JumpCellAniSetting JumpSetting() {
  // Keeps its default values when the asset cannot be loaded.
  JumpCellAniSetting setting;
  if (const auto asset = engine::Setting::Load(FishingSwitchView::SettingPath))
    ReadSetting(*asset, setting);
  return setting;
}

}  // namespace

void FishingSwitchItem::SetData(const Ref<Fishing_FishSpot>& spot, bool open, int count) {
  Listen();
  // Stored before SetUI, which reads both the spot and its state.
  data = spot;
  isopen = open;
  SetUI(count);
  // Locked spots are not reported to the module.
  if (isopen) Fishing()->SaveUnlickPoint(data->ID);
}

void FishingSwitchItem::Listen() {
  // Binds once, though SetData may run again on the same cell.
  if (std::exchange(_listening, true)) return;
  OnClick("Root/Open/goBtn", {this, &FishingSwitchItem::OnGoClick});
  OnClick("Root/Lock/tipBtn", {this, &FishingSwitchItem::OnTipClick});
  BindEvent(LocalMessageType::Fish_ClickFishPointTip,
            {this, [this](const EventObject& event) {
               if (data && event.m_eventData.GetOr<int>(0) != data->ID) CloseTip();
             }});
}

void FishingSwitchItem::OnDestroy() {
  // Kills the timer, whose callback would otherwise still reach for this cell's nodes.
  CloseTip();
  BaseItem::OnDestroy();
}

void FishingSwitchItem::SetUI(int count) {
  SelfSetActive(Find("Root/Open"), isopen);
  SelfSetActive(Find("Root/Lock"), !isopen);
  // Stays hidden until the cell is selected.
  SelfSetActive(Find("Root/Open/goBtn"), false);
  SelfSetActive(Find("Root/tipRoot"), false);
  SetContent(Find<Text>("Root/nameText"), Game::Localize(data->Name));
  LoadSprite(Find<Image>("Root/Icon"), data->IconPath);
  // The count and the current mark lie under the open part, so a locked cell is done here.
  if (!isopen) return;
  const auto shown = Shown(*data);
  SelfSetActive(Find("Root/Open/countTip"), !shown.empty());
  const int total = static_cast<int>(shown.size());
  SetContent(Find<Text>("Root/Open/countTip/countText"),
             Format(count >= total ? kAllCaught : kSomeCaught, count, total));
  SelfSetActive(Find("Root/Open/CurrentPos"), data->ID == Fishing()->GetCurrentGroupID());
}

// Moves only the current mark, without redrawing the cell, and takes the go button away until the
// next selection.
void FishingSwitchItem::UpdateUI(int id) {
  SelfSetActive(Find("Root/Open/CurrentPos"), data && id == data->ID);
  SelfSetActive(Find("Root/Open/goBtn"), false);
}

void FishingSwitchItem::SelectHandler(bool isSelect) {
  if (!isSelect) return SelfSetActive(Find("Root/Open/goBtn"), false);
  // The current spot offers no go button, yet its selection is still dispatched so that the tip
  // follows.
  SelfSetActive(Find("Root/Open/goBtn"), data->ID != Fishing()->GetCurrentGroupID());
  Game::Event().Dispatch(LocalMessageType::Fish_SelecFishPoint, data->ID);
}

void FishingSwitchItem::OnGoClick() {
  // A running guide must not be cut short by leaving for another spot.
  if (Game::Guide()->HasGoingGuide()) return;
  Fishing()->SwitchFishPoint(data->ID);
  Game::Event().Dispatch(LocalMessageType::Fish_SwitchFishPoint, data->ID);
}

// One lock tip at a time, each closing itself after a while.
void FishingSwitchItem::OnTipClick() {
  if (timerid) return CloseTip();
  SelfSetActive(Find("Root/tipRoot"), true);
  timerid = DelayedCall(kLockTipSeconds, {this, [this] {
                                            // An empty handle means no open tip; without this the
                                            // next tap would only close.
                                            timerid = nullptr;
                                            SelfSetActive(Find("Root/tipRoot"), false);
                                          }});
  // This cell hears the event too, but keeps its tip because the id is its own.
  Game::Event().Dispatch(LocalMessageType::Fish_ClickFishPointTip, data->ID);
}

void FishingSwitchItem::CloseTip() {
  if (timerid) timerid->Kill();
  timerid = nullptr;
  SelfSetActive(Find("Root/tipRoot"), false);
}

void FishingSwitchView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
}

void FishingSwitchView::onOpen(const Payload& arg) {
  // Entries of an earlier opening would otherwise still count as caught.
  _data.clear();
  for (const auto& fish : arg.GetOr<std::vector<Ref<protos::FishHandbook>>>({}))
    _data[fish->fishId] = fish;
  SelfSetActive(Find("tipRoot"), false);
  // Has to follow the filling of _data, which IsOpen and GetCount read.
  ShowEntity();
  const Handle<Node> root = Find("Root");
  // Slides up from -1080 to 0 in 0.3 seconds.
  root->SetAnchoredPosition({0, kSlideFrom});
  TweenAnchoredMoveY(root, 0, kSlideSeconds);
  DispatchEvent(LocalMessageType::Fish_OpenGaussianVague);
  SetCloseTouchable(!Game::Guide()->HasGoingGuide());
  DispatchEvent(LocalMessageType::Fish_UpdatePointTip, false);
  using enum LocalMessageType;
  // A plain callback and not a bound event, so onClose has to empty it by hand.
  if (const auto scroll = Find<ScrollRectDecorator>("Scroll View"))
    scroll->onScrollingChangedCallBack = {this, &FishingSwitchView::ScrollingChangedCallBack};
  BindEvent(Fish_SelecFishPoint, {this, [this](const EventObject& event) {
                                    UpdateTip(event.m_eventData.GetOr<int>(0));
                                  }});
  BindEvent(Fish_SwitchFishPoint, {this, [this] { CloseView(); }});
  BindEvent(Guide_T2C_CloseSettingBtn, {this, [this] { SetCloseTouchable(false); }});
  BindEvent(Guide_T2C_OpenSettingBtn, {this, [this] { SetCloseTouchable(true); }});
}

void FishingSwitchView::ShowEntity() {
  std::vector<Handle<Node>> cells;
  for (const auto& spot : Fishing_FishSpot::All()) {
    const auto cell = AddItem<FishingSwitchItem>(SwitchItemPath, Find("Scroll View/Content"));
    cell->SetData(spot, IsOpen(*spot), GetCount(*spot));
    cells.push_back(cell->GetNode());
  }
  _jumpRootAni = JumpRootAni::CreateRootAni(JumpSetting(), cells, JumpAnimType::EveryHandleAll);
  if (const auto scroll = Find<ScrollRectDecorator>("Scroll View")) scroll->UpdateItem(cells);
  // The guide starts with the first spot already chosen; this needs the cells handed over above.
  if (Game::Guide()->HasGoingGuide() && !cells.empty()) _jumpRootAni->ClickOne(0);
}

// Open when every fish shown at each spot up the chain has been caught; the spot's own fish do
// not count. A chain that comes back on itself is closed.
bool FishingSwitchView::IsOpen(const Fishing_FishSpot& spot) const {
  // Begins with the spot itself, so a chain leading back to it is noticed. With spot 3 after 2,
  // and 2 after 1, opening 3 takes the fish of both 2 and 1. A PreSpotId of 0 ends the chain, so a
  // spot with none before it is open; a missing row closes it.
  std::vector<int> visited{spot.ID};
  for (int pre = spot.PreSpotId; pre != 0;) {
    const auto previous = Fishing_FishSpot::Get(pre);
    if (!previous || std::ranges::count(visited, pre) > 0) return false;
    for (const int fish : Shown(*previous)) {
      if (!_data.contains(fish)) return false;
    }
    visited.push_back(pre);
    pre = previous->PreSpotId;
  }
  return true;
}

// Counts over the same list as the total in SetUI, so the count cannot exceed it.
int FishingSwitchView::GetCount(const Fishing_FishSpot& spot) const {
  return static_cast<int>(
      std::ranges::count_if(Shown(spot), [this](int fish) { return _data.contains(fish); }));
}

void FishingSwitchView::UpdateTip(int pointid) {
  const auto spot = Fishing_FishSpot::Get(pointid);
  // An id without a row leaves the tip as it was.
  if (!spot) return;
  SelfSetActive(Find("tipRoot"), true);
  SetContent(Find<Text>("tipText"), Game::Localize(spot->txt));
  // The same map greys the fish not caught yet.
  Find<FishingSettingBaitPathItemEnScroll>("TipItemRoot")
      ->StartShow(FishPathData(Shown(*spot), [this](int fish) { return _data.contains(fish); }));
}

void FishingSwitchView::ScrollingChangedCallBack(bool isScrolling) {
  // Only the start of a scroll resets the cells; its end changes nothing.
  if (isScrolling && _jumpRootAni) _jumpRootAni->ResetAllCellView();
}

void FishingSwitchView::SetCloseTouchable(bool touchable) {
  if (const auto image = Find<Image>("CloseBtn")) image->raycastTarget = touchable;
}

void FishingSwitchView::onClose() {
  // Emptied before the animation is disposed of, so that a late scroll cannot call into this view.
  if (const auto scroll = Find<ScrollRectDecorator>("Scroll View"))
    scroll->onScrollingChangedCallBack = {};
  if (_jumpRootAni) _jumpRootAni->Dispose();
  _jumpRootAni = nullptr;
  BasePopup::onClose();
  DispatchEvent(LocalMessageType::Fish_CloseGaussianVague);
}

}  // namespace thornvale
