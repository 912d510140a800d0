/*
 * Plays the reveal as a chain of timed steps that one click starts. NewParnerView spawns the boxes
 * and passes a click on to all of them; the picked one slides to the middle and opens while the
 * others fade. DogBox::addEvent then dispatches CC_NewParnerViewGetDog, and OnGetDog answers by
 * swapping the prompt for the name and the Close button. onClose destroys the spawned boxes.
 */
#include "characters/dog/views/new_parner_view.h"

#include <stdexcept>

#include "core/event_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "engine/widgets/canvas.h"
#include "services/resources/resources_service.h"
#include "tables/CharacterStatic.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kDogSprite[] = "Atlas/CardIcon_1%CardIcon_1.pet_";
constexpr float kMoveSeconds = 1;
constexpr float kFadeSeconds = 1;
// The light comes this long before the end of the opening.
constexpr float kLightEarly = 0.8f;

}  // namespace

void DogBox::FindChildren() {
  if (content) return;
  content = Find("Content");
  particle = Find("Content/ui_sj_gx2");
  itemScript = Find<Image>("Content/dogIcon");
}

Handle<Animator> DogBox::Animation() const { return GetNode()->Get<Animator>(); }

// MakeBoxes gives each box the same id, so the dog is settled before the pick and any box reveals
// it.
void DogBox::setHide(int id) {
  FindChildren();
  selectId = id;
  LoadSprite(itemScript, kDogSprite + std::to_string(id));
}

void DogBox::playAnimtor() {
  const Handle<Animator> animator = Animation();
  if (!animator) return;
  animator->Play("birth");
  DelayedCall(animator->ClipLength("birth"), {this, [this] {
                                                if (const auto a = Animation())
                                                  a->Play("beforeclick");
                                              }});
}

void DogBox::OnClickSelf(const Handle<DogBox>& clicked) {
  // Each box gets this call, so after one click no button is left to start a second opening.
  if (const Handle<Button> button = Find<Button>("boxIcon")) button->interactable = false;
  if (clicked.get() == this) return move();
  if (const Handle<CanvasGroup> group = GetNode()->GetOrAdd<CanvasGroup>())
    TweenFade(group, 0, kFadeSeconds);
}

void DogBox::move() {
  // The slide lasts the same second from 650, 0 or -650, so a box already in the middle also waits
  // before it opens.
  TweenLocalMoveX(GetNode(), 0, kMoveSeconds)->OnComplete({this, [this] {
                                                             const Handle<Animator> animator =
                                                                 Animation();
                                                             if (!animator) return;
                                                             animator->Play("clickopen");
                                                             // With a clip of 2 seconds addEvent runs after 1.2,
                                                             // so the light and the dog's name come before the
                                                             // clip would have run out.
                                                             DelayedCall(
                                                                 animator->ClipLength("clickopen") -
                                                                     kLightEarly,
                                                                 {this, &DogBox::addEvent});
                                                           }});
}

// Light and animator may be absent, but the event goes out regardless: without it Close would stay
// hidden.
void DogBox::addEvent() {
  if (const Handle<Particles> light =
          particle ? particle->FindDeep<Particles>("Particle System") : nullptr)
    light->Play();
  if (const Handle<Animator> animator = Animation()) animator->Play("openidle");
  EventSystem::Instance().Dispatch(LocalMessageType::CC_NewParnerViewGetDog, GetNode());
}

void NewParnerView::InitUI() { content = Find("content"); }

void NewParnerView::onOpen(const Payload& arg) {
  if (!arg.Is<NewParnerArgs>()) throw std::runtime_error("Argument error. ");
  const auto& [selectId, boxes] = arg.Get<NewParnerArgs>();
  for (const char* hidden : {"Close", "Image", "dogName"}) SelfSetActive(Find(hidden), false);
  for (const char* shown : {"Text", "BottomTextIcon"}) SelfSetActive(Find(shown), true);
  if (const auto dog = CharacterStatic_Data::Get(selectId))
    SetContent(Find<Text>("dogName"), Game::Localize(dog->Name));
  // Only the length counts here, not the box kinds: 7, 7, 7 makes three boxes. At least one is
  // needed, as Close is brought up only after a pick.
  MakeBoxes(selectId, boxes.size());
  OnClick("Close", {this, [this] { CloseView(); }});
  BindEvent(LocalMessageType::CC_NewParnerViewGetDog, {this, &NewParnerView::OnGetDog});
}

// Side by side from the right: x = 650, 0, -650 for the first three.
void NewParnerView::MakeBoxes(int selectId, size_t count) {
  boxIconLsit.clear();
  for (size_t i = 0; i < count; ++i) {
    const Handle<Node> node =
        Injected<IResourcesService>()->SpawnAsset(kBoxTemplate + std::to_string(i + 1), content);
    node->SetLocalScale(Vec3(1));
    node->SetLocalAngles(Vec3(0));
    // The index becomes a float before 1 is taken off; as size_t, 0 - 1 would wrap to a huge
    // number.
    node->SetLocalPosition({basePos * (static_cast<float>(i) - 1), -50, 0});
    const Handle<DogBox> box = node->GetOrAdd<DogBox>();
    boxIconLsit.push_back(box);
    box->setHide(selectId);
    box->playAnimtor();
    // The handler reads boxIconLsit when clicked, not now, so boxes added later in this loop are
    // told of the pick too.
    SetOnClick(node->FindDeep<Button>("boxIcon"), {this, [this, box] {
                                                     for (const Handle<DogBox>& each : boxIconLsit)
                                                       if (each) each->OnClickSelf(box);
                                                   }});
  }
}

void NewParnerView::OnGetDog() {
  for (const char* hidden : {"Text", "BottomTextIcon"}) SelfSetActive(Find(hidden), false);
  for (const char* shown : {"Close", "Image", "dogName"}) SelfSetActive(Find(shown), true);
}

void NewParnerView::onClose() {
  for (const Handle<DogBox>& box : boxIconLsit) {
    // MakeBoxes spawned these nodes, so they are destroyed here; an empty handle is skipped.
    if (box) box->GetNode()->Destroy();
  }
  boxIconLsit.clear();
  BaseToast::onClose();
}

}  // namespace thornvale
