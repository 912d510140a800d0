/*
 * Lets a designer edit how one map region is unlocked and turns the stored rules of the current
 * instance into rows for the server. onOpen copies the cell's key point from the lock controller
 * into mKeyPoint, and the buttons and input fields then change that copy and mConditon. Save and
 * Delete carry the copy over to the controller. SyncData builds its rows from the controller and
 * not from the copy, so an edit that was not saved is missing from them. A row is exported, and
 * also sent if the designer confirms a sync.
 */
#include "edit/views/key_point_view.h"

#include <set>

#include "core/auto_user_info.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/base/named_enum.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/input_field.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/map_records.h"
#include "protos/map_tools.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/platform/third_login.h"
#include "tables/Instance.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Type = WorldLockController::UnlockPointType;

// The enum values are kept as ints because the key point's UnlockType is compared as an int, and
// being constexpr they can serve as case labels.
constexpr int kKeyUnlock = static_cast<int>(Type::Point);
constexpr int kStartZone = static_cast<int>(Type::InitialZone);
constexpr int kTaskUnlock = static_cast<int>(Type::TaskUnlock);
// The smallest region number taken from the zone field: 9999 is refused and 10000 is accepted.
constexpr int kFirstRegion = 10000;
// Added to the number read from a marker's label when a region is proposed, so a label starting
// with 4 proposes 10005.
constexpr int kProposedRegionBase = 10001;
constexpr float kRestartSeconds = 2;
// Must stay in the order of the Condition enum, because SetPointCondition uses the enum value as
// the index. The kind marks below are matched by name, so their order is free.
constexpr const char* kConditionMarks[] = {"ConditionSingle", "AndCondition", "OrCondition"};
constexpr const char* kKindMarks[] = {"KeyUnlock", "KeyStartZone", "TaskUnlock"};

WorldLockController& Locks() { return WorldLockController::Instance(); }

int CurrentInstance() { return Injected<IInstanceDataModule>()->InstanceId(); }

std::string CellText(Vec3i cell) { return Format("坐标:( {0},{1})", cell.x, cell.y); }

// The names must match those in kKindMarks. An unknown kind gives an empty name that equals no
// mark, so SetZoneCondition then hides them all.
const char* KindMark(int kind) {
  switch (kind) {
    case kKeyUnlock:
      return "KeyUnlock";
    case kStartZone:
      return "KeyStartZone";
    case kTaskUnlock:
      return "TaskUnlock";
    default:
      return "";
  }
}

// An instance without a table row counts as version 0.
int MapVersion(int instanceId) {
  const Ref<Instance_Data> row = Instance_Data::Get(instanceId);
  return row ? row->MapVersion : 0;
}

Ref<protos::InitRegionBean> Row(int regionId, int lockType, std::string lockParam,
                                std::string tilePos) {
  auto row = MakeRef<protos::InitRegionBean>();
  row->regionId = regionId;
  row->lockType = lockType;
  row->lockParam = std::move(lockParam);
  row->tilePos = std::move(tilePos);
  return row;
}

Task<> RestartLater() {
  co_await DelayReal(kRestartSeconds);
  Game::Sdk()->RestartGame();
}

}  // namespace

std::string KeyPointView::SaveExcel(const std::vector<GroundLock_Tile_Struct>&) { return ""; }

// Either label may be absent from the toggle, and the one that is there is still switched.
void KeyPointView::SetLabelActive(Handle<Node> toggle, bool on) {
  if (const Handle<Node> shown = toggle->FindDeep("selectLabel")) shown->SetActive(on);
  if (const Handle<Node> hidden = toggle->FindDeep("unselectLabel")) hidden->SetActive(!on);
}

void KeyPointView::OnInputEndEdit(const std::string&) { Log::Info("输入结束，键盘可能已关闭"); }

void KeyPointView::ChangedAccountFailed() {
  Tip::P1(Game::LocalizationService()->GetRawString("qiehuanzhanghaoshibai"), {}, "btn_ok",
          "ui_tips");
}

void KeyPointView::ChangedAccountSuccessful(const std::string& platform) {
  AutoUserInfo login;
  login.isValid = true;
  // A name that is no ThirdPlatform leaves PlatformId at its default, and the login is still saved
  // as valid.
  const auto named = ParseEnum<ThirdPlatform>(platform, true);
  if (named) login.PlatformId = static_cast<int>(*named);
  login.Save();
  // Loads the record again instead of printing the local one, so the log shows what was really
  // stored.
  Log::Debug("auto login platform {0}", AutoUserInfo::Load().PlatformId);
  RestartLater();
}

