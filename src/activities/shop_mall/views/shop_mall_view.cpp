#include "activities/shop_mall/views/shop_mall_view.h"

#include <algorithm>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "player/currency_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "tables/Unlock.h"
#include "ui/common/currency_blank.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ShopMallView";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr int kSkinUnlock = 143;
constexpr int kSlots = 7;
constexpr int kSkippedPreferenceSlot = 6;
constexpr float kScrollSeconds = 0.3f;
constexpr float kBarSeconds = 0.3f;
constexpr float kPageTurn = 0.8f;     // Past this share of a page, its tab gives way to the next.
constexpr float kJustPast = 0.0001f;  // Past a page's start, so that its own tab is the one lit.

// The arguments that open the shop on a page and point at its energy offer.
constexpr int kDiamondPage = 3;
constexpr int kEnergyOffer = 9;
// The arrow points at the card's price from its left: 80 to the right of the card's middle, as the
// arrow stood first, it lay over the price that it points at.
constexpr Vec2 kBuyPowerArrowOffset{-96, -110};
constexpr int kSkinPage = 4;

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

int SkinUnlockLevel() {
  const auto row = Unlock_Data::Get(kSkinUnlock);
  return row ? row->Level : std::numeric_limits<int>::max();
}

// A slot's rows, the highest level first and then by id, as the chain filters expect.
ShopMallRows SlotRows(const ShopMallRows& rows, int slot) {
  ShopMallRows chosen;
  std::ranges::copy_if(rows, std::back_inserter(chosen),
                       [slot](const auto& row) { return row->Sort == slot; });
  std::ranges::sort(chosen, [](const auto& a, const auto& b) {
    return a->NeedLevel != b->NeedLevel ? a->NeedLevel > b->NeedLevel : a->ID < b->ID;
  });
  return chosen;
}

}  // namespace

void ShopMallView::InitUI() {
  selectBtnIndex = 0;
  _diamondText = Find<Text>("DiamondText");
  _coinText = Find<Text>("CoinText");
  _en = Find<CurrencyBlank>("En");
  _enSlider = Find<Slider>("EnSlider");
  _virtualEnSlider = Find<Slider>("VirtualEnSlider");
  btnList.clear();
  AddTab(1, "tag_mall_onsale");
  AddTab(2, "tag_mall_hero");
  AddTab(3, "tag_mall_resource");
  for (const auto page :
       {ShopMallPageType::Preference, ShopMallPageType::Gold, ShopMallPageType::Diamond}) {
    dic[page] = ShopMallCfg::Instance().GetByPageType(ShopType::NORMAL, page);
  }
  _pages = {{ShopMallPageType::Preference, Find("specialContent")},
            {ShopMallPageType::Gold, Find("goldContent")},
            {ShopMallPageType::Diamond, Find("diamondContent")},
            {ShopMallPageType::SkinCoin, Find("skinContent")}};
  _scroll = Find<ScrollView>("ScrollView");
  _tabs = Find("btnsContent");
  _scroll->onValueChanged.RemoveAll(Owner(this));
  _scroll->onValueChanged.Add({this, [this](Vec2) { OnScrollValueChanged(); }});
}

void ShopMallView::AddTab(int index, const char* key) {
  btnList.push_back({.index = index, .txt = Game::Localize(key)});
}

