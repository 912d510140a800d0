/*
 * Gives guide steps their shared life cycle and decides whether a step can be jumped over. A start
 * marks the step and reports it, and whichever of end, stop, destroy or quit comes first runs the
 * reset. Before that, the row's Fixed text is split into named conditions, each looked up in a
 * table of checks on buildings, crops, factories, views and tasks. The answer is remembered until
 * the next reset, so asking again neither repeats the checks nor reports the step twice.
 */
#include "guide/nodes/work_node_action_function_base2.h"

#include <functional>
#include <map>

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "farm/crops/farm_event.h"
#include "farm/crops/plant_data_module.h"
#include "farm/factory/factory_build_data.h"
#include "farm/factory/factory_data_module.h"
#include "guide/work_flow_utils.h"
#include "orders/feed_order.h"
#include "services/guide/guide_service.h"
#include "tables/Build.h"
#include "tables/Guide2.h"
#include "tables/StoryDialogue.h"
#include "tasks/views/main_task_view.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

// Text that is not a number fails the condition. Otherwise it holds when no building of that cid
// is found, or whenever _isReqRepair is set.
bool NoBuildingOfKind(const std::string& param) {
  const std::optional<int> cid = TryParseInt(param);
  if (!cid) return false;
  return !Injected<IBuildingDataModule>()->GetBuildingByCid(*cid, false) ||
         RepariBuildingMergeNetHelper::_isReqRepair;
}

// "x,y" or "x,y,z": nothing stands on (x, y, 0). Numbers that do not read throw.
bool NoBuildingOnCell(const std::string& param) {
  const std::vector<std::string> parts = WorkNode_Action_FunctionBase2::SplitString(param, ',');
  if (parts.size() != 2 && parts.size() != 3) return false;
  const Vec3i cell(ParseInt(parts[0]), ParseInt(parts[1]), 0);
  const Handle<World> world = World::Current();
  // Without a current world the cell counts as empty.
  return !world || !world->GetBuildingEvent(cell);
}

bool TaskOnStrip(const std::string& param) {
  const std::optional<int> task = TryParseInt(param);
  return task && WorkNode_Action_FunctionBase2::MainTaskStripShows(*task);
}

bool NoFeedOrder(const std::string&) { return !Injected<IFeedOrderImp>()->IsExistOrder(); }

// An empty key counts as neither open nor closed, so both view conditions fail when the row names
// no view.
bool ViewIsOpen(const std::string& key) { return !key.empty() && Game::UI()->IsOpened(key); }
bool ViewIsClosed(const std::string& key) { return !key.empty() && !Game::UI()->IsOpened(key); }

// Whether every plot, or none, grows a crop; true when there are no plots.
bool EveryPlot(bool withCrop) {
  for (const Vec3i cell : WorkFlowUtils::GetAllCellPosByBuildingId(kCropPlotCid)) {
    if (WorkNode_Action_FunctionBase2::HasCrop(cell) != withCrop) return false;
  }
  return true;
}

// The slots of the factory that makes the item, if it stands on the island.
std::optional<FactoryFields> FactorySlots(const std::string& param, bool guideSlots) {
  // No value means that the item is unreadable or its factory is not found, while an empty list
  // means a factory without such slots. Callers rely on the difference: with no factory,
  // "factoryspeed" and "factoryget" both fail.
  const std::optional<int> item = TryParseInt(param);
  if (!item) return std::nullopt;
  const Ref<IFactoryDataModule> factories = Injected<IFactoryDataModule>();
  const Ref<Build_buliding> factory = factories->GetBuildCidByItemid(*item);
  if (!factory) return std::nullopt;
  const Ref<BuildingModel> model = BuildingUtils::GetModelPosByCid(factory->bulidId);
  if (!model) return std::nullopt;
  return guideSlots ? factories->GetFullGuideStateIdBySid(model->sid)
                    : factories->GetProductList(model->sid);
}

bool FactoryProducesForGuide(const std::string& param) {
  const std::optional<FactoryFields> slots = FactorySlots(param, false);
  return slots && std::ranges::any_of(*slots, [](const Ref<FactoryFieldData>& slot) {
           return slot && slot->Is(BakeryBoxState::GuideProductState);
         });
}

bool FactoryHasGuideSlots(const std::string& param) {
  const std::optional<FactoryFields> slots = FactorySlots(param, true);
  return slots && !slots->empty();
}

