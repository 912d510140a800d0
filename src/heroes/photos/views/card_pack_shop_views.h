#pragma once

#include <map>
#include <string>

#include "services/activities/activity_type.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

class CardPackShopModule;

// A market row of either shop: what it sells and for how many points.
struct CardPackMarketRow {
  int ID = 0;
  std::string Item;
  std::string BlindBoxID;
  int Score = 0;
};

// One row of a card-pack shop: a pack, a box or an ordinary asset, and its price in points.
class CardPackShopItem : public BaseItem {
 public:
  void setData(int index, const CardPackMarketRow& marketdata, int points);
  void RefreshBtnState();
  void exchangeBtnHandler();
  // For the developer: a pack's whole opening with made-up photos, from the fly-in to the reveal,
  // without spending points or asking the server.
  void TestGet();

 protected:
  virtual bool ShowsPointsIcon() const = 0;
  // The fly-in that opens the pack, and the pack whose photos its reveal turns over.
  virtual std::string FlyInView() const { return "FlyRewardView"; }
  virtual int RevealedPack() const { return 1; }
  virtual Ref<CardPackShopModule> Module() const = 0;
  virtual void PostExchange(int exchangeId) = 0;
  // Where the points are earned, for a tap with too few of them.
  virtual void TooFewPoints() = 0;
  virtual std::string ViewName() const = 0;
  virtual std::string AnalyticsLabel() const = 0;

  CardPackMarketRow marketdata;

 private:
  void ShowAsset(int index, const AssetsEntry& asset);
  void ShowBlindBox();

  Handle<Image> cardBoxImage;
  int scoreNum = 0;
  bool isSend = false;
};

class JouneryPhotosShopView_Item : public CardPackShopItem {
 public:
  // The icon of the album's points, beside the price.
  void SetPointsIcon(const std::string& icon);

 protected:
  bool ShowsPointsIcon() const override { return true; }
  Ref<CardPackShopModule> Module() const override;
  void PostExchange(int exchangeId) override;
  void TooFewPoints() override;
  std::string ViewName() const override { return "JouneryPhotosShopView"; }
  std::string AnalyticsLabel() const override { return std::to_string(marketdata.ID); }
};

class HeroPhotosShopView_Item : public CardPackShopItem {
 protected:
  bool ShowsPointsIcon() const override { return false; }
  Ref<CardPackShopModule> Module() const override;
  void PostExchange(int exchangeId) override;
  void TooFewPoints() override;
  std::string ViewName() const override { return "HeroPhotosShopView"; }
  std::string AnalyticsLabel() const override { return ""; }
  std::string FlyInView() const override { return "HeroFlyRewardView"; }
  int RevealedPack() const override { return 2; }
};

// A card-pack shop's market for its period, with the player's points and its countdown.
class CardPackShopView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

  virtual ActivityType Shop() const = 0;
  virtual Ref<CardPackShopModule> Module() const = 0;
  virtual std::string PointsIcon() const = 0;
  virtual int ExchangeReply() const = 0;
  virtual void AddRows(int group) = 0;

  template <class Row>
  Handle<Row> AddRow(const char* path, int index, const CardPackMarketRow& row) {
    const Handle<Row> item = AddItem<Row>(path, Find("centerRoot"));
    item->setData(index, row, _points);
    itemDic[row.ID] = item;
    return item;
  }

 private:
  void OnExchanged();
  void OnActivityState(const EventObject& event);

  std::map<int, Handle<CardPackShopItem>> itemDic;
  int _points = 0;
};

class JouneryPhotosShopView : public CardPackShopView {
 protected:
  ActivityType Shop() const override { return ActivityType::JouneryPhotosShop; }
  Ref<CardPackShopModule> Module() const override;
  std::string PointsIcon() const override;
  int ExchangeReply() const override;
  void AddRows(int group) override;
};

class HeroPhotosShopView : public CardPackShopView {
 public:
  // The config row whose points icon the hero shop shows.
  static constexpr int kHeroPointsRow = 1000;

 protected:
  ActivityType Shop() const override { return ActivityType::HeroPhotoShop; }
  Ref<CardPackShopModule> Module() const override;
  std::string PointsIcon() const override;
  int ExchangeReply() const override;
  void AddRows(int group) override;
};

}  // namespace thornvale