void KeyPointView::InitUI() {
  OnClick("SingleButton", {this, [this] { SetPointCondition(Condition::Single); }});
  OnClick("AndButton", {this, [this] { SetPointCondition(Condition::And); }});
  OnClick("OrButton", {this, [this] { SetPointCondition(Condition::Or); }});
  OnClick("KeyUnlockButton", {this, [this] { SetZoneCondition(kKeyUnlock); }});
  OnClick("KeyStartZoneButton", {this, [this] { SetZoneCondition(kStartZone); }});
  OnClick("TaskUnlockButton", {this, [this] { SetZoneCondition(kTaskUnlock); }});
  OnClick("SettingButton", {this, &KeyPointView::Save});
  OnClick("DeleteButton", {this, &KeyPointView::Delete});
  // The GM check is made at the tap, not when the view is built. The download below needs none,
  // since it exports the rows without sending them.
  OnClick("SyncButton", {this, [this] {
                           if (IsGM::Get()) SyncData(true);
                         }});
  OnClick("DownloadButton", {this, [this] { SyncData(false); }});
  OnClick("CheckButton", {this, &KeyPointView::Check});
  OnClick("ChangeCellButton", {this, [this] {
                                 const Handle<Node> panel = Find("ChangeCellPos");
                                 panel->SetActive(!panel->ActiveSelf());
                               }});
  for (const char* close : {"CancelButton", "CloseButton"}) {
    OnClick(close, {this, [this] { CloseView(); }});
  }
  Find("ChangeCellPos")->SetActive(false);
  // The template is hidden and hung on the view's root, outside "Content", because onOpen and
  // Check destroy the children of "Content" while Check still has to clone it.
  const Handle<Node> cell = Find("ScrollViewCell");
  cell->SetParent(gameobject);
  cell->SetActive(false);
  BindInputs();
  InitComponent();
}

// The edits are taken on every change of the text, so Save finds them in mKeyPoint without reading
// the fields. The end of an edit is merely logged.
void KeyPointView::BindInputs() {
  Find<InputField>("ZoneInputField")->onValueChanged.Set({this, &KeyPointView::OnZoneInput});
  Find<InputField>("TaskInputField")->onValueChanged.Set({this, [this](const std::string& text) {
                                                            mKeyPoint.UnlockValue = text;
                                                          }});
  Find<InputField>("CellposInputFieldx")
      ->onValueChanged.Set({this, [this](const std::string& text) { OnCellInput(text, true); }});
  Find<InputField>("CellposInputFieldy")
      ->onValueChanged.Set({this, [this](const std::string& text) { OnCellInput(text, false); }});
  for (const char* input :
       {"ZoneInputField", "TaskInputField", "CellposInputFieldx", "CellposInputFieldy"}) {
    Find<InputField>(input)->onEndEdit.Set({this, &KeyPointView::OnInputEndEdit});
  }
}

