/*
 * Puts tags over buildings whose lock has no time limit and leads the player through paying for
 * them. ShowBuildingLimitedTag either refreshes the tag whose id is kept in the building's record
 * or creates one and stores its id there. Each draw runs through showTagView and then UpdateView,
 * which fills in the rewards and chooses between a priced and a free button. ShowCost leaves the
 * price in members that noConsumeBtnHandler hands to the popup, so a priced draw has to come
 * before that tap. The popup works on the copy of the data it was given, since the tag closes as
 * it opens.
 */
#include "buildings/tags/building_tip_tag.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/tag_tools.h"
#include "buildings/timed_building_data.h"
#include "core/game.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "hud/counters.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "services/localization/localization_service.h"
#include "tables/BuildingLock.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_item_view.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"
#include "world/regions/building_un_lock.h"

namespace thornvale {
namespace {

constexpr const char* kTemplate = LimitedTimeTagParts::kUntimedTemplate;
constexpr char kNoLimit[] = "-1";

// A record without a lock row does not count as untimed, so it gets no tag here. The parameter is
// compared as text, and just the exact "-1" matches.
bool Untimed(const BuildingLimitedTimeData& data) {
  return data.buildinglockTile && data.buildinglockTile->typeParam == kNoLimit;
}

void ShowPart(const Handle<engine::Button>& button, const char* path, bool shown) {
  if (const Handle<Node> part = button->GetNode()->Find(path)) part->SetActive(shown);
}

}  // namespace

void BuildingTipTagLogic_Duplicate::ShowAllBuildingLimitedTag() {
  for (const auto& [sid, data] : BuildingDataModule()->GetAllLimitedTimeDatas()) {
    if (!Untimed(*data)) continue;
    if (const Handle<BuildingEvent> building = LimitedTimeTagParts::BuildingBySid(sid))
      ShowBuildingLimitedTag(building->GetNode(), sid, data, building, true);
  }
}

// The result is true on each path, also for a missing or timed record that gets no tag, so it does
// not tell whether a tag is up.
bool BuildingTipTagLogic_Duplicate::ShowBuildingLimitedTag(Handle<Node> binder,
                                                           const std::string& sid,
                                                           Ref<BuildingLimitedTimeData> data,
                                                           Handle<BuildingEvent> building,
                                                           bool isshowNormal) {
  if (!data || !Untimed(*data)) return true;
  // The stored id alone is not enough: the tag must also be found as shown. If it is, it takes the
  // new flag and is redrawn in place, and no second entity is made for the record.
  if (const auto shown = TagTools::Shown<BuildingTipTagLogic_Duplicate>(data->entitySerialId);
      data->entitySerialId > 0 && shown) {
    shown->limitedTimeTagData->isshowNormal = isshowNormal;
    shown->showTagView();
    shown->UpdateView();
    return true;
  }
  const auto tag = MakeRef<BuildingTipTagData_Duplicate>(std::move(binder), ViewLayer::Tags, sid,
                                                         data, std::move(building), isshowNormal);
  data->entitySerialId = ShowEntity<BuildingTipTagLogic_Duplicate>(kTemplate, tag);
  return true;
}

// An id without an entity is ignored. The record is reached through the tag, so it is disposed of,
// and the building removed if asked, before the entity is hidden.
void BuildingTipTagLogic_Duplicate::HideBuildingTag(int entitySerialId, bool removeBuilding) {
  if (!Injected<IEntityService>()->HasEntity(entitySerialId)) return;
  if (const auto tag = TagTools::Shown<BuildingTipTagLogic_Duplicate>(entitySerialId);
      tag && tag->limitedTimeTagData) {
    const Ref<BuildingLimitedTimeData> limited = tag->limitedTimeTagData->buildingLimitedTimeData();
    limited->dispose();
    if (removeBuilding)
      LimitedTimeTagParts::Remove(tag->limitedTimeTagData->BuildingEvent(), limited);
  }
  TagTools::HideIfShown(entitySerialId);
}

void BuildingTipTagLogic_Duplicate::OnShow(const Ref<BuildingTipTagData_Duplicate>& data) {
  ViewBindEntityLogic::OnShow(data);
  limitedTimeTagData = data;
  FindParts();
  // Nothing is visible until the draw below picks a button, because ShowUnlockButton does not
  // switch off buttons for a cost it has no layout for.
  for (const auto& button : {noConsumeBtn, adBtn, consumeBtn}) SetActive(button, false);
  SetActive(tweenNormal, false);
  SetActive(tweenRed, false);
  showTagView();
  UpdateView();
  isInitial = 1;
}

void BuildingTipTagLogic_Duplicate::showTagView() {
  if (limitedTimeTagData->isshowNormal) return HidePanel();
  // A refresh leaves a panel that is already open alone, so OpenPanel runs just on the change from
  // closed to open.
  if (!clickParent->ActiveSelf()) OpenPanel();
}

void BuildingTipTagLogic_Duplicate::UpdateView() {
  LimitedTimeTagParts::ShowRewards(rewardContent, Row(), "itemIcon", "count", "");
  ShowUnlockButton();
}

// Whether the player can pay chooses the button, also when a tap opens the panel anew.
void BuildingTipTagLogic_Duplicate::ShowUnlockButton() {
  const auto cost = CoverToMultassetsT(Row().expend);
  if (cost.empty()) return ShowFree();
  // Only a cost of a single entry has a priced layout. With two or more entries the buttons keep
  // the state they had.
  if (cost.size() == 1) ShowCost();
}

void BuildingTipTagLogic_Duplicate::ShowCost() {
  // front() needs at least one entry, which ShowUnlockButton has checked before it calls this.
  const AssetsEntry cost = CoverToMultassetsT(Row().expend).front();
  for (const auto& button : {consumeBtn, noConsumeBtn})
    LoadSprite(button->GetNode()->Find<Image>("parent/consumeIcon"), cost.type, cost.id);
  mConsumAssetId = cost.id;
  mConsumCnt = cost.count;
  const LimitedTimeTagParts::Price price = LimitedTimeTagParts::PriceOf(cost);
  // The counts are kept apart from the finished text, because the popup builds its own line from
  // them.
  if (cost.type == AssetsType::Item || cost.type == AssetsType::Currency) {
    mHaveItemCount = price.have;
    mNeedCount = price.shown;
  }
  mCountstr = LimitedTimeTagParts::PriceText(price);
  for (const auto& button : {consumeBtn, noConsumeBtn})
    button->GetNode()->Find<Text>("parent/consumeText")->SetText(mCountstr);
  SetActive(consumeBtn, price.enough);
  SetActive(noConsumeBtn, !price.enough);
  // ShowFree may have hidden this part in an earlier draw. It has to come back with a price, since
  // noConsumeBtnHandler reads from it whether there is something to pay.
  ShowPart(noConsumeBtn, "parent", true);
  ShowPart(noConsumeBtn, "consumeText", false);
  ShowPart(noConsumeBtn, "noConsumeBtnbluebg", !price.enough);
  ShowPart(noConsumeBtn, "noConsumeBtnyellowlbg", price.enough);
  UIUtil::RebuildLayoutForce(price.enough ? consumeBtn->GetNode() : noConsumeBtn->GetNode());
}

// The free case borrows noConsumeBtn and hides its price part. That hidden part is the signal on
// which noConsumeBtnHandler unlocks at once and opens no popup.
void BuildingTipTagLogic_Duplicate::ShowFree() {
  SetActive(consumeBtn, false);
  SetActive(noConsumeBtn, true);
  ShowPart(noConsumeBtn, "parent", false);
  ShowPart(noConsumeBtn, "consumeText", true);
  ShowPart(noConsumeBtn, "noConsumeBtnbluebg", false);
  ShowPart(noConsumeBtn, "noConsumeBtnyellowlbg", true);
  UIUtil::RebuildLayoutForce(noConsumeBtn->GetNode());
}

// Without the means to pay, the button names what is missing in a popup, and the tag closes.
void BuildingTipTagLogic_Duplicate::noConsumeBtnHandler() {
  const Handle<Node> cost = noConsumeBtn->GetNode()->Find("parent");
  if (!cost || !cost->ActiveSelf()) return DoUnlockFun();
  // The row is held by its own reference, and the callback captures it in place of the tag,
  // because the tag is hidden below while the popup is still open.
  const Ref<BuildingLock_tile> row =
      limitedTimeTagData->buildingLimitedTimeData()->buildinglockTile;
  BuyCommonItemViewData buy;
  buy.Title = Game::LocalizationService()->GetRawString("51");
  buy.CurrencyType = CurrencyType::Di;
  buy.BuyitemList.push_back(MakeRef<ItemData>(mConsumAssetId, mConsumCnt));
  buy.BtnAction = {kNoOwner,
                   [row] { LimitedTimeTagParts::PayMissing(*row, {kNoOwner, [](bool) {}}); }};
  buy.JumpAction = {kNoOwner, [] { Game::UI()->CloseView("RoleListView"); }};
  // With 3 owned and 10 needed the line reads 3/10, the 3 in red.
  if (const auto view = OpenView<BuildingTipTagView>())
    view->SetData(buy, "<color=red>" + std::to_string(mHaveItemCount) + "</color>/" +
                           std::to_string(mNeedCount));
  // The building stays, as nothing has been paid yet. The tag closes even if the popup did not
  // open.
  HideBuildingTag(SerialId(), false);
}

// ----------------------------------------------------------------------------------------------
// The popup.

Ref<ICurrencyDataModule> BuildingTipTagView::CurrencyDataManager() const {
  return Game::DataCurrency();
}

void BuildingTipTagView::InitUI() {
  for (const Handle<Node>& node : gameobject->GetAllInChildren<Node>(Include::Inactive))
    gameobjectDic.try_emplace(node->name, node);
  count = Find<Text>("count");
  itemIcon = Find<Image>("itemIcon");
  closeButton = OnClick("closeButton", {this, [this] { CloseView(); }});
  confirmButton = OnClick("ConfirmBtn", {this, &BuildingTipTagView::OnConfirm});
  mFindBtn = OnClick("Image (1)", {this, &BuildingTipTagView::OnFind});
  ShowEnergyCounter(true);
}

void BuildingTipTagView::SetData(const BuyCommonItemViewData& _viewdata, const std::string& text) {
  buydata = _viewdata;
  count->SetText(text);
  // With an empty list the icon keeps the picture it had.
  if (!buydata.BuyitemList.empty()) LoadSprite(itemIcon, buydata.BuyitemList.front()->id);
}

void BuildingTipTagView::OncloseHandler() { Game::UI()->CloseView(kKey); }

void BuildingTipTagView::OnConfirm() {
  if (buydata.BtnAction) buydata.BtnAction();
  CloseView();
}

void BuildingTipTagView::OnFind() {
  if (buydata.BtnAction) buydata.BtnAction();
  SkipGodKeyAndProp();
  CloseView();
}

void BuildingTipTagView::SkipGodKeyAndProp() {
  std::vector<int> itemIds;
  for (const Ref<ItemData>& item : buydata.BuyitemList) itemIds.push_back(item->id);
  Skip::Helper()->SkipGodKeyAndProp(itemIds);
}

void BuildingTipTagView::onClose() {
  BasePopup::onClose();
  gameobjectDic.clear();
  // The list is emptied before its nodes are destroyed, so a second close finds nothing left to
  // destroy.
  for (const auto& item : std::exchange(itemList, {})) {
    if (item) item->GetNode()->Destroy();
  }
}

}  // namespace thornvale
