/*
 * Shows the tag over a gift building, either a countdown to the next gift or a gift to tap, and
 * handles collecting it and paying to shorten the wait. UpdateView picks the panels from the
 * remaining time and from whether a speed-up is allowed, and OnUpdate calls it again when the time
 * reaches zero. Replies may come after the tag has been hidden, so their callbacks hold the show's
 * data or a serial id instead of the tag object. The id of the latest counting tag is shared, so
 * that a new countdown replaces the one before.
 */
#include "buildings/tags/building_gift_tag.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/gift_building_data.h"
#include "buildings/tags/tag_tools.h"
#include "engine/base/parse.h"
#include "player/assets_extension.h"
#include "player/item_data_module.h"
#include "services/entities/entity_util_keys.h"
#include "ui/android_phone_info.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

// The production card closes, and clicks are taken again, this long after a show.
constexpr float kCardSeconds = 2;
constexpr float kSpeedUpPanelSeconds = 3;
constexpr float kIconLiftOverCount = 30;
// Refusals after which there is nothing to collect.
constexpr int kGiftIsGone = 102007;
constexpr int kGiftsUsedUp = 2201;

// Of the last tag shown for a gift whose countdown ran.
constinit RunLocal<int> s_buildingGiftTagSerialId;

void ShowGift(const Handle<Image>& icon, const Handle<Text>& label, const std::string& sprite,
              int count) {
  LoadSprite(icon, sprite);
  // With a count the icon moves up by 30 to make room for the number; with 0 the number is hidden
  // and the icon goes back to 0.
  icon->GetNode()->SetAnchoredPosition({0, count != 0 ? kIconLiftOverCount : 0});
  SetActive(label, count != 0);
  SetContent(label, count);
}

void ShowPrice(const Handle<Image>& icon, const Handle<Text>& label,
               const BuildingGiftSpeedupExpend& price) {
  LoadSprite(icon, price.GetCostAssetsType(), price.GetCostAssetId());
  label->SetText(price.GetExpendContent());
}

void ShowRewards(const protos::ReceiveGiftBuilding_S& reply, Vec3i cell) {
  const auto row = BuildingGift_MainCity::Get(reply.buildinfo->cid);
  // Three outcomes: without a row, or with ShowUI at 0, the rewards drop from the building's cell;
  // without a blind box the contents are shown at once; otherwise the box is shown first and the
  // contents are handed to its view as a callback.
  if (!row || row->ShowUI == 0) {
    return DropHelper::DropSync(
        DropSetting(reply.assets).From(Vec2(WorldUtil::CellPos2WorldPos(cell)), PosType::World));
  }
  const auto showContents = [rewards = ProtoToAssets(reply.assets)] {
    OpenView("RewardView", RewardModule(rewards));
  };
  if (row->BlindBoxID.empty()) return showContents();
  OpenView("RewardView", RewardModule(AssetsEntry::OfItem(ParseInt(row->BlindBoxID), 1),
                                      {kNoOwner, showContents}));
}

// Takes the show's data, as the reply's updates may have hidden the tag and handed it on.
void Collect(const Ref<BuildingGiftTagData>& tag) {
  const Ref<GiftBuildingData> gift = tag->BuildingGiftData;
  // Read before the request, because the building may be gone when the reply arrives.
  const Vec3i cell = tag->BuildingEvent->GetModel()->cellPos;
  const auto received = [tag, gift, cell](const Ref<protos::ReceiveGiftBuilding_S>& reply) {
    const std::string sid = gift->protoBuildInfo->sid;
    Game::Event().Dispatch(LocalMessageType::BuildingGiftStateChangePlaySpine, sid);
    ShowRewards(*reply, cell);
    // The record is fetched again by sid to see how the gift stands after the reply: one that is
    // counting down gets a new tag, otherwise the old tag goes.
    const auto next = BuildingDataModule()->GetGiftBuildDataBySid(sid);
    if (next && next->countdownTime > 0 && tag->BuildingEvent) {
      BuildingGiftTagLogic::ShowBuildingGiftTag(tag->BuildingEvent->GetNode(), sid, next,
                                                tag->BuildingEvent);
    } else {
      BuildingGiftTagLogic::HideBuildingTag(gift->entitySerialId);
    }
  };
  const auto refused = [gift](int error) {
    if (error == kGiftIsGone || error == kGiftsUsedUp) {
      BuildingGiftTagLogic::HideBuildingTag(gift->entitySerialId);
    }
  };
  gift->ReqReceiveGift({kNoOwner, received}, {kNoOwner, refused});
}

}  // namespace

