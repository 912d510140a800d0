/*
 * Shows a gift's discount and, on a tap, plays the pig's animation before it gives way to the
 * offer. The gift's id comes from the argument of the opening or from the duplicate module, stays
 * in the popup while the animation runs, and leaves it in a broadcast once the popup is closed.
 */
#include "activities/gifts/views/activity_gift_new_present.h"

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "engine/anim/animator.h"
#include "tables/ShopMall.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kNewPresentKey[] = "ActivityGift_NewPresent";
constexpr float kPigSeconds = 1.5f;

}  // namespace

void ActivityGift_NewPresent::InitUI() {
  payButton = Find<Button>("BuyBtn");
  bgMask = Find<Button>("bgMask");
  tileText = Find<Text>("tileText");
  discountText = Find<Text>("discountText");
  pigAni = Find<engine::Animator>("pig");
}

void ActivityGift_NewPresent::onOpen(const Payload& arg) {
  for (const char* covering : {"OperatingCenterView", "BlindBoxActivityView"}) {
    if (Game::UI()->IsOpened(covering)) CloseView(covering);
  }
  // The pig stands still until a tap enables its animator.
  if (pigAni) pigAni->SetEnabled(false);
  SetOnClick(payButton, {this, &ActivityGift_NewPresent::OnJumpClick});
  SetOnClick(bgMask, {this, &ActivityGift_NewPresent::OnJumpClick});
  // An int names the gift; with anything else the first open pack is taken, and if none is open no
  // gift is set.
  if (arg.Is<int>()) return SetData(arg.Get<int>());
  const std::vector<int> open =
      Injected<ActivityGiftDuplicateModule>()->GiftPackBiologyIsOpenList();
  if (!open.empty()) SetData(open.front());
}

void ActivityGift_NewPresent::SetData(int giftIdd) {
  _giftIdd = giftIdd;
  SetContent(tileText, "");
  const auto row = ShopMall_Purchase::Get(giftIdd);
  const int discount = row ? row->Discount : 0;
  SetContent(discountText, Format("{0}%", discount));
  // The label's parent is switched, not the label alone, so a discount of 0 or a missing row hides
  // the whole tag.
  if (discountText && discountText->GetNode()->Parent())
    discountText->GetNode()->Parent()->SetActive(discount > 0);
  SetContent(Find<Text>("BuyBtn/Text"), Game::Localize("10030"));
}

void ActivityGift_NewPresent::OnJumpClick() {
  if (pigAni) {
    pigAni->SetEnabled(true);
    pigAni->Play("pig");
  }
  RegTimerOneWithSecond(kPigSeconds, {this, [this](const Payload&) {
                                        // Copied before the view closes, so the broadcast does not
                                        // read the popup's field afterwards.
                                        const int giftId = _giftIdd;
                                        CloseView(kNewPresentKey);
                                        Broadcast(LocalMessageType::ShowPigGiftPopup, giftId);
                                      }});
}

void ActivityGift_NewPresent::onClose() {
  if (pigAni) pigAni->SetEnabled(false);
  BasePopup::onClose();
}

}  // namespace thornvale