void KeyPointView::onOpen(const Payload& arg) {
  // Opened without a cell, the view starts at cell 0.
  mCurCellPos = arg.GetOr<Vec3i>(Vec3i(0));
  ShowCell();
  for (const char* mark : kConditionMarks) Find(mark)->SetActive(false);
  for (const char* mark : kKindMarks) Find(mark)->SetActive(false);
  // Emptied first so that the test for an empty field further down means that the key point has no
  // region of its own, and not that text from an earlier opening is left.
  Find<InputField>("ZoneInputField")->SetText("");
  KeyPoint point = Locks().GetKeyPoint(mCurCellPos);
  if (point.UnlockType == kKeyUnlock || point.UnlockType == kStartZone) {
    SetZoneCondition(point.UnlockType);
  } else if (point.UnlockType == kTaskUnlock) {
    SetZoneCondition(point.UnlockType);
    Find<InputField>("TaskInputField")->SetText(point.UnlockValue);
  }
  mKeyPoint = point;
  const Handle<InputField> zone = Find<InputField>("ZoneInputField");
  if (point.UnlockZoneId != 0) zone->SetText(std::to_string(point.UnlockZoneId));
  // A region is proposed from the map label when the key point has none. If no label is found the
  // field shows 0, which OnZoneInput ignores and TakeZone refuses.
  if (zone->GetText().empty()) zone->SetText(std::to_string(GetRegionIdByCellPos(mCurCellPos)));
  // Read back because OnZoneInput may have put the region from the field into mKeyPoint, and the
  // assignment at the end would otherwise undo that.
  point = mKeyPoint;
  const int zoneId = point.UnlockZoneId;
  // A region without a stored condition starts as Single if it already has key points and as Or if
  // it has none. An unknown condition text leaves the current choice as it is.
  const int held = Locks().GetKeyPointCountByZoneId(CurrentInstance(), zoneId);
  const std::string condition = Locks().GetZoneUnlockConditoin(zoneId);
  if (condition.empty())
    SetPointCondition(held > 0 ? Condition::Single : Condition::Or);
  else if (condition == "&")
    SetPointCondition(Condition::And);
  else if (condition == "|")
    SetPointCondition(Condition::Or);
  // The pair 0, 0 stands for a key point without a cell, which then takes the cell the view was
  // opened with.
  if (point.X == 0 && point.Y == 0) {
    point.X = mCurCellPos.x;
    point.Y = mCurCellPos.y;
  }
  mKeyPoint = point;
  Find("Content")->DestroyChildren();
  // This is a warning and does not close the view, but Check and SyncData will refuse to work for
  // an instance without an entry.
  if (!Locks().GetAllZoneUnlcok().contains(CurrentInstance())) {
    Tip::P2("副本数据不存在，请去掉玩家视角重新进入", {}, {}, "保存", "关闭", "ui_tips");
  }
}

void KeyPointView::onClose() {
  Log::Debug("KeyPointView closed");
  BasePopup::onClose();
}

void KeyPointView::ShowCell() { Find<Text>("CellPosText")->SetText(CellText(mCurCellPos)); }

// The condition is held as the very text that joins the cells in the exported lockParam: "&" for
// And, "|" for Or and empty for Single. The reminder to set a second cell comes on the change to
// And, not when And is chosen again.
void KeyPointView::SetPointCondition(Condition condition) {
  const std::string before = mConditon;
  mConditon = condition == Condition::And ? "&" : condition == Condition::Or ? "|" : "";
  for (int i = 0; i < 3; ++i) Find(kConditionMarks[i])->SetActive(i == static_cast<int>(condition));
  if (condition == Condition::And && before != "&")
    Tip::T("条件解锁已更改，确保已设置另外一个坐标");
}

// An UnlockType of 0 means that no kind was chosen yet, so the first choice brings no warning
// about overwriting. UnlockValue is left alone here, and Save adapts it to the kind.
void KeyPointView::SetZoneCondition(int kind) {
  if (mKeyPoint.UnlockType != 0 && mKeyPoint.UnlockType != kind)
    Tip::T("解锁类型已更改，将会覆盖旧数据");
  mKeyPoint.UnlockType = kind;
  for (const char* mark : kKindMarks)
    Find(mark)->SetActive(std::string_view(mark) == KindMark(kind));
}

// The region of the lock layer's cell, one above its own as the designers number them.
int KeyPointView::GetRegionIdByCellPos(Vec3i cell) const {
  // The marker is found by the cell's text key, and its label is searched for below the marker's
  // parent. A label "3|7" gives 3 + 10001 = 10004, and a first part that is no number gives 10001.
  // Without a marker or label the result is 0, which means no region.
  const auto markers = WorldLockController::KeyPointMarkers(false);
  const Handle<Node>* marker = markers.Find(WorldLockController::GetLockPointString(cell));
  const Handle<WorldText> label =
      marker ? (*marker)->Parent()->FindDeep<WorldText>("TEXTID") : nullptr;
  if (!label) return 0;
  return TryParseInt(Split(label->GetText(), '|').at(0)).value_or(0) + kProposedRegionBase;
}

// Unfinished numbers are passed over: while 10025 is typed, the steps 1, 10, 100 and 1002 change
// nothing and the last digit stores the region. Emptying the field afterwards keeps the region
// accepted last.
void KeyPointView::OnZoneInput(const std::string& text) {
  const std::optional<int> zone = TryParseInt(text);
  if (!zone || *zone < kFirstRegion) return;
  mKeyPoint.UnlockZoneId = *zone;
  ChooseConditionOf(*zone);
}

