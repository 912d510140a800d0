/*
 * Receives hero card packs from the server, queues them in groups and opens one group at a time.
 * UpdateData adds a group, PlayOpenCardPack waits briefly, and PlayStep hands the front group to
 * ShowReward. From there the fly view leads to the package view and then to ShowCards, which
 * reveals the cards of the whole group. The PlayNextCardPack message asks for the next group. A
 * stored _onComplete action acts as a hold: new groups wait in the queue while it is set.
 */
#include "heroes/photos/hero_photos_shop_data_module.h"

#include "core/game.h"
#include "engine/anim/tween.h"
#include "heroes/photos/jounery_photos_reward_data.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/hero.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kHeroPack = 2;

}  // namespace

HeroPhotosShopDataModule::HeroPhotosShopDataModule()
    : CardPackShopModule(ActivityType::HeroPhotoShop, kHeroPack, "HeroPhotosShopView") {}

void HeroPhotosShopDataModule::subscribeEvents(EventSystem&) {
  // Replies are announced under the id of their request, so the handlers bind to the _C ids and
  // read the _S data.
  BindEvent(protos::ExchangeHeroShop_C::kId, {this, &HeroPhotosShopDataModule::OnExchange});
  BindEvent(protos::GetHeroShopData_C::kId, {this, &HeroPhotosShopDataModule::OnShopData});
  BindEvent(LocalMessageType::LimitActivityStateChange,
            {this, &HeroPhotosShopDataModule::OnActivityState});
  BindEvent(LocalMessageType::PlayNextCardPack, {this, [this] { PlayOpenCardPack(0, true); }});
}

void HeroPhotosShopDataModule::RequestPhotoShopData() {
  NetManager::Post(protos::GetHeroShopData_C{});
}

void HeroPhotosShopDataModule::OnShopData(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetHeroShopData_S>();
  // A reply without data changes nothing.
  if (reply) TakeShopData(reply->curPoint, reply->exchangeIds);
}

void HeroPhotosShopDataModule::OnExchange(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::ExchangeHeroShop_S>();
  if (reply) TakeExchange(reply->exchangeId, reply->curPoint, reply->blindBoxAssets);
}

void HeroPhotosShopDataModule::UpdateData(const std::vector<Ref<protos::PhotoCardPackBean>>& list,
                                          bool) {
  auto packs = PacksOfMyKind(list);
  if (packs.empty()) return;
  // One update makes one group, and an empty group is never queued; ShowReward depends on that
  // when it reads the first pack.
  severDataCatch.push_back(std::move(packs));
  if (!_onComplete && !HeldForScura()) PlayOpenCardPack(0, true);
}

void HeroPhotosShopDataModule::SetShowCard(Callback<> action) {
  // A new action replaces an earlier one without running it. An empty action lifts the hold and
  // starts whatever has gathered meanwhile.
  _onComplete = std::move(action);
  if (!_onComplete && !severDataCatch.empty()) PlayOpenCardPack(0, true);
}

void HeroPhotosShopDataModule::PlayOpenCardPack(int count, bool callback) {
  // PlayStep checks the queue and the open views when the delay ends, not when the opening was
  // asked for.
  DelayedCall(kPlayDelay, {this, [this, count, callback] { PlayStep(count, callback); }});
}

void HeroPhotosShopDataModule::PlayStep(int count, bool callback) {
  // The group stays queued, and a later request has to start it.
  if (Game::UI()->IsOpened("RewardView")) return;
  if (!severDataCatch.empty()) return ShowReward(count);
  if (!callback) return;
  // The hold is cleared before the action runs, so the action can set a new one through
  // SetShowCard without losing it.
  const Callback<> action = std::exchange(_onComplete, {});
  if (action) action();
}

// A group cut to `count` packs leaves the rest at the head of the queue, in the order they are
// taken from its end.
void HeroPhotosShopDataModule::ShowReward(int count) {
  if (severDataCatch.empty()) return;
  packBeanCatch = severDataCatch.front();
  severDataCatch.erase(severDataCatch.begin());
  // A count of 0 takes the whole group. With packs A B C D E and a count of 2, A B are shown and E
  // D C go back to the head of the queue.
  if (count > 0 && std::ssize(packBeanCatch) > count) {
    std::vector<Ref<protos::PhotoCardPackBean>> rest;
    while (std::ssize(packBeanCatch) > count) {
      rest.push_back(packBeanCatch.back());
      packBeanCatch.pop_back();
    }
    severDataCatch.insert(severDataCatch.begin(), std::move(rest));
  }
  std::vector<AssetsEntry> packs;
  for (const auto& pack : packBeanCatch)
    packs.push_back({AssetsType::JouneryPhotos, pack->cardPackId, 1});
  if (!_packShown) _packShown = {this, &HeroPhotosShopDataModule::ShowCards};
  // The entries are captured by value because the view opens after this method has returned.
  // ShowCards reads packBeanCatch instead, so that must still hold this group by then.
  const Callback<> present{this, [this, packs] {
                             OpenView("JouneryPhotoPackageRewardView",
                                      RewardModule(packs, _packShown, true));
                           }};
  // The fly view stands for the whole group with the id of its first pack.
  OpenView("HeroFlyRewardView",
           FlyRewardViewData(packBeanCatch.front()->cardPackId, Vec3(0), present));
}

void HeroPhotosShopDataModule::ShowCards() {
  std::vector<JouneryPhotosRewardData> cards;
  for (const auto& pack : packBeanCatch) {
    for (const auto& card : pack->cardPackDataList) cards.emplace_back(pack->cardPackId, *card);
  }
  OpenView("HeroPhotosRewardView", cards);
}

}  // namespace thornvale
