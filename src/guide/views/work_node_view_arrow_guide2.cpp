/*
 * Shows the guide's pointer and moves it on two levels: a follower component moves the whole view
 * to a point of the interface or the map, while slides, clips and side placement act on mArrow
 * inside it. SetArrowType comes first, as it picks the node, animator and figure that the other
 * calls use. RealTimeUpdate creates the follower and clears its moving target, so a node or a
 * moving point is set after it. onClose removes the followers and stops the slide. The separate
 * hand view at the end has no follower and only slides or fades its own picture.
 */
#include "guide/views/work_node_view_arrow_guide2.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "tables/Arrow.h"
#include "tables/AssetsUtil.h"
#include "ui/effects/spine_tools.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kSlideSeconds = 1.5f;
constexpr float kHandSlideSeconds = 1;
constexpr float kHandShift = 100;
// SetArrowType hides all of these before it shows one. PartOf never gives the Hand2 entry, so that
// one is only hidden.
constexpr std::array kParts = {"Root/Arrow", "Root/Hand", "Root/Hand2/Hand2", "Root/Hand3/Hand3",
                               "Root/BigArrow"};

const char* PartOf(ArrowType type) {
  switch (type) {
    case ArrowType::Arrow:
      return "Root/Arrow";
    case ArrowType::Hand:
    case ArrowType::BigHand:
      return "Root/Hand";
    case ArrowType::LongPressHand:
      return "Root/Hand3/Hand3";
    case ArrowType::BigArrow:
      return "Root/BigArrow";
    default:
      return nullptr;
  }
}

// The clip that a pointer of that kind plays, pointing that way.
std::string StateNameOf(ArrowType type, ArrowDir dir) {
  for (const auto& row : Arrow_Type::All()) {
    if (row->ArrowType == static_cast<int>(type) && row->ArrowDir == static_cast<int>(dir)) {
      return row->StateName;
    }
  }
  // No row for this kind and turn: the start calls take an empty name as no clip to play.
  return {};
}

// The lowest that the clip takes the node below its place, in the node's units.
float LowestDip(const engine::Clip& clip, const Node& node) {
  // Starting at 0 keeps the result from being positive, so a clip that only rises gives 0. A
  // byHeight key is a share of the node's height: -0.1 on a node 200 high is -20.
  float lowest = 0;
  for (const engine::ClipChannel& channel : clip.channels) {
    if (channel.trait != engine::Trait::Y || !channel.node.empty()) continue;
    const float unit = channel.byHeight ? node.Size().y : 1;
    for (const auto& key : channel.keys) lowest = std::min(lowest, key.value * unit);
  }
  return lowest;
}

}  // namespace

Rect WorkNodeView_ArrowGuide2::TappingHandAboutItsFingertip() {
  const auto row = AssetsUtil_Ui::Get(kViewKey);
  const Handle<Node> view = row ? engine::LoadTemplate(row->Path) : nullptr;
  const Handle<Node> hand = view ? view->Find(PartOf(ArrowType::Hand)) : nullptr;
  // An empty rectangle tells the caller that the view's row, its template or the hand in it was
  // not found.
  if (!hand) return {};
  const Rect picture = hand->LocalRect();
  const auto animator = hand->Get<engine::Animator>();
  const Ref<engine::Clip> tap =
      animator ? animator->clips.Find(StateNameOf(ArrowType::Hand, ArrowDir::Center)) : nullptr;
  const float dip = tap ? LowestDip(*tap, *hand) : 0;
  // Only the lower edge moves: a picture from y -120 to 0 with a dip of -20 gives a box from -140
  // to 0.
  return Rect::FromMinMax(picture.min() + Vec2(0, dip), picture.max());
}

void WorkNodeView_ArrowGuide2::onOpen(const Payload&) {
  // Gives mArrow a node from the start, since the placing and animation calls do nothing without
  // one.
  SetArrowType(ArrowType::Hand, ArrowDir::Center, false, false);
  BindEvent(LocalMessageType::CC_GUIDE_HIDE_ARROW);
  BindEvent(LocalMessageType::EVENT_NOT_IGNORE_CLOSE_VIEW);
  if (Game::UI()->IsOpened("WorkNodeView_StoryDialogView2")) gameobject->SetActive(false);
}