bool BuildingGiftTagLogic::ShowBuildingGiftTag(const Handle<Node>& binder, const std::string&,
                                               const Ref<GiftBuildingData>& buildinggiftdata,
                                               const Handle<BuildingEvent>& buildingEvent) {
  const auto data = MakeRef<BuildingGiftTagData>(binder, ViewLayer::Tags);
  data->BuildingGiftData = buildinggiftdata;
  data->BuildingEvent = buildingEvent;
  const int serialId = ShowEntity<BuildingGiftTagLogic>(EntityUtilKeys::KeyBuildingGiftTag, data);
  if (buildinggiftdata->countdownTime > 0) {
    // One that has become ready since is no countdown any more, and stays.
    const auto previous = TagTools::Shown<BuildingGiftTagLogic>(*s_buildingGiftTagSerialId);
    // If gift A counts down in tag 7 and gift B is then shown counting in tag 8, 7 is hidden and 8
    // is remembered; had A become ready meanwhile, both would stay.
    if (previous && previous->countdown > 0) previous->HideEntity();
    *s_buildingGiftTagSerialId = serialId;
  }
  TagTools::HideIfShown(std::exchange(buildinggiftdata->entitySerialId, serialId));
  return true;
}

void BuildingGiftTagLogic::HideBuildingTag(int entitySerialId) {
  TagTools::HideIfShown(entitySerialId);
  *s_buildingGiftTagSerialId = 0;
}

void BuildingGiftTagLogic::OnShow(const Ref<BuildingGiftTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  giftBuildingData = data->BuildingGiftData;
  showTagTime = kCardSeconds;
  m_isRepeatedlyClick = true;
  CloseSpeedUp();
  SetOnClick(Find<Button>("GiftTagParent/GiftButton"),
             {this, &BuildingGiftTagLogic::OnClickGiftIcon});
  SetOnClick(Find<Button>("nodeSpeedUp/btnPower"),
             {this, &BuildingGiftTagLogic::OnClickSpeedUpBuyItem});
  SetOnClick(Find<Button>("nodeSpeedUp/btnDiamond"),
             {this, &BuildingGiftTagLogic::OnClickSpeedUpBuyDiamond});
  Game::Event().Listen(LocalMessageType::EVENT_PROSPERITY_UPDATE,
                       {this, &BuildingGiftTagLogic::UpdateView});
  UpdateView();
}

void BuildingGiftTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  // Releases the back key along with the panel; otherwise the hold would outlast the tag.
  CloseSpeedUp();
  ViewBindEntityLogic::OnHide(isShutdown, userData);
}

void BuildingGiftTagLogic::UpdateView() {
  // Comes first because UpdateGiftIcon reads countdown to choose grey. While counting, a gift that
  // can be sped up shows the timer beside the gift, and one that cannot shows the production card
  // alone; once ready, the gift shows alone.
  countdown = giftBuildingData->GetCountDownTime();
  const bool counting = countdown > 0;
  const bool able = giftBuildingData->AbleSpeedup();
  Find("nodeTimer")->SetActive(counting && able);
  Find("TimeTagParent")->SetActive(counting && !able);
  Find("GiftTagParent")->SetActive(able || !counting);
  UpdateGiftIcon();
  if (counting) return UpdateProductView();
  m_isRepeatedlyClick = true;
  CloseSpeedUp();
}

void BuildingGiftTagLogic::UpdateGiftIcon() {
  int count = giftBuildingData->GetRewardCount();
  const Ref<BuildingModel> model =
      Data()->BuildingEvent ? Data()->BuildingEvent->GetModel() : nullptr;
  if (const auto lock = model ? BuildingLockCfg::Instance().GetById(model->cid) : nullptr) {
    // Passes level - 1, so a building of level 3 is worked out with 2; without a lock row the
    // plain reward count stands.
    count = Game::DataItem()->CaculateNeedNumByUnlockParams(count, lock, model->level - 1);
  }
  const Handle<Image> icon = Find<Image>("GiftTagParent/GiftIcon");
  ShowGift(icon, Find<Text>("GiftTagParent/GiftNumText"), giftBuildingData->GetGiftIcon(), count);
  // Beside the timer of a gift that is growing again, the gift is what the next crop brings, drawn
  // grey so that it does not read as ready.
  icon->SetGrey(countdown > 0);
}

void BuildingGiftTagLogic::UpdateProductView() {
  const GiftBuildingData& gift = *giftBuildingData;
  ShowGift(Find<Image>("TimeTagParent/GetGiftIcon"), Find<Text>("TimeTagParent/GetGiftNumText"),
           gift.GetGiftIcon(), gift.GetRewardCount());
  const int total = gift.GetRewardTimesTotal();
  // With 10 collections in total and 3 of them taken, this reads 7/10.
  Find<Text>("TimeTagParent/RemainNumText")
      ->SetText(gift.localGiftBuildInfo->Count == GiftBuildingData::kUnlimited
                    ? Game::Localize("GuildingGiftTagLogic_infinite")
                    : Format("{0}/{1}", total - gift.GetCollectTimes(), total));
  UpdateProductCD();
}

