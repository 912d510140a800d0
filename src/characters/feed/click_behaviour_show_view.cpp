#include "characters/feed/click_behaviour_show_view.h"

#include <algorithm>
#include <utility>

#include "buildings/tags/building_unlock_tag.h"
#include "buildings/tags/elf_tags.h"
#include "buildings/tags/timed_building_tag.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/feed/elf_feed_target.h"
#include "characters/feed/vigor_food.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/base/run_local.h"
#include "engine/base/task.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "guide/arrow_helper.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "ui/android_phone_info.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr float kCameraSeconds = 0.5f;
// Of the button's height, between its foot and the top of its elf.
constexpr float kGapOverTheHead = 0.05f;

// The food that the camera's glide brings to a tapped elf, and the back key's hold on it: a back
// key pressed on the way puts the food away before it opens, as it would once open. The hold lasts
// only while that glide runs. A glide that the camera turns down, one that a later glide cuts short
// and one whose elf is gone on the way bring no food, and a hold left behind swallowed the next
// back key.
class FoodOnItsWay : public RefCounted {
 public:
  // Holds the back key, in place of the food of an earlier tap; in the editor too, which the key
  // would leave while the food still came after it.
  static Ref<FoodOnItsWay> Hold();
  // The glide is under way: it frees the key however it ends.
  void Glides();
  // True once, when the glide brings the food that the key has not put away.
  bool Arrives();

 private:
  void LetGo();
  Task<> LetGoOnceTheCameraRests();

  int _held = 0;
};

RunLocal<Ref<FoodOnItsWay>> foodOnItsWay;

Ref<FoodOnItsWay> FoodOnItsWay::Hold() {
  if (*foodOnItsWay) (*foodOnItsWay)->LetGo();
  const Ref<FoodOnItsWay> food = MakeRef<FoodOnItsWay>();
  food->_held =
      BackKeyPanels::HoldOverEditors({food.get(), [food = food.get()] { food->LetGo(); }});
  *foodOnItsWay = food;
  return food;
}

void FoodOnItsWay::Glides() {
  if (_held == 0) return;
  Game::Event().Listen(LocalMessageType::OnGuideCameraMove, {this, [this] { LetGo(); }});
  LetGoOnceTheCameraRests();
}

bool FoodOnItsWay::Arrives() {
  const bool held = _held != 0;
  LetGo();
  return held;
}

void FoodOnItsWay::LetGo() {
  BackKeyPanels::Release(std::exchange(_held, 0));
  Game::Event().unsubscribeEvent(LocalMessageType::OnGuideCameraMove, this);
}

Task<> FoodOnItsWay::LetGoOnceTheCameraRests() {
  co_await WaitUntil([] {
    const Handle<CameraController> camera = CameraController::Instance();
    return !camera || !camera->IsGliding();
  });
  LetGo();
}

}  // namespace

void ClickBehaviourShowView::GlideToTheFood(CameraController& camera, Owner owner,
                                            const ElfFeedTarget& target, bool guidedAtTheTap) {
  const Ref<FoodOnItsWay> food = FoodOnItsWay::Hold();
  const bool glides = camera.SmoothMove(target.elf->Position(), kCameraSeconds,
                                        {owner,
                                         [target, guidedAtTheTap, food] {
                                           if (food->Arrives()) OpenFood(target, guidedAtTheTap);
                                         }},
                                        true);
  if (glides) {
    food->Glides();
  } else {
    food->Arrives();
  }
}

void ClickBehaviourShowView::Init(Handle<Node> target, int id) {
  _foodBtn = OnClick("Center/FoodBtn", {this, &ClickBehaviourShowView::OnFoodBtn});
  _targetTran = target;
  _farmElfInstanceId = id;
  ShowFood();
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, [this](const EventObject&) { ShowFood(); }});
  Follow();
}

// The button shows the food that the elf's panel would give first, or, with none held, the
// beehive's tea that the panel then speaks of: a slice of cake here was a wish for something the
// panel never offered.
void ClickBehaviourShowView::ShowFood() {
  const int food = FirstVigorFood();
  LoadSprite(Find<Image>("Center/FoodBtn/Icon"), food > 0 ? food : kBeehiveTea);
}

