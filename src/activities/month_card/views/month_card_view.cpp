/*
 * Draws two month cards side by side and makes each card's button buy, collect or count down
 * according to its record. Module and Cards choose the plain or the coin pair by _coinCards, and
 * records, rows and requests go through them. RefreshUI runs on opening and again on a month card
 * reply or refresh message; DrawCard does the part common to both cards, and the two Set methods
 * add rewards, icons and the full price. A card click only sends a request, so the button changes
 * with a later redraw. The dialog also plays a film in an overlay.
 */
#include "activities/month_card/views/month_card_view.h"

#include <array>
#include <cctype>
#include <charconv>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/storage_service.h"
#include "core/zero_refresh_data_module.h"
#include "engine/base/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "protos/month_card.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "services/video/video_manager.h"
#include "tables/MonthlyPass.h"
#include "tables/ShopMall.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/tools.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kMail[] = "MailView";
constexpr char kFilm[] = "MonthCard_Order.mp4";
constexpr MonthCardView::CardWidgets kFirstCard{"GoldBuyBtn", "GoldBuyTxt", "GDayTime"};
constexpr MonthCardView::CardWidgets kSecondCard{"DiamondBuyBtn", "DiamondBuyTxt", "DDayTime"};

std::string Count(const AssetsEntry& entry) { return std::to_string(entry.count); }

// The count of one entry of an asset text; 0 for one that the text lacks.
std::string EntryCount(const std::string& rewards, size_t entry) {
  const auto entries = CovertToMultAssets(rewards);
  return entry < entries.size() ? Count(entries[entry]) : "0";
}

// The shortest text that reads back as the same number.
std::string ShortestText(float value) {
  // Room enough for any float in its shortest form. A value of 2.5 gives "2.5", where
  // std::to_string would give "2.500000".
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// The cast matters because std::isdigit is undefined for negative values, which the bytes of a
// sign such as € can be where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::pair<std::string, std::string> MonthCardView::GetOriBuyStr(const std::string& price) {
  size_t firstDigit = 0;
  while (firstDigit < price.size() && !IsDigit(price[firstDigit])) ++firstDigit;
  // "US$4.99" gives "US$" and "4.99". A text without digits gives the whole text and an empty
  // number, which is still a valid substr call at the end.
  return {price.substr(0, firstDigit), price.substr(firstDigit)};
}

std::string MonthCardView::GetOriBuyTxt(const std::pair<std::string, std::string>& parts,
                                        const MonthlyPass_Data& row) {
  const auto base = ShopMall_Purchase::Get(row.PurchaseId);
  const std::optional<float> shown = TryToFloat(parts.second);
  const std::optional<float> basePrice = base ? TryToFloat(base->price) : std::nullopt;
  // A missing purchase row, an unreadable number or a base price of 0, which would be divided by,
  // all end in an empty text.
  if (!shown || !basePrice || *basePrice == 0) return {};
  // With "$30" shown in the store, a base price of 5 and a row price of 8, this is 30 / 5 * 8 =
  // 48, written as "$48".
  const float full = *shown / *basePrice * row.Price;
  return parts.first + ShortestText(full);
}

// Gives the concrete module, needed for the pair, the table rows and the mail flag; Cards gives
// the interface for records and requests. Both must switch on the same flag, or a card would be
// drawn from one pair and bought from the other.
MonthCardPairModule& MonthCardView::Module() const {
  if (_coinCards) return *Injected<GoldMonthCardDataModule>();
  return *Injected<MonthCardDataModule>();
}

IMonthCardImp& MonthCardView::Cards() const {
  if (_coinCards) return *Injected<IGoldMonthCardImp>();
  return *Injected<IMonthCardImp>();
}

void MonthCardView::InitUI() {
  for (const char* button : {"GVideoBtn", "DVideoBtn"}) {
    // The video buttons start hidden but keep their handler; the speed-up event bound in onOpen
    // starts the film through the same method.
    SelfSetActive(GetDict(button), false);
    OnClick(button, {this, &MonthCardView::OnVideoBtnClick});
  }
  OnClick("videoCloseButton", {this, &MonthCardView::OnVideoCloseBtnClick});
  OnClick("restartButton", {this, &MonthCardView::OnRestartBtnClick});
  OnClick("Mail", {this, &MonthCardView::OnSkipMailHandle});
}

