/*
 * Fills the cells that the gift popups are built from: a pack with its buy button, a page dot and
 * a reward. A pack's cell looks up its nodes in Awake, lets the subclass finish in Init, and is
 * then filled by SetUIJsonInfo, which keeps the picture's name that both loading and the download
 * events go by. A press on the buy button reaches the subclass only when the sightings gathered in
 * LateUpdate vouch for it. A reward's cell is filled from a single underscore-separated string.
 */
#include "activities/gifts/views/gift_widgets.h"

#include "core/zero_refresh_data_module.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "launch/download_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Character.h"
#include "tables/ShopMall.h"
#include "ui/base_ui_view.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kFreeText[] = "10029";
constexpr int kCurrencyReward = 0;
constexpr int kItemReward = 1;
constexpr int kCharacterReward = 2;
constexpr float kRewardIconSize = 150;
constexpr float kTipRaise = 1.5f;
constexpr LocalMessageType kDownloads[] = {LocalMessageType::DownloadSuccessful,
                                           LocalMessageType::DownloadUpdate,
                                           LocalMessageType::DownloadFailure};

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

bool IsBareName(const std::string& name) {
  // "pack_3" passes; an empty name, "a/b", "c:x" and "a..b" do not. A single dot is allowed.
  return !name.empty() && name.find_first_of("/\\:") == std::string::npos &&
         name.find("..") == std::string::npos;
}

void GiftItemTemplate::Awake() {
  BaseItem::Awake();
  _recordTemplate = 0;
  _bg = Find<Image>("BG");
  _buyBtn = Find<Button>("BG/BuyBtn");
  _timer = _buyBtn ? _buyBtn->GetNode()->FindDeep("Timer") : Handle<Node>();
  _timerTxt = _timer ? _timer->FindDeep<Text>("TimerTxt") : Handle<Text>();
  _buyPriceTxt = Find<Text>("BG/BuyBtn/Text");
  _downloadingRoot = Find("Downloading");
  _progressTex = Find<Text>("Downloading/Progress");
  SetOnClick(_buyBtn, {this, [this] {
                         if (_buySeen.WasAimedAt()) OnBuyBtnClick();
                       }});
  SelfSetActive(_bg ? _bg->GetNode() : Handle<Node>(), false);
  // Runs last, so that a subclass can already use the handles found above.
  Init();
}

void GiftItemTemplate::OnEnable() {
  for (const LocalMessageType id : kDownloads) BindEvent(id);
}

void GiftItemTemplate::OnDisable() {
  // Takes off the same list that OnEnable binds, so a disabled cell stops following downloads.
  for (const LocalMessageType id : kDownloads) UnBindEvent(id);
  BaseItem::OnDisable();
}

void GiftItemTemplate::LateUpdate() {
  _buySeen.Watch(_buyBtn ? _buyBtn->GetNode() : Handle<Node>());
}

void GiftItemTemplate::SetUIJsonInfo(const std::string& bg, int purchaseId, bool isPay,
                                     const std::string& price) {
  Price = price;
  // Must compare before the id is overwritten: a cell reused for another pack starts its sightings
  // anew, while a refill with the same pack keeps them.
  if (purchaseId != _recordTemplate) _buySeen.Forget();
  _recordTemplate = purchaseId;
  SelfSetActive(_bg ? _bg->GetNode() : Handle<Node>(), false);
  SelfSetActive(_progressTex ? _progressTex->GetNode() : Handle<Node>(), false);
  // Cuts at the first dot, so "pack_3.png" becomes "pack_3"; without a dot the whole name stays.
  // Download events are matched against this cut name.
  bgImageUrl = bg.substr(0, bg.find('.'));
  LoadPic();
  const auto row = ShopMall_Purchase::Get(purchaseId);
  // A pack is free when its row exists and the price is blank. An id without a row is not free and
  // takes its price from the SDK below.
  const bool free = row && IsBlank(row->price);
  const bool taken = free && isPay;
  if (_buyBtn) {
    _buyBtn->interactable = !taken;
    SetGray(_buyBtn, taken, true);
  }
  SelfSetActive(_timer, taken);
  // A paid pack ends here; its countdown is already hidden, because only a free pack can be taken.
  if (!free) return SetContent(_buyPriceTxt, Game::Sdk()->GetSkuPrice(purchaseId));
  SetContent(_buyPriceTxt, taken ? std::string() : Game::Localize(kFreeText));
  if (taken && _timerTxt)
    AddTimerComponent(_timerTxt->GetNode(), Injected<ZeroRefreshDataModule>()->ZeroTimerID());
}