// Each page and its button is switched once, to what it shows: a page switched off and on again
// wakes every card on it anew.
void ShopMallView::onOpen(const Payload& arg) {
  const bool skins = PlayerLevel() >= SkinUnlockLevel();
  SelfSetActive(Find("ElfBtn"), false);
  SelfSetActive(Find("SkinBtn"), skins);
  _pages.at(ShopMallPageType::SkinCoin)->SetActive(skins);
  _pages.at(ShopMallPageType::Gold)->SetActive(false);
  if (skins && std::ranges::none_of(btnList, [](const auto& tab) { return tab.index == 4; })) {
    AddTab(4, "Exl_Purchase_skin_name_0");
    dic[ShopMallPageType::SkinCoin] =
        ShopMallCfg::Instance().GetByPageType(ShopType::NORMAL, ShopMallPageType::SkinCoin);
  }
  using enum LocalMessageType;
  for (const EventId id :
       {EventId(RefreshHudCurrencies), EventId(EVENT_UPDATE_CURRENCY),
        EventId(EVENT_ACCOUNT_LEVEL_UP), EventId(EVENT_FIRST_TRIGGER_VI),
        EventId(EVENT_FIRST_TRIGGER_SHIPORDERTICKET), EventId(EVENT_FIRST_TRIGGER_EXPBOOK),
        EventId(EVENT_SHOPMALL_FREE_CD_FINISH)}) {
    BindEvent(id);
  }
  // Setting the offset lays out what is due, the pages with the rest; they are laid out again once
  // their cards are filled.
  _scroll->SetOffset({0, 0});
  // The shop opens on its first page, so that page's tab is lit, not the one lit at the last close.
  if (!btnList.empty()) SelectBtn(btnList.front().index);
  StartRoutine(showui(arg.GetOr(0)));
  PlayBgm("105");
  _enValue = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi);
  _en->Init(_enValue, BuildingDataModule()->GetMaxVigor());
  UpdateCurrencyPanel();
}

Task<> ShopMallView::showui(int arg) {
  if (arg == kDiamondPage || arg == kEnergyOffer) _buyPowerHandTip = true;
  ReceshScroll();
  InitBtns();
  if (arg == 0 || arg == 1) OnBtnClick(1);
  if (arg == kDiamondPage) OnBtnClick(kDiamondPage);
  // Those short of skin coins are sent to the page that sells them, not left on the offers.
  if (arg == kSkinPage && _pages.at(ShopMallPageType::SkinCoin)->ActiveSelf())
    OnBtnClick(kSkinPage);
  if (arg == kEnergyOffer) {
    OnBtnClick(1);
    SelectBtn(1);
  }
  ShowFreeGiftCount();
  co_return;
}

void ShopMallView::ShowFreeGiftCount() {
  onChangeFreeRedPoint(onSetToggleRedNum(RedManager::kNoSid));
}

// The free gifts that can be taken on the preferential page now.
int ShopMallView::onSetToggleRedNum(const std::string&) { return RedUtil::ShopMallFreeNum(); }

// The preferential tab, the strip's first, shows the count on its corner, above the lit tab's
// green, which covers the tab's own label.
void ShopMallView::onChangeFreeRedPoint(int count) {
  if (!_tabs || _tabs->ChildCount() == 0) return;
  RedUtil::SetRedNum(_tabs->Child(0), count, 0, 0, 1, false);
}

void ShopMallView::ReceshScroll() {
  RefeshSpecial();
  RefeshElf();
  RefeshCurrency();
  // The skin page shows from its level on, and a page that shows has its cards.
  if (_pages.at(ShopMallPageType::SkinCoin)->ActiveSelf()) RefeshSkin();
  RebuildLayout(_scroll->content);
}

void ShopMallView::RefeshSpecial() {
  RefreshByPageType(ShopMallPageType::Preference, _pages.at(ShopMallPageType::Preference));
}
void ShopMallView::RefeshElf() {
  RefreshByPageType(ShopMallPageType::Gold, _pages.at(ShopMallPageType::Gold));
}
void ShopMallView::RefeshCurrency() {
  RefreshByPageType(ShopMallPageType::Diamond, _pages.at(ShopMallPageType::Diamond));
}
void ShopMallView::RefeshSkin() {
  RefreshByPageType(ShopMallPageType::SkinCoin, _pages.at(ShopMallPageType::SkinCoin));
}

void ShopMallView::RefreshByPageType(ShopMallPageType page, Handle<Node> parent) {
  const auto rows = dic.find(page);
  if (rows == dic.end() || !parent) return;
  int child = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (page == ShopMallPageType::Preference && slot == kSkippedPreferenceSlot) {
      ++child;
      continue;
    }
    DrawSlot(slot, page, rows->second, parent, child);
  }
}