void MonthCardView::onOpen(const Payload&) {
  const MonthCardPair& pair = Module().Pair();
  RefreshUI();
  SelfSetActive(GetDict("GiftVideoParent"), false);
  // The two card buttons are bound on each opening because onClose clears their handlers; the
  // buttons bound in InitUI are not cleared there.
  OnClick(kFirstCard.button, {this, &MonthCardView::OnGoldBuyBtnClick});
  OnClick(kSecondCard.button, {this, &MonthCardView::OnDiamondBuyBtnClick});
  // Stored before the dots are refreshed, so that a dot which depends on this key finds the page
  // already seen.
  Injected<IStorageService>()->UserSave(pair.seenKey, true);
  RedManager& reds = RedManager::Instance();
  for (const char* path :
       {pair.red, RedConst::Main_Ui_OperatingCenter_Main, RedConst::Main_Ui_OperatingGift_Center})
    reds.Refresh(path);
  // Replies are dispatched under the id of their request, hence the _C ids for what are redraws
  // after an answer.
  for (const EventId redraw :
       {EventId(protos::GetMonthCardData_C::kId), EventId(protos::GetMonthCardReward_C::kId),
        EventId(LocalMessageType::RefreshMonthCardUI)})
    BindEvent(redraw, {this, [this] { RefreshUI(); }});
  BindEvent(EventId(LocalMessageType::CLICK_ADDSPEED_GOMONTHCARDVIEW),
            {this, [this] { OnVideoBtnClick(); }});
}

void MonthCardView::onClose() {
  BaseDialog::onClose();
  for (const char* button : {kFirstCard.button, kSecondCard.button})
    SetOnClick(Find<Button>(button), {});
}

void MonthCardView::RefreshUI() {
  SetGoldMonthCard();
  SetDiamondMonthCard();
  SetMailIconShow();
}

Ref<MonthlyPass_Data> MonthCardView::DrawCard(MonthCardType kind, const CardWidgets& widgets) {
  const auto record = Cards().GetMonthCardData(static_cast<int>(kind));
  const auto row = Module().RowOf(kind);
  const Handle<Button> button = Find<Button>(widgets.button);
  const Handle<Node> label = Find(widgets.buttonText);
  // Two flags decide the button: claimed shows the countdown, running but unclaimed the collect
  // text, and not running the store price. Claimed implies running, so an isGet left on a card
  // without days does not gray the button.
  const bool running = record && record->day > 0;
  const bool claimed = running && record->isGet;
  SetGray(button, claimed, true);
  if (claimed) {
    TimerComponent::Spawn(label)->SetTimer(Injected<ZeroRefreshDataModule>()->ZeroTimerID());
  } else {
    // The countdown sits on the same node whose text is written next, so it is taken off before
    // the new text goes in.
    TimerComponent::DeSpawn(label);
    if (running)
      SetTips(Find<Text>(widgets.buttonText), "10030");
    else if (row)
      SetContent(Find<Text>(widgets.buttonText), Game::Sdk()->GetSkuPrice(row->PurchaseId));
  }
  // A running card shows the days left, say 12; one that does not run shows what a purchase would
  // give, say 30 from the row, or 0 when the row is missing too.
  const int days = running ? record->day : (row ? row->DurationDays : 0);
  SetTips(Find<Text>(widgets.days), "MonthlyPass_StandardMonthlyPass_Time", days);
  return row;
}

void MonthCardView::DrawDailyReward(const char* text, const std::string& rewards, size_t entry) {
  // A count of 50 with "Day" as the localized word reads "x50/Day"; an entry the row lacks reads
  // "x0/Day".
  SetContent(Find<Text>(text),
             "x" + EntryCount(rewards, entry) + "/" + Game::Localize("MonthlyPass_Day"));
}

void MonthCardView::ShowWhileWritten(const char* label) {
  const Handle<Text> text = Find<Text>(label);
  if (text) SelfSetActive(text->GetNode(), !text->GetText().empty());
}

void MonthCardView::SetGoldMonthCard() {
  const auto row = DrawCard(Module().Pair().first, kFirstCard);
  // DrawCard has already drawn the button and days by now; without a row the reward texts and
  // icons keep what they showed before.
  if (!row) return;
  DrawDailyReward("gold_reward1", row->RewardsDay, 0);
  const Handle<Image> icon = Find<Image>("GIcon");
  LoadSprite(icon, row->RewardIcon, !_coinCards);
  const std::string once = "x" + EntryCount(row->RewardsNow, 0);
  SetContent(Find<Text>("GDayNowRewardTxt"), _coinCards ? once : once + "  ");
  if (!_coinCards) return;
  // The coin card's daily good stands at its own size.
  if (icon) icon->SetNativeSize();
  ShowWhileWritten("goldText");
  // Comes last, because the texts and the visibility set above change what there is to lay out.
  RebuildAround("GDayNowRewardTxt", "GNowGoldReward");
}

