#include "core/class_registry.h"
#include "orders/beach_market_data_module.h"
#include "orders/feed_order.h"

namespace thornvale {
namespace {

struct PendingFeedOrders : RefCounted, IFeedOrderImp {
  void ReqFeedOrderInfo(const std::string&, int) override {}
  void ReqTryFinishFeedOrder(const std::string&) override {}
  PeoplehouseBuildFState GetFeedOrderState(const std::string&) const override {
    return PeoplehouseBuildFState::Idlestate;
  }
  int GetFeedOrderTimerID(const std::string&) const override { return 0; }
  Ref<FeedOrderData> GetFeedOrderData(const std::string&) const override { return nullptr; }
  bool IsExistOrder() const override { return false; }
};

}  // namespace

void BeachMarketDataModule::Init() {}
int BeachMarketDataModule::GetCanCompletedOrderCount() const { return 0; }

void RegisterPendingOrders(ClassRegistry& registry) {
  registry.AddNeutral<PendingFeedOrders, IFeedOrderImp>();
  registry.AddNeutral<BeachMarketDataModule>();
}

}  // namespace thornvale