void ShopMallView::DrawSlot(int slot, ShopMallPageType page, const ShopMallRows& rows,
                            Handle<Node> parent, int& child) {
  const ShopMallRows chosen = SlotRows(rows, slot);
  if (chosen.empty()) return;
  const auto shown = ShopMallNetHelper::filterItemToShow(chosen);
  ShopMallCardModel model(shown->ID);
  const Ref<ShopMallView> self = RefCast<ShopMallView>(Ref<BaseUIView>(this));
  if (slot == 1) {
    const Handle<Node> card = parent->Find("ShopMallSpeciaCard");
    if (card) card->GetOrAdd<ShopMallPreferCardView>()->InitNode(card->Parent(), self, model);
    return;
  }
  const Handle<Node> slots = parent->Find("currencyContent");
  if (!slots || child >= slots->ChildCount()) return;
  const Handle<Node> cell = slots->Child(child++);
  cell->GetOrAdd<ShopMallSmallCardView>()->InitNode(slots, self, model);
  if (page != ShopMallPageType::Preference || slot != 2 || !_buyPowerHandTip) return;
  _buyPowerHandTip = false;
  DelayedCall(1, {this, [cell] {
                    ArrowSetting arrow = ArrowSetting::Create(ArrowType::Arrow, ArrowDir::DirRight,
                                                              ArrowAnchors::Center);
                    arrow.DelayedTime = 4;
                    arrow.SetOffset(kBuyPowerArrowOffset);
                    if (cell) ArrowHelper::Handle_To_UI_Only(cell, arrow, kView);
                  }});
}

// Each tab counts from where its page begins to where it ends in the scroll.
void ShopMallView::InitBtns() {
  std::vector<float> widths;
  for (const auto page : {ShopMallPageType::Preference, ShopMallPageType::Gold,
                          ShopMallPageType::Diamond, ShopMallPageType::SkinCoin}) {
    const Handle<Node> node = _pages.at(page);
    widths.push_back(node && node->ActiveSelf() ? node->Size().x : 0);
  }
  float before = 0;
  const int count = _tabs->ChildCount();
  for (int i = 0; i < count; ++i) {
    const Handle<Node> tab = _tabs->Child(i);
    const float width = i < std::ssize(widths) ? widths.at(i) : 0;
    const bool bound = i < std::ssize(btnList);
    // A tab shows while its page does, so that each leads to a page the player can see.
    tab->SetActive(bound && width > 0);
    if (!bound) continue;
    ShopMallBtns& record = btnList.at(i);
    record.Startpos = before;
    record.Endpos = before + width;
    before += width;
    SetOnClick(tab->Get<Button>(), {this, [this, index = record.index] { OnBtnClick(index); }});
    SetContent(tab->Find<Text>("txt1"), record.txt);
    SetContent(tab->Find<Text>("selected/txt2"), record.txt);
    tab->Find("selected")->SetActive(record.index == selectBtnIndex);
  }
  // The invitation's card, where a page has one.
  if (const auto invitation = Find<Button>("ShopMallSmallCard_1")) {
    SetOnClick(invitation, {this, [] { thornvale::OpenView("InvitationView"); }});
  }
}

void ShopMallView::OnBtnClick(int index) {
  if (index == selectBtnIndex || btnList.empty()) return;
  const auto tab =
      std::ranges::find_if(btnList, [index](const auto& t) { return t.index == index; });
  if (tab == btnList.end()) return;
  SelectBtn(index);
  _scroll->elastic = true;
  _scroll->ScrollTo({std::min(tab->Startpos, _scroll->MaxOffset().x), 0}, kScrollSeconds);
}

// Stands at once on the tab's page, without the slide and without the spring at the ends.
void ShopMallView::OnOpenSelect(int index) {
  const auto tab =
      std::ranges::find_if(btnList, [index](const auto& t) { return t.index == index; });
  if (tab == btnList.end()) return;
  _scroll->elastic = false;
  _scroll->StopMovement();
  _scroll->SetOffset({std::min(tab->Startpos + kJustPast, _scroll->MaxOffset().x), 0});
}

