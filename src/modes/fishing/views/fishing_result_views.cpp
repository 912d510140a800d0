/*
 * Presents caught fish in two popups, one for a whole net and one for a single fish, and holds the
 * size texts that the ranking rows share. Both popups fill and hide their parts on opening, then
 * start a routine that brings them in step by step with tweens and delays. The net's popup keeps
 * its cards in the order of its data, so one index serves both, and it accepts skip only after the
 * reveal has ended. The single fish's popup runs its parts side by side, and its closing sends the
 * message that clears the net's pause.
 */
#include "modes/fishing/views/fishing_result_views.h"

#include "activities/ranking/ranking_center_module.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "modes/fishing/views/typed_text.h"
#include "protos/fishing.h"
#include "services/guide/guide_service.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kTitleSeconds = 0.5f;
constexpr float kSkipSeconds = 0.3f;
constexpr float kNewSeconds = 0.3f;
constexpr float kCloseNoticeSeconds = 2;
constexpr int kPurple = 4;
constexpr int kGold = 5;

constexpr float kLeapDelay = 0.5f;
constexpr float kLeapSeconds = 0.5f;
constexpr float kBreathSeconds = 2;
constexpr float kTypeDelay = 0.33f;
constexpr float kTypeSeconds = 1;
constexpr float kNewMarkSeconds = 0.5f;
constexpr float kShakeSeconds = 10;
constexpr float kRecordDelay = 1.5f;
constexpr float kContinueDelay = 2;
constexpr float kTipSeconds = 3;
// The tip text's room beyond its lines.
constexpr float kTipPadding = 37;

struct NameColors {
  const char* up;
  const char* down;
  const char* outline;
};
constexpr NameColors kPlainName{"#ffffff", "#ffffff", "#9d4d07"};
// Read with quality - 1: qualities 1 to 3 share the plain look, while 4 and 5 have a gradient of
// their own.
constexpr NameColors kNameColors[] = {kPlainName,
                                      kPlainName,
                                      kPlainName,
                                      {"#7f3bdb", "#a24fff", "#ffffff"},
                                      {"#facf55", "#ff8e20", "#ffffff"}};

// The member pointer picks which of the three colours is read, so the public getters share one
// range check. A quality outside 1 to 5, or a colour that does not parse, gives white.
Color NameColor(int quality, const char* NameColors::* part) {
  if (quality < 1 || quality > 5) return kWhite;
  return Color::Parse(kNameColors[quality - 1].*part).value_or(kWhite);
}

struct SizeUnit {
  int divisor;
  const char* suffix;
};
// Read with the fish's Unit - 1. A size of 12340 gives 123.40 for unit 1, 12.34 for unit 2 and
// 0.12 for unit 3.
constexpr SizeUnit kUnits[] = {{100, "MM"}, {1000, "CM"}, {100000, "M"}};

}  // namespace

Color FishingResultOneView::GetNameUpColor(int quality) {
  return NameColor(quality, &NameColors::up);
}
Color FishingResultOneView::GetNameDownColor(int quality) {
  return NameColor(quality, &NameColors::down);
}
Color FishingResultOneView::GetNameOutlineColor(int quality) {
  return NameColor(quality, &NameColors::outline);
}

std::string FishSizeValue(int fishId, int fishSize) {
  const auto fish = Fishing_Fish::Get(fishId);
  if (!fish || fish->Unit < 1 || fish->Unit > 3) return "0.00";
  // The cast keeps the fraction: 250 with a divisor of 1000 gives 0.25, where whole numbers would
  // give 0.
  return fmt::format("{:.2f}", static_cast<double>(fishSize) / kUnits[fish->Unit - 1].divisor);
}

std::string FishSizeUnit(int fishId) {
  const auto fish = Fishing_Fish::Get(fishId);
  if (!fish || fish->Unit < 1 || fish->Unit > 3) return "";
  return kUnits[fish->Unit - 1].suffix;
}

std::string FishSizeText(int fishId, int fishSize) {
  return FishSizeValue(fishId, fishSize) + FishSizeUnit(fishId);
}

// Both the card's own tweens and the wait of the whole net use these times, so they have to agree.
// A quality outside 1 to 5 takes no time.
float FishingGetItem::RevealSeconds(int quality) {
  if (quality >= 1 && quality <= 3) return 0.3f;
  if (quality == kPurple) return 0.5f;
  if (quality == kGold) return 0.8f;
  return 0;
}

// Gives 0 before any data is set or when the item has no table row; such a card gets neither
// shine.
int FishingGetItem::Quality() const {
  const auto item = _info ? Item_items::Get(_info->fishId) : nullptr;
  return item ? item->quality : 0;
}

