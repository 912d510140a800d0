#include "buildings/tags/elf_tags.h"

#include <algorithm>
#include <utility>

#include "buildings/tags/tag_tools.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "characters/feed/views/elf_feed_view.h"
#include "core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "protos/currency.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "tasks/main_task.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// The ask stands long enough for a player to read the food that the same tap opens beside it and
// then find the ask: at five seconds it went while a newcomer was still reading the food's words,
// and the task's wheat could not be handed over.
constexpr float kAskSeconds = 15;

bool FoodOpenBeside(const Handle<Node>& elf) {
  const Ref<ElfFeedView> food = FindOpenView<ElfFeedView>();
  return elf && food && food->Target() == elf;
}

// The speech bubbles on the map, oldest first.
std::vector<Handle<FarmElfTalkTagLogic>>& ShownBubbles() {
  static std::vector<Handle<FarmElfTalkTagLogic>> bubbles;
  return bubbles;
}

std::vector<Handle<FarmAskForTaskTagLogic>>& ShownAsks() {
  static std::vector<Handle<FarmAskForTaskTagLogic>> asks;
  return asks;
}

// Where the tags shown draw `part` of themselves, or all of themselves without one.
template <class Tag>
std::vector<Rect> RectsOfShown(const std::vector<Handle<Tag>>& shown, const char* part = nullptr) {
  std::vector<Rect> rects;
  for (const Handle<Tag>& tag : shown) {
    if (!tag || !tag->GetNode()->ActiveInTree()) continue;
    const Handle<Node> drawn = part ? tag->GetNode()->Find(part) : tag->GetNode();
    if (drawn) rects.push_back(drawn->WorldRect());
  }
  return rects;
}

template <class Tag>
void Forget(std::vector<Handle<Tag>>& shown, const Tag* tag) {
  std::erase_if(shown, [tag](const Handle<Tag>& kept) { return !kept || kept.get() == tag; });
}

// The highest screen point that the top bar leaves free; the screen's top without the bar.
float TopBarEdge() {
  float free = static_cast<float>(Screen::Height());
  const Handle<Node> hud = Game::UI()->GetOpenedView("hud_main");
  if (!hud || !hud->ActiveInTree()) return free;
  for (const char* part : {"left_up", "right_up"}) {
    if (const Handle<Node> bar = hud->Find(part); bar && bar->ActiveInTree())
      free = std::min(free, ScreenRect(bar).y);
  }
  return free;
}

bool BelowTheTopBar(Handle<Node> node) { return ScreenRect(node).max().y <= TopBarEdge(); }

// Brings the bubble down until its top meets the top bar's lower edge.
void LowerUnderTheTopBar(Handle<Node> node) {
  const Rect onScreen = ScreenRect(node);
  const float over = onScreen.max().y - TopBarEdge();
  if (over <= 0 || onScreen.height <= 0) return;
  const float worldPerPixel = node->WorldRect().height / onScreen.height;
  node->SetPosition(node->Position() - Vec3(0, over * worldPerPixel, 0));
}

// How far the bubble keeps from the screen's sides, in pixels.
constexpr float kSideMargin = 8;
// How near the tail comes to the bubble's rounded corners, in pixels.
constexpr float kTailRim = 40;

// The pixels that the bubble must move sideways to stand wholly on the screen: a speaker at the
// screen's side said "What a sunny da".
float SidewaysIntoTheScreen(const Rect& onScreen) {
  const float width = static_cast<float>(Screen::Width());
  if (onScreen.width + 2 * kSideMargin >= width) return width / 2 - onScreen.center().x;
  if (onScreen.x < kSideMargin) return kSideMargin - onScreen.x;
  const float over = onScreen.max().x - (width - kSideMargin);
  return over > 0 ? -over : 0;
}

}  // namespace

void FarmAskForTaskTagLogic::OnShow(const Ref<FarmAskForTaskTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  StandOverTheHead();
  if (data->Sid == 0) return HideEntity();
  // A task row without a count names no item to ask for: the elf asks for nothing.
  if (!data->MainTask || data->MainTask->TotalCount().empty()) {
    Log::Error("The elf {0} asks for task {1}, which counts no item.", data->Sid,
               data->MainTask ? data->MainTask->Id() : 0);
    return HideEntity();
  }
  SetOnClick(Find<Button>("Button"), {this, &FarmAskForTaskTagLogic::OnMainBtnClicked});
  const auto [itemId, needCount] = *data->MainTask->TotalCount().begin();
  _needCount = needCount;
  _owner = Game::DataItem()->getItemNumById(itemId);
  LoadSprite(Find<Image>("ItemRoot/Icon"), itemId);
  SetCompareColor(Find<Text>("ItemRoot/Text"), _owner, _needCount);
  _showTagTime.Start(kAskSeconds);
  ShownAsks().emplace_back(this);
  Game::Guide()->Next();
}

void FarmAskForTaskTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  Forget(ShownAsks(), this);
  const Callback<> gone = Data() ? std::exchange(Data()->Gone, {}) : Callback<>();
  ViewBindEntityLogic::OnHide(isShutdown, userData);
  if (gone) gone();
}

// The ask's root is a point on the elf; its bubble is drawn where its goods stand.
std::vector<Rect> FarmAskForTaskTagLogic::AsksOnTheMap() {
  return RectsOfShown(ShownAsks(), "ItemRoot");
}

std::optional<Rect> FarmAskForTaskTagLogic::AskOver(const Handle<Node>& elf) {
  for (const Handle<FarmAskForTaskTagLogic>& ask : ShownAsks()) {
    if (!ask || !ask->Data() || ask->Data()->Target != elf) continue;
    const Handle<Node> node = ask->GetNode();
    const Handle<Node> button = node->Find("Button");
    const Handle<Node> goods = node->Find("ItemRoot");
    if (!node->ActiveInTree() || !button || !goods) continue;
    const Rect tapped = button->WorldRect();
    const Rect drawn = goods->WorldRect();
    return Rect::FromMinMax(glm::min(tapped.min(), drawn.min()),
                            glm::max(tapped.max(), drawn.max()));
  }
  return std::nullopt;
}

// While the elf's food, opened by the same tap, stands beside it, the ask stands too, and its time
// runs from the food's closing: a newcomer who read the food's words for longer than the ask's
// time clicked where the wheat had been, and that click only put the food away.
void FarmAskForTaskTagLogic::OnUpdate(float elapseSeconds, float) {
  if (FoodOpenBeside(Data()->Target)) return _showTagTime.Start(kAskSeconds);
  if (_showTagTime.RunsOut(GetNode(), elapseSeconds, {"Button", "ItemRoot"})) HideEntity();
}

void FarmAskForTaskTagLogic::LateUpdate() {
  ViewBindEntityLogic::LateUpdate();
  StandOverTheHead();
}

// The ask is bound to the elf's feet, and its bubble hung from there over all of the elf but its
// shoes: a newcomer told to tap Sky saw wheat where Sky stood. It rises until its tip meets the top
// of the figure, however far the camera is zoomed.
void FarmAskForTaskTagLogic::StandOverTheHead() {
  const Handle<Node> bubble = GetNode()->Find("Button");
  const std::optional<Rect> figure =
      Data() ? ClickBehaviourShowView::DrawnOnTheInterface(Data()->Target) : std::nullopt;
  if (!bubble || !figure) return;
  const float rise = figure->max().y - bubble->WorldRect().y;
  if (rise > 0) GetNode()->SetPosition(GetNode()->Position() + Vec3(0, rise, 0));
}

void FarmAskForTaskTagLogic::SubscribeEvent(EventSystem& events) {
  events.Listen(LocalMessageType::OnGuideCameraMove, {this, &FarmAskForTaskTagLogic::HideEntity});
}

void FarmAskForTaskTagLogic::OnMainBtnClicked() {
  if (_owner < _needCount) return Tip::T(Game::Localize("Exl_Explore_Event_FailTip_2"));
  // The items are handed over once, however often the player taps before the reply.
  Find<Button>("Button")->onClick.Clear();
  protos::TrySpendItem_C request;
  request.taskId = Data()->MainTask->Id();
  const auto hide = [serialId = GetEntity()->Id()] { TagTools::HideIfShown(serialId); };
  NetManager::Post(request, {kNoOwner, hide}, {kNoOwner, hide});
}

void FarmElfTalkTagLogic::OnShow(const Ref<FarmElfTalkTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  Find<Text>("Text")->SetText(Game::LocalizationService()->GetStringList(data->Key, data->Param));
  // Idle talk is drawn behind the other tags, so that it never hides a cost or a button that the
  // player has just brought up.
  GetNode()->SetAsFirstSibling();
  ShownBubbles().emplace_back(this);
  // The node comes back from the pool with the tail where its last showing left it.
  if (const Handle<Node> tail = Find("Tail"); tail && !_tailRest) _tailRest = tail->LocalPosition();
  StandAboveEarlierBubbles();
  KeepWithinTheScreensSides();
}

void FarmElfTalkTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  Forget(ShownBubbles(), this);
  ViewBindEntityLogic::OnHide(isShutdown, userData);
}