// The pictures come with the game, so the picture is there at once; a name from the server that is
// no bare name shows none.
void GiftItemTemplate::LoadPic() {
  ShowRawImage();
  if (_bg && IsBareName(bgImageUrl)) LoadSprite(_bg, "Prefab/UI/ActivityGift/Art/" + bgImageUrl);
}

void GiftItemTemplate::ShowRawImage() {
  SelfSetActive(_downloadingRoot, false);
  SelfSetActive(_bg ? _bg->GetNode() : Handle<Node>(), true);
}

void GiftItemTemplate::handleEvent(const EventObject& event) {
  // Checked before Get, as an event may carry some other payload or none.
  if (!event.m_eventData.Is<DownloadEventArgs>()) return;
  const auto args = event.m_eventData.Get<DownloadEventArgs>();
  // Other cells' downloads arrive here as well; the tag picks out this cell's picture.
  if (args.Tag != bgImageUrl) return;
  using enum LocalMessageType;
  switch (event.Type()) {
    case DownloadUpdate:
      SelfSetActive(_progressTex ? _progressTex->GetNode() : Handle<Node>(), true);
      // The cast drops the fraction: a progress of 0.429 shows as "42%...".
      SetContent(_progressTex, Format("{0}%...", static_cast<int>(args.Progress * 100)));
      break;
    case DownloadFailure:
      SelfSetActive(_progressTex ? _progressTex->GetNode() : Handle<Node>(), false);
      break;
    case DownloadSuccessful:
      ShowRawImage();
      break;
    default:
      break;
  }
}

void ActivityGiftDotItem::Awake() {
  BaseItem::Awake();
  _choose = Find<Image>("Choose");
}

void ActivityGiftDotItem::SetChoose(bool isChoose) {
  SelfSetActive(_choose ? _choose->GetNode() : Handle<Node>(), isChoose);
}

void GiftItem::ParseData(const std::string& data) {
  // Zeroed first, so a short string leaves nothing of the previous reward. "1_205_3" gives type 1,
  // id 205, count 3 and weight 0; a part that is no number gives 0, and parts after the fourth are
  // ignored.
  type = id = count = weight = 0;
  const auto parts = engine::Split(data, '_');
  int* fields[] = {&type, &id, &count, &weight};
  for (size_t i = 0; i < parts.size() && i < std::size(fields); ++i) {
    *fields[i] = engine::TryParseInt(parts.at(i)).value_or(0);
  }
}

void GiftItem::SetData(const std::string& data) {
  ParseData(data);
  const auto icon = Find<Image>("single/Icon");
  if (icon) {
    if (type == kCurrencyReward) LoadSprite(icon, AssetsType::Currency, id);
    if (type == kItemReward) LoadSprite(icon, AssetsType::Item, id);
    if (type == kCharacterReward) {
      // A character's photo goes by the CardID of its row, not by the reward's id; without a row
      // the icon keeps its sprite.
      if (const auto character = Character_PropertyData::Get(id))
        LoadSprite(icon, AssetsType::JouneryPhotos, character->CardID);
    }
    icon->GetNode()->SetSize({kRewardIconSize, kRewardIconSize});
    icon->preserveAspect = true;
  }
  SetContent(Find<Text>("single/count"), "X " + std::to_string(count));
  if (const auto touch = Find<Button>("touch")) SetOnClick(touch, {this, &GiftItem::OnClick});
}

void GiftItem::SetData(Handle<Node> go, const std::string& data) {
  if (const auto item = go ? go->Get<GiftItem>() : Handle<GiftItem>()) item->SetData(data);
}

void GiftItem::OnClick() {
  // Currency and character rewards have no tip, so a touch on them does nothing.
  if (type != kItemReward) return;
  const Vec3 at = GetNode()->Position() + Vec3(0, kTipRaise, 0);
  Tip::SkipFunTip(id, at, {this, [] { BaseUIView::CloseView("OrderView"); }},
                  SkipFunArrowDirType::BottomType);
}

}  // namespace thornvale
