/*
 * Runs two popups of the festival window: the choice of one award from a group, and the help with
 * its two ways onward. The choice popup takes a festival and a group, builds one row per matching
 * award in the table, and gives each row a callback. A row reports only its award id; the popup
 * checks the claim, passes it to the festival and closes if that succeeds. The help popup keeps
 * the two callbacks it was opened with, and closes itself before it follows either.
 */
#include "activities/festival/template/views/template_activity_popups.h"

#include "activities/festival/template/template_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_picture.h"
#include "core/event_system.h"
#include "engine/base/errors.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/TemplateActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using FestivalGroup = std::pair<ActivityType, int>;

// Buildings and item boxes take their names from the item table, as items do. A missing row gives
// an empty name, but a type outside these four throws.
std::string AssetName(const AssetsEntry& asset) {
  switch (asset.type) {
    case AssetsType::Currency: {
      const auto row = Currency_currency::Get(asset.id);
      return row ? row->DisplayName : "";
    }
    case AssetsType::Item:
    case AssetsType::Building:
    case AssetsType::ItemBox: {
      const auto row = Item_items::Get(asset.id);
      return row ? row->name : "";
    }
    default:
      throw std::out_of_range(Format("asset type {0}", static_cast<int>(asset.type)));
  }
}

}  // namespace

void TemplateActivitySelectItemViewItem::Initialize(int activityType, int id, bool isAlreadyGet,
                                                    Callback<void(int)> callBack) {
  _callBack = std::move(callBack);
  // This is the award's table id, not the row's position; OnPayBtnClicked hands it back as the
  // choice.
  _index = id;
  const auto award = TemplateActivity_Award::Get(id);
  if (!award) throw engine::NullReference(std::to_string(id));
  const AssetsEntry prize = CovertToAssets(award->Assets);
  const auto icon = Find<Image>("icon");
  if (prize.type == AssetsType::Building) {
    LoadBuildingInRectTran(icon->GetNode(), prize.id, 1);
  } else {
    LoadSprite(icon, prize.type, prize.id);
  }
  const auto iconButton = GetOrAddComponent<Button>(icon->GetNode());
  // The button may already be on the icon, so old listeners go first; otherwise a second
  // Initialize would show the tip twice.
  iconButton->onClick.Clear();
  const std::string name = AssetName(prize);
  if (prize.type != AssetsType::Currency) {
    // The listener captures the node and the item id and belongs to the icon node, so it does not
    // depend on the row object.
    const Handle<Node> iconNode = icon->GetNode();
    const int item = prize.id;
    iconButton->onClick.Add({iconNode, [iconNode, item] {
                               Tip::SkipFunTip(item, iconNode->Position() + Vec3(0, 1, 0), {});
                             }});
  }
  Find<Text>("title")->SetText(Game::Localize(name) + Format(" {0}", prize.count));
  Find<Text>("price")->SetText(Format("{0}", award->NeedScore));
  if (const auto data = TemplateActivity_Data::Get(activityType))
    LoadSprite(Find<Image>("priceIcon"), data->ItemId);
  const auto pay = Find<Button>("pay");
  // The button starts hidden and comes back only for an award that is unclaimed and affordable. At
  // a price of 50, a balance of 50 shows it and 49 does not. A claimed award reads as claimed
  // whatever the balance.
  pay->GetNode()->SetActive(false);
  const int balance = ScoreBalance(activityType);
  std::string key = "not_enough_score";
  if (isAlreadyGet) {
    key = "already_get";
  } else if (balance >= award->NeedScore) {
    key = "get";
    pay->GetNode()->SetActive(true);
    SetOnClick(pay, {this, &TemplateActivitySelectItemViewItem::OnPayBtnClicked});
  }
  Find<Text>("payText")->SetText(Game::Localize(key));
}

void TemplateActivitySelectItemViewItem::OnPayBtnClicked() {
  PlayNormalUIBtnSound();
  if (_callBack) _callBack(_index);
}

void TemplateActivitySelectItemViewItem::Dispose() {
  if (const auto pay = Find<Button>("pay")) pay->onClick.RemoveAll(Owner(this));
  _callBack = {};
  _index = 0;
  if (const auto icon = Find("icon")) ReleaseBuildingInRectTran(icon);
}

