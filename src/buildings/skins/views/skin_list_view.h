#pragma once

#include <optional>
#include <string>
#include <vector>

#include "buildings/skins/skin_shop_data.h"
#include "buildings/skins/views/skin_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BuildingData;

// Dresses one building, ship or boat: a card for each of its skins, the one picked shown on the
// map at once, and the cards' use, take-off and buy. The saved skin goes back on whenever the
// chooser closes or moves on without a use.
class BuildingSkinListView : public baseObject {
 public:
  Signal<bool> closeSkinView;

  void OnInit(const OpenSkinListParams& params_, bool isNeedBackLastView_);
  void OnRefreshList(OpenSkinListParams params_, bool isNeedBackLastView_);
  void RefreshCurrency();
  void OnClose();
  void SetUIParent(Handle<Node> go) { _selfParent = std::move(go); }

 private:
  void OnRemoveSkinList();
  void OnClick(int index);
  void OnClickBtnUse(int idx);
  void OnClickBtnReset(int idx);
  void OnClickBtnPrice(int buyConfigId, std::string sid, int skinid, int num);
  void OnChangeSkin(int idx);
  void ShowOnTheMap(int skin);
  void OnChangeShipSkin(int skin);
  void OnChangeSkinEffect(int cid);
  std::optional<Vec3> SkinEffectPoint(int cid) const;
  void RestorePreview(bool byCid = false);
  void scrollviewAutoMoveTo(int selectindex);
  void onToggleSelect(int idx);
  void ShowTabReddot(int tab, const Handle<Image>& dot);
  void OnChenckSkinReddot(int buildId_, SkinUseType useType, const Handle<Image>& image,
                          bool issave);
  void SaveSkinDot(int buildId_, SkinUseType useType);
  void OnClickTabButton(int idx);
  void OnSelectedBuilding(bool isleft);
  void Jump(const OpenSkinListParams& params);
  void KeepTheSlotShown();
  void GoToShop(int page);
  void resetSid();
  int& SlotOf(BuildingData& building) const;
  Ref<BuildingData> ShownBuilding(bool byCid = false) const;
  int IndexOf(int skin) const;
  void Send(int type, int skinId, Callback<> onSuccess);

  std::vector<Handle<SkinItem>> itemList;
  std::vector<int> _skinList;
  int _index = -1;
  bool _allClose = false;
  int defaultSkinID = 0;
  int lastSaveSkinID = 0;
  std::string buildSid;
  int buildCid = 0;
  SkinUseType skinUseType = SkinUseType::Building;
  SkinUseType _shipType = SkinUseType::Building;
  bool isNeedBackLastView = false;
  int _curSelectedBuildingIdx = 0;
  std::vector<std::string> _allSkinBuildingId;
  Handle<Node> _selfParent;
  int _skinIndex = 0;
  // Where a tab's red dot sits, on the selected tab and on the others.
  Vec2 reddotselect{242, 66.3f};
  Vec2 reddotunselet{181, 66.3f};
};

// The dialog around the chooser; while it is open the HUD is away, and at its close the camera
// draws back and the shop opens again on the tab it came from.
class SkinListView : public BaseDialog {
 public:
  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnBtnClose();
  void OnCloseSkinView(bool isAllClose);

  Handle<BuildingSkinListView> _skinListViewScript;
  int _showDefaultSkinId = 0;
  int shopToggleIdx = -1;
};

}  // namespace thornvale
