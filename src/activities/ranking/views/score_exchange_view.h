#pragma once

#include <vector>

#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class IRankingCenterModule;
class ScoreExchangeItem;

// What an offer's cell asks of the exchange view.
class IScoreExchangeView {
 public:
  virtual ~IScoreExchangeView() = default;
  virtual ActivityType activityType() const = 0;
  // Flies the points of an exchange from the node to the HUD.
  virtual void DropScore(int itemId, int score, Handle<Node> node) = 0;
};

// The ranking building's trade of items for the day's points: payable offers first, and a go-to
// where an offer's cost is short.
class ScoreExchangeView : public BasePopup, public IScoreExchangeView {
 public:
  static constexpr char kKey[] = "ScoreExchangeView";

  ActivityType activityType() const override { return _activityType; }
  void DropScore(int itemId, int score, Handle<Node> node) override;
  void UpdateView(ActivityType activityType);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnRankingCenter();

  Injected<IRankingCenterModule> _rankingImpl;
  Handle<engine::Image> _capImg;
  Handle<engine::Text> _titleTxt;
  Handle<Node> _timerTxt, _itemRoot;
  ActivityType _activityType = ActivityType::Unknow;
  std::vector<Ref<ActivityIntegral_Exchange>> _exchangeModels, _orderModels;
};

// One offer: what it costs against what the player holds, and the points it gives.
class ScoreExchangeItem : public BaseItem {
 public:
  const Ref<ActivityIntegral_Exchange>& exchangeData() const { return _exchangeData; }
  void SetData(IScoreExchangeView& exchangeView, Ref<ActivityIntegral_Exchange> exchangeData);

 private:
  void Bind();
  void ShowCost(Handle<Node> slot, const AssetsEntry& cost);
  void OnExchangeBtn();
  void OnScoreImage();

  IScoreExchangeView* _exchangeView = nullptr;
  Handle<Node> _itemRoot, _scoreGo;
  Handle<engine::Image> _scoreImg;
  Handle<engine::Text> _scoreNum, _exchangeTxt;
  Handle<engine::Button> _exchangeBtn;
  Ref<ActivityIntegral_Exchange> _exchangeData;
  bool _exchange = true;
  bool _shortage = false;
  int _shortageId = 0;
  bool _bound = false;
};

}  // namespace thornvale