void TemplateActivitySelectItemView::InitUI() { _itemRoot = Find("ItemRoot"); }

// The payload must be a pair of festival and group, the festival must be running and the group
// must be known; each failure throws before a row is built.
void TemplateActivitySelectItemView::onOpen(const Payload& arg) {
  if (!arg.Is<FestivalGroup>()) throw engine::NullReference("TemplateActivitySelectItemView");
  const auto [type, groupId] = arg.Get<FestivalGroup>();
  _templateActivity = GameApp::Resolve<ITemplateActivityDataModule>()->GetActivity(type);
  if (!_templateActivity) throw engine::NullReference(EnumName(type));
  _templateActivityGroup = _templateActivity->GetGroup(groupId);
  if (!_templateActivityGroup)
    throw std::runtime_error(
        Format("This group '{0}' not unlock but you already use this.", groupId));
  for (const auto& award : TemplateActivity_Award::All()) {
    if (award->ActivityType != static_cast<int>(type) || award->GroupId != groupId) continue;
    const auto row = AddItem<TemplateActivitySelectItemViewItem>(ItemPath, _itemRoot);
    const auto& claimed = _templateActivityGroup->AlreadyGetAwards();
    row->Initialize(static_cast<int>(type), award->id, std::ranges::count(claimed, award->id) > 0,
                    {this, &TemplateActivitySelectItemView::OnClickCalBack});
    _items.push_back(row);
  }
}

void TemplateActivitySelectItemView::OnClickCalBack(int id) {
  // The claimed list is read again at the click, since it may have changed after the rows were
  // drawn.
  if (!_templateActivityGroup ||
      std::ranges::count(_templateActivityGroup->AlreadyGetAwards(), id) > 0)
    return;
  // A refused payment leaves the popup open, so the player can choose again.
  if (_templateActivity->TryPayAward(_templateActivityGroup->ID(), id)) CloseView();
}

void TemplateActivitySelectItemView::onClose() {
  BasePopup::onClose();
  // Each row looks up its own child nodes to release them, so this must run before ClearItem.
  for (const auto& row : _items) {
    if (row) row->Dispose();
  }
  _items.clear();
  ClearItem();
}

void TemplateActivityJumpView::InitUI() {
  OnClick("LeftBtn", {this, &TemplateActivityJumpView::OnLeft});
  OnClick("RightBtn", {this, &TemplateActivityJumpView::OnRight});
}

void TemplateActivityJumpView::onOpen(const Payload& arg) {
  // Data from an earlier opening must not survive a payload of another type; without data both
  // buttons just close the popup.
  _jumpData.reset();
  if (arg.Is<TemplateActivityJumpData>()) _jumpData = arg.Get<TemplateActivityJumpData>();
}

void TemplateActivityJumpView::OnLeft() {
  PlayNormalUIBtnSound();
  // CloseView can lead to onClose, which empties _jumpData, so the callbacks are copied out first.
  // OnRight does the same.
  const auto data = _jumpData;
  CloseView();
  if (data && data->CallBackLeft) data->CallBackLeft();
}

// Valentine's gift is sold in the operating center; Easter's in the window's own tab.
void TemplateActivityJumpView::OnRight() {
  PlayNormalUIBtnSound();
  const auto data = _jumpData;
  CloseView();
  if (!data) return;
  if (data->ActivityType == ActivityType::EasterDay) {
    if (data->CallBackRight) data->CallBackRight();
    return;
  }
  EventSystem::Instance().Dispatch(LocalMessageType::Skip);
  const auto valentine = TemplateActivity_Data::Get(static_cast<int>(ActivityType::ValentineDay));
  // The gift page is queued in the sequence, not opened directly; without a table row it gets 0 as
  // its data.
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting("OperatingCenterView",
                             OperatingCenterViewData{.itemtype = OperatingItemType::ActivityGift,
                                                     .uiData = valentine ? valentine->ItemId : 0})
          .Tagged("show face gift"));
}

void TemplateActivityJumpView::onClose() {
  BasePopup::onClose();
  _jumpData.reset();
}

}  // namespace thornvale
