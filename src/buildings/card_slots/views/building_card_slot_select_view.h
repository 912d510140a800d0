#pragma once

#include <map>
#include <string>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class IBuildingCardSlotContainer;
class IManualGuide;
class PlayerData;

// A hero that the selection lists.
struct BuildingSelectData {
  int Sid = 0;  // 0 for a hero the player lacks.
  int Cid = 0;
  int CardId = 0;
  int Index = -1;  // The owner's slot that it sits in; -1 for none.
};

// A short tip beside a card, which goes after three seconds.
class BuildingCardTips : public Component {
 public:
  void SetData(Handle<Node> rect, const std::string& title, const std::string& desc);
  void DisappearRightNow();

 private:
  Task<> HideSoon();
};

// A hero's card in the selection: a mark when chosen, grey with a search button when the player
// cannot send it.
class BuildingCardSlotItem : public BaseItem {
 public:
  void SetData(int sid, int cid, int cardId, int index, int buildCid);
  void Refresh(int cardId);
  void RegisterCallBack(Callback<void(int)> clickCallBack) {
    _clickCallBack = std::move(clickCallBack);
  }
  void OnBtnClicked();
  void OnBtnSearch();
  void Dispose();
  int sid() const { return _sid; }
  int cardId() const { return _cardId; }
  int index() const { return _index; }
  // The player owns the hero and may send it.
  bool playerActivity() const;
  bool playerInactivity() const;

  Handle<BuildingCardTips> cardTips;

 private:
  bool ProducesNow() const;
  static void KeepFrameColours(const Handle<Node>& frame, const char* shownLevel);
  void KeepDropColours(bool available);

  int _sid = 0;
  int _cid = 0;
  int _cardId = 0;
  int _index = -1;
  int buildCid = 0;
  Ref<PlayerData> _playerData;
  Callback<void(int)> _clickCallBack;
};

// The farm workers who could work for one owner; the marked one goes into its first slot when the
// player confirms.
class BuildingCardSlotSelectView : public BasePopup {
 public:
  static constexpr char BuildingCardSlotPath[] =
      "Prefab/UI/BuildingCardSlotView/BuildingCardSlotItem";

  void RefreshData();
  void OnCardSlotClickedCallBack(int cardId);
  void UpdateCardSlot();
  void OnClickedUnSelectRole(int roleSid);
  void OnClickedSelectRole(int index);
  void ShowCardTips(Handle<Node> rect, const std::string& title, const std::string& desc);
  void OnImageClick();
  void hideTips();
  void handleEvent(const EventObject& event) override;
  void subscribeEvents(EventSystem&) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  // The back key closes the tips panel over the list first, as the panel's own buttons do.
  void OnEscape() override;

 private:
  void CreateItems();
  void StartGuide();
  void OnInserted(int roleSid, int index);
  void OnRemoved(int index);
  static std::string TipsKey();

  Ref<IBuildingCardSlotContainer> _buildingCardSlotContainer;
  std::map<int, BuildingSelectData> _allBuildingCardSlotDates;
  std::map<int, Handle<BuildingCardSlotItem>> _buildingCardSlotItems;
  std::vector<int> _order;  // The card ids in the order shown.
  Handle<BuildingCardTips> _cardTips;
  Ref<IManualGuide> _manualGuide;
};

}  // namespace thornvale