// Fills the texts and icon first and then hides them, so the reveal only has to switch parts on.
// The info must not be null.
void FishingGetItem::SetData(const Ref<protos::FishInfo>& info) {
  _info = info;
  LoadSprite(Find<Image>("icon"), info->fishId);
  SetContent(Find<Text>("_name"), UIUtil::GetTitleWithId(info->fishId));
  SetContent(Find<Text>("size"), FishSizeText(info->fishId, info->fishSize));
  for (const char* hidden :
       {"diaoyu_pinzhi_zi", "diaoyu_pinzhi_jin", "_name", "isNew", "icon", "size"}) {
    SelfSetActive(Find(hidden), false);
  }
}

void FishingGetItem::DoSpawn() { SelfSetActive(Find("icon"), true); }

Task<> FishingGetItem::DoColor() {
  const int quality = Quality();
  const float seconds = RevealSeconds(quality);
  for (const char* part : {"icon", "_name", "size"}) {
    const Handle<Node> node = Find(part);
    SelfSetActive(node, true);
    // The parts start from nothing and grow together. The wait below lasts as long as their
    // tweens, so a shine comes on only when the card has its full size.
    node->SetLocalScale(0.0f);
    TweenScale(node, 1.0f, seconds);
  }
  co_await Delay(seconds);
  SelfSetActive(Find("diaoyu_pinzhi_zi"), quality == kPurple);
  SelfSetActive(Find("diaoyu_pinzhi_jin"), quality == kGold);
}

void FishingGetItem::DoNew() {
  const Handle<Node> sign = Find("isNew");
  SelfSetActive(sign, true);
  sign->SetLocalScale(0.0f);
  TweenScale(sign, 1.0f, kNewSeconds)->SetEase(Ease::InOutElastic);
}

void FishingResultTenView::InitUI() {
  OnClick("skipBtn", {this, &FishingResultTenView::OnSkipClick});
}

void FishingResultTenView::onOpen(const Payload& arg) {
  // Until the reveal sets this flag at its end, a tap on skip does nothing.
  isStop = false;
  isPause = false;
  BindEvent(LocalMessageType::Fish_ContinueShowResult, {this, [this] { isPause = false; }});
  _data = arg.GetOr<std::vector<Ref<protos::FishInfo>>>({});
  // The button is shrunk to nothing instead of being switched off, and ShowTenInfo later grows it
  // back.
  Find("skipBtn")->SetLocalScale(0.0f);
  StartRoutine(ShowTenInfo());
}

// Every card starts its reveal in the same frame; the new marks follow, then skip comes up.
Task<> FishingResultTenView::ShowTenInfo() {
  const Handle<Node> title = Find("Title");
  title->SetLocalScale(Vec3(0, 1, 1));
  TweenScaleX(title, 1, kTitleSeconds)->SetEase(Ease::InOutElastic);
  co_await Delay(kTitleSeconds);
  // Cards are made one for each entry and in the same order. The new marks and DropScore rely on
  // this when they use one index for both lists.
  _items = FillList<FishingGetItem>(Find("Grid"), FishingGetItem::kPath, _data);
  float longest = 0;
  for (const auto& item : _items) item->DoSpawn();
  for (const auto& item : _items) {
    // Each card's routine is started without waiting for it, so only the slowest one counts.
    // Qualities 2, 4 and 5 take 0.3, 0.5 and 0.8 seconds, and the wait after the loop is 0.8.
    StartRoutine(item->DoColor());
    longest = std::max(longest, FishingGetItem::RevealSeconds(item->Quality()));
    while (isPause) co_await NextFrame();
  }
  co_await Delay(longest);
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_data[i]->isNew) _items[i]->DoNew();
  }
  TweenScale(Find("skipBtn"), 1.0f, kSkipSeconds);
  co_await Delay(kSkipSeconds);
  isStop = true;
}

void FishingResultTenView::OnSkipClick() {
  if (!isStop) return;
  // The drops set off from the cards' positions, so they must be made before closing clears the
  // cards.
  DropScore();
  CloseView();
}

