#pragma once

#include <vector>

#include "heroes/photos/card_pack_shop_module.h"

namespace thornvale {

// The hero shop's own part of what the hero list sees; the shops' common operations are
// CardPackShopModule's.
class IHeroPhotosShopData {
 public:
  virtual ~IHeroPhotosShopData() = default;
  virtual std::string GetNumStr(const Ref<PhotoCard_CardPack>& cardPack) const = 0;
};

// The heroes' card-pack shop, and the opening of the hero card packs the server grants: the packs
// of one update open together, the cards of all of them in one reveal.
class HeroPhotosShopDataModule : public CardPackShopModule, public IHeroPhotosShopData {
 public:
  static constexpr float kPlayDelay = 0.1f;

  HeroPhotosShopDataModule();

  void subscribeEvents(EventSystem& events) override;

  void RequestPhotoShopData() override;
  std::string GetNumStr(const Ref<PhotoCard_CardPack>& cardPack) const override {
    return CardPackShopModule::GetNumStr(cardPack);
  }

  // Holds arriving packs back until cleared; the action runs once the queue has run empty.
  void SetShowCard(Callback<> action = {});
  // Opens the next group, or its first `count` packs; with `callback`, an empty queue releases the
  // hold.
  void PlayOpenCardPack(int count, bool callback);
  void ShowReward(int count);

  const std::vector<std::vector<Ref<protos::PhotoCardPackBean>>>& Queue() const {
    return severDataCatch;
  }

 protected:
  void UpdateData(const std::vector<Ref<protos::PhotoCardPackBean>>& list, bool) override;

 private:
  void PlayStep(int count, bool callback);
  void OnShopData(const EventObject& event);
  void OnExchange(const EventObject& event);
  void ShowCards();

  std::vector<std::vector<Ref<protos::PhotoCardPackBean>>> severDataCatch;
  std::vector<Ref<protos::PhotoCardPackBean>> packBeanCatch;
  Callback<> _onComplete;
  Callback<> _packShown;
};

}  // namespace thornvale
