// The slot machine's roll: a coin flies to the selected grid, the light runs round to the won one,
// and the won package plays out, moving the link markers on as they pay.
#include <cmath>
#include <numbers>

#include "config/common_cfg.h"
#include "engine/anim/tween.h"
#include "modes/explore/chapter/explore_grid.h"
#include "modes/explore/chapter/explore_slot_machine_data.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/views/explore_event_view.h"
#include "modes/explore/views/explore_main_view.h"
#include "modes/explore/views/laba_battle_view_gold.h"
#include "modes/explore/views/slot_machine_grid_view.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Explore.h"
#include "ui/effects/effect_components.h"
#include "ui/view_kit.h"
#include "util/tools.h"

namespace thornvale {
namespace {

constexpr char kGoldPath[] = "Prefab/UI/BattleUInew/gold";
constexpr char kDoubleLinkPath[] = "Prefab/UI/Explore/OnceContinueAnimation";
constexpr char kThreeLinkLinePath[] = "Prefab/UI/Explore/lineContinueAnimation";
constexpr char kThreeLinkCornerPath[] = "Prefab/UI/Explore/cornerContinueAnimation";
constexpr float kCornerOffset = 58;
// A fixed wait in seconds for a link's animation, used in place of a signal that it has ended.
constexpr double kLinkPlaySeconds = 1.3;

// The place of a grid on the ring, which decides whether the straight or the corner marker is
// shown and how it is turned.
enum class GridDirectionType {
  top = 0,
  bottom = 1,
  left = 2,
  right = 3,
  leftTopCorner = 4,
  rightTopCorner = 5,
  leftBottomCorner = 6,
  rightBottomCorner = 7,
};

// The ring runs clockwise from the top left: 11 along the top, 3 down, 11 back, 3 up.
GridDirectionType GetGridDirectionType(int index) {
  // The index must already lie on the ring: a negative one would count as top and one past the end
  // as left. Indexes 0, 10, 14 and 24 are the corners, so 12 is right and 25 is left.
  if (index == 0) return GridDirectionType::leftTopCorner;
  if (index <= 9) return GridDirectionType::top;
  if (index == 10) return GridDirectionType::rightTopCorner;
  if (index <= 13) return GridDirectionType::right;
  if (index == 14) return GridDirectionType::rightBottomCorner;
  if (index <= 23) return GridDirectionType::bottom;
  if (index == 24) return GridDirectionType::leftBottomCorner;
  return GridDirectionType::left;
}

// The direction of point as seen from endPos, in degrees from the x axis. The arc cosine covers
// only 0 to 180, so the sign of y picks the half: (0, 1) seen from the origin gives 90 and (0, -1)
// gives -90. Two equal points give 0 instead of dividing by zero.
float Angle(Vec2 point, Vec2 endPos) {
  const Vec2 d = point - endPos;
  const float length = glm::length(d);
  const float a = length > 0 ? std::acos(d.x / length) * 180 / std::numbers::pi_v<float> : 0;
  if (d.y < 0) return -a;
  if (d.y == 0 && d.x < 0) return 180;
  return a;
}

Vec2 Flat(Vec3 position) { return {position.x, position.y}; }

}  // namespace

// Has to run before a link is placed, since the placing methods move these three nodes about
// instead of making new ones.
void ExploreMainView::InitLinkEffect() {
  _doubleLinkGo = CreateLinkEffect(kDoubleLinkPath);
  _threeLinkLineGo = CreateLinkEffect(kThreeLinkLinePath);
  _threeLinkCornerGo = CreateLinkEffect(kThreeLinkCornerPath);
}

Handle<UGUISpriteAnimation> ExploreMainView::CreateLinkEffect(const char* path) {
  const auto asset = GameApp::Resolve<IResourcesService>()->LoadAsset<Node>(path);
  if (!asset) throw std::runtime_error(std::string("link effect is none. path ：") + path);
  const Handle<Node> link = Instantiate(Handle<Node>(asset), _gridRoot);
  // Hidden until it is first placed. The link effects read this state to tell whether there is an
  // earlier link to play out.
  link->SetActive(false);
  return link->GetOrAdd<UGUISpriteAnimation>();
}

Vec3 ExploreMainView::GridPosition(int index) const {
  // A world position. The checked access throws for an index off the ring, so callers with a
  // running index wrap it first.
  return _grids.at(index)->GetNode()->Position();
}

void ExploreMainView::RequireGridIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_grids.size()))
    throw std::invalid_argument(Format("index is error. index:{0}", index));
}