void BuildingGiftTagLogic::UpdateProductCD() {
  for (const char* label : {"TimeTagParent/CountDownTime", "nodeTimer/txtTimer"}) {
    Find<Text>(label)->SetText(ToTimeShowForSecond(countdown));
  }
}

void BuildingGiftTagLogic::OnUpdate(float elapseSeconds, float) {
  // A ready gift skips all the timing below, so its tag does not close by itself.
  if (countdown <= 0) return;
  if (_speedUpTime.RunsOut(GetNode(), elapseSeconds, {"nodeSpeedUp"})) CloseSpeedUp();
  showTagTime -= elapseSeconds;
  // Once the 2 seconds are up, clicks count again and a card that cannot be sped up closes. One
  // that can stays, and this branch then runs on each update until the countdown ends.
  if (showTagTime <= 0) {
    m_isRepeatedlyClick = true;
    if (!giftBuildingData->AbleSpeedup()) return HideEntity();
  }
  // The exchange keeps the value last drawn, so the labels are rewritten when it changes and not
  // on each update; on reaching 0 the whole view switches to the ready gift.
  const int shown = std::exchange(countdown, giftBuildingData->GetCountDownTime());
  if (countdown <= 0) {
    UpdateView();
  } else if (countdown != shown) {
    UpdateProductCD();
  }
}

void BuildingGiftTagLogic::SetIsRepeatedlyClick(bool isRepeatedly) {
  // Clicks can be held back during a countdown; a ready gift takes them whatever is asked.
  m_isRepeatedlyClick = isRepeatedly || countdown <= 0;
}

void BuildingGiftTagLogic::OnClickGiftIcon() {
  // Its building may have been stored away since; the tag goes after it.
  if (!Data()->BuildingEvent) return HideEntity();
  if (!m_isRepeatedlyClick) return;
  // A tap collects unless the gift has a cooldown and can be sped up, in which case it opens the
  // price panel for 3 seconds.
  if (!giftBuildingData->ExistCD() || !giftBuildingData->AbleSpeedup()) return Collect(Data());
  // A tap while the panel is open must release the earlier back key hold before a new one is
  // stored over it below.
  CloseSpeedUp();
  Find("nodeSpeedUp")->SetActive(true);
  UpdateSpeedUp();
  _speedUpTime.Start(kSpeedUpPanelSeconds);
  _backKeyHold = BackKeyPanels::Hold({this, &BuildingGiftTagLogic::CloseSpeedUp});
}

void BuildingGiftTagLogic::OnClickSpeedUpBuyItem() { SpeedUp(BuildingGiftSpeedupType::Prop); }

void BuildingGiftTagLogic::OnClickSpeedUpBuyDiamond() { SpeedUp(BuildingGiftSpeedupType::Diamond); }

void BuildingGiftTagLogic::UpdateSpeedUp() {
  ShowPrice(Find<Image>("nodeSpeedUp/btnPower/Image (1)"), Find<Text>("nodeSpeedUp/btnPower/Text"),
            *giftBuildingData->GetSpeedupExpend(BuildingGiftSpeedupType::Prop));
  ShowPrice(Find<Image>("nodeSpeedUp/btnDiamond/Image"), Find<Text>("nodeSpeedUp/btnDiamond/Text"),
            *giftBuildingData->GetSpeedupExpend(BuildingGiftSpeedupType::Diamond));
}

void BuildingGiftTagLogic::CloseSpeedUp() {
  _speedUpTime.Stop();
  // Zeroing the hold keeps a second close from releasing the same one again.
  BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
  Find("nodeSpeedUp")->SetActive(false);
}

void BuildingGiftTagLogic::SpeedUp(BuildingGiftSpeedupType type) {
  const auto price = giftBuildingData->GetSpeedupExpend(type);
  if (!price->IsExpendEnough()) return price->GoToTip();
  // Keeps the id, not the tag: by the time of the reply the tag may be hidden, and then there is
  // nothing to redraw.
  const auto done = [serialId = GetEntity()->Id()] {
    const auto tag = TagTools::Shown<BuildingGiftTagLogic>(serialId);
    if (!tag) return;
    tag->CloseSpeedUp();
    tag->UpdateView();
  };
  giftBuildingData->ReqProductSpeedup(price, {kNoOwner, done});
}

}  // namespace thornvale
