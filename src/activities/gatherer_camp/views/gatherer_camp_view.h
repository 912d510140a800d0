#pragma once

#include <vector>

#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

// A hire level of the camp: its gatherers' name and time, what a hire costs or that it is free,
// and the button to hire them or to take what they brought.
class GathererTaskItem : public BaseItem {
 public:
  void SetData(const Ref<GathererCampInfo>& info, const Ref<GathererCamp_Config>& row);

 protected:
  void Awake() override;

 private:
  void Bind();
  void ShowCost();
  void ShowButtons();
  void Hire();
  void Receive();

  Handle<Text> _titleTxt;
  Handle<Text> _clockTxt;
  Handle<Image> _iconImg;
  Handle<Button> _helpBtn;
  Handle<Button> _collectBtn;
  Handle<Image> _expendImg;
  Handle<Text> _expendTxt;
  Handle<Node> _freeTxt;
  Handle<Button> _receiveBtn;
  Handle<Text> _receiveTxt;
  Handle<Button> _maskBtn;
  Ref<GathererCampInfo> _info;
  Ref<GathererCamp_Config> _data;
  AssetsEntry _cost;
  int _owned = 0;
};

// The camp of the island on show: the coins with a way to the shop, a cell per hire level, and
// the countdown of the gatherers who are out.
class GathererCampView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void TakeRecord();
  void Redraw();
  void ShowCoins();
  void OnState(GathererCampState state);
  void OpenShop();

  std::vector<Handle<GathererTaskItem>> _tasks;
  Ref<GathererCampInfo> _info;
  std::vector<Ref<GathererCamp_Config>> _dataList;
};

}  // namespace thornvale