void WorkNodeView_ArrowGuide2::handleEvent(const EventObject& event) {
  BaseToast::handleEvent(event);
  if (event.Is(LocalMessageType::CC_GUIDE_HIDE_ARROW) && gameobject) {
    // This hides the view without closing it: the followers stay, and the node remains off until
    // something turns it on again, as onClose does.
    gameobject->SetActive(false);
  }
  // An empty _owner ties the pointer to no view; without that check it would match an event that
  // names an empty view.
  if (event.Is(LocalMessageType::EVENT_NOT_IGNORE_CLOSE_VIEW) && !_owner.empty() &&
      event.m_eventData.GetOr<std::string>() == _owner) {
    ArrowHelper::Withdraw();
  }
}

void WorkNodeView_ArrowGuide2::onClose() {
  RemoveFollowers();
  _owner.clear();
  _walker = {};
  // The slide loops without end, so it must be killed while mArrow still names its node.
  if (mArrow) KillTweens(mArrow);
  mArrow = nullptr;
  if (_animator) _animator->SetEnabled(false);
  if (_spineGraphic) _spineGraphic->SetEnabled(false);
  _animator = nullptr;
  _spineGraphic = nullptr;
  // Undoes a hide by event or by the story dialog, as onOpen itself never turns the node on.
  if (gameobject) gameobject->SetActive(true);
  DispatchEvent(LocalMessageType::ViewCloseAddVimultipleHandShow);
  BaseToast::onClose();
}

void WorkNodeView_ArrowGuide2::RemoveFollowers() {
  if (!gameobject) return;
  if (const auto follower = gameobject->Get<WorkNodeView_ArrowGuide2Mono>()) follower->DestroyNow();
  if (const auto follower = gameobject->Get<WorkNodeView_ArrowGuide2WorldMono>()) {
    follower->DestroyNow();
  }
  // The followers moved the view's own node, so it goes back to the origin; otherwise the next
  // pointer would start from the last followed place.
  gameobject->SetLocalPosition(Vec3(0));
}

void WorkNodeView_ArrowGuide2::SetArrowType(ArrowType type, ArrowDir dir, bool, bool) {
  if (type == ArrowType::Hand && _spineGraphic) _spineGraphic->SetEnabled(true);
  for (const char* part : kParts) {
    if (const Handle<Node> node = Find(part)) node->SetActive(false);
  }
  if (const char* part = PartOf(type)) {
    mArrow = Find(part);
    if (mArrow) mArrow->SetActive(true);
    // The big hand and the long-press hand keep the angles they have; the other kinds drop any
    // turn left by an earlier ArrowLocalDir.
    if (mArrow && type != ArrowType::BigHand && type != ArrowType::LongPressHand) {
      ArrowLocalDir(Vec3(0));
    }
    if (type == ArrowType::BigArrow && mArrow) SelfSetActive(mArrow->Find("Shadow"), false);
  }
  // All animators rest until StartArrowAnimation_Any or StartArrowAnimation_Fixed enables the
  // chosen one.
  for (const auto& animator : gameobject->GetAllInChildren<engine::Animator>()) {
    animator->SetEnabled(false);
  }
  // An endless slide from an earlier use would go on moving the hand, even away from a place set
  // after this call.
  if (const Handle<Node> hand = Find("Root/Hand")) KillTweens(hand);
  _animator = mArrow ? mArrow->Get<engine::Animator>() : nullptr;
  _spineGraphic = mArrow ? mArrow->Get<engine::Skeleton>() : nullptr;
  _arrowType = type;
  _arrowDir = dir;
}

