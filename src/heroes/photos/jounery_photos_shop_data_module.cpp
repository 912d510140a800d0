/*
 * Receives album card packs from the server and opens them one after another. UpdateData queues
 * the packs, PlayOpenCardPack checks whether rewards may be shown yet and waits briefly, and
 * PlayStep takes one pack off the queue for ShowReward. That method chains the views of a single
 * pack, and the PlayNextCardPack message asks for the next one. Requests that are refused leave
 * the queue as it was.
 */
#include "heroes/photos/jounery_photos_shop_data_module.h"

#include "activities/enter_game/enter_game_popup.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "heroes/photos/jounery_photos_reward_data.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/photo.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"

namespace thornvale {

JouneryPhotosShopDataModule::JouneryPhotosShopDataModule()
    : CardPackShopModule(ActivityType::JouneryPhotosShop, JouneryPhotosRewardData::kAlbumPack,
                         "JouneryPhotosShopView") {}

void JouneryPhotosShopDataModule::subscribeEvents(EventSystem&) {
  // Replies are announced under the id of their request, which is why the _C ids are bound here
  // and the _S data is read in the handlers.
  BindEvent(protos::GetJouneryPhotosShop_C::kId, {this, &JouneryPhotosShopDataModule::OnExchange});
  BindEvent(protos::GetPhotoCardShopData_C::kId, {this, &JouneryPhotosShopDataModule::OnShopData});
  BindEvent(LocalMessageType::LimitActivityStateChange,
            {this, &JouneryPhotosShopDataModule::OnActivityState});
  BindEvent(LocalMessageType::PlayNextCardPack, {this, [this] { PlayOpenCardPack(); }});
  // Once raised here, the flag lets PlayOpenCardPack pass whatever IsPopped says.
  BindEvent(LocalMessageType::EnterGamePopupStartup, {this, [this] { mIsCanShowReward = true; }});
}

void JouneryPhotosShopDataModule::RequestPhotoShopData() {
  NetManager::Post(protos::GetPhotoCardShopData_C{});
}

// An error reply comes without data, and changes nothing.
void JouneryPhotosShopDataModule::OnShopData(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetPhotoCardShopData_S>();
  if (reply) TakeShopData(reply->curPoint, reply->exchangeIds);
}

void JouneryPhotosShopDataModule::OnExchange(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetJouneryPhotosShop_S>();
  if (reply) TakeExchange(reply->exchangeId, reply->curPoint, reply->blindBoxAssets);
}

void JouneryPhotosShopDataModule::UpdateData(
    const std::vector<Ref<protos::PhotoCardPackBean>>& list, bool) {
  const auto packs = PacksOfMyKind(list);
  if (packs.empty()) return;
  // Packs that come with this protocol id go to the duplicate module and never enter the queue, so
  // they are not opened here as well.
  if (updateProtoId() == kDuplicateReward) {
    Injected<TimeLimitDuplicateDataModule>()->SetCardPackBeans(packs);
    return;
  }
  // Packs are queued singly, so an update of three packs takes three steps to open.
  severDataCatch.insert(severDataCatch.end(), packs.begin(), packs.end());
  if (!HeldForScura()) PlayOpenCardPack();
}

void JouneryPhotosShopDataModule::PlayOpenCardPack() {
  // Refuses only while the flag is down and IsPopped is true; either one alone does not stop the
  // opening.
  if (!mIsCanShowReward && Injected<IEnterGamePopupImpl>()->IsPopped()) {
    Log::Debug("Unloading Finished, cant show reward");
    return;
  }
  // The remaining checks are made in PlayStep, when the delay is over, because a view may open or
  // the queue may change in the meantime.
  DelayedCall(kPlayDelay, {this, &JouneryPhotosShopDataModule::PlayStep});
}

// A refused step leaves the pack queued for the next request.
void JouneryPhotosShopDataModule::PlayStep() {
  if (noPlayOpenCard) {
    Log::Debug("bool noPlayOpenCard true, cant show reward");
    return;
  }
  if (Game::UI()->IsOpened("RewardView") || severDataCatch.empty()) return;
  const auto pack = severDataCatch.front();
  // Removed before it is shown, so the next request moves on to the following pack.
  severDataCatch.erase(severDataCatch.begin());
  ShowReward(pack);
}

void JouneryPhotosShopDataModule::ShowReward(const Ref<protos::PhotoCardPackBean>& pack) {
  std::vector<JouneryPhotosRewardData> cards;
  for (const auto& card : pack->cardPackDataList) cards.emplace_back(pack->cardPackId, *card);
  const int packId = pack->cardPackId;
  // The callbacks are built from last to first, since each view needs the one that follows it. On
  // screen the pack flies in from StartOf, the package view opens, the pack flies again and the
  // cards are revealed. Everything is captured by value because these steps run after this method
  // has returned.
  const Callback<> reveal{this, [cards] { OpenView("JouneryPhotosRewardView", cards); }};
  const Callback<> leave{
      this, [packId, reveal] { OpenView("FlyRewardView", FlyRewardViewData(packId, reveal)); }};
  const Callback<> present{this, [packId, leave] {
                             const AssetsEntry asset{AssetsType::JouneryPhotos, packId, 1};
                             OpenView("JouneryPhotoPackageRewardView",
                                      RewardModule(asset, leave, true));
                           }};
  OpenView("FlyRewardView", FlyRewardViewData(packId, StartOf(packId), present));
}

}  // namespace thornvale
