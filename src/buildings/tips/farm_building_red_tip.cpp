#include "buildings/tips/farm_building_red_tip.h"

#include <algorithm>

#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "buildings/tags/elf_tags.h"
#include "buildings/tips/help_bubbles.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/ui_coordinates.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// A bubble without a "locktip" floats this many canvas units above its building, for each unit of
// the picture's height at camera size 1.
constexpr float kLiftPerHeight = 4;
constexpr int kLooseRowItems = 5;

bool IsOn(const Handle<Node>& node) { return node && node->ActiveSelf(); }

Handle<Node> FindBone(const Handle<Node>& figure, std::string_view name) {
  const Handle<Skeleton> skeleton = figure ? figure->Get<Skeleton>() : nullptr;
  return skeleton ? skeleton->FindBone(name) : nullptr;
}

Handle<Node> FindHead(const Handle<Node>& figure) {
  for (const char* name : {"Cap", "Hat", "body", "Body", "cs-maozi"}) {
    if (const Handle<Node> bone = FindBone(figure, name)) return bone;
  }
  return nullptr;
}

Rect Around(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

// Where a bubble is drawn, in world units, its root being a bare point or a part of its own.
std::optional<Rect> DrawnRect(const Handle<Node>& bubble) {
  if (!bubble || !bubble->ActiveInTree()) return std::nullopt;
  if (const Rect own = bubble->WorldRect(); own.width > 0 && own.height > 0) return own;
  std::optional<Rect> drawn;
  for (const Handle<Node>& part : bubble->Children()) {
    if (const std::optional<Rect> rect = DrawnRect(part))
      drawn = drawn ? Around(*drawn, *rect) : *rect;
  }
  return drawn;
}

// A bubble's root may be a bare point, with the parts that show below it.
bool Meets(const Handle<Node>& bubble, const Rect& other) {
  if (!bubble->ActiveInTree()) return false;
  if (const Rect own = bubble->WorldRect(); own.width > 0 && own.height > 0)
    return own.Overlaps(other);
  return std::ranges::any_of(bubble->Children(),
                             [&other](const Handle<Node>& part) { return Meets(part, other); });
}

// How long a bubble that made way for words still takes the taps where it stood.
constexpr double kTapsKeptSeconds = 1.5;

// Hidden, and for a moment still taking the taps where it stands: the player aims at the bubble
// seen just before the words came, and a tap let through to the building behind it would open the
// building in place of collecting what the bubble showed. Then what shows below takes them: a
// bubble nobody sees must not catch the taps aimed at what is drawn under it, and another bubble
// seen under it takes them at once.
void StepBack(const Handle<Node>& bubble, bool back, bool takesTaps = true) {
  const Handle<CanvasGroup> group =
      back ? bubble->GetOrAdd<CanvasGroup>() : bubble->Get<CanvasGroup>();
  if (!group) return;
  group->alpha = back ? 0 : 1;
  group->blocksRaycasts = takesTaps;
}

// How far apart the items of a row are; `farness` runs from 0 at the nearest zoom to 1.
float ItemStep(int count, float width, float farness, float farStep) {
  float nearStep = count > kLooseRowItems ? 2 * width / (count - 1) : width / 2;
  BuildingManager::Instance().RedTipConfig().TryGetCellSpacing(count, nearStep, farStep);
  return std::lerp(nearStep, farStep, farness);
}

}  // namespace

void FarmBuildingRedTip::Bind(const RedTipBinding& binding, OnCount onCount) {
  redType = binding.redType;
  cid = binding.cid;
  sid = binding.sid;
  const auto onChange = [this, binding, onCount](const RedNode& node) {
    if (onCount) (this->*onCount)(binding, node.pointNum);
  };
  RedManager::Instance().SetRedCallBack(binding.redType, {this, onChange}, binding.sid);
}

bool FarmBuildingRedTip::Create(Handle<Node>& slot, const RedUtil::BubbleTemplate& bubble) {
  if (slot) return false;
  slot = bubble(GetNode());
  slot->SetParent(Game::UI()->PendNode(), Keep::Local);
  return true;
}

