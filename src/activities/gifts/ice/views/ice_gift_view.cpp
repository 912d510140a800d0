/*
 * Shows two gift packs side by side, each drawn from the record that the gift module holds for its
 * site. Opening the popup or receiving the full gift info draws both sides, while a RefreshIceGift
 * event draws just the side it carries. A purchase goes back to the module with the pack's
 * template and its site.
 */
#include "activities/gifts/ice/views/ice_gift_view.h"

#include "protos/gift.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {

void IceGiftItem::Init() { _mask = Find("Mask"); }

void IceGiftItem::SetData(const Ref<protos::iceBreakingInfo>& info, IceGiftSite site) {
  _site = site;
  // A side without a record is masked and left at that: the widgets under the mask keep what they
  // showed before.
  SelfSetActive(_mask, !info);
  if (!info) return;
  SetUIJsonInfo(info->json_info, info->purchase_id, false,
                Game::Sdk()->GetSkuPrice(info->purchase_id));
  ShowContents(info->purchase_id);
}

// The pack's name and contents are those of its purchase row.
void IceGiftItem::ShowContents(int purchaseId) {
  const Handle<Node> slots = Find("BG/Contents");
  const auto row = ShopMall_Purchase::Get(purchaseId);
  if (!slots || !row) return;
  SetContent(Find<Text>("BG/Name"), Game::Localize(row->name));
  const std::vector<AssetsEntry> contents = CovertToMultAssets(row->reward);
  // Slots and contents pair by position: four slots and two contents fill slots 0 and 1 and hide
  // the others, while contents beyond the last slot are not shown.
  for (int i = 0; i < slots->ChildCount(); ++i) {
    const Handle<Node> slot = slots->Child(i);
    slot->SetActive(i < std::ssize(contents));
    if (i >= std::ssize(contents)) continue;
    LoadSprite(slot->FindDeep<Image>("icon"), contents.at(i).type, contents.at(i).id);
    SetContent(slot->FindDeep<Text>("num"), std::to_string(contents.at(i).count));
  }
}

void IceGiftItem::OnBuyBtnClick() {
  PlayNormalUIBtnSound();
  // A template of 0 means there is nothing to buy, so the click only makes its sound.
  if (RecordTemplate() != 0) _dataModule->BuyIceGift(RecordTemplate(), _site);
}

void IceGiftView::InitUI() {
  _left = Find("GiftL")->GetOrAdd<IceGiftItem>();
  _right = Find("GiftR")->GetOrAdd<IceGiftItem>();
}

// Its argument, the group of the line that queued it, changes nothing here.
void IceGiftView::onOpen(const Payload&) {
  BindEvent(protos::getAllIceBreakingGiftInfo_C::kId);
  BindEvent(LocalMessageType::RefreshIceGift);
  Draw(IceGiftSite::Left);
  Draw(IceGiftSite::Right);
}

void IceGiftView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.Is(protos::getAllIceBreakingGiftInfo_C::kId)) {
    Draw(IceGiftSite::Left);
    Draw(IceGiftSite::Right);
    return;
  }
  // The payload's type is tested before Get, so a refresh that carries no site draws nothing.
  if (event.Type() == LocalMessageType::RefreshIceGift && event.m_eventData.Is<IceGiftSite>())
    Draw(event.m_eventData.Get<IceGiftSite>());
}

void IceGiftView::Draw(IceGiftSite site) {
  const Handle<IceGiftItem> item = site == IceGiftSite::Left ? _left : _right;
  if (item) item->SetData(_dataModule->GetIceGift(site), site);
}

}  // namespace thornvale
