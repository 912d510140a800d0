/*
 * Walks an elf to its place at the pier, shows its wish or emotion in a tip there, and walks it
 * off again. Arrive keeps one figure for each slot; MoveData or BackData sets the elf and starts
 * Walk, which goes segment by segment through OnMove and Update until EndMove. An arrived elf goes
 * on to StandAndAsk, whose callback OnRed fills the tip, while a leaving one gives up its
 * registration and runs the stored action. `Pos`, the slot number, links the figure, the
 * registration and the module's entry, so set it before registering or walking.
 */
#include "characters/pier/elves_ai_view.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "buildings/tips/help_bubbles.h"
#include "characters/pier/elves_controller.h"
#include "characters/pier/elves_data_module.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "protos/hero_records.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/resources/resources_service.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr float kHalfTile = 0.25f;
constexpr float kSettleSeconds = 1;
constexpr Vec2 kTipOffset{0, 400};
constexpr float kStagger = 1100;

constexpr int kInFrontOfThePier = 5;

std::string FigureName(int slot) { return "VisitingElf" + std::to_string(slot); }

// Drawn with the pier, just in front of it.
void SortWith(Handle<Node> figure, Handle<Node> pier) {
  // With the stall at order 120 each renderer of the figure gets 125; a pier without that sprite
  // gives layer "Building" and order 5.
  const Handle<SpriteRenderer> stall = pier->FindDeep<SpriteRenderer>("sprite");
  for (const Handle<Renderer>& renderer : figure->GetAllInChildren<Renderer>()) {
    renderer->sortingLayer = stall ? stall->sortingLayer : "Building";
    renderer->sortingOrder = (stall ? stall->sortingOrder : 0) + kInFrontOfThePier;
  }
}

}  // namespace

void ElvesAIView111::Arrive(const Ref<protos::Elves>& elves, Handle<Node> pier) {
  if (!pier) return;
  // The name is the key: slot 3 looks for "VisitingElf3" under the pier, so the next elf of a slot
  // takes over the figure instead of adding a second one.
  Handle<Node> figure = pier->FindDeep(FigureName(elves->wayPrimaryKey));
  if (!figure) {
    figure = Injected<IResourcesService>()->SpawnAsset(kTemplate, pier->Parent());
    figure->name = FigureName(elves->wayPrimaryKey);
    figure->SetParent(pier);
  }
  SortWith(figure, pier);
  figure->GetOrAdd<ElvesAIView111>()->MoveData(elves);
}

void ElvesAIView111::MoveData(const Ref<protos::Elves>& elves) {
  _elves = elves;
  Pos = elves->wayPrimaryKey;
  // The figure may still be on an earlier walk, which Update must not carry on.
  _moving = false;
  // Before the pier under it.
  OnTapDown::RegisterTapDown(GetNode(), true, {this, &ElvesAIView111::OnTap});
  Come();
  RegisterRed();
}

void ElvesAIView111::RegisterRed() {
  const std::string slot = std::to_string(Pos);
  // The figure serves one elf after another, so the slot's earlier registration is dropped before
  // the new one is made.
  RedManager::Instance().UnRegister(RedConst::elves_feed, slot);
  RedManager::Instance().RegisterRedType(RedConst::elves_feed, &ElvesAIView111::ElvesHasRedItem,
                                         slot);
}

// The sign tells OnRed what to show: 1 stands for a wish that can be met, a negative value for an
// emotion, and 0 for no tip. The wish goes before the emotion. Text that is no number is read as
// slot 0.
int ElvesAIView111::ElvesHasRedItem(const std::string& wayPrimaryKey) {
  const int slot = TryParseInt(wayPrimaryKey).value_or(0);
  const auto pier = Injected<IElvesDataModuleImp>();
  if (pier->CheckCurElvesEnable(slot)) return 1;
  if (const ElvesFeedEmotion* feeling = pier->ElvesEmotionDic().Find(slot))
    return static_cast<int>(*feeling);
  return 0;
}

void ElvesAIView111::Come() {
  Walk(ElvesController::Instance().GetPointListByElves(_elves, false), false);
}

void ElvesAIView111::Back() {
  Walk(ElvesController::Instance().GetPointListByElves(_elves, true), true);
}

void ElvesAIView111::BackData(const Ref<protos::Elves>& elves, Callback<> action) {
  ElvesController::Instance().BackRemoveRank(elves);
  _elves = elves;
  Pos = elves->wayPrimaryKey;
  // Must be stored before Back: a path of fewer than two points ends inside that call, and EndMove
  // runs the action at once.
  _action = std::move(action);
  Back();
}

// Stands the elf at its place at once, as if it had walked there.
void ElvesAIView111::CreatElvesEndPos(const Ref<protos::Elves>& elves) {
  _elves = elves;
  Pos = elves->wayPrimaryKey;
  // Reset because EndMove would otherwise treat a figure that has walked off before as leaving
  // again.
  _isBack = false;
  RegisterRed();
  EndMove();
}

void ElvesAIView111::UpdateMove(const Ref<protos::Elves>& elves, std::vector<Vec3> path) {
  _elves = elves;
  Walk(std::move(path), false);
}

void ElvesAIView111::Walk(std::vector<Vec3> path, bool back) {
  _isBack = back;
  _index = 0;
  _movePosLst = std::move(path);
  if (!_movePosLst.empty()) GetNode()->SetPosition(_movePosLst.front());
  OnMove();
}