// Starts the chain: the coin flies first, and the roll begins only from the callback of its
// landing. Events with another payload, or without a slot machine, are ignored.
void ExploreMainView::OnExploreRoll(const EventObject& event) {
  if (!event.m_eventData.Is<ExploreRollSlotMachine>()) return;
  const auto roll = event.m_eventData.Get<ExploreRollSlotMachine>();
  if (!roll.slotMachine) return;
  const bool isStorage = roll.state == ExploreSelfState::SprintArea;
  const Ref<ExploreSlotMachineData> data = roll.slotMachine;
  // A roll from a fight sends the coin from the position in the event; otherwise it leaves from
  // the view's own gold point.
  GoldFlyToThis(roll.fromFight, Flat(roll.position), data->SelectGridIndex(),
                {this, [this, data, isStorage] { StartRoutine(Roll(data, isStorage)); }}, 1);
}

// Each coin hops up, sounds, and then moves to the grid. The callback runs once, after the last
// coin made, so a count of 0 would never call it.
void ExploreMainView::GoldFlyToThis(bool isUIPosition, Vec2 target, int index, Callback<> callBack,
                                    int count) {
  PlayUISound("1030");
  const auto asset = GameApp::Resolve<IResourcesService>()->LoadAsset<Node>(kGoldPath);
  if (!asset) throw std::runtime_error(std::string("gold prefab is none. path:") + kGoldPath);
  const Vec3 landing = GridPosition(index % static_cast<int>(_grids.size()));
  for (int coin = 0; coin < count; ++coin) {
    const Handle<Node> gold = Instantiate(Handle<Node>(asset), _flyIconToSelfTarget);
    Vec2 start = isUIPosition ? target : Flat(_flyGoldTargetPoint->Position());
    // Several coins are scattered around the start so that they don't lie on top of each other; a
    // single one leaves from the exact point.
    if (count != 1) start = Tools::GetRandomPointFromCircle(50, 0, start);
    gold->SetPosition({start.x, start.y, 0});
    gold->SetLocalScale(1);
    const Handle<LabaBattleView_Gold> jump = gold->GetOrAdd<LabaBattleView_Gold>();
    const bool last = coin + 1 == count;
    // The jump's height is in the interface's units.
    const Vec3 up = _flyIconToSelfTarget->LocalToWorld({0, jump->jumpHeight, 0}) -
                    _flyIconToSelfTarget->LocalToWorld({0, 0, 0});
    // The steps run one after another: the hop, its sound, then the flight to the grid. The coin
    // is destroyed before the callback goes on to the roll.
    TweenSequence(gold)
        ->Append(TweenJump(gold, gold->Position() + up, jump->jumpPower, 1, jump->duration))
        ->AppendCallback({gold, [] { PlayUISound("1031"); }})
        ->Append(TweenMove(gold, landing, jump->duration))
        ->OnComplete({gold, [gold, last, callBack] {
                        gold->Destroy();
                        if (last && callBack) callBack();
                      }});
  }
}

Task<> ExploreMainView::Roll(Ref<ExploreSlotMachineData> data, bool isStorage) {
  const int size = static_cast<int>(_grids.size());
  // Both indexes are wrapped to the ring, because RollHandle compares them for equality and would
  // never meet a target past the end.
  _startIndex = data->SelectGridIndex() % size;
  _targetIndex = data->RewardGridIndex() % size;
  // When the won grid is the selected one, the light doesn't travel, so the selection is left on.
  if (_startIndex != _targetIndex) _grids.at(_startIndex)->Select(false);
  const Handle<Node> root = _grids.at(_startIndex)->Root();
  TweenShakePosition(root, {15, 15, 0}, 0.1f)->SetLoops(4, LoopType::Yoyo);
  DelayedCall(0.1f, {root, [root] { root->SetLocalPosition({0, 0, 0}); }});
  // The wait between two steps of the light, in seconds. A sprint divides it, so a divisor of 2
  // halves the whole run.
  double step = CommonCfg::Instance().GetFloat("EXPLORE_ROLL_SPEED");
  if (_explore->IsSprintState()) step /= CommonCfg::Instance().GetFloat("ExploreRollSpeedInSprint");
  while (!RollHandle()) co_await Delay(step);
  PlayUISound("1029");
  _grids.at(_targetIndex)->Select(true);
  // Started without waiting, so the roll itself ends here while the package plays on.
  StartRoutine(PlayGridPackageEffect(isStorage, data, data->RewardPackage()));
}

// Moves the light one grid on and tells whether it has arrived. On a ring of 28, from 26 to 1, it
// lights 26, 27 and 0 and returns true on the fourth call. Equal indexes finish at once, without a
// lap.
bool ExploreMainView::RollHandle() {
  if (_startIndex == _targetIndex) return true;
  _grids.at(_startIndex)->PlaySliderEffect();
  _startIndex = (_startIndex + 1) % static_cast<int>(_grids.size());
  return false;
}

