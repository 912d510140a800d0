// The skills of the merge board: Clear takes one item away, Exchange swaps two and lets them merge
// where they land, and the dead-handle skill clears a random half of the cells.
#include <algorithm>
#include <memory>
#include <set>

#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "modes/merge/merge_game_data_module_impl.h"
#include "modes/merge/merge_game_item_model.h"
#include "modes/merge/merge_game_map_persistence.h"
#include "modes/merge/views/merge_cursors.h"
#include "modes/merge/views/merge_game_item.h"
#include "net/net_manager.h"
#include "protos/merge.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/sound/sound_service_extension.h"
#include "ui/ui_service.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr char kSkillStampName[] = "[skillStampNode]";
constexpr char kUseSkillView[] = "MergeGameUseSkillView";
constexpr float kEffectSeconds = 2;
constexpr int kClearEffectOrder = 13999;
constexpr float kClearedScale = 0.1f;
const Vec3 kClearRise{0, 0.5f, 0};

}  // namespace

// A cached handle that is empty first leads to a search of the scene by name, and only a failed
// search makes a new node, so a node that already bears the name is reused rather than doubled.
Handle<Node> MergeGameDataModuleImpl::SkillStampNode() {
  if (!_skillStampNode) _skillStampNode = Node::FindInScene(kSkillStampName);
  if (!_skillStampNode) _skillStampNode = Node::Create(kSkillStampName);
  return _skillStampNode;
}

void MergeGameDataModuleImpl::SetCurSkillType(MergeGameSkillItemType skill) {
  if (skill == _curSkillType) return;
  // The new type is stored before the view opens or the pause event goes out, so whatever those
  // set off already reads the new skill. A type outside the cases is stored too, but opens no view
  // and changes no pause.
  _curSkillType = skill;
  switch (skill) {
    case MergeGameSkillItemType::None:
      Game::UI()->CloseView(kUseSkillView);
      Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_PAUSE, false);
      return;
    case MergeGameSkillItemType::Clear:
    case MergeGameSkillItemType::ExChange:
      OpenView(kUseSkillView);
      Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_PAUSE, true);
      return;
    default:
      return;
  }
}

// Choosing the skill that is chosen already leaves it; the other one waits until it is left.
void MergeGameDataModuleImpl::ChooseSkill(MergeGameSkillItemType skill, bool busy) {
  // While a clear or an exchange is still playing, the button does nothing at all, not even leave
  // the mode.
  if (busy) return;
  if (_curSkillType == skill) return SetCurSkillType(MergeGameSkillItemType::None);
  if (_curSkillType != MergeGameSkillItemType::None) return;
  SetCurSkillType(skill);
  // Markers are made for filled cells only. OnTapMap hands its cell to the marker manager, which
  // ignores a cell without a marker, so this loop decides what can be picked.
  for (const auto& view : GetCurItemModel()) {
    if (view->Model() && !view->Model()->IsEmpty()) {
      MergeClickSkillMng::Ins().CreateOne(SkillItemState::Normal, view->Model()->GetV3Int());
    }
  }
}

void MergeGameDataModuleImpl::ChooseClearSkill() {
  ChooseSkill(MergeGameSkillItemType::Clear, _isClearing);
}

void MergeGameDataModuleImpl::ChooseExChangeSkill() {
  ChooseSkill(MergeGameSkillItemType::ExChange, _isExChangeing);
}

void MergeGameDataModuleImpl::OnTapMap(const EventObject& event) {
  // An event that carries no cell counts as a tap on cell (0, 0, 0).
  const Vec3i cell = event.m_eventData.GetOr<Vec3i>(Vec3i(0));
  if (_curSkillType == MergeGameSkillItemType::ExChange) {
    MergeClickSkillMng::Ins().SetExChangeSkillItem(cell, SkillItemState::ExChangeChoose);
  } else if (_curSkillType == MergeGameSkillItemType::Clear) {
    MergeClickSkillMng::Ins().SetClearChooseSkillItem(cell, SkillItemState::ClearChoose);
  }
}