void ElvesAIView111::OnMove() {
  // Three points make two segments: `_index` goes from 0 to 1 to 2, and the next call ends the
  // walk. An empty path or a single point ends it at once.
  if (_movePosLst.empty() || _index + 1 >= std::ssize(_movePosLst)) return EndMove();
  _from = _movePosLst.at(_index);
  _to = _movePosLst.at(++_index) + Vec3(0, kHalfTile, 0);
  // Facing the way it goes: a figure drawn looking left is turned for the right.
  const Vec3 scale = GetNode()->LocalScale();
  // `abs` takes away the sign left by the last segment, so the figure does not flip back and
  // forth; a purely vertical step faces left.
  GetNode()->SetLocalScale({(_to.x > _from.x ? -1.f : 1.f) * std::abs(scale.x), scale.y, scale.z});
  _segmentStart = TimeUtil::GetNowTimeStampMillisecond();
  _moving = true;
}

void ElvesAIView111::Update() {
  if (!_moving) return;
  // `moveSpeed` is the seconds a segment takes, whatever its length: at 2, after 500 ms, `done` is
  // 0.25. The cap at 1 keeps a late frame from carrying the elf past the point.
  const float done =
      std::min(static_cast<float>(TimeUtil::GetNowTimeStampMillisecond() - _segmentStart) /
                   (moveSpeed * 1000),
               1.f);
  GetNode()->SetPosition(_from + (_to - _from) * done);
  if (done < 1) return;
  // Cleared before OnMove, which sets it again only if there is another segment.
  _moving = false;
  OnMove();
}

void ElvesAIView111::EndMove() {
  _moving = false;
  if (_isBack) {
    RedManager::Instance().UnRegister(RedConst::elves_feed, std::to_string(Pos));
    if (_action) _action();
    return;
  }
  StandAndAsk();
}

// Arrived, the elf settles and shows its wish over its head.
Task<> ElvesAIView111::StandAndAsk() {
  co_await Delay(kSettleSeconds);
  RedManager::Instance().SetRedCallBack(RedConst::elves_feed, {this, &ElvesAIView111::OnRed},
                                        std::to_string(Pos));
}

void ElvesAIView111::OnRed(const RedNode& node) {
  if (!redTipNode) {
    redTipNode = RedUtil::SetRedNodeElvesFeed(GetNode());
    redTipNode->SetParent(Game::UI()->PendNode(), Keep::Local);
  }
  if (_elves)
    Log::Debug("{0}.EndMove() sid={1}, primaryKey:{2}, wayPrimaryKey:{3}", "ElvesAIView111",
               _elves->elvesSid, _elves->primaryKey, _elves->wayPrimaryKey);
  redTipNode->SetActive(false);
  redTipNode->name = "[ElvesFeed]";
  const auto feed = redTipNode->GetOrAdd<Red_ElvesFeed>();
  // Kept apart from the node's own state, so that OnEnable can bring back a tip that was hidden
  // along with the pier.
  _tipWanted = (node.pointNum > 0 && _elves) || node.pointNum < 0;
  if (node.pointNum > 0 && _elves) {
    redTipNode->SetActive(true);
    // The module's entry for the slot is preferred to `_elves`, which may be older; `_elves`
    // serves when the slot has none.
    feed->SetData(Injected<IElvesDataModuleImp>()->AllElvesDic().Find(Pos)
                      ? *Injected<IElvesDataModuleImp>()->AllElvesDic().Find(Pos)
                      : _elves);
  } else if (node.pointNum < 0) {
    redTipNode->SetActive(true);
    feed->SetEmotionData(node.pointNum);
  }
  if (!GetNode()->ActiveInTree()) redTipNode->SetActive(false);
}

// The tip lies on the interface's layer, not under the elf: while the pier is away, as on another
// island, it would hang where the elf last stood, over whatever is there.
void ElvesAIView111::OnDisable() {
  if (redTipNode) redTipNode->SetActive(false);
}

void ElvesAIView111::OnEnable() {
  if (redTipNode) redTipNode->SetActive(_tipWanted);
}

// Over the elf's head, whatever the zoom.
void ElvesAIView111::LateUpdate() {
  if (!redTipNode || !redTipNode->ActiveSelf()) return;
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 at = UIUtil::WorldPos2CanvasPos(GetNode()->Position(), Game::UI()->GetCanvas());
  const float size = camera->orthographicSize;
  // Every other elf holds its bubble higher, so that neighbours' bubbles do not cover each other.
  const float lift = kTipOffset.y + 4 * height + (Pos % 2 == 0 ? kStagger : 0);
  redTipNode->SetLocalPosition({at.x + kTipOffset.x / size, at.y + lift / size, at.z});
}

bool ElvesAIView111::CheckEnable() const {
  const auto feed = redTipNode ? redTipNode->Get<Red_ElvesFeed>() : nullptr;
  return feed && feed->CheckEnable();
}

void ElvesAIView111::Dispose() {
  if (redTipNode) redTipNode->DestroyNow();
  // With the handle empty, LateUpdate and the enable and disable hooks pass over the tip, and a
  // later OnRed makes a new one.
  redTipNode = {};
  if (const Handle<Entity> entity = GetNode()->Get<Entity>())
    Injected<IEntityService>()->HideEntity(entity->Id());
}

void ElvesAIView111::OnDestroy() {
  // The tip hangs under the interface's node, so it does not go with the elf and has to be
  // destroyed here.
  if (redTipNode) redTipNode->Destroy();
  redTipNode = {};
  _moving = false;
  baseObject::OnDestroy();
}

// The slot's elf of the moment: a new one may have taken the place of the one that walked in.
void ElvesAIView111::OnTap() {
  const auto& waiting = Injected<IElvesDataModuleImp>()->AllElvesDic();
  const auto found = waiting.find(Pos);
  if (found != waiting.end() && found->second) OpenView("ElvesFeedView", found->second->elvesSid);
}

}  // namespace thornvale