void WorkNodeView_ArrowGuide2::SetArrowType(int arrayDataId) {
  const auto row = Arrow_Data::Get(arrayDataId);
  // An unknown id leaves the pointer as it was.
  if (!row) {
    Log::Error(Format("{0}.SetArrowType() arrayDataId:{1}, the arrowData is null", getName(),
                      arrayDataId));
    return;
  }
  SetArrowType(row);
}

void WorkNodeView_ArrowGuide2::SetArrowType(const Ref<const Arrow_Data>& row) {
  if (!row) return Log::Error(getName() + ".SetArrowType() the arrowData is null");
  SetArrowType(static_cast<ArrowType>(row->ArrowType), static_cast<ArrowDir>(row->ArrowDir), false,
               false);
}

void WorkNodeView_ArrowGuide2::SetArrowGuide_Pos_Dir_4UI(Vec2 p, ArrowAnchors direction,
                                                         Handle<Node> target) {
  if (!mArrow) return;
  // With p at (100, 50) and a target of 80 by 40, DirUp gives (100, 70) and DirLeft gives (60,
  // 50), so p must be the target's middle. Without a target the pointer stands at p itself.
  const Vec2 half = target ? target->Size() / 2.f : Vec2(0);
  switch (direction) {
    case ArrowAnchors::DirUp:
      return SetArrowAnchorPos({p.x, p.y + half.y});
    case ArrowAnchors::DirDown:
      ArrowLocalDir(Vec3(0));
      return SetArrowAnchorPos({p.x, p.y - half.y});
    case ArrowAnchors::DirLeft:
      return SetArrowAnchorPos({p.x - half.x, p.y});
    case ArrowAnchors::DirRight:
      return SetArrowAnchorPos({p.x + half.x, p.y});
    default:
      return;
  }
}

// The first row of Arrow_Type for the pointer's kind and turn names its clip.
std::string WorkNodeView_ArrowGuide2::StateNameFor() const {
  return StateNameOf(_arrowType, _arrowDir);
}

void WorkNodeView_ArrowGuide2::StartArrowAnimation_Any(Vec3 from, Vec3 to) {
  if (!mArrow) return;
  // Two endless moves on one node would pull against each other, so the old one ends before the
  // new one starts.
  KillTweens(mArrow);
  // The tween is given only its end, so the start has to be set on the node beforehand.
  mArrow->SetLocalPosition(from);
  TweenLocalMove(mArrow, to, kSlideSeconds)->SetLoops(-1, LoopType::Restart);
  const std::string state = StateNameFor();
  if (state.empty()) return;
  // Whether an animator or a figure draws the pointer, it stands still in its pointing pose while
  // it slides.
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->Play(state, 0.f);
    // Speed 0 holds the clip on its first frame; StartArrowAnimation_Fixed sets the speed back to
    // 1.
    _animator->speed = 0;
  }
  if (_spineGraphic) {
    _spineGraphic->SetToSetupPose();
    SpineTools::StayAnimationAtStartFrame(_spineGraphic, state);
  }
}

// Only the first argument is used. No tween is killed here, so a slide still running on mArrow
// would carry it off again; SetArrowType ends those on Root/Hand.
void WorkNodeView_ArrowGuide2::StartArrowAnimation_Fixed(Vec3 from, Vec3, ArrowAnchors) {
  if (!mArrow) return;
  mArrow->SetLocalPosition(from);
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->speed = 1;
  }
  const std::string state = StateNameFor();
  if (state.empty()) return;
  if (_animator) _animator->Play(state, 0.f);
  if (_spineGraphic) {
    // Clears the pose that the earlier animation left, which the new clip need not overwrite in
    // full.
    _spineGraphic->SetToSetupPose();
    SpineTools::Play2(_spineGraphic->GetNode(), state, true);
  }
}

void WorkNodeView_ArrowGuide2::RealTimeUpdate(Vec3 posWorld, Vec3 offset, int flag) {
  // One follower is reused from call to call, so every call has to reset its target as well as its
  // point.
  const auto follower = gameobject->GetOrAdd<WorkNodeView_ArrowGuide2Mono>();
  follower->view = Ref<WorkNodeView_ArrowGuide2>(this);
  follower->posWorld = posWorld;
  follower->_offset = offset;
  follower->_flag = flag != 0;
  follower->mTargetGameobject = nullptr;
  follower->mTargetPoint = {};
}