// True means that the clear was accepted, not that it has ended: the server hears of it only when
// the animation calls back.
bool MergeGameDataModuleImpl::UseClearSkill(Vec3i cellPos) {
  return ClearCell(cellPos, {this, [this] { TryUseSkill(MergeGameSkillItemType::Clear); }});
}

bool MergeGameDataModuleImpl::ClearCell(Vec3i cellPos, Callback<> cleared) {
  const Model model = TryGetModel(cellPos);
  if (!model || model->IsEmpty()) return false;
  // A sweep clears many at once: the skills are busy until the last of them ends.
  ++_clearsPlaying;
  _isClearing = true;
  // The counter has to be raised before this call, because DoClearAnim runs the callback at once
  // when the cell has no view. Inside the callback the item is removed before cleared() runs,
  // since cleared() may post the local grid and that grid must no longer hold the item. With three
  // clears playing the counter goes 3, 2, 1, 0, and _isClearing drops only at 0.
  DoClearAnim(model, {this, [this, model, cleared] {
                        RemoveItem(model);
                        cleared();
                        _clearsPlaying = std::max(_clearsPlaying - 1, 0);
                        _isClearing = _clearsPlaying > 0;
                        RefreshCurReward();
                      }});
  return true;
}

void MergeGameDataModuleImpl::DoClearAnim(const Model& model, Callback<> cb) {
  const auto view = TryGetItemObj(model->GetV3Int());
  // Without a view there is nothing to animate, but the callback must still run, or the item would
  // stay and the busy counter would never come down.
  if (!view) return cb();
  const Handle<Node> node = view->GetNode();
  const Vec3 from = node->Position();
  const int id = ShowParticleEntity(MergeGameConst::MergeSkillEffDic(MergeGameSkillItemType::Clear),
                                    MergeItemNode(), Vec3(0), kEffectSeconds);
  // The effect is placed and sorted only if its entity can be found; the item's own animation goes
  // on either way.
  if (const auto entity = Injected<IEntityService>()->GetEntity(id)) {
    entity->GetNode()->SetPosition(from + kClearRise);
    entity->GetNode()->SetLocalScale(Vec3(1));
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(
        kClearEffectOrder - WorldUtil::GetOrderByCellPos(model->GetV3Int(), 1, 1),
        entity->GetNode());
  }
  // The rise and the shrink run side by side for the same time, and the callback is appended
  // behind them, so the model keeps its item until the picture has finished.
  TweenSequence(node)
      ->Join(TweenMove(node, from + kClearRise, MergeGameConst::ClearSkillTimes)
                 ->SetEase(Ease::Linear))
      ->Join(
          TweenScale(node, kClearedScale, MergeGameConst::ClearSkillTimes)->SetEase(Ease::Linear))
      ->AppendCallback(std::move(cb));
}

// Half the cells, drawn at random, are cleared. The skill's own item is what the server takes,
// once, when the last of them is gone; a report of a Clear for each would take Clear items.
void MergeGameDataModuleImpl::UseDeadSkill() {
  const int width = _maxX - _minX;
  const int height = _maxY - _minY;
  // A board range of 0 to 5 on both axes gives 25 / 2 = 12 cells. The lower bound of 0 keeps a
  // negative product from turning into a huge size_t, which would leave the loop below drawing
  // without end.
  const size_t wanted = static_cast<size_t>(std::max(width * height / 2, 0));
  std::set<std::pair<int, int>> drawn;
  // The set swallows repeated draws, so the loop runs until enough different cells are found.
  // Empty cells count towards the half, so fewer items than that may go.
  while (drawn.size() < wanted) {
    drawn.emplace(Random::Range(_minX, _maxX), Random::Range(_minY, _maxY));
  }
  // The count lives on the heap because the callbacks run after this method has returned, and
  // every copy of them must lower the same number.
  const auto left = std::make_shared<int>(0);
  const Callback<> cleared{this, [this, left] {
                             if (--*left == 0) TryUseSkill(MergeGameSkillItemType::DeadHandle);
                           }};
  // All the filled cells are counted before the first clear starts. A clear without a view calls
  // back immediately, so counting and clearing in one loop could reach 0 at the first cell and
  // post the skill too early.
  for (const auto& [x, y] : drawn) {
    if (HasBuilding({x, y, 0})) ++*left;
  }
  for (const auto& [x, y] : drawn) ClearCell({x, y, 0}, cleared);
}