Task<> ExploreMainView::PlayGridPackageEffect(bool isStorage, Ref<ExploreSlotMachineData> data,
                                              Ref<IExploreGrid> package) {
  // A triple is only a container: its marker moves to the second of the next three grids, and its
  // members play side by side through this same method. The checked access throws if fewer than
  // two indexes come back.
  if (const auto three = RefCast<ThreeExploreGrid>(package)) {
    StartRoutine(CreateThreeLinkEffect(data, data->NextThreeLinkGridDataIndexes().at(1)));
    for (const Ref<ExploreGrid>& member : three->Grids())
      StartRoutine(PlayGridPackageEffect(isStorage, data, member));
    co_return;
  }
  const auto grid = RefCast<ExploreGrid>(package);
  if (!grid) co_return;
  // A double moves its marker and then goes on below to pay as a single grid does.
  if (RefCast<DoubleExploreGrid>(grid))
    StartRoutine(CreateDoubleLinkEffect(data, data->NextDoubleLinkGridIndex()));
  const int index = grid->Index() % static_cast<int>(_grids.size());
  // The reward waits for the grid's light to finish.
  co_await _grids.at(index)->PlayStarLightEffect(false);
  // A lucky grid pays nothing itself. Bolts are drawn to its children first, and only then does
  // each child play its own package, which may branch again.
  if (grid->IsLuckGrid()) {
    std::vector<int> children;
    for (const auto& child : grid->Grids()) children.push_back(child->Index());
    co_await PlayDrawLineEffect(index, children);
    for (const auto& child : grid->Grids())
      StartRoutine(PlayGridPackageEffect(isStorage, data, child));
    co_return;
  }
  const Ref<Explore_Grid> row = _grids.at(index)->ExploreGrid();
  const Vec2 from = Flat(GridPosition(index));
  switch (static_cast<ExploreGridType>(row ? row->GridType : -1)) {
    case ExploreGridType::NormalGrid:
      CreateFlyReward(from, row, "");
      break;
    case ExploreGridType::BoxGrid:
      // A box without a reward of its own still opens, with an empty list.
      CreateFlyBox(from, row, grid->GetSelfReward().value_or(std::vector<AssetsEntry>{}));
      break;
    case ExploreGridType::AreaEventGrid:
      // Both the event layer and the grid's event must be there, or the radar effect is left out.
      if (const auto events = EventView(); events && grid->Event())
        events->PlayRadarEffectBeforeSpawnEvent(grid->Event());
      break;
    default:
      break;
  }
}

Task<> ExploreMainView::PlayLinkEffect(Handle<UGUISpriteAnimation> animation) {
  animation->Play(10);
  co_await Delay(kLinkPlaySeconds);
}

void ExploreMainView::PlaceDoubleLink(int index) {
  RequireGridIndex(index);
  // One grid at a time pays double.
  for (const auto& grid : _grids) {
    // Clears the mark from whichever grid holds it, so the caller needn't know where the link
    // stood before.
    if (grid->Count() == 2) grid->SetCount(0);
  }
  _doubleLinkGo->GetNode()->SetPosition(GridPosition(index));
  _doubleLinkGo->GetNode()->SetActive(true);
  _grids.at(index)->SetCount(2);
}

Task<> ExploreMainView::CreateDoubleLinkEffect(Ref<ExploreSlotMachineData> data, int index) {
  RequireGridIndex(index);
  // A visible marker means that an earlier link is being paid. Its count goes first, and the
  // animation is awaited before the marker moves; otherwise it would play on the new grid. The
  // first link is simply placed.
  if (_doubleLinkGo->GetNode()->ActiveSelf()) {
    _grids.at(data->CurDoubleLinkGridIndex() % _grids.size())->SetCount(0);
    co_await PlayLinkEffect(_doubleLinkGo);
  }
  PlaceDoubleLink(index);
}

Task<> ExploreMainView::CreateThreeLinkEffect(Ref<ExploreSlotMachineData>, int index) {
  RequireGridIndex(index);
  // CreateEffect shows one of the two markers at a time, so at most one plays out here. Before the
  // first link both are hidden and the marker is placed at once.
  if (_threeLinkCornerGo->GetNode()->ActiveSelf()) {
    co_await PlayLinkEffect(_threeLinkCornerGo);
  } else if (_threeLinkLineGo->GetNode()->ActiveSelf()) {
    co_await PlayLinkEffect(_threeLinkLineGo);
  }
  PlaceThreeLink(index);
}