bool FactoryGuideSlotsEmpty(const std::string& param) {
  const std::optional<FactoryFields> slots = FactorySlots(param, true);
  return slots && slots->empty();
}

using Condition = std::function<bool(const std::string&)>;

// The table is built on first use and then shared. A key must not contain '_' or '|', because
// IsCanJumpGuide cuts the text at those characters before the lookup.
const std::map<std::string, Condition, std::less<>>& Conditions() {
  static const std::map<std::string, Condition, std::less<>> conditions = {
      {"buildingcid", NoBuildingOfKind},
      {"building", NoBuildingOnCell},
      {"buiding", NoBuildingOnCell},
      {"food", NoFeedOrder},
      {"openview", ViewIsOpen},
      {"closeview", ViewIsClosed},
      {"plantjoin", [](const std::string&) { return EveryPlot(true); }},
      {"plantreap", [](const std::string&) { return EveryPlot(false); }},
      {"task", TaskOnStrip},
      {"factoryjoin", FactoryProducesForGuide},
      {"factoryspeed", FactoryHasGuideSlots},
      {"factoryget", FactoryGuideSlotsEmpty},
  };
  return conditions;
}

}  // namespace

// Null for a node without data, so callers check the row before reading it.
Ref<const Guide2_GuideData> WorkNode_Action_FunctionBase2::TableData() const {
  if (Data.empty()) return nullptr;
  return Data.front().GetOr<Ref<Guide2_GuideData>>();
}

int WorkNode_Action_FunctionBase2::ID() const {
  const Ref<const Guide2_GuideData> row = TableData();
  return row ? row->ID : -1;
}

int WorkNode_Action_FunctionBase2::ReturnID() const {
  const Ref<const Guide2_GuideData> row = TableData();
  return row ? row->returnId : -1;
}

bool WorkNode_Action_FunctionBase2::IsSameType4Next() const {
  const Ref<const Guide2_GuideData> row = TableData();
  if (!row) return false;
  const Ref<Guide2_GuideData> next = Guide2_GuideData::Get(row->nextId);
  return next && next->type == row->type;
}

void WorkNode_Action_FunctionBase2::OnStart() {
  // Set before anything can return, so that a step without a row, or one whose guide is stopped
  // just below, still gets its reset.
  _started = true;
  const Ref<const Guide2_GuideData> row = TableData();
  if (!row) return;
  const Ref<IGuideService> guide = Game::Guide();
  if (!guide->IsCanStartByActivity(*row)) {
    guide->StopCurRunningGuide();
    return;
  }
  DispatchEvent(LocalMessageType::EVENT_GUIDE_START_ACTION, ID());
}

void WorkNode_Action_FunctionBase2::OnEnd() {
  // The end is reported before the reset, so listeners are told while the step's locks and
  // subscriptions still stand. A stopped step resets without this report.
  DispatchEvent(LocalMessageType::EVENT_GUIDE_END_ACTION, ID());
  ResetOnce();
}

void WorkNode_Action_FunctionBase2::OnStop() { ResetOnce(); }

void WorkNode_Action_FunctionBase2::OnDestroy() {
  ResetOnce();
  // Drops subscriptions that OnReset never got to, such as one made before the step started:
  // ResetOnce skips OnReset for a step that was not reached.
  EventSystem::Instance().UnsubscribeAll(this);
}

void WorkNode_Action_FunctionBase2::OnApplicationQuit() { ResetOnce(); }

void WorkNode_Action_FunctionBase2::ResetOnce() {
  _isCanJumoCacheMemory.reset();
  // The flag is cleared before OnReset runs, so a nested or later call stops here. OnEnd followed
  // by OnDestroy gives one OnReset, not two.
  if (!std::exchange(_started, false)) return;
  OnReset();
}

void WorkNode_Action_FunctionBase2::OnReset() { _isCanJumoCacheMemory.reset(); }

bool WorkNode_Action_FunctionBase2::IsCanJumpNode() {
  if (_isCanJumoCacheMemory) return *_isCanJumoCacheMemory;
  const Ref<const Guide2_GuideData> row = TableData();
  const bool jump = row && !row->Fixed.empty() && IsCanJumpGuide(row->Fixed);
  // Stored before the dispatch, so a listener that asks again gets the remembered answer instead
  // of setting off a second report. A jumped step is reported as started although OnStart has not
  // run, and _started stays as it was.
  _isCanJumoCacheMemory = jump;
  if (jump) DispatchEvent(LocalMessageType::EVENT_GUIDE_START_ACTION, ID());
  return jump;
}