void FarmBuildingRedTip::Release(Handle<Node>& slot) {
  _offset.erase(slot);
  _steppedBackAt.erase(slot);
  if (slot) StepBack(slot, false);
  RedUtil::ReleaseRedNote(std::exchange(slot, nullptr));
}

void FarmBuildingRedTip::ReleaseSideBubbles() {
  for (auto& [key, bubble] : redTipLockNode) Release(bubble);
  redTipLockNode.clear();
}

void FarmBuildingRedTip::ReleaseItems() {
  for (const Handle<Node>& item : std::exchange(_factoryItems, {})) RedUtil::ReleaseRedNote(item);
}

void FarmBuildingRedTip::ReleaseAll() {
  ReleaseItems();
  Release(redTipNode);
  ReleaseSideBubbles();
  Release(redMutualObj);
  Game::Event().UnsubscribeAll(this);
  isSubEvent = false;
  Timer::CloseOneTimer(std::exchange(timerid, 0));
}

void FarmBuildingRedTip::GetSpriteHeight() {
  spriteHeight = BuildingUtils::GetBuildingHeight(GetNode());
}

void FarmBuildingRedTip::GetBuildIdleHeight() {
  buildIdleHeight = BuildingUtils::GetBuildIdleFHeight(GetNode());
}

void FarmBuildingRedTip::DisplayRedTip(bool show) {
  if (show) return RedManager::Instance().Refresh(redType);
  SelfSetActive(redTipNode, false);
  for (const auto& [key, bubble] : redTipLockNode) SelfSetActive(bubble, false);
}

void FarmBuildingRedTip::AddOffset(const Handle<Node>& bubble, float x, float y, float z) {
  _offset[bubble] = {x, y, z};
}

void FarmBuildingRedTip::Dispose() {
  ReleaseAll();
  if (!redType.empty()) RedManager::Instance().RemoveCallBack(redType, sid);
}

void FarmBuildingRedTip::Start() { _lockTip = Find("locktip"); }

void FarmBuildingRedTip::OnDisable() {
  // Its bubbles stay on their layer, and would stay stepped back with nobody to bring them back.
  for (const Handle<Node>& bubble : Bubbles()) StepBack(bubble, false);
  _steppedBackAt.clear();
  _gaveWay = false;
  ReleaseSideBubbles();
  _offset.clear();
  ReleaseItems();
}

// The bubbles are not below the building, so they would outlive one that goes undisposed.
void FarmBuildingRedTip::OnDestroy() { ReleaseAll(); }

Handle<Camera> FarmBuildingRedTip::MainCamera() {
  if (const auto controller = CameraController::Instance(); !_mainCamera && controller) {
    _mainCamera = controller->MainCamera();
  }
  return _mainCamera;
}

Vec3 FarmBuildingRedTip::OffsetOf(const Handle<Node>& bubble) const {
  const auto entry = _offset.find(bubble);
  return entry == _offset.end() ? Vec3(0) : entry->second;
}

Vec3 FarmBuildingRedTip::Project(Vec3 worldPoint) {
  return UIUtil::WorldPos2CanvasPos(_mainCamera, worldPoint, Game::UI()->GetCanvas());
}

Vec3 FarmBuildingRedTip::Lift(float height, const Handle<Node>& bubble) {
  return (Vec3(0, height, 0) + OffsetOf(bubble)) / _mainCamera->orthographicSize;
}

void FarmBuildingRedTip::LateUpdate() {
  if (!MainCamera() || !Game::UI()) return;
  PlaceBubbles();
  GiveWayToSpeech();
}

void FarmBuildingRedTip::PlaceBubbles() {
  if (redTipNode) {
    if (_anchor == Anchor::Building) {
      PlaceOverBuilding();
    } else if (_anchor == Anchor::MergePoint) {
      redTipNode->SetLocalPosition(Project(_mergeRedPos));
    } else if (redTipPosObj) {
      redTipNode->SetLocalPosition(Project(redTipPosObj->Position()));
    } else if (!PlaceAtBody()) {
      return;
    }
  }
  if (!IsOn(redMutualObj)) return;
  PlaceMutualBubble();
  StandAboveTheGoods(redMutualObj);
}