// While the fishing ranking runs, each fish's points go to the ranking day that runs now, and the
// fish itself flies off its card.
void FishingResultTenView::DropScore() {
  const Ref<IRankingCenterModule> ranking = Injected<IRankingCenterModule>();
  if (!ranking->IsFishingActivityStarting()) return;
  const ActivityType day = ranking->GetRunningActivityType();
  const Vec3 collect = Find("CollectBtnPos")->Position();
  for (size_t i = 0; i < _items.size(); ++i) {
    const auto fish = Fishing_Fish::Get(_data[i]->fishId);
    const Vec2 from(_items[i]->GetNode()->Position());
    // A fish without a table row brings no points, but its icon still flies.
    if (fish) ranking->DropScore(day, 0, fish->RankScore, from, PosType::Screen);
    DropSetting drop(_data[i]->fishId, 1, true);
    drop.From(from);
    drop.flyEndPos = Vec2(collect);
    drop.straightLineFlyDirection = TipDirection::Down;
    drop.ScreenOriginScale = 1.3f;
    DropHelper::Drop(drop, {});
  }
}

void FishingResultTenView::onClose() {
  ClearItem();
  _items.clear();
  BasePopup::onClose();
  // The notice goes out two seconds after closing, so the call is given no owner, unlike the
  // view's other callbacks, which are bound to it.
  DelayedCall(kCloseNoticeSeconds,
              {kNoOwner, [] { Game::Event().Dispatch(LocalMessageType::CloseFishingTenView); }});
}

}  // namespace thornvale

