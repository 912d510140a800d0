#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/system_service.h"
#include "engine/base/ordered_map.h"
#include "ui/backdrops.h"
#include "ui/base_ui_view.h"
#include "ui/ui_service.h"
#include "ui/view_layers.h"

namespace thornvale {

// A view object is made at its first opening, and kept until five minutes after its last closing
// or until the game goes back to the login. Its nodes are pooled and may expire sooner; the view is
// then given a new copy of its template.
class UIServiceImpl : public SystemService, public IUIService {
 public:
  static constexpr int64_t VIEW_EXPIR_TIME = 300000;

  void SetUp() override;
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void LateUpdate(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override;

  Handle<Node> Canvas() const override { return _layers.Root(); }
  Handle<engine::Canvas> GetCanvas() const override;
  ScreenAutoType CurScreenAutoType() const override { return _layers.Fit(); }
  Handle<Node> GetLayerNode(ViewLayer layer) const override { return _layers.Layer(layer); }

  Ref<BaseUIView> OpenInternal(const std::string& key, const ViewModuleParam& param,
                               const Payload& arg) override;
  void CloseView(const std::string& key) override;
  void CloseView(const Ref<BaseUIView>& view) override;
  void CloseAllView() override;
  void CloseAllViewIgnoreHudAndLevelUpPanel(bool isHaveStoryDialog) override;
  bool CloseLastView() override;
  void InjectAutoCloseView(const Ref<BaseUIView>& view, Callback<bool()> mayClose) override;
  void ShowDownAllObj() override;
  void ReleaseClosedViews() override;

  bool IsOpened(const std::string& key) const override { return _open.contains(key); }
  Ref<BaseUIView> GetVmByName(const std::string& key) const override;
  Handle<Node> GetOpenedView(const std::string& key) const override;
  std::string ViewHolding(Handle<Node> node) const override;
  bool LiesOnTheBubbles(Handle<Node> node) const override { return _layers.LiesOnTheBubbles(node); }
  bool HasOpenView() const override;
  bool HasOpenViewInTheWay() const override;
  bool HaveViewOpen() const override;
  bool HasDialogAndPopUp() const override;
  void StandWithHost(const std::string& page, const std::string& host) override;
  bool HasFullScreenView() const override;
  bool CheckGuideUIIgnore(const std::string& key) const override;

  void Display(ViewLayer layer, bool show) override { _layers.Display(layer, show); }
  void DisplayHud(bool show) override;
  Vec3 HudMovePosTranslate(Vec3 worldPosition) const override;
  void ActivityUIInteraction(bool active) override;
  void MainUISetActive(bool active) override;

  void CalibrationCanvas(Rect cutOut) override { _layers.SetCutOut(cutOut); }
  bool NeedCalibrationCanvas() const override { return _layers.HasCutOut(); }
  void CalibrationTransform(Handle<Node> node, int widthOffset) override;
  void UpdateHudAutoSet() override;

  void CreateUIMask(Handle<Node> instance, const std::string& key, MaskType maskType) override;
  void DestroyUIMask(const std::string& key) override { _backdrops.Destroy(key); }

  void RecordViewPosition(ViewPos posId, Vec3 position) override { _viewPosDic[posId] = position; }
  Vec3 GetViewPosition(ViewPos posId) const override;

 private:
  struct KnownView {
    Ref<BaseUIView> view;
    ViewModuleParam param;
    std::optional<int64_t> closedAt;  // On the server's clock.
  };
  // One time that a view is open, from its opening to the end of its closing.
  struct Showing : RefCounted {
    std::string key;
    Ref<BaseUIView> view;
    ViewModuleParam param;
    Handle<Node> instance;
    // Counts the openings, so that the back stack keeps their order.
    uint64_t openedAs = 0;
    bool isClosing = false;
    bool isOver = false;
  };
  struct AutoClose {
    Ref<BaseUIView> view;
    Callback<bool()> mayClose;
    int64_t registeredIn = 0;  // The frame.
    // From the frame after it registered, however long that frame took to come.
    std::optional<double> shownAt;
  };

  // Opening, in ui_service_opening.cpp.
  Ref<BaseUIView> GetViewModule(const std::string& key, const ViewModuleParam& param);
  void CloseRivalsOf(const std::string& key);
  Handle<Node> ObtainInstance(const std::string& key, const KnownView& known);
  void Show(const Ref<Showing>& showing, const Payload& arg);
  void PlaceUnderPassingToasts(Handle<Node> instance) const;
  static bool TakesTouches(const Handle<Node>& instance);
  void JoinBackStack(const Ref<Showing>& showing);
  Task<> SendEventOnAniOver(Ref<Showing> showing, float openSeconds);

  // Closing, in ui_service_closing.cpp.
  Task<> Close(Ref<Showing> showing);
  void BeginClose(Showing& showing);
  float PlayCloseUITween(const Showing& showing);
  void FinishClose(Showing& showing);
  void ClosePagesWithin(const Showing& host);
  void CloseAllBut(const std::function<bool(const std::string&)>& isSpared);
  void OnSceneUnloaded();
  void CheckAutoCloseView();
  void NoteAutoCloseViewsShown();
  void RemoveTimeoutView(int64_t now);
  // Releases the closed views whose closing, on the server's clock, is due.
  void ReleaseClosedViewsIf(const std::function<bool(int64_t closedAt)>& due);

  void OnHideOrShowHudView(const EventObject& event);
  void OnExpendActivated();
  std::vector<Handle<Node>> OpenMainHudViews() const;
  // Whether the layer is one of those that make up the HUD.
  static bool IsHudLayer(ViewLayer layer);

  ViewLayers _layers;
  Backdrops _backdrops;
  std::map<std::string, KnownView> _allViewModules;
  OrderedMap<std::string, Ref<Showing>> _open;
  // What the back key goes through, the newest last. A view joins it once it has opened, in the
  // place of its opening, so that one opened over it meanwhile stays above it.
  std::vector<Ref<Showing>> _curStack;
  uint64_t _openings = 0;
  std::vector<AutoClose> _autoCloseViewModules;
  std::map<ViewPos, Vec3> _viewPosDic;
  int64_t mLastUpdateTime = 0;
};

}  // namespace thornvale