// Here an empty condition means Single even for a region without key points, whereas onOpen would
// start such a region as Or.
void KeyPointView::ChooseConditionOf(int zoneId) {
  const std::string condition = Locks().GetZoneUnlockConditoin(zoneId);
  if (condition.empty())
    SetPointCondition(Condition::Single);
  else if (condition == "&")
    SetPointCondition(Condition::And);
  else if (condition == "|")
    SetPointCondition(Condition::Or);
}

// Text that is no number, or is 0, keeps the former coordinate. The cell and the key point change
// together because SaveKeyCell takes its position from mCurCellPos, while Delete and Check use
// mKeyPoint.
void KeyPointView::OnCellInput(const std::string& text, bool isX) {
  const std::optional<int> value = TryParseInt(text);
  if (!value || *value == 0) return;
  (isX ? mCurCellPos.x : mCurCellPos.y) = *value;
  (isX ? mKeyPoint.X : mKeyPoint.Y) = *value;
  ShowCell();
}

// A region already held wins and the field is not read again. Otherwise the field has to pass the
// same lower bound as in OnZoneInput.
bool KeyPointView::TakeZone() {
  if (mKeyPoint.UnlockZoneId != 0) return true;
  const std::optional<int> zone = TryParseInt(Find<InputField>("ZoneInputField")->GetText());
  if (!zone || *zone < kFirstRegion) {
    Tip::T("请输入解锁区域");
    return false;
  }
  mKeyPoint.UnlockZoneId = *zone;
  return true;
}

// The kind, its value and the region are checked before the controller is touched, so a refused
// save changes no stored rule.
void KeyPointView::Save() {
  switch (mKeyPoint.UnlockType) {
    case kKeyUnlock:
      // The value of a key cell is the cell itself: cell 12, 7 becomes "12_7", which GetKeyPoint
      // exports as it is for a single condition.
      mKeyPoint.UnlockValue = Format("{0}_{1}", mCurCellPos.x, mCurCellPos.y);
      break;
    case kStartZone:
      mKeyPoint.UnlockValue.clear();
      break;
    case kTaskUnlock:
      // The task has to be a number other than 0. Text that does not parse counts as 0 and is
      // refused too.
      if (TryParseInt(mKeyPoint.UnlockValue).value_or(0) == 0) return Tip::T("请输入正确的任务ID");
      break;
    default:
      return Tip::T("请选择解锁条件");
  }
  if (!TakeZone()) return;
  Log::Debug("key point {0}: kind {1}, {2}", mKeyPoint.UnlockZoneId, mKeyPoint.UnlockType,
             mKeyPoint.UnlockValue);
  const int instance = CurrentInstance();
  mKeyPoint.InstanceId = instance;
  // Stored before the branch, because SaveTask afterwards replaces the condition with an empty
  // one.
  Locks().AddZoneUnlockConditoin(mKeyPoint.UnlockZoneId, mConditon);
  if (mKeyPoint.UnlockType == kKeyUnlock) return SaveKeyCell();
  if (mKeyPoint.UnlockType == kTaskUnlock) SaveTask(instance);
}

void KeyPointView::SaveKeyCell() {
  mKeyPoint.X = mCurCellPos.x;
  mKeyPoint.Y = mCurCellPos.y;
  // With a single condition the new cell replaces the region's former ones, so the deletion must
  // come before the new cell is added or it would take that away too. With "&" or "|" the former
  // cells stay and the new one joins them.
  if (mConditon.empty()) Locks().DeleteKeyPointByRegionId(mKeyPoint.UnlockZoneId);
  Locks().AddKeyPoint(mKeyPoint);
  // A region is opened by cells or by a task, not both. If the task stayed, BuildRows could
  // produce two rows for the same region.
  Locks().DeleteUnlockTask(mKeyPoint.UnlockZoneId);
  Locks().ShowKeyPointOnWord();
  Tip::T(Format("添加成功{0}_{1}", mKeyPoint.X, mKeyPoint.Y));
  CloseView();
}

