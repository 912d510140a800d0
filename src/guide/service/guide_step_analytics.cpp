// The analytics record of each guide step, in readable form.
#include "core/game.h"
#include "engine/base/ordered_map.h"
#include "engine/base/parse.h"
#include "engine/scene/node.h"
#include "guide/nodes/work_node_action_ui2.h"
#include "guide/service/guide_service_impl.h"
#include "services/platform/sdk_service.h"
#include "tables/AssetsUtil.h"
#include "tables/Boss.h"
#include "tables/Ground.h"
#include "tables/Guide2.h"
#include "tables/Item.h"
#include "tables/MainTask.h"
#include "tables/StoryDialogue.h"
#include "ui/ui_data_binder.h"

namespace thornvale {
namespace {

// One record for each step sent; Describe fills guild_dic with the columns that have something to
// say.
struct AE_guide {
  int step_id = 0;
  int guide_type = 0;
  std::string guide_group;
  // In the order the step's fields are described.
  OrderedMap<std::string, std::string> guild_dic;

  // The strings are the names a visitor sees for the members, so changing one changes the record's
  // field.
  void Fields(auto& visit) {
    visit("step_id", step_id);
    visit("guide_type", guide_type);
    visit("guide_group", guide_group);
    visit("guild_dic", guild_dic);
  }
};

// An unknown type gives an empty label, so Describe still reports the number: type 9 becomes "9_",
// type 1 becomes "1_手指(1)".
std::string ArrowTypeLabel(int type) {
  switch (type) {
    case 1:
      return "手指(1)";
    case 2:
      return "手指(2)双击";
    case 3:
      return "手指(2)长按";
    case 4:
      return "箭头(2) + 阴影";
    case 5:
      return "建筑专属(迷雾中为类型4，否则为类型1)";
    default:
      return "";
  }
}

std::string ArrowDirectionLabel(int direction) {
  switch (direction) {
    case 1:
      return "上方";
    case 2:
      return "下方";
    case 3:
      return "左方";
    case 4:
      return "右方";
    default:
      return "";
  }
}

std::string Joined(const FormatArg& first, const FormatArg& second) {
  return Format("{0}_{1}", first, second);
}

// Gives the key, its description and its layer joined by underscores, or no value for an empty or
// unknown key.
std::optional<std::string> ViewDescription(const std::string& key) {
  if (key.empty()) return std::nullopt;
  const Ref<AssetsUtil_Ui> row = AssetsUtil_Ui::Get(key);
  if (!row) return std::nullopt;
  return Format("{0}_{1}_{2}", key, row->Describe, row->ViewLayer);
}

// Zero or a negative id counts as not set and is not looked up.
std::optional<std::string> GroundName(int id) {
  if (id <= 0) return std::nullopt;
  const Ref<Ground_tile> row = Ground_tile::Get(id);
  if (!row) return std::nullopt;
  return Joined(id, Game::Localize(row->Name));
}

// The task's title, filled with the name of its target and the count.
std::optional<std::string> TaskTitle(const std::string& text) {
  const std::optional<int> id = TryParseInt(text);
  // Text that is not a positive number gives no value. This matters for SendEventParams, which
  // need not hold a task id.
  if (!id || *id <= 0) return std::nullopt;
  const Ref<MainTask_Data> task = MainTask_Data::Get(*id);
  if (!task) return std::nullopt;
  // A target or count that does not parse becomes 0 and the title is still built.
  const int target = TryParseInt(task->TargetId).value_or(0);
  const int count = TryParseInt(task->TargetCount).value_or(0);
  // The bare number stands in when neither table knows the target. Items are asked first, so an id
  // found in both tables takes the item's name.
  std::string name = std::to_string(target);
  if (const Ref<Item_items> item = Item_items::Get(target)) {
    name = Game::Localize(item->name);
  } else if (const Ref<Boss_Boss> boss = Boss_Boss::Get(target)) {
    name = Game::Localize(boss->BossName);
  }
  return Joined(*id, Game::Localize(task->Title, name, count));
}

// Finds the widget in the live view, not in a table, so the result depends on what exists when the
// step is recorded. A missing view, binder or widget each ends in no value.
std::optional<std::string> BoundWidgetName(const Guide2_GuideData& row) {
  if (row.ArrowGuideToID_UI == 0 || row.ArrowGuideUIName.empty()) return std::nullopt;
  const GuideViewLookup view = WorkNode_Action_UI2::GetUGUIView(row.ArrowGuideUIName);
  const Handle<UIDataBinder> binder = view.object ? view.object->Get<UIDataBinder>() : nullptr;
  const Handle<Node> widget = binder ? binder->FindByID(row.ArrowGuideToID_UI) : nullptr;
  if (!widget) return std::nullopt;
  return Joined(row.ArrowGuideToID_UI, widget->name);
}

// With ',' and withZ, "3,4,5" becomes "x:3 y:4 z:5"; with '|' and no z, "10|20" becomes "x:10
// y:20". The parts are copied as text and not checked to be numbers.
std::optional<std::string> XYZ(const std::string& text, char separator, bool withZ) {
  const std::vector<std::string> parts =
      WorkNode_Action_FunctionBase2::SplitString(text, separator);
  // The size test protects the indexing below: parts[2] is read only when three parts are
  // required. Parts beyond those needed are ignored.
  if (text.empty() || parts.size() < (withZ ? 3u : 2u)) return std::nullopt;
  std::string out = "x:" + parts[0] + " y:" + parts[1];
  if (withZ) out += " z:" + parts[2];
  return out;
}

OrderedMap<std::string, std::string> Describe(const Guide2_GuideData& row) {
  OrderedMap<std::string, std::string> entries;
  // Drops an entry without a value, so the helpers can report "nothing" and the record holds no
  // empty columns for them.
  const auto put = [&](const char* key, std::optional<std::string> value) {
    if (value) entries.insert_or_assign(key, std::move(*value));
  };
  // The id is tested before the lookup, and a line missing from the table leaves the entry out.
  if (row.StoryDialogID != 0) {
    if (const Ref<StoryDialogue_Data> line = StoryDialogue_Data::Get(row.StoryDialogID)) {
      put("StoryDialogID", Joined(row.StoryDialogID, Game::Localize(line->msg)));
    }
  }
  put("ArrowGuideToID_UI", BoundWidgetName(row));
  put("ArrowGuideUIName", ViewDescription(row.ArrowGuideUIName));
  put("ArrowGuideToID_3D", GroundName(row.ArrowGuideToID_3D));
  // Zero means no arrow type here, so neither the number nor a label is written.
  if (row.ArrowType > 0) put("ArrowType", Joined(row.ArrowType, ArrowTypeLabel(row.ArrowType)));
  if (row.ArrowDirection > 0) {
    put("ArrowDirection", Joined(row.ArrowDirection, ArrowDirectionLabel(row.ArrowDirection)));
  }
  put("ArrowOffset", XYZ(row.ArrowOffset, '|', false));
  put("UIName", ViewDescription(row.UIName));
  // Cells are split at commas and need a z, while ArrowOffset above is split at bars and has only
  // x and y.
  put("MapMoveToCell", XYZ(row.MapMoveToCell, ',', true));
  put("MapMoveToBuilding", GroundName(row.MapMoveToBuilding));
  if (row.WaitTime > 0) put("WaitTime", Format("{0}秒", row.WaitTime));
  if (!row.WaitEvent.empty()) put("WaitEvent", row.WaitEvent);
  if (!row.SendEvent.empty()) put("SendEvent", row.SendEvent);
  // Read as a task id; other parameters leave no entry, though SendEvent itself is still recorded.
  put("SendEventParams", TaskTitle(row.SendEventParams));
  put("InteractionID_UIName", ViewDescription(row.InteractionID_UIName));
  put("TaskID", TaskTitle(row.TaskID));
  put("AvailableBuildingID", GroundName(row.AvailableBuildingID));
  if (!row.TaskCompleteTip.empty()) {
    put("TaskCompleteTip", Joined(row.TaskCompleteTip, Game::Localize(row.TaskCompleteTip)));
  }
  return entries;
}

}  // namespace

void GuideServiceImpl::AnalyticsTriggerAEguild(int currentID) {
  const Ref<Guide2_GuideData> row = Guide2_GuideData::Get(currentID);
  // An id without a row sends no record at all.
  if (!row) return;
  Game::Sdk()->AnalyticsTrigger(AE_guide{row->ID, row->type, row->Group, Describe(*row)});
}

}  // namespace thornvale