void WorkNodeView_ArrowGuide2::RealTimeUpdateByGameObject(Handle<Node> target, Vec3 offset,
                                                          int flag) {
  RealTimeUpdate(target ? PointedSpot(target) : Vec3(0), offset, flag);
  // Set after RealTimeUpdate, which clears it. From then on the follower reads the spot anew from
  // the target.
  gameobject->Get<WorkNodeView_ArrowGuide2Mono>()->mTargetGameobject = target;
}

void WorkNodeView_ArrowGuide2::FollowOnTheMap(Callback<std::optional<Vec3>()> point) {
  // Without a follower the point is dropped, so RealTimeUpdate has to run first; running it later
  // would clear the point again.
  if (const auto follower = gameobject->Get<WorkNodeView_ArrowGuide2Mono>())
    follower->mTargetPoint = std::move(point);
}

bool WorkNodeView_ArrowGuide2::PointsOnTheMap() const {
  if (!gameobject || !gameobject->ActiveInTree()) return false;
  const auto follower = gameobject->Get<WorkNodeView_ArrowGuide2Mono>();
  // A world follower means that the view stands on a node of the interface, whatever the other
  // follower holds.
  return follower && !follower->_flag && !gameobject->Get<WorkNodeView_ArrowGuide2WorldMono>();
}

std::optional<Vec3> WorkNodeView_ArrowGuide2::PointJustLeft() const {
  // As long as a player takes between seeing the pointer and clicking it.
  constexpr double kMoment = 0.5;
  // A followed point also proves that the follower exists, so it is used below without a check.
  if (!FollowedPoint()) return std::nullopt;
  const auto follower = gameobject->Get<WorkNodeView_ArrowGuide2Mono>();
  // For a move at 10.0 seconds, a call at 10.4 still gives the old point and one at 10.6 gives
  // none.
  if (!follower->leftPoint || engine::Clock::Time() - follower->leftAt > kMoment)
    return std::nullopt;
  return follower->leftPoint;
}

std::optional<Vec3> WorkNodeView_ArrowGuide2::FollowedPoint() const {
  if (!PointsOnTheMap()) return std::nullopt;
  const auto follower = gameobject->Get<WorkNodeView_ArrowGuide2Mono>();
  // With an offset the tip stands beside posWorld, so posWorld would be the wrong answer.
  if (!follower->mTargetPoint || follower->_offset != Vec3(0)) return std::nullopt;
  return follower->posWorld;
}

// The offset is ignored: the view takes the target's own x and y.
void WorkNodeView_ArrowGuide2::CanvasRealTimeUpdate(Handle<Node> target, Vec3) {
  const auto follower = gameobject->GetOrAdd<WorkNodeView_ArrowGuide2WorldMono>();
  follower->view = Ref<WorkNodeView_ArrowGuide2>(this);
  follower->target = target;
}

Vec2 WorkNodeView_ArrowGuide2::ArrowAnchorPos() const {
  return mArrow ? mArrow->AnchoredPosition() : Vec2(0);
}
void WorkNodeView_ArrowGuide2::SetArrowAnchorPos(Vec2 position) {
  if (mArrow) mArrow->SetAnchoredPosition(position);
}
Vec3 WorkNodeView_ArrowGuide2::ArrowLocalPos() const {
  return mArrow ? mArrow->LocalPosition() : Vec3(0);
}
void WorkNodeView_ArrowGuide2::SetArrowLocalPos(Vec3 position) {
  if (mArrow) mArrow->SetLocalPosition(position);
}
void WorkNodeView_ArrowGuide2::ArrowLocalDir(Vec3 euler) {
  if (mArrow) mArrow->SetLocalAngles(euler);
}

