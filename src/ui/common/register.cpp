/*
 * Enters the common services, popups, toasts and widgets in the class registry, and adds the ways
 * that ShortageOffers can propose for three currencies. It is all one function, which keeps no
 * state of its own: the results live in the registry it is given and in the shared ShortageOffers
 * instance. A new common view needs its include and its line here.
 */
#include "activities/operating/operating_center_view_data.h"
#include "core/class_registry.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/common/bag_tween.h"
#include "ui/common/camera_effect_view.h"
#include "ui/common/confirm/buy_common_item_view.h"
#include "ui/common/confirm/buy_common_view.h"
#include "ui/common/confirm/confirm_buy.h"
#include "ui/common/confirm/confirm_popups.h"
#include "ui/common/confirm/currency_common_view.h"
#include "ui/common/confirm/icon_popups.h"
#include "ui/common/confirm/price_popups.h"
#include "ui/common/confirm/switch_num_view.h"
#include "ui/common/currency_blank.h"
#include "ui/common/drops/drop_flights_service.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/common/level_show_view.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/get_custom_or_building_view.h"
#include "ui/common/rewards/open_chest_box_view.h"
#include "ui/common/rewards/popup_reward_view.h"
#include "ui/common/rewards/reward_cells.h"
#include "ui/common/rewards/reward_views.h"
#include "ui/common/shortage_offers.h"
#include "ui/common/tip.h"
#include "ui/common/tip_service_impl.h"
#include "ui/common/tips/account_reset_view.h"
#include "ui/common/tips/item_tips.h"
#include "ui/common/tips/mask_tips.h"
#include "ui/common/tips/press_tip_views.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/common/tips/time_line_view.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_pop_up.h"
#include "ui/common/tips/ui_bubble.h"
#include "ui/common/wait_mono.h"
#include "ui/ui_service.h"

namespace thornvale {

void RegisterCommonPopups(ClassRegistry& registry) {
  // These two take a second type, the interface they are registered under, so that callers can
  // depend on ITipService or IDropFlights without knowing the class behind it.
  registry.Add<TipServiceImpl, ITipService>();
  registry.Add<DropFlightsService, IDropFlights>();

  // The offers do not go into `registry`. They belong to one shared object, whichever registry the
  // caller passes.
  ShortageOffers& offers = ShortageOffers::Instance();
  // CanOpenActivityGift is handed over as a function and not called here, so registration does not
  // fix its answer. The lambda likewise puts off opening the view. The rank is given explicitly,
  // from an enum that belongs to this currency's ways.
  offers.AddWay(CurrencyType::Vi, EnergyWayRank::kActivityGift, &Tip::CanOpenActivityGift,
                [] { OpenView("OperatingCenterView", OperatingItemType::ActivityGift); });
  // The nullptr stands where the activity gift passes its check, so this way brings no check of
  // its own. The lambda is needed to bind the currency to the call.
  offers.AddWay(CurrencyType::Vi, EnergyWayRank::kDirectionGift, nullptr,
                [] { Tip::OpenDirectionGiftView(CurrencyType::Vi); });
  // Coins go through ShowOrTriggerDirectionGift, not through the function that the energy way
  // uses, so a change to one does not carry over to the other.
  offers.AddWay(CurrencyType::Co, CoinWayRank::kDirectionGift, nullptr,
                [] { Tip::ShowOrTriggerDirectionGift(CurrencyType::Co); });
  // This function takes no currency, so it is passed as it is, without a lambda around it.
  offers.AddWay(CurrencyType::Di, DiamondWayRank::kDirectionGift, nullptr,
                &Tip::jumpToDirectionGift);
  // Views are registered by type alone, while callers open them by a string, as the chest code
  // does with "OpenChestBoxView". When a class is renamed, look for the strings that open it and
  // keep them in step.
  registry.Add<BuyCommon2BtnView>();
  registry.Add<BuyCommonItemView>();
  registry.Add<BuyCommonView>();
  registry.Add<BuyNumCommonView>();
  registry.Add<CameraEffectView>();
  registry.Add<CommonMaskEffTip>();
  registry.Add<CommonMaskTip>();
  registry.Add<ConfirmBuy>();
  registry.Add<CurrencyCommonView>();
  registry.Add<FlyRewardView>();
  registry.Add<GetCustomOrBuildingView>();
  registry.Add<HudDropView>();
  registry.Add<ItemTip>();
  registry.Add<JouneryPhotoPackageRewardView>();
  registry.Add<LevelShowView>();
  registry.Add<OpenChestBoxView>();
  registry.Add<PopToast_1Icon1Text>();
  registry.Add<PopUpCommonView>();
  registry.Add<PopUpCommonView_1Icon1Text>();
  registry.Add<PopUpCommonView_2Icon1Text>();
  registry.Add<PopupRewardView>();
  registry.Add<PopupTipOneBtn>();
  registry.Add<PopupTipOneBtnWithIcon>();
  registry.Add<PopupTipPriceAssets>();
  registry.Add<PopupTipPriceCurrency>();
  registry.Add<PopupTipTwoBtn>();
  registry.Add<PopupTipTwoBtn2>();
  registry.Add<PopupUpdateTip>();
  registry.Add<Popup_tip_notice>();
  registry.Add<Popup_tip_twoBtnOneX>();
  registry.Add<RankingActivityRewardTips>();
  registry.Add<RareRewardView>();
  registry.Add<RewardView>();
  registry.Add<RewardView1>();
  registry.Add<SkipFunTip>();
  registry.Add<SwitchNumView>();
  registry.Add<TipsPopupAccountTaskSpineView>();
  registry.Add<TimeLineView>();
  registry.Add<TipsPopupAccountResetView>();
  registry.Add<TipsPopupAccountTaskView>();
  registry.Add<TipsPopupIconView>();
  registry.Add<TipsPopupSys>();
  registry.Add<TipsSkillPopupIconView>();
  registry.Add<popup_tip4>();

  // These go in through the same call as the views above, so the registry is told nothing that
  // sets the two groups apart.
  registry.Add<BagTween>();
  registry.Add<CommonRewardGridView>();
  registry.Add<CurrencyBlank>();
  registry.Add<TipControl>();
  registry.Add<TipPopUP>();
  registry.Add<UIBubble>();
  registry.Add<WaitMono>();
}

}  // namespace thornvale
