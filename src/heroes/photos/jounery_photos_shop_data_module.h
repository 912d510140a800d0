#pragma once

#include <vector>

#include "heroes/photos/card_pack_shop_module.h"

namespace thornvale {

// The album shop as the reward views see it; the shops' common operations are CardPackShopModule's.
class JouneryPhotosShopDataModuleImpl {
 public:
  virtual ~JouneryPhotosShopDataModuleImpl() = default;
  // The packs received and not yet opened.
  virtual const std::vector<Ref<protos::PhotoCardPackBean>>& GetSeverDataCatch() const = 0;
};

// The album's card-pack shop, and the opening of every album card pack the server grants, one at a
// time: the pack flies in, shows itself, and its cards are turned over.
class JouneryPhotosShopDataModule : public CardPackShopModule,
                                    public JouneryPhotosShopDataModuleImpl {
 public:
  static constexpr float kPlayDelay = 0.2f;

  JouneryPhotosShopDataModule();

  void subscribeEvents(EventSystem& events) override;

  void RequestPhotoShopData() override;
  const std::vector<Ref<protos::PhotoCardPackBean>>& GetSeverDataCatch() const override {
    return severDataCatch;
  }
  void SetNoPlayOpenCard(bool flag) { noPlayOpenCard = flag; }
  // Asks for the next pack to be opened, a moment later.
  void PlayOpenCardPack();
  void ShowReward(const Ref<protos::PhotoCardPackBean>& pack);

  // While set, no pack is opened: a view that shows its own rewards first holds them back.
  bool noPlayOpenCard = false;

 protected:
  void UpdateData(const std::vector<Ref<protos::PhotoCardPackBean>>& list, bool) override;

 private:
  void PlayStep();
  void OnShopData(const EventObject& event);
  void OnExchange(const EventObject& event);

  std::vector<Ref<protos::PhotoCardPackBean>> severDataCatch;
  bool mIsCanShowReward = false;
};

}  // namespace thornvale