namespace thornvale {

void FishingResultOneView::InitUI() {
  OnClick("continueBtn", {this, &FishingResultOneView::OnContinueClick});
  OnClick("tipBtn", {this, &FishingResultOneView::OnTipClick});
}

// Needs a fish in the payload, as it is read without a check. The name and size are worked out
// here but shown blank, because ShowIcon types them in later.
void FishingResultOneView::onOpen(const Payload& arg) {
  _data = arg.Get<Ref<protos::FishInfo>>();
  const auto item = Item_items::Get(_data->fishId);
  const auto fish = Fishing_Fish::Get(_data->fishId);
  quality = item ? item->quality : 0;
  nameTextstr = UIUtil::GetTitleWithId(_data->fishId);
  lengthTextstr =
      Format("{0}:  {1}{2}", Game::Localize("Fishing_whole_reward_length"),
             FishSizeValue(_data->fishId, _data->fishSize), FishSizeUnit(_data->fishId));
  // Tweens left on these nodes would go on changing the scales that the new show is about to set.
  KillTween();
  SetContent(Find<Text>("nameText"), "");
  SetContent(Find<Text>("lengthText"), "");
  const auto tip = Find<Text>("tipText");
  SetContent(tip, fish ? Game::Localize(fish->Txt) : std::string());
  if (tip) {
    // The height follows the text set just above: lines that need 60 make the label 97 high. The
    // parent is laid out again so that it takes up the new size.
    tip->GetNode()->SetSize({tip->GetNode()->Size().x, tip->PreferredHeight() + kTipPadding});
    RebuildLayout(tip->GetNode()->Parent());
  }
  if (const auto name = Find<Text>("nameText")) {
    name->color = kWhite;
    name->gradient = {GetNameUpColor(quality), GetNameDownColor(quality)};
    name->outlineColor = GetNameOutlineColor(quality);
  }
  LoadSprite(Find<Image>("Icon"), _data->fishId);
  for (const char* hidden : {"Icon", "newGet", "newRecord", "diaoyu_pinzhi_zi", "diaoyu_pinzhi_jin",
                             "tipBtn", "continueBtn", "Tip"}) {
    SelfSetActive(Find(hidden), false);
  }
  // While a guide is going, the button can appear but takes no touch. The guide's end message
  // below frees it.
  if (const auto button = Find<Image>("continueBtn"))
    button->raycastTarget = !Game::Guide()->HasGoingGuide();
  BindEvent(LocalMessageType::Guide_T2C_EndFishing,
            {this, [this] {
               if (const auto button = Find<Image>("continueBtn")) button->raycastTarget = true;
             }});
  StartRoutine(ShowTween());
}

Task<> FishingResultOneView::ShowTween() {
  const Handle<Node> title = Find("title");
  title->SetLocalScale(Vec3(0, 1, 1));
  TweenScaleX(title, 1, kTitleSeconds)->SetEase(Ease::InOutElastic);
  // Runs beside the fish's own show. Counted from here, the leap ends after about 1 second, the
  // record mark starts to grow at 1.5 and the continue button comes up at 2.
  StartRoutine(ShowContinue());
  if (_data->isNewRecord) {
    const Handle<Node> record = Find("newRecord");
    SelfSetActive(record, true);
    record->SetLocalScale(0.f);
    TweenScale(record, 1.f, kSkipSeconds)->SetEase(Ease::OutElastic)->SetDelay(kRecordDelay);
  }
  co_await ShowIcon();
}

// The fish leaps in, then breathes; its name and size type in and a new fish is marked.
Task<> FishingResultOneView::ShowIcon() {
  const Handle<Node> icon = Find("Icon");
  SelfSetActive(icon, true);
  icon->SetLocalScale(0.f);
  co_await Delay(kLeapDelay);
  // The fish appears at double size and drops to its normal one with a bounce. The name and size
  // wait for that landing.
  icon->SetLocalScale(2.f);
  co_await TweenScale(icon, 1.f, kLeapSeconds)->SetEase(Ease::OutBounce)->Finished();
  // This loop has no end, so it is not awaited; KillTween stops it when the view closes.
  TweenScale(icon, 1.1f, kBreathSeconds)
      ->SetEase(Ease::InOutSine)
      ->SetLoops(Tween::kForever, LoopType::Yoyo);
  StartRoutine(TypeIn("nameText", nameTextstr));
  StartRoutine(TypeIn("lengthText", lengthTextstr));
  SelfSetActive(Find("diaoyu_pinzhi_zi"), quality == kPurple);
  SelfSetActive(Find("diaoyu_pinzhi_jin"), quality == kGold);
  // A fish caught before ends here, so the tip button below comes up only for a new one.
  if (!_data->isNew) co_return;
  const Handle<Node> mark = Find("newGet");
  SelfSetActive(mark, true);
  mark->SetLocalScale(1.f);
  // The shake waits for the mark to finish growing, then moves it by up to 10 each way.
  TweenScale(mark, 1.2f, kNewMarkSeconds)->OnComplete({this, [this] {
                                                         TweenShakePosition(
                                                             Find("newGet"),
                                                             Vec3(0.5f * 20, 0.5f * 20, 0),
                                                             kShakeSeconds);
                                                       }});
  const Handle<Node> tip = Find("tipBtn");
  SelfSetActive(tip, true);
  tip->SetLocalScale(0.f);
  TweenScale(tip, 1.f, kNewMarkSeconds)->SetEase(Ease::InOutElastic);
}

Task<> FishingResultOneView::ShowContinue() {
  const Handle<Node> button = Find("continueBtn");
  co_await Delay(kContinueDelay);
  SelfSetActive(button, true);
  button->SetLocalScale(0.f);
  // The guide hears of the button once it is active, before it has grown to full size.
  DispatchEvent(LocalMessageType::Guide_C2T_FishingShowResultEnd);
  TweenScale(button, 1.f, kSkipSeconds);
}

// Letter by letter over a second, after a short pause.
Task<> FishingResultOneView::TypeIn(std::string path, std::string text) {
  // The path and text are taken by value because the routine still needs them after this pause,
  // when a caller's temporary would be gone.
  co_await Delay(kTypeDelay);
  co_await TypeText(Find<Text>(path), text, kTypeSeconds);
}

void FishingResultOneView::OnContinueClick() { CloseView(); }

// What the text would take laid out in the label as it is now.
Vec2 FishingResultOneView::GetTextPreferredWidthAndHeight(const Handle<Text>& text,
                                                          const std::string& content) {
  if (!text) return Vec2(0);
  return text->Measure(content, text->GetNode()->Size().x);
}

void FishingResultOneView::OnTipClick() {
  // A second tap while the tip is still counting down hides it early; otherwise it goes by itself
  // after three seconds.
  if (tipTween && tipTween->IsActive()) return HideTip();
  SelfSetActive(Find("Tip"), true);
  tipTween = DelayedCall(kTipSeconds, {this, &FishingResultOneView::HideTip});
}

void FishingResultOneView::HideTip() {
  // Ends the countdown too, so that after an early hide it cannot cut short a tip opened later.
  if (tipTween) tipTween->Kill();
  tipTween = nullptr;
  SelfSetActive(Find("Tip"), false);
}

void FishingResultOneView::KillTween() {
  // Covers the nodes that the show scales or shakes. A new animated node has to be added here, or
  // its tween would outlast the show.
  for (const char* node : {"continueBtn", "newRecord", "Icon", "newGet", "title", "tipBtn"}) {
    if (const auto found = Find(node)) KillTweens(found);
  }
}

void FishingResultOneView::onClose() {
  tipTween = nullptr;
  if (const auto icon = Find<Image>("Icon")) icon->sprite = nullptr;
  KillTween();
  BasePopup::onClose();
  // The net's popup listens for this message and clears its pause flag on it.
  DispatchEvent(LocalMessageType::Fish_ContinueShowResult);
}

}  // namespace thornvale
