/*
 * Confirms a purchase of red packets. The visit center passes price and count; Confirm compares
 * their product with the lucky money held and either posts the request or closes both popups and
 * leads to the shop.
 */
#include "social/visit/views/red_packet_popups.h"

#include "core/game_app.h"
#include "engine/widgets/toggle.h"
#include "guide/arrow_helper.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "protos/visit.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr int kLuckMoney = static_cast<int>(CurrencyType::LuckMoney);
constexpr int kShopPage = 1;
constexpr int kShopBinder = -5;
constexpr float kArrowDelay = 4;

Task<> PointAtTheShop();

}  // namespace

void OtherFarmRedLuckyMoney::InitUI() {
  OnClick("Close", {this, [this] { CloseView(); }});
  OnClick("Sure", {this, &OtherFarmRedLuckyMoney::Confirm});
}

void OtherFarmRedLuckyMoney::onOpen(const Payload& arg) {
  value = arg.Get<LuckMoney>();
  SetTips(Find<Text>("luckText1"), "visit_reward_text_1", value.Num, value.Price);
  SetTips(Find<Text>("luckText2"), "visit_reward_text_2", value.Price * value.Num);
}

void OtherFarmRedLuckyMoney::Confirm() {
  // With both values at most 9999 the product stays below 100 million and fits an int. Holding
  // exactly the total is enough: 5 packets of 100 need 500.
  const int total = value.Price * value.Num;
  if (GameApp::Resolve<IItemDataModule>()->getItemNumById(kLuckMoney) < total) {
    CloseView();
    Game::UI()->CloseView("OtherFarmMessageView");
    OpenView("ShopMallView", kShopPage);
    // It goes on after this popup has closed.
    const Task<> pointing = PointAtTheShop();
    return;
  }
  protos::sendRedPacket_C request;
  request.singleAmount = value.Price;
  request.num = value.Num;
  request.isTop = Find<Toggle>("Toggle")->IsOn() ? 1 : 0;
  // The popup stays open until the reply; the visit center clears its form on the same reply,
  // through its own event.
  NetManager::Post(request, {this, [this](const Ref<protos::sendRedPacket_S>&) {
                               Tip::T(Game::Localize("visit_reward_text_10"));
                               CloseView();
                             }});
}

namespace {

Task<> PointAtTheShop() {
  // The shop has only just been asked to open, so the arrow waits a frame before it looks for the
  // view.
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only("ShopMallView", kShopBinder,
                                 ArrowSetting::DelayedTimeSetting(kArrowDelay));
}

}  // namespace

void OtherFarmRedLuckyHelp::InitUI() {
  OnClick("closeBtn", {this, [this] { CloseView(); }});
}

}  // namespace thornvale
