/*
 * Shows what opening a region costs and sends the purchase. onOpen finds the region's row by the
 * payload's id, and InitExpendPanel splits its LockParam into an item map and a currency map, with
 * a cell on screen for each entry. A tap on the button holds both maps against what the player
 * has; only when nothing is short does SendBuyReq post the request, and its callback closes the
 * view.
 */
#include "world/regions/views/farm_unlock_view.h"

#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/building.h"
#include "tables/GroundLock.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/ground_lock_cfg.h"

namespace thornvale {
namespace {

constexpr int kCurrencyAsset = 0;

}  // namespace

void FarmUnLockView::InitUI() {
  templateItem = Find("templateItems");
  // Directly under the view the template is not a child of ExpendContent, whose children
  // InitExpendPanel destroys.
  templateItem->SetParent(transform);
  templateItem->SetActive(false);
}

void FarmUnLockView::onOpen(const Payload& arg) {
  cfgData = GroundLockCfg::Instance().GetCfgDataById(arg.GetOr<int>(0));
  if (!cfgData) throw std::invalid_argument("FarmUnLockView needs a region.");
  InitExpendPanel();
  OnClick("Button", {this, &FarmUnLockView::OnRepairBtnClick});
  SetContent(Find<Text>("txt"), Game::Localize("10047"));
}

void FarmUnLockView::InitExpendPanel() {
  const Handle<Node> content = Find("ExpendContent");
  // From the last child down, so that a removal cannot shift the ones still to be visited.
  for (int at = content->ChildCount() - 1; at >= 0; --at) content->Child(at)->Destroy();
  ExpendCurrency.clear();
  ExpendItem.clear();
  // "0_3_500|1_20_2" asks for 500 of currency 3 and 2 of item 20: type 0 is a currency, and any
  // other type counts as an item. A piece with fewer than three parts is skipped.
  for (const std::string& item : Split(cfgData->LockParam, '|')) {
    const std::vector<std::string> parts = Split(item, '_');
    if (parts.size() < 3) continue;
    const int type = ParseInt(parts[0]);
    const int id = ParseInt(parts[1]);
    const int count = ParseInt(parts[2]);
    if (type == kCurrencyAsset) {
      ExpendCurrency[id] = count;
      AddCell(GameUtils::GetIcon(AssetsType::Currency, id), count);
    } else {
      ExpendItem[id] = count;
      AddCell(GameUtils::GetIcon(AssetsType::Item, id), count);
    }
  }
}

void FarmUnLockView::AddCell(const std::string& icon, int count) {
  const Handle<Node> cell = Instantiate(templateItem, Find("ExpendContent"));
  cell->SetLocalScale(Vec3(1));
  cell->SetActive(true);
  LoadSprite(cell->FindDeep("itemIcon")->Get<Image>(), icon);
  SetContent(cell->FindDeep("num")->Get<Text>(), Format("x{0}", count));
}

void FarmUnLockView::OnRepairBtnClick() {
  for (const auto& [id, count] : ExpendItem) {
    if (!Injected<IItemDataModule>()->IsEnough(id, count))
      return Tip::T(Game::Localize("tip_item_notenough", id));
  }
  for (const auto& [id, amount] : ExpendCurrency) {
    if (Injected<ICurrencyDataModule>()->IsEnough(id, amount)) continue;
    // The tip gets the whole price, not the missing part, and a callback that closes this view.
    if (id == static_cast<int>(CurrencyType::Di))
      Tip::CommonDiamondTip(amount, {this, [this] { CloseView(); }});
    return;
  }
  SendBuyReq();
}

void FarmUnLockView::SendBuyReq() {
  protos::UpdateRuinsTile_C request;
  request.instanceId = cfgData->InstanceId;
  request.cid = {cfgData->RegionId};
  request.flag = RuinsTileFlag_ADD;
  // The server has opened the region: its fog lifts now, not at the next visit.
  NetManager::Post(request, {this, [this](const auto&) {
                               FarmNetHelper::RemoveRuinsTile(cfgData->RegionId);
                               CloseView();
                             }});
}

}  // namespace thornvale
