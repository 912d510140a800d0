/*
 * Shows one monthly offer inside the hub as two pack widgets, a title and a speech bubble. Opening
 * takes the kind from the payload, fills the widgets from the data module, then saves today as the
 * opened day and refreshes the red counts. A widget keeps the kind and sort it was filled with,
 * and its buy button sends them to the data module. Two tweens drive the bubble, one to scale it
 * up and one to hide it later.
 */
#include "activities/operating_gift/views/operating_gift_view.h"

#include "activities/operating/operating_center.h"
#include "activities/operating_gift/operating_gift_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/base/text.h"
#include "protos/month_card.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/FarmBuff.h"
#include "tables/OperatingCenter.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/text_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kTalkKey[] = "MonthOperating_Tips";
// The count of days the buff lasts, in words that fit a count in either language: the unit
// alone reads "per day" on the month card.
constexpr char kDaysKey[] = "MonthlyPass_StandardMonthlyPass_Time";
constexpr float kTalkSeconds = 0.5f;
constexpr float kTalkShown = 2;

}  // namespace

void OperatingGiftItem::Awake() {
  BaseItem::Awake();
  _remainDayTxt = Find<Text>("RemainDay/RemainDayTxt");
  _discountTxt = Find<Text>("Discount/DiscountTxt");
  _nameTxt = Find<Text>("DesTxt1");
  _desTxt = Find<Text>("DesTxt2");
  _buffIcon = Find<Image>("BuffIcon");
  _item1 = Find("Items/Item1");
  _item2 = Find("Items/Item2");
  _buyBtn = Find<Button>("BuyBtn");
  _buyTxt = Find<Text>("BuyBtn/Text");
  SetOnClick(_buyBtn, {this, &OperatingGiftItem::OnBuyBtnClick});
}

// The pack must not be null; RefreshUI checks it before the call.
void OperatingGiftItem::SetData(MonthActivityType kind,
                                const Ref<protos::MonthActivityGift>& pack) {
  _monthActivity = kind;
  _sort = pack->sort;
  SetTips(_remainDayTxt, kDaysKey, pack->buffTime);
  SetContent(_discountTxt, pack->tabValue);
  SetTips(_nameTxt, pack->itemName);
  SetTips(_desTxt, pack->descInfo);
  if (const auto buff = FarmBuff_Data::Get(pack->buffId)) LoadSprite(_buffIcon, buff->BuffImageUrl);
  SetContent(_buyTxt, Game::Sdk()->GetSkuPrice(pack->tag));
  const std::vector<std::string> icons = engine::Split(pack->contentIcon, '|');
  const std::vector<AssetsEntry> goods = CovertToMultAssets(pack->itemContent);
  // Icons and goods are split from separate texts and may differ in length: with one icon and two
  // goods, the second slot gets an empty icon name and still shows its count.
  const auto icon = [&](size_t index) { return index < icons.size() ? icons[index] : ""; };
  const auto count = [&](size_t index) {
    return index < goods.size() ? static_cast<int>(goods[index].count) : 0;
  };
  SetItem(_item1, icon(0), count(0));
  SetItem(_item2, icon(1), count(1));
}

void OperatingGiftItem::SetItem(const Handle<Node>& item, const std::string& icon, int num) {
  const auto image = item->Find<Image>("Icon");
  LoadSprite(image, icon, false);
  image->SetNativeSize();
  SetContent(item->Find<Text>("Num"), Format("{0}", num));
}

void OperatingGiftItem::OnBuyBtnClick() {
  PlayNormalUIBtnSound();
  Injected<IOperatingGiftImp>()->ReqBuy(_monthActivity, _sort);
}

void OperatingGiftView::InitUI() {
  _giftL = Find("GiftL")->GetOrAdd<OperatingGiftItem>();
  _giftR = Find("GiftR")->GetOrAdd<OperatingGiftItem>();
  _talkObj = Find("TalkObj");
  _talkTxt = Find<Text>("TalkObjTxt");
  _titleTxt = Find<Text>("TitleTxt");
  _peopleBtn = OnClick("PeopleBtn", {this, &OperatingGiftView::OnPeopleBtnClick});
}

void OperatingGiftView::onOpen(const Payload& arg) {
  const int kind = arg.GetOr<int>(static_cast<int>(MonthActivityType::Five));
  RefreshUI(static_cast<MonthActivityType>(kind));
  // Today is saved before the refreshes below, because the offer's red count compares the saved
  // day with today; counted first, the dot would stay.
  Game::Storage()->UserSave(OperatingGiftDays::OpenDayKey(kind), OperatingGiftDays::Today());
  const auto hub = Injected<IOperatingCenterImp>();
  const auto row = hub->GetTableDataSingle(hub->CurOperatingItemType());
  RedManager& reds = RedManager::Instance();
  if (row && !row->RedConst.empty()) reds.Refresh(row->RedConst);
  reds.Refresh(RedConst::Main_Ui_OperatingCenter_Main);
  reds.Refresh(RedConst::Main_Ui_OperatingGift_Center);
  // Opens the bubble as a tap would, sound included.
  OnPeopleBtnClick();
  if (row) SetTips(_titleTxt, row->name);
  SetContent(_talkTxt, LocalizationService->GetRawString(kTalkKey));
}

void OperatingGiftView::RefreshUI(MonthActivityType kind) {
  const auto fill = [&](const Handle<OperatingGiftItem>& widget, int sort) {
    const auto pack = _dataModule->GetMonthActivity(kind, sort);
    // A side without a pack is hidden, so an offer whose only pack has sort 0 shows the left
    // widget alone.
    SelfSetActive(widget->GetNode(), pack != nullptr);
    if (pack) widget->SetData(kind, pack);
  };
  fill(_giftL, 0);
  fill(_giftR, 1);
}

// The farmer's bubble pops up and goes again after a while; a tap meanwhile changes nothing.
void OperatingGiftView::OnPeopleBtnClick() {
  PlayNormalUIBtnSound();
  // The running delayed call marks a bubble that is still up. Once it has ended, the held tween is
  // no longer active and a new bubble can start.
  if (_tween && _tween->IsActive()) return;
  _talkObj->SetActive(true);
  // The bubble starts at a fifth of its height and reaches full size in 0.5 seconds, well inside
  // the 2 seconds that it stays.
  _talkObj->SetLocalScale({1, 0.2f, 0});
  _scale = TweenScale(_talkObj, Vec3{1, 1, 1}, kTalkSeconds)->SetEase(Ease::InOutBack);
  _tween = DelayedCall(kTalkShown, {this, [this] { HideTalk(); }}, true);
}

void OperatingGiftView::HideTalk() {
  // The reference is emptied as the tween is killed, so a second call, as from onClose after the
  // bubble has gone, finds nothing to kill.
  if (_scale) std::exchange(_scale, nullptr)->Kill();
  _talkObj->SetActive(false);
}

void OperatingGiftView::onClose() {
  BaseDialog::onClose();
  // The delayed call is ended first, so that it does not run on a closed page; HideTalk then ends
  // the scaling.
  if (_tween) std::exchange(_tween, nullptr)->Kill();
  HideTalk();
}

}  // namespace thornvale