// The counterpart of SaveKeyCell: the task takes over, and the region's condition and key cells
// are cleared so that no key row is built beside the task row.
void KeyPointView::SaveTask(int instance) {
  Locks().AddUnlockTask(instance, mKeyPoint.UnlockZoneId, mKeyPoint.UnlockValue);
  Locks().UpdateZoneUnlockConditoin(mKeyPoint.UnlockZoneId, "");
  Locks().DeleteKeyPointByRegionId(mKeyPoint.UnlockZoneId);
  Tip::T("添加成功" + mKeyPoint.UnlockValue);
  CloseView();
}

// A region is required first because the condition and the task are filed by region, while the key
// point itself is removed as held in mKeyPoint.
void KeyPointView::Delete() {
  if (!TakeZone()) return;
  Locks().DeleteKeyPoint(mKeyPoint);
  if (mKeyPoint.UnlockZoneId != 0) {
    Locks().DeleteZoneUnlockConditoin(mKeyPoint.UnlockZoneId);
    Locks().DeleteUnlockTask(mKeyPoint.UnlockZoneId);
  }
  Locks().ShowKeyPointOnWord();
  Tip::T(Format("删除成功{0}_{1}", mKeyPoint.X, mKeyPoint.Y));
  CloseView();
}

void KeyPointView::Check() {
  Locks().ShowTaskPointOnWord(mKeyPoint.X, mKeyPoint.Y);
  const auto* zones = Locks().GetAllZoneUnlcok().Find(CurrentInstance());
  if (!zones) return Tip::T("副本id为空");
  const Handle<Node> content = Find("Content");
  content->DestroyChildren();
  const Handle<Node> cellTemplate = Find("ScrollViewCell");
  for (const auto& [zone, condition] : *zones) {
    const std::string task = Locks().GetUnlockTask(CurrentInstance(), zone);
    // Lists the regions that would get a task row in the export, so one without a task or without
    // cells is left out.
    if (!GetTaskUnlock(zone)) continue;
    const Handle<Node> cell = Instantiate(cellTemplate, content);
    cell->SetLocalPosition(Vec3(0));
    cell->SetLocalScale(1);
    cell->SetActive(true);
    cell->GetInChildren<Text>(Include::Inactive)->SetText(Format("{0} {1}", zone, task));
  }
}

// Cells are written as "1_2|1_3", and cell 0, 0 is skipped. An empty result tells the callers that
// the region has no cells, and they build no row for it.
std::string KeyPointView::CellsText(int regionId) const {
  const Handle<World> world = World::Current();
  std::string text;
  for (const Vec3i cell : world ? world->GetRegionGridTiles(regionId) : World::Cells()) {
    if (cell.x == 0 && cell.y == 0) continue;
    if (!text.empty()) text += "|";
    text += Format("{0}_{1}", cell.x, cell.y);
  }
  return text;
}

Ref<protos::InitRegionBean> KeyPointView::GetKeyPoint(int regionId,
                                                      const std::string& condition) const {
  const std::vector<KeyPoint> points = Locks().GetKeyPointByZoneId(CurrentInstance(), regionId);
  // The first key point decides the kind for the whole region.
  if (points.empty() || points.front().UnlockType != kKeyUnlock) return nullptr;
  const std::string cells = CellsText(regionId);
  if (cells.empty()) return nullptr;
  auto row = Row(regionId, kKeyUnlock, "", cells);
  if (condition.empty()) {
    row->lockParam = points.front().UnlockValue;
  } else if (condition == "&" || condition == "|") {
    // The condition doubles as the separator: cells 3, 4 and 5, 6 under "&" become "3_4&5_6". The
    // text is built from X and Y, whereas a single condition uses the stored value of the first
    // point.
    std::string joined;
    for (const KeyPoint& point : points) {
      if (!joined.empty()) joined += condition;
      joined += Format("{0}_{1}", point.X, point.Y);
    }
    row->lockParam = joined;
  }
  return row;
}

Ref<protos::InitRegionBean> KeyPointView::GetTaskUnlock(int regionId) const {
  const std::string task = Locks().GetUnlockTask(CurrentInstance(), regionId);
  const std::string cells = CellsText(regionId);
  if (task.empty() || cells.empty()) return nullptr;
  return Row(regionId, kTaskUnlock, task, cells);
}