// Picks marker, turn, mirroring and offset from the grid's side. The corner picture fits the top
// right as it is, and negative scales mirror it for the others. Each offset points into the ring:
// index 24, bottom left, is flipped on both axes and shifted by 58 right and 58 up.
void ExploreMainView::PlaceThreeLink(int index) {
  RequireGridIndex(index);
  switch (GetGridDirectionType(index)) {
    case GridDirectionType::top:
    case GridDirectionType::bottom:
      return CreateEffect(index, false, {0, 0, 90}, {1, 1, 1}, {0, 0});
    case GridDirectionType::left:
    case GridDirectionType::right:
      return CreateEffect(index, false, {0, 0, 0}, {1, 1, 1}, {0, 0});
    case GridDirectionType::leftTopCorner:
      return CreateEffect(index, true, {0, 0, 0}, {-1, 1, 1}, {1, -1});
    case GridDirectionType::rightTopCorner:
      return CreateEffect(index, true, {0, 0, 0}, {1, 1, 1}, {-1, -1});
    case GridDirectionType::leftBottomCorner:
      return CreateEffect(index, true, {0, 0, 0}, {-1, -1, 1}, {1, 1});
    case GridDirectionType::rightBottomCorner:
      return CreateEffect(index, true, {0, 0, 0}, {1, -1, 1}, {-1, 1});
  }
  throw std::out_of_range("GridDirectionType");
}

void ExploreMainView::CreateEffect(int index, bool isCorner, Vec3 eulerAngles, Vec3 scale,
                                   Vec2 posOffset) {
  // Both are set on every call, so a move from a side to a corner hides the straight marker.
  _threeLinkCornerGo->GetNode()->SetActive(isCorner);
  _threeLinkLineGo->GetNode()->SetActive(!isCorner);
  const Handle<Node> shown = (isCorner ? _threeLinkCornerGo : _threeLinkLineGo)->GetNode();
  // The offset is in the interface's units, so it is laid in the ring's own space.
  const Vec3 grid = _gridRoot->WorldToLocal(GridPosition(index));
  shown->SetLocalPosition(
      {grid.x + kCornerOffset * posOffset.x, grid.y + kCornerOffset * posOffset.y, 0});
  // Angle and scale are written each time because the node is reused and would otherwise keep the
  // turn or mirroring of its last grid.
  shown->SetLocalAngles(eulerAngles);
  shown->SetLocalScale(scale);
}

// The angle of the line from end back to start, turned a quarter so that a bolt's length lies on
// it.
float ExploreMainView::BoltAngle(Vec2 start, Vec2 end) { return Angle(start, end) + 90; }

// A bolt is a picture stretched from one grid to the other.
Task<> ExploreMainView::PlayDrawLineEffect(int startIndex, std::vector<int> targetIndex) {
  // Collects every copy made below, so that the whole drawing can be cleared together at the end.
  std::vector<Handle<Node>> shown;
  // The start index must already be wrapped by the caller, while the targets are wrapped in the
  // loop.
  const Vec2 start = Flat(GridPosition(startIndex));
  const auto spawnAt = [&](const Handle<Node>& effect, Vec2 at) {
    const Handle<Node> copy = Instantiate(effect, _flyIconToSelfTarget);
    copy->SetPosition({at.x, at.y, 0});
    shown.push_back(copy);
    return copy;
  };
  spawnAt(_flashObj, start);
  co_await Delay(1);
  for (const int target : targetIndex) {
    const Vec2 end = Flat(GridPosition(target % static_cast<int>(_grids.size())));
    // The picture is placed at the midpoint and stretched both ways from there.
    const Handle<Node> bolt = spawnAt(_flashConnectObj, (start + end) * 0.5f);
    // The distance is in world units and the size in the node's own, so it is divided by the
    // scale: 3 units at a scale of 0.01 make a length of 300. The width stays as it was.
    bolt->SetSizeDelta({bolt->SizeDelta().x, glm::distance(start, end) / bolt->WorldScale().y});
    // A target straight above the start gives 0 and leaves the picture upright. One directly to
    // the right gives 180 + 90 = 270, a quarter turn clockwise.
    bolt->SetLocalAngles({0, 0, BoltAngle(start, end)});
    spawnAt(_flashObj, end);
    // The bolts appear one frame apart, and all of them then stay for the second that follows the
    // loop.
    co_await NextFrame();
  }
  co_await Delay(1);
  for (const Handle<Node>& node : shown) {
    // A copy may have gone during the waits, so each handle is checked first.
    if (node) node->Destroy();
  }
}

}  // namespace thornvale