// Most of the time nobody speaks, and no building has anything to bring back.
void FarmBuildingRedTip::GiveWayToSpeech() {
  const std::vector<Rect> speech = FarmElfTalkTagLogic::SpeechOnTheMap();
  if (speech.empty() && !_gaveWay) return;
  _gaveWay = false;
  for (const Handle<Node>& bubble : Bubbles()) {
    const bool back = !WaitsForATap(bubble) && MeetsSpeech(bubble, speech);
    StepBack(bubble, back, StillTakesTaps(bubble, back));
    _gaveWay = _gaveWay || back;
  }
}

// The bubbles are drawn in front of the words, and those that hold what the player came for, the
// goods to collect and a neighbour's request, stay there: hidden under lines that come every few
// seconds, they were seldom seen, and a tap on one reached the building behind.
bool FarmBuildingRedTip::WaitsForATap(const Handle<Node>& bubble) const {
  if (bubble == redTipNode && ListsGoods()) return true;
  return static_cast<bool>(bubble->Get<RedNode_AirportMutualNubble>());
}

bool FarmBuildingRedTip::StillTakesTaps(const Handle<Node>& bubble, bool back) {
  if (!back) {
    _steppedBackAt.erase(bubble);
    return true;
  }
  const double now = Clock::Time();
  return now - _steppedBackAt.try_emplace(bubble, now).first->second < kTapsKeptSeconds;
}

bool FarmBuildingRedTip::ListsGoods() const {
  return IsOn(redTipNode) && std::ranges::any_of(_factoryItems, [](const Handle<Node>& item) {
           return item && item->ActiveInTree();
         });
}

std::optional<Rect> FarmBuildingRedTip::GoodsShown() const {
  if (!ListsGoods()) return std::nullopt;
  std::optional<Rect> drawn;
  for (const Handle<Node>& item : _factoryItems) {
    if (const std::optional<Rect> own = DrawnRect(item))
      drawn = drawn ? Around(*drawn, *own) : *own;
  }
  return drawn;
}

// An elf's call for help hangs over the worker's head or the roof, where the goods waiting over
// the building stand as well: it stands above them, where it hid the mill's feed.
void FarmBuildingRedTip::StandAboveTheGoods(const Handle<Node>& bubble) {
  const std::optional<Rect> goods = GoodsShown();
  const std::optional<Rect> own = DrawnRect(bubble);
  if (!goods || !own || !own->Overlaps(*goods)) return;
  bubble->SetPosition(bubble->Position() + Vec3(0, goods->max().y - own->y, 0));
}

std::vector<Handle<Node>> FarmBuildingRedTip::Bubbles() const {
  std::vector<Handle<Node>> bubbles;
  const auto add = [&bubbles](const Handle<Node>& bubble) {
    if (bubble) bubbles.push_back(bubble);
  };
  add(redTipNode);
  for (const auto& [key, bubble] : redTipLockNode) add(bubble);
  add(redMutualObj);
  return bubbles;
}

// An elf's words, once its call is tapped, are speech too.
bool FarmBuildingRedTip::MeetsSpeech(const Handle<Node>& bubble, const std::vector<Rect>& speech) {
  const Handle<RedNode_ElvesMutual> help = bubble->Get<RedNode_ElvesMutual>();
  if (help && help->ShowsWords()) return false;
  return std::ranges::any_of(speech, [&bubble](const Rect& words) { return Meets(bubble, words); });
}