void ShopMallView::OnScrollValueChanged() {
  const float x = _scroll->Offset().x;
  const auto shown = [](const ShopMallBtns& tab) { return tab.Endpos > tab.Startpos; };
  for (auto tab = btnList.begin(); tab != btnList.end(); ++tab) {
    if (!(tab->Startpos < x && x <= tab->Endpos)) continue;
    const bool turned = x > tab->Startpos + kPageTurn * (tab->Endpos - tab->Startpos);
    const auto next = std::find_if(tab + 1, btnList.end(), shown);
    SelectBtn(turned && next != btnList.end() ? next->index : tab->index);
    return;
  }
}

void ShopMallView::SelectBtn(int index) {
  if (index == selectBtnIndex) return;
  selectBtnIndex = index;
  for (int i = 0; i < _tabs->ChildCount() && i < std::ssize(btnList); ++i) {
    _tabs->Child(i)->Find("selected")->SetActive(btnList.at(i).index == index);
  }
}

void ShopMallView::PointFiveDiamondPanel(int binderId) {
  ArrowSetting arrow = ArrowSetting::BigArrow();
  arrow.DelayedTime = 4;
  ArrowHelper::Handle_To_UI_Only(kView, binderId, arrow);
}

void ShopMallView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case RefreshHudCurrencies:
    case EVENT_UPDATE_CURRENCY:
      UpdateCurrencyPanel();
      return ReweighDiamondPrices();
    case EVENT_ACCOUNT_LEVEL_UP:
      return ReceshScroll();
    case EVENT_FIRST_TRIGGER_VI:
      return PointFiveDiamondPanel(-1);
    case EVENT_FIRST_TRIGGER_SHIPORDERTICKET:
      return PointFiveDiamondPanel(-2);
    case EVENT_FIRST_TRIGGER_EXPBOOK:
      return PointFiveDiamondPanel(-4);
    case EVENT_SHOPMALL_FREE_CD_FINISH:
      return ShowFreeGiftCount();
    default:
      return;
  }
}

void ShopMallView::UpdateCurrencyPanel() {
  SetContent(_diamondText, Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di));
  SetContent(_coinText, Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co));
  SetEn(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi));
}

// The other pages were drawn with the diamonds held then; a purchase here or a gift meanwhile
// changes which of their prices the player can pay.
void ShopMallView::ReweighDiamondPrices() {
  for (const auto& card : gameobject->GetAllInChildren<ShopMallBaseCardView>(Include::Inactive)) {
    card->ReweighDiamondPrice();
  }
}

// A fall shows at once and the trailing bar follows; a rise slides up and the trail snaps after.
void ShopMallView::SetEn(int value) {
  const int previous = _enValue;
  _enValue = value;
  _en->SetCount(std::max(value, 0));
  const int max = BuildingDataModule()->GetMaxVigor();
  const float part = max > 0 ? std::min(1.f, static_cast<float>(std::max(value, 0)) / max) : 1.f;
  // The bars go with the view, and a tween that outlasts its closing moves nothing.
  const auto tween = [](Handle<Slider> slider, float to, Ref<Tween>& held) {
    if (held) held->Kill();
    held = TweenValue(slider->NormalizedValue(), to, kBarSeconds,
                      {slider, [slider](float v) { slider->SetNormalizedValue(v); }});
  };
  if (value < previous) {
    if (_virtualTween) _virtualTween->Kill();
    _enSlider->SetNormalizedValue(part);
    tween(_virtualEnSlider, part, _virtualTween);
    return;
  }
  tween(_enSlider, part, _enTween);
  _enTween->OnComplete(
      {_virtualEnSlider, [trail = _virtualEnSlider, part] { trail->SetNormalizedValue(part); }});
}

void ShopMallView::onClose() {
  BaseDialog::onClose();
  if (Game::UI()->IsOpened(kArrowView)) CloseView(kArrowView);
  PlayBgm("101");
}

}  // namespace thornvale
