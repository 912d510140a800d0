/*
 * Runs two blind box icons of the HUD strip, each deciding for itself whether it shows. Initialize
 * wires the button and sets the first state; after that every subscribed event goes through
 * handleEvent to SetIceGiftNewBtn, which works the state out afresh whatever the event carries.
 * One icon queues the gift collection on its blind box page, the other opens the hub on the normal
 * box. Subscribing and unsubscribing must name the same events, and Dispose takes the click
 * handlers off.
 */
#include "activities/blind_box/views/blind_box_icons.h"

#include "activities/blind_box/blind_box_activity_module.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "protos/gift.h"
#include "services/platform/sdk_service.h"
#include "tables/GiftBag.h"
#include "tables/PhotoCard.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kCollection[] = "ActivityCollectionView";
constexpr char kBlindBoxPage[] = "BlindBoxActivityView";
constexpr char kHub[] = "OperatingCenterView";
// The kind handed to both IsOpen and GetIAPStorer, which must ask about the same box.
constexpr int kNormalBox = 2;

// One helper serves both directions, with the flag choosing between them, so each icon's two calls
// differ only in that flag.
template <class Icon>
void Subscribe(EventSystem& events, Icon* icon, std::initializer_list<LocalMessageType> ids,
               bool on) {
  for (const LocalMessageType id : ids) {
    if (on) {
      events.subscribeEvent(id, icon);
    } else {
      events.unsubscribeEvent(id, Sender(icon));
    }
  }
}

}  // namespace

void BlindBoxIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  // A button bound through Fields wins; otherwise the one on the icon's own node is used.
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &BlindBoxIcon::OnBlindBoxBtnClick});
  SetIceGiftNewBtn();
}

void BlindBoxIcon::SubscribeEvents(EventSystem& events) {
  Subscribe(events, this, {LocalMessageType::TipsBox, LocalMessageType::RefreshBindBoxIcon}, true);
}

// Keep this list equal to the one in SubscribeEvents, or an event left out here would stay
// subscribed.
void BlindBoxIcon::UnSubscribeEvents(EventSystem& events) {
  Subscribe(events, this, {LocalMessageType::TipsBox, LocalMessageType::RefreshBindBoxIcon}, false);
}

// The page that it opens shows the gathering box, so the icon shows while one can be bought.
void BlindBoxIcon::SetIceGiftNewBtn() {
  const auto boxes = GameApp::Resolve<BlindBoxActivityModule>();
  // The module is tested before it is asked for the box, so the icon hides when the module cannot
  // be resolved.
  GetNode()->SetActive(IBlindboxActivityImp->IsShow() && boxes &&
                       boxes->GetIAPStorer(static_cast<int>(BlindBoxSubType::Juhui)));
}

void BlindBoxIcon::OnBlindBoxBtnClick() {
  SdkService->ViewButtonClick("CommonView", "BlindBoxBtn_打开盲盒礼包", "");
  // The page name goes along as the collection's argument, and the opening is put into the UI
  // sequence instead of being done at once.
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kCollection, std::string(kBlindBoxPage))
                               .Tagged("open ActivityCollectionView"));
}

void BlindBoxIcon::Dispose() {
  GiftIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

void BlindBoxPhotoNewIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  // Both services must be resolved before SetIceGiftNewBtn at the end, which already queries the
  // module.
  iBlindBoxActivityImp = GameApp::Resolve<BlindBoxActivityModule>();
  SdkService = GameApp::Resolve<ISdkService>();
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &BlindBoxPhotoNewIcon::OnClick});
  SetIceGiftNewBtn();
}

void BlindBoxPhotoNewIcon::SubscribeEvents(EventSystem& events) {
  Subscribe(events, this,
            {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, LocalMessageType::RefreshBindBoxIcon}, true);
}

void BlindBoxPhotoNewIcon::UnSubscribeEvents(EventSystem& events) {
  Subscribe(events, this,
            {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, LocalMessageType::RefreshBindBoxIcon},
            false);
}

// The red state is read from the node itself, so it follows whatever last switched that node; with
// no node bound it is false.
bool BlindBoxPhotoNewIcon::IsRedState() const { return GiftNewRed && GiftNewRed->ActiveSelf(); }

void BlindBoxPhotoNewIcon::SetIceGiftNewBtn() {
  // With a button, only the button's node is switched; without one, the icon's own node is.
  const Handle<Node> shown = mainBtn ? mainBtn->GetNode() : GetNode();
  // A closed box ends here, so its record, countdown and card picture are looked up only while it
  // is open.
  if (!iBlindBoxActivityImp->IsOpen(kNormalBox)) {
    shown->SetActive(false);
    return;
  }
  shown->SetActive(true);
  _iapStorer = iBlindBoxActivityImp->GetIAPStorer(kNormalBox);
  coolDownId = iBlindBoxActivityImp->GetCoolDown(_iapStorer->id);
  // An id of zero or less means no countdown: no timer is attached, and the pill is hidden below.
  if (coolDownId > 0) AddTimerComponent(timerText->GetNode(), coolDownId);
  // The countdown's pill shows with it.
  SelfSetActive(timerText->GetNode()->Parent(), coolDownId > 0);
  ShowCardPack();
}

// The picture of the card pack that the box holds; of several, the last.
void BlindBoxPhotoNewIcon::ShowCardPack() {
  const auto package = iBlindBoxActivityImp->GetBlindBoxActivity(*_iapStorer);
  if (!package) return;
  for (const AssetsEntry& item : CovertToMultAssets(package->itemContent)) {
    if (item.type != AssetsType::JouneryPhotos) continue;
    // The loop runs on after a match, so a later pack replaces an earlier picture. A pack without
    // a table row changes nothing: if the first of two has a row and the second has none, the
    // first one's picture stays.
    if (const auto pack = PhotoCard_CardPack::Get(item.id)) LoadSprite(iconImage, pack->Icon);
  }
}

void BlindBoxPhotoNewIcon::OnClick() {
  SdkService->ViewButtonClick("CommonView", "BlindBoxBtn_盲盒活动--盲盒", "");
  OpenView(kHub, OperatingItemType::BlindBoxActivity_Normal);
}

void BlindBoxPhotoNewIcon::Dispose() {
  GiftIconBaseView::Dispose();
  // Handlers are removed by owner, which matches the owner given when the click was set.
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