void FarmElfTalkTagLogic::LateUpdate() {
  ViewBindEntityLogic::LateUpdate();
  StandAboveEarlierBubbles();
  KeepWithinTheScreensSides();
}

// The bubble moves in from the screen's side and its tail moves back the other way, as far as the
// bubble's corners let it, so that it still points at the speaker.
void FarmElfTalkTagLogic::KeepWithinTheScreensSides() {
  const Handle<Node> node = GetNode();
  const Handle<Node> tail = Find("Tail");
  if (tail && _tailRest) tail->SetLocalPosition(*_tailRest);
  const Rect onScreen = ScreenRect(node);
  const float shift = SidewaysIntoTheScreen(onScreen);
  if (shift == 0 || onScreen.width <= 0) return;
  const float worldPerPixel = node->WorldRect().width / onScreen.width;
  node->SetPosition(node->Position() + Vec3(shift * worldPerPixel, 0, 0));
  if (!tail) return;
  const float room = std::max(0.0f, onScreen.width / 2 - kTailRim);
  const float back = std::clamp(-shift, -room, room);
  tail->SetPosition(tail->Position() + Vec3(back * worldPerPixel, 0, 0));
}

// Lifted under the top bar it would be out of sight: then it hangs below them instead, and a bubble
// whose own place is under the bar, as over a speaker near the screen's top, hangs from its edge.
// It is hung from the edge before it steps down, as the earlier ones hanging there were, or two
// speakers near the screen's top would both hang from the edge, one over the other.
void FarmElfTalkTagLogic::StandAboveEarlierBubbles() {
  const Handle<Node> node = GetNode();
  const Vec3 own = node->Position();
  StepClearOfEarlierBubbles(true);
  if (BelowTheTopBar(node)) return;
  node->SetPosition(own);
  LowerUnderTheTopBar(node);
  StepClearOfEarlierBubbles(false);
}

// A step past one bubble may land on another met before it, so the steps go on until none is met.
// Each step goes one way, past a bubble for good, so as many rounds as there are bubbles will do.
void FarmElfTalkTagLogic::StepClearOfEarlierBubbles(bool up) {
  for (size_t round = 0; round < ShownBubbles().size(); ++round) {
    if (!StepPastEarlierBubbles(up)) return;
  }
}

bool FarmElfTalkTagLogic::StepPastEarlierBubbles(bool up) {
  const Handle<Node> node = GetNode();
  bool stepped = false;
  for (const Rect& theirs : EarlierBubbles()) {
    const Rect mine = node->WorldRect();
    if (!mine.Overlaps(theirs)) continue;
    const float step = up ? theirs.max().y - mine.y : theirs.y - mine.max().y;
    node->SetPosition(node->Position() + Vec3(0, step, 0));
    stepped = true;
  }
  return stepped;
}

// The goods come first: a newcomer who looked at the mill while the miller spoke saw no feed over
// it, as its bubble had made way for his words.
std::vector<Rect> FarmElfTalkTagLogic::EarlierBubbles() const {
  std::vector<Rect> rects;
  const Handle<Node> target = Data() ? Data()->Target : nullptr;
  const Handle<FarmBuildingRedTip> building =
      target ? target->GetInParents<FarmBuildingRedTip>() : nullptr;
  if (const std::optional<Rect> goods = building ? building->GoodsShown() : std::nullopt)
    rects.push_back(*goods);
  for (const Handle<FarmElfTalkTagLogic>& earlier : ShownBubbles()) {
    if (earlier.get() == this) break;
    if (earlier && earlier->GetNode()->ActiveInTree())
      rects.push_back(earlier->GetNode()->WorldRect());
  }
  return rects;
}

std::vector<Rect> FarmElfTalkTagLogic::SpeechOnTheMap() { return RectsOfShown(ShownBubbles()); }

// A fixed height over the speaker's feet and a part that shrinks as the camera zooms out, as the
// speaker does: the tail comes down on the speaker's head at every zoom, and the food button that
// hangs there steps aside while the words last.
Vec3 FarmElfTalkTagLogic::GetOffset() {
  const auto controller = CameraController::Instance();
  const Handle<Camera> camera = controller ? controller->MainCamera() : nullptr;
  if (!camera) return Data()->Offset;
  return Vec3(0, 50, 0) + (Vec3(0, 4, 0) + Data()->Offset) / camera->orthographicSize;
}

EntityLogicType FarmElfTalkTagLogicType() { return EntityLogicType::Of<FarmElfTalkTagLogic>(); }

}  // namespace thornvale