// "food|task_12" asks NoFeedOrder with an empty parameter and TaskOnStrip with "12", and both must
// hold. A parameter ends at the next '_'. An unknown key, which includes the empty one from an
// empty text, fails the whole text at once.
bool WorkNode_Action_FunctionBase2::IsCanJumpGuide(const std::string& fixedText) {
  bool all = true;
  for (const std::string& condition : SplitString(fixedText, '|')) {
    const std::vector<std::string> parts = SplitString(condition, '_');
    const std::string& key = parts[0];
    const std::string param = parts.size() > 1 ? parts[1] : "";
    const auto found = Conditions().find(key);
    if (found == Conditions().end()) return false;
    // The check stands left of && so that it runs even after an earlier condition has failed; a
    // cell whose numbers do not read therefore throws wherever it stands among known keys.
    all = found->second(param) && all;
  }
  return all;
}

bool WorkNode_Action_FunctionBase2::OnSkipNode() {
  const Ref<const Guide2_GuideData> row = TableData();
  if (!row || row->StoryDialogID <= 0) return false;
  const Ref<StoryDialogue_Data> line = StoryDialogue_Data::Get(row->StoryDialogID);
  if (!line) return false;
  // Only a line that does nothing beyond its talk can be skipped: a building effect, a prefab, a
  // map move or a guide of its own would be lost. A nextId such as "12|13" also keeps the line.
  const bool plainLine = line->actBuildingEffect.empty() && line->FungusPrefabPath.empty() &&
                         line->MapMoveToCell.empty() && line->guideID < 1;
  return plainLine && line->nextId.find('|') == std::string::npos;
}

int WorkNode_Action_FunctionBase2::OnSkipNodeId() {
  const Ref<const Guide2_GuideData> row = TableData();
  return row ? row->StoryDialogID : 0;
}

void WorkNode_Action_FunctionBase2::DispatchEvent(EventId msgType, Payload value) {
  EventSystem::Instance().Dispatch(msgType, std::move(value));
}

std::vector<std::string> WorkNode_Action_FunctionBase2::SplitString(const std::string& src,
                                                                    char c) {
  std::vector<std::string> parts;
  size_t begin = 0;
  // The result has at least one part, which lets IsCanJumpGuide read parts[0] unchecked. Empty
  // pieces are kept: "a|" gives "a" and "", and an empty text gives one empty part.
  for (size_t at = src.find(c); at != std::string::npos; at = src.find(c, begin)) {
    parts.push_back(src.substr(begin, at - begin));
    begin = at + 1;
  }
  parts.push_back(src.substr(begin));
  return parts;
}

bool WorkNode_Action_FunctionBase2::HasCrop(Vec3i cell) {
  const Handle<World> world = World::Current();
  // A missing world, an empty cell or a building without a FarmEvent all read as no crop.
  const Handle<Node> building = world ? world->GetBuildingGameObject(cell) : nullptr;
  const Handle<FarmEvent> farm = building ? building->Get<FarmEvent>() : nullptr;
  return farm && farm->HasCrop();
}

// The strip is found by its view's key, as every view is, and known for one by its class's name.
bool WorkNode_Action_FunctionBase2::MainTaskStripShows(int taskId) {
  constexpr char kStrip[] = "MainTaskView";
  const Ref<IUIService> ui = Game::UI();
  if (!ui->IsOpened(kStrip)) return false;
  const Ref<BaseUIView> view = ui->GetVmByName(kStrip);
  if (!view) return false;
  const BaseUIView& shown = *view;
  // The cast below is unchecked, so the view's dynamic type must be exactly this class; a view of
  // another class under the same key counts as no strip.
  if (ShortTypeName(typeid(shown)) != kStrip) return false;
  const auto& strip = static_cast<const MainTaskView&>(shown);
  return std::ranges::count(strip.Grids(), taskId) > 0;
}

void WorkNode_Action_FunctionBase2::Listen(EventId id) {
  EventSystem::Instance().subscribeEvent(id, this);
}

void WorkNode_Action_FunctionBase2::StopListening(EventId id) {
  EventSystem::Instance().unsubscribeEvent(id, this);
}

}  // namespace thornvale
