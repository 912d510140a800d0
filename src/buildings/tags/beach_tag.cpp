/*
 * Shows a timed tag over a node that offers a reward as a box, for an ad or at a price, one tag at
 * a time. Generate replaces or reuses the current tag, OnShow lays it out from its table row and
 * starts the countdown, and OnUpdate hides it when time is up. A tap hides the tag and hands over
 * to the caller's callback, while the VIP button opens its own offer instead.
 */
#include "buildings/tags/beach_tag.h"

#include "activities/ad_vip/ad_vip.h"
#include "buildings/tags/tag_tools.h"
#include "farm/warehouse/warehouse_space.h"
#include "player/assets_extension.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/KillTime.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr const char* BeachTagPath = "Prefab/Farm/Tags/BeachTag";
constexpr float kShowSeconds = 5;
// The `type` of a KillTime_Level row.
constexpr int kBox = 1;
constexpr int kAd = 2;
constexpr int kCost = 3;

constinit RunLocal<int> instanceID;

// Only an item whose row has isWareHouseCount at 1 needs a warehouse that is not full. Currency
// and items without a row pass, and the reward's count plays no part.
bool HasRoomFor(const AssetsEntry& reward) {
  if (reward.type == AssetsType::Currency) return true;
  const auto item = Item_items::Get(reward.id);
  return !item || item->isWareHouseCount != 1 || !WareHouseSpace::WareHouseIsFull();
}

}  // namespace

void BeachTagLogic::Generate(const Handle<Node>& bindNode, int sid,
                             const Ref<KillTime_Level>& cfgData, Callback<> receive) {
  const auto shown = TagTools::Shown<BeachTagLogic>(*instanceID);
  // Asking again for the sid already on show acts as a tap on its tag: the stored row and callback
  // are used, and the new ones are dropped.
  if (shown && shown->Data()->Sid == sid) return shown->OnTagClicked();
  TagTools::HideIfShown(*instanceID);
  const auto data = MakeRef<BeachTagData>(bindNode, ViewLayer::Tags);
  data->Sid = sid;
  data->CfgData = cfgData;
  data->CallBack = std::move(receive);
  *instanceID = ShowEntity<BeachTagLogic>(BeachTagPath, data);
}

void BeachTagLogic::OnShow(const Ref<BeachTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  const KillTime_Level& row = *data->CfgData;
  for (const char* button : {"tagPanel", "AdVipNode/adNormalRoot/adNormalBg"}) {
    SetOnClick(Find<Button>(button), {this, &BeachTagLogic::OnTagClicked});
  }
  SetOnClick(Find<Button>("AdVipNode/adVipRoot/adVipBg"),
             {this, &BeachTagLogic::OnTagAdVipHandler});
  SetTagType(row);
  _showTime.Start(kShowSeconds);
  if (row.clickSoundId > 0) PlayUISound(std::to_string(row.clickSoundId));
}

void BeachTagLogic::SetTagType(const KillTime_Level& row) {
  const AssetsEntry cost = CovertToAssets(row.expend);
  // An ad row uses the VIP layout only while the VIP entrance exists; otherwise it falls back to
  // tagPanel with its AdNode.
  const bool offersVip = row.type == kAd && Injected<IADVIPImp>()->isHaveVipEntrance();
  TagTools::ShowOnly(GetNode(), {offersVip ? "AdVipNode" : "tagPanel"});
  // Despite its name, this node marks a price that the player cannot pay.
  Find("tagPanel/enough")->SetActive(cost.count > 0 && !IsEnough(cost));
  Find("tagPanel/boxNode")->SetActive(row.type == kBox);
  Find("tagPanel/AdNode")->SetActive(row.type == kAd);
  Find("tagPanel/expendNode")->SetActive(row.type == kCost);
  // Both ad layouts are filled, so the one left visible above is right either way.
  if (row.type == kAd) ShowAdOffer(row);
  if (row.type != kCost) return;
  LoadSprite(Find<Image>("tagPanel/expendNode/icon"), cost.type, cost.id);
  SetContent(Find<Text>("tagPanel/expendNode/num"), cost.count);
}

void BeachTagLogic::ShowAdOffer(const KillTime_Level& row) {
  const AssetsEntry reward = CovertToAssets(row.reward);
  // A reward count of 5 reads "+5" on the plain tag and "5" on the VIP one. With a reward id of 0
  // the icon is hidden and the number is blank.
  for (const auto& [path, format] :
       {std::pair{"tagPanel/AdNode", "+{0}"}, {"AdVipNode/adNormalRoot", "{0}"}}) {
    const Handle<Node> face = Find(path);
    face->Find("currencyIcon")->SetActive(reward.id != 0);
    SetContent(face->Find<Text>("rewardNum"), reward.id != 0 ? Format(format, reward.count) : "");
    if (reward.id != 0)
      LoadSprite(face->Find<Image>("currencyIcon"), static_cast<CurrencyType>(reward.id));
  }
}

void BeachTagLogic::OnUpdate(float elapseSeconds, float) {
  // Running out of time hides the tag without calling CallBack, so the offer lapses.
  if (_showTime.RunsOut(GetNode(), elapseSeconds, {"tagPanel", "AdVipNode"})) HideEntity();
}

void BeachTagLogic::OnTagClicked() {
  // This reference keeps the row and the callback alive while HideEntity takes the tag down.
  const Ref<BeachTagData> offer = Data();
  HideEntity();
  // Without room the tag still closes, but the callback does not run. The price is not checked
  // here, so the callback also runs for a player who cannot pay.
  if (HasRoomFor(CovertToAssets(offer->CfgData->reward))) offer->CallBack();
}

void BeachTagLogic::OnTagAdVipHandler() {
  TagTools::OpenAdVipOffer();
  HideEntity();
}

}  // namespace thornvale