// The coin page lays out the blocks round what it has just written at once, not at the next
// picture, as its texts were written after the page had been laid out.
void MonthCardView::RebuildAround(const char* text, const char* also) {
  const Handle<Node> written = Find(text);
  if (!written) return;
  // The text is laid out before its parent, so that the parent arranges itself round the text's
  // new size. When the text is missing the method has already ended, and the other node is left
  // alone too.
  RebuildLayout(written);
  if (const auto parent = written->Parent()) RebuildLayout(parent);
  if (const auto other = Find(also)) RebuildLayout(other);
}

void MonthCardView::SetDiamondMonthCard() {
  const auto row = DrawCard(Module().Pair().second, kSecondCard);
  if (!row) return;
  DrawDailyReward("diamond_reward1", row->RewardsDay, 0);
  DrawDailyReward("diamond_reward2", row->RewardsDay, 1);
  // An icon field of "a|b" fills both pictures; a single name fills the first and leaves the
  // second as it was.
  const auto icons = engine::Split(row->RewardIcon, '|');
  if (!icons.empty()) LoadSprite(Find<Image>("DIcon1"), icons[0]);
  if (icons.size() > 1) LoadSprite(Find<Image>("DIcon2"), icons[1]);
  const std::string once = "x" + EntryCount(row->RewardsNow, 0);
  SetContent(Find<Text>("DayDiamondNowRewardTxt"), _coinCards ? once : once + "  ");
  SetContent(Find<Text>("DiamondOriBuyTxt"),
             GetOriBuyTxt(GetOriBuyStr(Game::Sdk()->GetSkuPrice(row->PurchaseId)), *row));
  if (!_coinCards) return;
  ShowWhileWritten("diamondText");
  RebuildAround("DiamondOriBuyTxt", "DayDiamondNowRewardTxt");
}

void MonthCardView::SetMailIconShow() { SelfSetActive(Find("Mail"), Module().HasShowMailIcon); }

// A card that does not run is bought; a running one pays today's gift once.
void MonthCardView::OnCardBtnClick(MonthCardType kind) {
  PlayNormalUIBtnSound();
  const int mcType = Kind(kind);
  // The record is read at the click rather than kept from the last drawing, so the choice follows
  // the newest state.
  const auto record = Cards().GetMonthCardData(mcType);
  // No record or day 0 buys. Day 5 with isGet false requests the gift, and day 5 with isGet true
  // does nothing beyond the sound.
  if (!record || record->day < 1)
    Cards().ReqBuyMonthCard(mcType);
  else if (!record->isGet && kind == Module().Pair().first)
    OnGoldGetBtnClick();
  else if (!record->isGet)
    OnDiamondGetBtnClick();
}

void MonthCardView::OnVideoBtnClick() {
  PlayNormalUIBtnSound();
  // The picture of the end may still be up from an earlier showing and would cover the new one.
  SelfSetActive(GetDict("playEndImage"), false);
  SelfSetActive(GetDict("GiftVideoParent"), true);
  const Handle<RawImage> screen = Find<RawImage>("vieoRawImage");
  if (!screen) return;
  // The player is kept because reachedAction and the restart button act on this same film.
  _videoplayer =
      VideoManager::PlayVideo({screen, kFilm, false, {this, &MonthCardView::reachedAction}});
}

// The film rests on its first frame, under the picture of its end.
void MonthCardView::reachedAction() {
  VideoManager::VideoPauseFrame(_videoplayer, 1);
  SelfSetActive(GetDict("playEndImage"), true);
}

void MonthCardView::OnRestartBtnClick() {
  PlayNormalUIBtnSound();
  SelfSetActive(GetDict("playEndImage"), false);
  // Without a film started before, the handle is empty and the button only hides the picture.
  if (_videoplayer) VideoManager::VideoContinue(_videoplayer);
}

void MonthCardView::OnVideoCloseBtnClick() { SelfSetActive(GetDict("GiftVideoParent"), false); }

void MonthCardView::OnSkipMailHandle() {
  PlayNormalUIBtnSound();
  // Only the plain pair interrupts the enter-game pop-ups, and does so before the hub closes and
  // the mail opens.
  if (!_coinCards) Injected<IEnterGamePopupImpl>()->Interrupt();
  CloseView(kHub);
  OpenView(kMail);
}

}  // namespace thornvale
