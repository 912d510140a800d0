/*
 * Shows what unlocking a building costs and calls back once the cost is covered. onOpen takes a
 * building id and a callback, loads the lock row, fills the cost slots and enables the main button
 * only if the cost can be met. A click on it either succeeds at once or first offers to buy what
 * lacks, and both ways end in BuildingUnlockSuccessful. The view itself does not deduct the cost.
 */
#include "world/regions/views/building_unlock_view.h"

#include "buildings/building_lock_cfg.h"
#include "navigation/skip.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_info.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingLock.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// With 3 in hand of 5 needed, the 3 is coloured and "/5" follows plainly.
constexpr char kShortOf[] = "<color=#ff6b5c>{0}</color>/{1}";
constexpr const char* kSlots[] = {"expend1", "expend2", "expend3"};

}  // namespace

void BuildingUnlockView::InitUI() { _mainBtn = Find<Button>("repairBtn"); }

void BuildingUnlockView::onOpen(const Payload& arg) {
  if (!arg.HasValue()) throw std::invalid_argument("BuildingUnlockView needs a building.");
  if (!arg.Is<Argument>()) throw std::invalid_argument("BuildingUnlockView takes (cid, callback).");
  const Argument given = arg.Get<Argument>();
  // Filled on each opening and emptied in onClose; without that, a reopened view would hold every
  // slot twice.
  for (const char* slot : kSlots) _expendTrans.push_back(Find(slot));
  _callBack = given.second;
  _configData = BuildingLockCfg::Instance().GetById(given.first);
  if (!_configData)
    throw std::runtime_error(Format("Building lock data is null. id : {0}", given.first));
  const std::string& hint = _configData->RepairHintTxt;
  SetContent(Find<Text>("repairtxt"), Game::Localize(hint.empty() ? "btn_build" : hint));
  InitExpendPanel();
  // What is in hand can always be spent; what lacks, only when it can be bought.
  const ExpendInfo cost = GetExpendInfo(*_configData);
  const bool payable = cost.GetLackAssets().empty() || cost.HasCanPayAsset();
  // Old listeners go first, so when the cost cannot be met the button is left with none and is
  // only greyed.
  _mainBtn->onClick.Clear();
  if (payable) OnClick("repairBtn", {this, &BuildingUnlockView::OnMainBtnClicked});
  for (const Handle<Image>& image : _mainBtn->GetNode()->GetAllInChildren<Image>())
    image->SetGrey(!payable);
}

void BuildingUnlockView::onClose() {
  BasePopup::onClose();
  if (_mainBtn) _mainBtn->onClick.Clear();
  _expendTrans.clear();
}

void BuildingUnlockView::InitExpendPanel() {
  const std::vector<AssetsEntry> entries = GetExpendInfo(*_configData).GetAssets(true);
  // The panel takes two or three entries: at least two by rule, and no more than there are slots.
  // Any other count throws before a slot is touched.
  if (entries.size() < 2 || entries.size() > _expendTrans.size()) {
    throw std::out_of_range(Format("Building Unlock '{0}' Assets Count '{1}' is out of range.",
                                   _configData->ID, entries.size()));
  }
  // With two entries the third slot stays hidden.
  for (const Handle<Node>& slot : _expendTrans) slot->SetActive(false);
  for (size_t at = 0; at < entries.size(); ++at) ShowEntry(_expendTrans[at], entries[at]);
}

void BuildingUnlockView::ShowEntry(const Handle<Node>& slot, const AssetsEntry& entry) {
  slot->SetActive(true);
  LoadSprite(slot->FindDeep("itemIcon")->Get<Image>(), entry.type, entry.id);
  const int owned = GetOwnerNumber(entry.type, entry.id);
  SetContent(slot->FindDeep("num")->Get<Text>(), owned < entry.count
                                                     ? Format(kShortOf, owned, entry.count)
                                                     : Format("{0}/{1}", owned, entry.count));
  const Handle<Button> button = slot->Get<Button>();
  if (!button) return;
  // Clears what an earlier opening attached, so that a slot now showing a currency does not still
  // lead to an item.
  button->onClick.Clear();
  if (entry.type != AssetsType::Item) return;
  const int itemId = entry.id;
  button->onClick.Add({this, [this, itemId] {
                         Game::Guide()->Next();
                         // The view closes only if the skip reports success; otherwise the player
                         // stays here.
                         if (Skip::Helper()->SkipWithItemId(itemId, true, true, false)) CloseView();
                       }});
}

void BuildingUnlockView::OnMainBtnClicked() {
  // Worked out again at the click, because the player's holdings may have changed since the view
  // opened.
  const std::vector<AssetsEntry> missing = GetExpendInfo(*_configData).GetLackAssets();
  if (missing.empty()) return BuildingUnlockSuccessful(true);
  TryPayNotEnoughAssets(missing, {this, &BuildingUnlockView::BuildingUnlockSuccessful}, true,
                        "BuildUnlockBuyItem");
}

void BuildingUnlockView::BuildingUnlockSuccessful(bool successful) {
  // Copied before closing, so nothing is read from the view afterwards. An unsuccessful purchase
  // closes the view too, but without the callback.
  const Callback<> done = _callBack;
  CloseView();
  if (successful && done) done();
}

int BuildingUnlockView::GetOwnerNumber(AssetsType assetsType, int id) const {
  switch (assetsType) {
    case AssetsType::Item:
      return ItemDataModule->getItemNumById(id);
    case AssetsType::Currency:
      return CurrencyDataModule->GetCurrencyNum(id);
    default:
      // Costs can be items or currencies only; another type in the row stops the panel from being
      // filled.
      throw std::out_of_range("assetsType");
  }
}

}  // namespace thornvale
