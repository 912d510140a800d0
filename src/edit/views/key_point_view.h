#pragma once

#include "ui/layer_bases.h"
#include "world/world_lock_controller.h"

namespace protos {
struct SaveInitRegion_C;
struct InitRegionBean;
}  // namespace protos

namespace thornvale {

// The designer's rule for one locked region of the map: its key cells and how they combine, the
// task that opens it, or the white start zone. It edits what the lock controller holds, and sends
// the island's whole rule set to the server as the template of its initial regions. Opened with a
// cell.
class KeyPointView : public BasePopup {
 public:
  using KeyPoint = WorldLockController::KeyPoint;

  // A row of the export, one for each row of the request.
  struct GroundLock_Tile_Struct {
    int RegionId = 0;
    int InstanceId = 0;
    int LockType = 0;
    std::string LockParam;
    std::string TilePos;
  };
  // Writes the rows to the designers' spreadsheet, which has no format yet.
  static std::string SaveExcel(const std::vector<GroundLock_Tile_Struct>& list);

  // Shows the toggle's "selectLabel" when on and its "unselectLabel" when off.
  static void SetLabelActive(Handle<Node> toggle, bool on);
  static bool CheckLength(const std::string&) { return true; }
  void OnInputEndEdit(const std::string& text);
  // Asked by nothing here: after an account switch of the login.
  static void ChangedAccountFailed();
  static void ChangedAccountSuccessful(const std::string& platform);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  enum class Condition { Single, And, Or };

  void InitComponent() {}
  void BindInputs();
  void ShowCell();
  void ChooseKind(int kind);
  void SetZoneCondition(int kind);
  void SetPointCondition(Condition condition);
  void ChooseConditionOf(int zoneId);
  int GetRegionIdByCellPos(Vec3i cell) const;
  void OnZoneInput(const std::string& text);
  void OnCellInput(const std::string& text, bool isX);
  // Reads the region typed in when the key point has none; false after the toast.
  bool TakeZone();
  void Save();
  void SaveKeyCell();
  void SaveTask(int instance);
  void Delete();
  void Check();
  void SyncData(bool isSync);
  // The rows of the request; none when a region between two rows lacks its rule.
  std::optional<std::vector<Ref<protos::InitRegionBean>>> BuildRows() const;
  Ref<protos::InitRegionBean> GetKeyPoint(int regionId, const std::string& condition) const;
  Ref<protos::InitRegionBean> GetTaskUnlock(int regionId) const;
  Ref<protos::InitRegionBean> GetWhiteGrid() const;
  bool IsNormalRegion(int regionId) const;
  std::string CellsText(int regionId) const;
  void Send(Ref<protos::SaveInitRegion_C> request);
  void ExportExcelData(const std::vector<Ref<protos::InitRegionBean>>& rows);
  Task<> ExportAssetsDetail(std::vector<GroundLock_Tile_Struct> rows);
  Task<> OnSureBtnClicked() { co_return; }
  Task<> SendToServer() { co_return; }

  KeyPoint mKeyPoint;
  Vec3i mCurCellPos{0};
  std::string mConditon;
};

}  // namespace thornvale