// An exchange needs an item on the cell itself and on at least one of the cells at CheckOffset
// around it; a lone item is refused.
bool MergeGameDataModuleImpl::CanUseExchangeSkill(Vec3i cellPos) const {
  if (!HasBuilding(cellPos)) return false;
  for (const Vec3i offset : MergeGameConst::CheckOffset) {
    if (HasBuilding(cellPos + offset)) return true;
  }
  return false;
}

bool MergeGameDataModuleImpl::UseExchangeSkill(Vec3i cellPos) {
  if (!CanUseExchangeSkill(cellPos)) return false;
  waitExchangeCellPos = cellPos;
  GenerateExchangeSkillPanel(cellPos);
  return true;
}

void MergeGameDataModuleImpl::GenerateExchangeSkillPanel(Vec3i cellPos) {
  _exchangeSkillPanel = MergeGameExchangeSkillPanel::CreateOne(cellPos, SkillStampNode());
}

// The tap route only remembers the first cell, without the neighbour check or the panel of
// UseExchangeSkill. OnTileTap later pairs this cell with the second one.
void MergeGameDataModuleImpl::UseExchangeSkillNew(Vec3i cellPos) { waitExchangeCellPos = cellPos; }

// The two items need not be neighbours; each lands on the other's cell and may merge there.
void MergeGameDataModuleImpl::OnTileTap(Vec3i cellPos) {
  const Model first = TryGetModel(waitExchangeCellPos);
  const Model second = TryGetModel(cellPos);
  if (!first || !second) return;
  const auto firstView = TryGetItemObj(waitExchangeCellPos);
  const auto secondView = TryGetItemObj(cellPos);
  // Equal views mean that the same item was picked twice, which leaves nothing to swap.
  if (!firstView || !secondView || firstView == secondView) return;
  // The first move has no callback of its own; the end of the second one finishes the swap for
  // both items.
  firstView->Move(second->GetWorldPos(), {});
  _isExChangeing = true;
  secondView->Move(first->GetWorldPos(),
                   {this, [this, first, second, cellPos, firstView, secondView] {
                      // The models change cells before the merge is tried, so the merge looks at
                      // the neighbours of the new cells. DoAuto then reads the cells from the
                      // models again instead of using the ones that were tapped.
                      ExchangeModel(first, cellPos);
                      if (firstView) firstView->SetDefaultInfo();
                      if (secondView) secondView->SetDefaultInfo();
                      TryMerge(std::vector<Model>{first, second});
                      DoAuto({first->GetV3Int(), second->GetV3Int()});
                      // The pending type is set before SendReportsOnceSettled is called, because
                      // the exchange is not posted from here directly. The busy flag falls last,
                      // so ChooseExChangeSkill stays shut through all of these steps.
                      _skillPending = MergeGameSkillItemType::ExChange;
                      SendReportsOnceSettled();
                      _isExChangeing = false;
                    }});
}

void MergeGameDataModuleImpl::TryUseSkill(MergeGameSkillItemType itemType) {
  PlayUISound(itemType == MergeGameSkillItemType::ExChange ? "1052" : "1056");
  protos::TryUseSkillMergeGame_C request;
  // The request carries the whole local grid as it stands now, so the board has to be changed
  // before this method is called.
  request.mapGridDates = MergeGameMapPersistence::LocalGridsToProto();
  request.itemId = static_cast<int>(itemType);
  NetManager::Post(request);
}

}  // namespace thornvale