// The price of an obstacle lies on the tags, behind the elves' buttons, as does the panel of
// rewards and price that a tap on a building kept for a time opens; while one shows, the buttons
// step aside, so that an elf standing by the obstacle does not take the player's press. Speech and
// the elves' asks lie on the tags too, and a button steps aside from those that it meets: an elf's
// ask hangs where its own food button does, and would be hidden under it. While an elf's food is
// open the buttons step aside too: a tap beside the food, which puts it away and goes on to what
// lies under it, met a button there and opened the food again at once, in the same place beside the
// elf that the camera centred, so that the food seemed never to close.
void ClickBehaviourShowView::Follow() {
  if (!_targetTran) return;
  GetNode()->SetLocalPosition(
      UIUtil::WorldPos2CanvasPos(_targetTran->Position(), Game::UI()->GetCanvas()));
  const Handle<Node> center = GetNode()->Find("Center");
  if (!center) return;
  KeepAboveTheHead(center);
  // A price or the food that the player's tap brought up: the double click's rules keep the
  // presses that come after that tap.
  const bool makesWayForThePlayer = BuildingUnLockTagLogic::IsShow() ||
                                    LimitedTimeTagParts::AnyPanelOpen() ||
                                    Game::UI()->IsOpened("ElfFeedView");
  const bool makesWayByItself =
      !makesWayForThePlayer &&
      (MeetsWords(center) || OverABuildingsButton(center) || UnderTheHandOnAnother(center));
  if (makesWayByItself && center->ActiveSelf()) NoteTheSteppingAside();
  center->SetActive(!makesWayForThePlayer && !makesWayByItself);
}

// A player who saw the button stand a moment aims at it, and a press that comes as it makes way by
// itself, as soon as a double click's second click would, was meant for it: it reaches nothing,
// where a click on an elf's cup of tea that made way for the elf's words opened the lantern tower
// behind. A button that had only just come there, or only just shown, was aimed at by nobody, and
// what the press finds takes it.
void ClickBehaviourShowView::NoteTheSteppingAside() const {
  if (const std::optional<Rect> stood = _buttonSeen.StoodThroughTheAim())
    PointerDispatcher::Current().NoteGoneFromUnder(*stood);
}

// The button rests a fixed height over the elf's feet, while the elf grows as the camera comes
// closer: zoomed in, the button hung over the elf's face. It rises then to clear the top of the
// figure, hat and hop included.
void ClickBehaviourShowView::KeepAboveTheHead(const Handle<Node>& button) {
  if (!_buttonRest) _buttonRest = button->LocalPosition();
  button->SetLocalPosition(*_buttonRest);
  const std::optional<Rect> figure = DrawnOnTheInterface(_targetTran);
  if (!figure) return;
  const Rect own = button->WorldRect();
  const float rise = figure->max().y + own.height * kGapOverTheHead - own.y;
  if (rise > 0) button->SetPosition(button->Position() + Vec3(0, rise, 0));
}

// The button does nothing while a guide runs, and says so as the guide's held widgets do, keeping
// its look: a guide's hole then passes a tap on it to the plot beneath, where the tap that the
// guide asked for was lost to a tea cup that walked by.
void ClickBehaviourShowView::HoldWhileAGuideRuns() {
  if (!_foodBtn) return;
  const bool guided = Game::Guide()->HasGoingGuide();
  _foodBtn->interactable = !guided;
  _foodBtn->heldStill = guided;
}

// The go-to hand on another character or on a building points where a tap reaches that one: a
// button that comes under the hand as this elf walks by steps aside, where it took the tap meant
// for the other and opened this elf's food, as at the coop that a visit's hand pointed at. So does
// one that comes over the other character's figure above the hand: an elf standing in front,
// behind the hand's picture, hung its cup of tea over Sky, and a newcomer saw the hand point at a
// cup where Sky was meant to stand.
bool ClickBehaviourShowView::UnderTheHandOnAnother(const Handle<Node>& button) const {
  const std::optional<ArrowHelper::PointedWalker> walker = ArrowHelper::WalkerPointedAt();
  if (walker && walker->walker == _targetTran) return false;
  const Rect own = button->WorldRect();
  const std::optional<Rect> hand = ArrowHelper::PointerKeptToATapSpot();
  if (hand && own.Overlaps(*hand)) return true;
  const std::optional<Rect> figure = walker ? DrawnOnTheInterface(walker->walker) : std::nullopt;
  return figure && own.Overlaps(*figure);
}

