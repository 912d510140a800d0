#pragma once

#include <vector>

#include "account/head_icon_data_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One head icon or frame of the grid: picture, lock, in use, clock and dot.
template <class Kind>
class LookItemView : public BaseItem {
 public:
  using Entry = LookData<Kind>;

  void Init(const Ref<Entry>& entry, Callback<void(const Ref<Entry>&)> callBack);
  void Refresh();
  void refreshRed();
  void UpdateSelect(bool select);
  void Dispose();
  int Id() const { return _entry ? _entry->Id() : 0; }

 private:
  void OnClick();

  Ref<Entry> _entry;
  Callback<void(const Ref<Entry>&)> _callBack;
};
using HeadIconView = LookItemView<HeadIconKind>;
using FrameIconView = LookItemView<FrameIconKind>;

// The grid of all head icons, or of all frames, the owned ones first.
template <class Kind>
class LookGridView : public BaseItem {
 public:
  using Entry = LookData<Kind>;

  void Init(const std::vector<Ref<Entry>>& entries, Callback<void(const Ref<Entry>&)> callBack);
  void UpdateSelect(int id, bool select);
  void RefreshAll();
  void Dispose();

 private:
  std::vector<Handle<LookItemView<Kind>>> _views;
};
using HeadIconCellView = LookGridView<HeadIconKind>;
using FrameIconCellView = LookGridView<FrameIconKind>;

// Browses the head icons and frames, previews a choice and puts it on.
class AccountSelectHeadIconView : public BasePopup {
 public:
  // Empty but for a locked icon that a level opens.
  static std::string GetLockDescribe(const IHeadIconData& entry);
  void CreateAllIcon() { OnHeadToggleHandler(); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  Handle<Node> ChangeRootParent() override;

 private:
  void OnHeadToggleHandler();
  void OnFrameToggleHandler();
  void SetSelectHeadIconData(const Ref<IHeadIconData>& value);
  void SetSelectFrameIconData(const Ref<IFrameIconData>& value);
  void ShowHeadDetails(const IHeadIconData& entry);
  void ShowFrameDetails(const IFrameIconData& entry);
  void ShowUseButton(bool inUse);
  void OnHeadBtnClicked(const Ref<IHeadIconData>& entry);
  void OnFrameBtnClicked(const Ref<IFrameIconData>& entry);
  void refreshHeadFrameIcon();
  Task<> OnUseBtnClicked();
  Task<> UseHeadIcon();
  Task<> UseFrame();
  void OnJumpBtnClicked();
  void jumptofunc(const std::string& key, std::string param);
  void callBackFromJumpFunc(bool value);
  void OnCloseBtnClicked();
  Handle<HeadIconCellView> BuildHeadGrid();
  Handle<FrameIconCellView> BuildFrameGrid();

  Handle<HeadIconCellView> _headroot;
  Handle<FrameIconCellView> _frameroot;
  Ref<IHeadIconData> _selectHeadIconData;
  Ref<IFrameIconData> _selectFrameIconData;
  bool isInHead = true;
  bool isInUse = true;
  bool isFarme = true;
};

}  // namespace thornvale