Vec3 PointedSpot(Handle<Node> widget) {
  // The rectangle is flat, so the depth comes from the widget's position.
  return {widget->WorldRect().center(), widget->Position().z};
}

void WorkNodeView_ArrowGuide2Mono::LateUpdate() {
  if (mTargetGameobject) posWorld = PointedSpot(mTargetGameobject);
  if (mTargetPoint) {
    // When the callback gives no point, posWorld keeps its last value and the pointer stays where
    // it was.
    if (const std::optional<Vec3> point = mTargetPoint()) Follow(*point);
  }
  if (!view) return;
  const Handle<Node> node = GetNode();
  if (_flag) {
    // The offset counts only for points of the map, so it is left out here.
    node->SetLocalPosition(Vec3(UIUtil::WorldPos2CanvasPosWithCamera(posWorld), 0));
  } else {
    node->SetLocalPosition(UIUtil::WorldPos2CanvasPos(posWorld, Game::UI()->GetCanvas()) + _offset);
  }
}

void WorkNodeView_ArrowGuide2Mono::Follow(Vec3 point) {
  // A point at rest must not count as a move: it would renew leftAt each time and replace
  // leftPoint with the present place, so PointJustLeft could no longer tell where the pointer had
  // been.
  if (point == posWorld) return;
  leftPoint = posWorld;
  leftAt = engine::Clock::Time();
  posWorld = point;
}

void WorkNodeView_ArrowGuide2WorldMono::LateUpdate() {
  if (!view || !target) return;
  const Vec3 at = target->Position();
  // Keeps the view's own depth and takes only x and y from the target.
  GetNode()->SetPosition({at.x, at.y, GetNode()->Position().z});
}

void WorkNodeView_HandGuide2::InitUI() {
  const Handle<Node> first = gameobject->ChildCount() > 0 ? gameobject->Child(0) : nullptr;
  // With no child or no image on it mArrow stays null, and the moves and animations below do
  // nothing.
  mArrow = first ? first->Get<Image>() : nullptr;
}

void WorkNodeView_HandGuide2::onClose() {
  BaseToast::onClose();
  if (gameobject) gameobject->DestroyNow();
  mArrow = nullptr;
}

Vec2 WorkNodeView_HandGuide2::Pos() const {
  return mArrow ? mArrow->GetNode()->AnchoredPosition() : Vec2(0);
}
void WorkNodeView_HandGuide2::SetPos(Vec2 position) {
  if (mArrow) mArrow->GetNode()->SetAnchoredPosition(position);
}

void WorkNodeView_HandGuide2::StartArrowAnimation_Color() {
  if (!mArrow) return;
  // The fade runs up to an alpha of 1, so it has to start from 0 to be seen.
  mArrow->color = Color(1, 1, 1, 0);
  TweenFade(mArrow, 1, 1)->SetLoops(-1, LoopType::Restart);
}

void WorkNodeView_HandGuide2::StartArrowAnimation_Any(Vec3 from, Vec3 to) {
  if (!mArrow) return;
  mArrow->GetNode()->SetLocalPosition(from);
  TweenLocalMove(mArrow->GetNode(), to, kHandSlideSeconds)->SetLoops(-1, LoopType::Restart);
}

void WorkNodeView_HandGuide2::StartArrowAnimation_Fixed(Vec3 from, Vec3 to,
                                                        ArrowAnchors direction) {
  // The hand starts 100 units off and slides to the end place: from (0, 0), DirUp starts at (0,
  // -100) and DirLeft at (-100, 0). DirDown and the rest start above, at (0, 100).
  Vec3 start = from;
  switch (direction) {
    case ArrowAnchors::DirUp:
      start.y -= kHandShift;
      break;
    case ArrowAnchors::DirLeft:
      start.x -= kHandShift;
      break;
    case ArrowAnchors::DirRight:
      start.x += kHandShift;
      break;
    default:
      start.y += kHandShift;
      break;
  }
  StartArrowAnimation_Any(start, to);
}

}  // namespace thornvale