// Where a character's pictures are drawn on the screen, in pixels.
std::optional<Rect> ClickBehaviourShowView::DrawnOnTheScreen(const Handle<Node>& character) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || !character) return std::nullopt;
  std::optional<Rect> drawn;
  for (const Handle<engine::Renderer>& picture : character->GetAllInChildren<engine::Renderer>()) {
    if (!picture->LocalBounds()) continue;
    const Rect bounds = picture->WorldBounds();
    drawn = drawn ? Rect::FromMinMax(glm::min(drawn->min(), bounds.min()),
                                     glm::max(drawn->max(), bounds.max()))
                  : bounds;
  }
  if (!drawn) return std::nullopt;
  const auto onTheScreen = [&camera](Vec2 world) {
    return Vec2(camera->WorldToScreen(Vec3(world, 0)));
  };
  const Vec2 low = onTheScreen(drawn->min());
  const Vec2 high = onTheScreen(drawn->max());
  return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
}

// The same in the interface's units, as the buttons over it are.
std::optional<Rect> ClickBehaviourShowView::DrawnOnTheInterface(const Handle<Node>& character) {
  const Handle<Canvas> canvas = Game::UI()->GetCanvas();
  const std::optional<Rect> drawn = DrawnOnTheScreen(character);
  if (!canvas || !drawn) return std::nullopt;
  const Vec2 low(UIUtil::ScreenPos2WorldPos(drawn->min(), canvas));
  const Vec2 high(UIUtil::ScreenPos2WorldPos(drawn->max(), canvas));
  return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
}

// The button and the elf walk about on their own: a press where either has only just come was
// aimed at what lay there before them.
void ClickBehaviourShowView::WatchTheWalk() {
  const bool shown = _foodBtn && _foodBtn->GetNode()->ActiveInTree();
  shown ? _buttonSeen.See(ScreenRect(_foodBtn->GetNode())) : _buttonSeen.Forget();
  const std::optional<Rect> figure =
      _targetTran && _targetTran->ActiveInTree() ? DrawnOnTheScreen(_targetTran) : std::nullopt;
  figure ? _elfSeen.See(*figure) : _elfSeen.Forget();
}

bool ClickBehaviourShowView::MeetsWords(const Handle<Node>& button) {
  const Rect own = button->WorldRect();
  const auto meets = [&own](const Rect& words) { return own.Overlaps(words); };
  return std::ranges::any_of(FarmElfTalkTagLogic::SpeechOnTheMap(), meets) ||
         std::ranges::any_of(FarmAskForTaskTagLogic::AsksOnTheMap(), meets);
}

// The scaffold over a building that is upgraded or repaired holds the buttons that move its work
// on: the price of finishing now, and the Build that ends it. A button that an elf brings over one
// steps aside until the elf has passed, where it hid the word and took the press meant for it.
bool ClickBehaviourShowView::OverABuildingsButton(const Handle<Node>& button) {
  const Rect own = button->WorldRect();
  for (const char* scaffold :
       {EntityUtilKeys::KeyBuildingUpdateTag, EntityUtilKeys::KeyBuildingRepairTag}) {
    for (const Handle<Entity>& tag : Injected<IEntityService>()->GetEntities(scaffold)) {
      if (!tag || !tag->GetNode()->ActiveInTree()) continue;
      for (const Handle<Button>& press : tag->GetNode()->GetAllInChildren<Button>())
        if (own.Overlaps(press->GetNode()->WorldRect())) return true;
    }
  }
  return false;
}

void ClickBehaviourShowView::OnFoodBtn() {
  if (!_targetTran || Game::Guide()->HasGoingGuide()) return;
  if (_buttonSeen.CameUnder(Input::PointerPosition())) return;
  const Handle<CameraController> camera = CameraController::Instance();
  if (!camera) return;
  GlideToTheFood(*camera, this, {_targetTran, _farmElfInstanceId}, false);
  // After the camera's start, which puts away the asks shown before it.
  if (const Handle<FarmElfAI_Common> elf = _targetTran->Get<FarmElfAI_Common>())
    elf->ShowAskOverItsFood();
}

// A guide that began while the camera moved owns the screen now: the food opened beneath its step
// would cover what it points at, and the guide keeps the back key and every tap beside the food.
void ClickBehaviourShowView::OpenFood(const ElfFeedTarget& target, bool guidedAtTheTap) {
  if (!guidedAtTheTap && Game::Guide()->HasGoingGuide()) return;
  OpenView("ElfFeedView", target);
}

void ClickBehaviourShowView::Dispose() {
  _targetTran = {};
  if (_foodBtn) _foodBtn->onClick.Clear();
  UnBindEvent(LocalMessageType::ITEM_CHANGED);
  _farmElfInstanceId = 0;
}

}  // namespace thornvale