void FarmBuildingRedTip::PlaceOverBuilding() {
  if (!_lockTip) {
    if (!IsOn(redTipNode)) return;
    redTipNode->SetLocalPosition(Project(GetNode()->Position()) +
                                 Lift(kLiftPerHeight * spriteHeight, redTipNode));
    return;
  }
  const auto pin = [this](const Handle<Node>& bubble) {
    if (IsOn(bubble)) bubble->SetLocalPosition(Project(_lockTip->Position() + OffsetOf(bubble)));
  };
  pin(redTipNode);
  if (IsOn(redTipNode) && !_factoryItems.empty()) LayOutItemRow();
  for (const auto& [key, bubble] : redTipLockNode) pin(bubble);
}

bool FarmBuildingRedTip::PlaceAtBody() {
  const Handle<Node> bone = FindBone(BuildF, "Body");
  if (!bone) return false;
  const Vec3 local = bone->LocalPosition();
  const Vec3 point = BuildF->Position() + Vec3(FigureIsTurned() ? -local.x : local.x, -local.y, 0);
  redTipNode->SetLocalPosition(Project(point) + Lift(spriteHeight, redTipNode));
  return true;
}

bool FarmBuildingRedTip::FigureIsTurned() const {
  return BuildF && glm::dot(BuildF->LocalAngles(), BuildF->LocalAngles()) >= 1e-10f;
}

void FarmBuildingRedTip::PlaceMutualBubble() {
  const auto pin = [this](Vec3 point) {
    redMutualObj->SetLocalPosition(Project(point + OffsetOf(redMutualObj)));
  };
  if (IsOn(BuildF) || IsOn(BuildG)) {
    const Handle<Node> shown = IsOn(BuildG) ? BuildG : BuildF;
    if (const Handle<Node> head = FindHead(BuildF)) {
      pin(shown->LocalToWorld(BuildF->WorldToLocal(head->Position())));
    }
  } else if (IsOn(BuildIdleF)) {
    if (const Handle<Node> head = FindHead(BuildIdleF)) return pin(head->Position());
    redMutualObj->SetLocalPosition(Project(BuildIdleF->Position()) +
                                   Lift(2 * kLiftPerHeight * buildIdleHeight, redMutualObj));
  } else {
    // A building whose worker has not come out yet has the bubble over its roof.
    redMutualObj->SetLocalPosition(Project(GetNode()->Position()) +
                                   Lift(kLiftPerHeight * spriteHeight, redMutualObj));
  }
}

// The items shrink and close up as the camera moves away. A gap wider than an item, taken
// backwards, runs the row from right to left.
void FarmBuildingRedTip::LayOutItemRow() {
  const Handle<Node> row = redTipNode->Find("CollectTip/itemContent");
  if (!row || row->ChildCount() == 0 || !row->Get<LayoutGroup>()) return;
  BuildingManager::Instance().RedTipConfig().TryGetCameraSize(cameraSizeRange.x, cameraSizeRange.y);
  const float span = std::max(cameraSizeRange.y - cameraSizeRange.x, 1e-3f);
  const float farness =
      std::clamp((_mainCamera->orthographicSize - cameraSizeRange.x) / span, 0.f, 1.f);
  const float scale = std::lerp(cameraScaleRange.x, cameraScaleRange.y, farness);
  row->SetLocalScale({scale, scale, 1});

  const int count = row->ChildCount();
  const auto gapFor = [&](float width) {
    return count == 1 ? 0 : -(width + ItemStep(count, width, farness, minCellSpacing));
  };
  const auto setGap = [&row](float& gap, float wanted) {
    if (std::exchange(gap, wanted) != wanted) MarkLayoutDirty(row);
  };
  if (const auto grid = row->Get<GridLayout>()) {
    const float width = std::abs(grid->cellSize.x);
    setGap(grid->gap.x, gapFor(width));
    row->SetWidth(width - grid->gap.x * (count - 1));
    row->SetAnchoredPosition(
        {-row->Size().x / 2 * (count == 1 ? 1 : scale), row->AnchoredPosition().y});
  } else if (const auto line = row->Get<LinearLayout>(); line && line->MainAxis() == kAxisX) {
    setGap(line->gap, gapFor(row->Child(0)->Size().x));
  }
}

}  // namespace thornvale