// Collects the cells marked -1 in the lock map into one start zone row without a lockParam. Unlike
// CellsText it does not skip cell 0, 0.
Ref<protos::InitRegionBean> KeyPointView::GetWhiteGrid() const {
  const LockMap& map = Locks().GridLockMap();
  std::string cells;
  for (int x = 0; x < LockMap::Width; ++x) {
    for (int y = 0; y < LockMap::Height; ++y) {
      if (map(x, y) != -1) continue;
      if (!cells.empty()) cells += "|";
      cells += Format("{0}_{1}", x, y);
    }
  }
  if (cells.empty()) return nullptr;
  return Row(Locks().WhiteRegionId(), kStartZone, "", cells);
}

// A region number without cells is taken as an unused number and passes. One with cells needs a
// key point or a task, and the toast names the region that lacks both.
bool KeyPointView::IsNormalRegion(int regionId) const {
  if (CellsText(regionId).empty()) return true;
  if (Locks().GetKeyPointCountByZoneId(CurrentInstance(), regionId) > 0) return true;
  if (GetTaskUnlock(regionId)) return true;
  Tip::T(Format("{0} 缺少任务或关键点", regionId));
  return false;
}

// The current instance must have an entry in the controller, which SyncData checks before the
// call. An empty list means that there is nothing to send, and no value means that a rule is
// lacking.
std::optional<std::vector<Ref<protos::InitRegionBean>>> KeyPointView::BuildRows() const {
  const auto* zones = Locks().GetAllZoneUnlcok().Find(CurrentInstance());
  std::vector<Ref<protos::InitRegionBean>> rows;
  // Drops the nulls of the builders and rows for region 0, so the calls below need no checks.
  const auto add = [&](Ref<protos::InitRegionBean> row) {
    if (row && row->regionId != 0) rows.push_back(std::move(row));
  };
  for (const auto& [zone, condition] : *zones) add(GetKeyPoint(zone, condition));
  for (const auto& [zone, condition] : *zones) add(GetTaskUnlock(zone));
  add(GetWhiteGrid());
  // Must come before the search for gaps, which reads the first and last element of the set and
  // needs at least one.
  if (rows.empty()) return rows;
  std::set<int> listed;
  for (const auto& row : rows) listed.insert(row->regionId);
  // With rows for 10001, 10002 and 10005, the regions 10003 and 10004 are checked. The first one
  // that fails ends the search, so the designer sees one toast at a time.
  for (int region = *listed.begin(); region <= *listed.rbegin(); ++region) {
    if (!listed.contains(region) && !IsNormalRegion(region)) return std::nullopt;
  }
  return rows;
}

void KeyPointView::SyncData(bool isSync) {
  if (!Locks().GetAllZoneUnlcok().contains(CurrentInstance())) return Tip::T("副本id为空");
  auto request = MakeRef<protos::SaveInitRegion_C>();
  request->bversion = MapVersion(CurrentInstance());
  const auto rows = BuildRows();
  // Ends without a word of its own, since IsNormalRegion has already shown a toast when a rule is
  // lacking.
  if (!rows || rows->empty()) return;
  request->initRegionBean = *rows;
  if (!isSync) return ExportExcelData(*rows);
  // The request is built before the question is asked, so what goes out is the state at the tap on
  // the sync button.
  Tip::P2("二次确认", {this, [this, request] { Send(request); }}, {}, "保存", "关闭", "ui_tips");
}

void KeyPointView::Send(Ref<protos::SaveInitRegion_C> request) {
  const int instance = CurrentInstance();
  // The answer may come after the view has closed, so the handler has no owner and captures the
  // instance number instead of the view. The export below does not wait for the answer.
  NetManager::Post(request,
                   {kNoOwner, [instance](const Ref<protos::SaveInitRegion_S>&) {
                      Tip::T(Format("保存模板成功.id = {0}, 请使用新账号查看效果", instance));
                    }});
  ExportExcelData(request->initRegionBean);
}

void KeyPointView::ExportExcelData(const std::vector<Ref<protos::InitRegionBean>>& rows) {
  std::vector<GroundLock_Tile_Struct> export_;
  for (const auto& row : rows) {
    // Keeps the order of the request's rows and adds the current instance, which the request's
    // rows do not carry.
    export_.push_back(
        {row->regionId, CurrentInstance(), row->lockType, row->lockParam, row->tilePos});
  }
  StartRoutine(ExportAssetsDetail(std::move(export_)));
}

Task<> KeyPointView::ExportAssetsDetail(std::vector<GroundLock_Tile_Struct>) {
  co_await NextFrame();
}

}  // namespace thornvale
