/*
 * Draws the prosperity page: a strip of building cards, the effect tiers of the chosen building,
 * and buttons to collect its gift, open the ranking or go to the skin shop. The building held in
 * buildInfoNow is the shared state. A card tap replaces it through OnBuildChange, and UpdateView
 * then redraws everything that depends on it, as it also does on EVENT_PROSPERITY_UPDATE. Tier
 * rows are thrown away and rebuilt on each redraw, while the cards last until ReleaseBanner. A tap
 * on a tier goes up to the page, which passes the tier's ID to all rows so that they agree on
 * whose tip is open.
 */
#include "social/prosperity/views/prosperity_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "buildings/skins/skin_view_args.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "social/prosperity/views/banner_view.h"
#include "tables/AssetsUtil.h"
#include "tables/BuildingGift.h"
#include "tables/Prosperity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Both names serve twice: as the key looked up in AssetsUtil_Ui to see whether the view is there,
// and as the name given to OpenView.
constexpr char kSkinPopUp[] = "SkinPopUp";
constexpr char kSkinShop[] = "BuildingSkinMainView";

ProsperityData& Prosperity() { return *Game::Data().Get<ProsperityData>(); }

// May come back null, so callers test the result before using it.
Ref<IEnterGamePopupImpl> PopupQueue() { return GameApp::Resolve<IEnterGamePopupImpl>(); }

}  // namespace

// The row has to be stored before UpdateView, which reads its threshold, gain type and icon from
// tab.
void ItemChildProsperity::InitUI(Ref<Prosperity_data> row, int score,
                                 Callback<void(int)> callback) {
  tab = std::move(row);
  onClickIconCallback = std::move(callback);
  OnClick("BtnTip", {this, &ItemChildProsperity::ShowTip});
  UpdateView(score);
}

void ItemChildProsperity::UpdateView(int score) {
  SetContent(Find<Text>("Num"), tab->NeedProsperityNum);
  // A tier that shortens a time gets the down arrow, and every other gain type gets the up arrow.
  const bool shortens = tab->GainType == static_cast<int>(ProsperityGainType::IncreaseSpeed);
  Find("Arrow/Down")->SetActive(shortens);
  Find("Arrow/Up")->SetActive(!shortens);
  const Handle<Image> icon = Find<Image>("Icon");
  // The sprite loads as a routine of this row, while the tint below is applied at once without
  // waiting for it.
  _routines.Start(LoadSprite(icon, tab->Icon));
  // Reaching the threshold exactly counts as reached: with a threshold of 500, a score of 499 is
  // gray and 500 is white.
  const Color tint = score < tab->NeedProsperityNum ? ColorGray : kWhite;
  for (const auto& image : {Find<Image>("Arrow/Up"), Find<Image>("Arrow/Down"), icon})
    image->color = tint;
}

// The row does not open its own tip. It reports its ID to the page, which answers by calling
// CtrlTip on all the rows.
void ItemChildProsperity::ShowTip() { onClickIconCallback(tab->ID); }

void ItemChildProsperity::CtrlTip(int tid) {
  // Called on the rows that were not tapped too, so a different ID hides this tip.
  isStartTimer = tid == tab->ID;
  Find("Tip")->SetActive(isStartTimer);
  const bool shortens = tab->GainType == static_cast<int>(ProsperityGainType::IncreaseSpeed);
  // A shortening gain is an amount of time and is formatted as one; other gains are written as
  // plain numbers.
  const std::string amount =
      shortens ? TimeUtil::Format_1(tab->GainNum) : std::to_string(tab->GainNum);
  SetTips(Find<Text>("Tip/TipBg/txtTip"), tab->GainEffectDescription, amount);
}

void ItemChildProsperity::Update() {
  if (!isStartTimer) return;
  timer += Clock::DeltaTime();
  if (timer < totalTime) return;
  timer = 0;
  Find("Tip")->SetActive(false);
}

void ProsperityView::InitUI() {
  SetOnClickWithAudio(Find<Button>("BtnClose"), {this, [this] { CloseView(); }});
  SetOnClickWithAudio(Find<Button>("BtnRank"), {this, &ProsperityView::OnClickRank});
  SetOnClickWithAudio(Find<Button>("Bottom/Right/BtnReceive"),
                      {this, &ProsperityView::OnClickReceive});
  SetOnClickWithAudio(Find<Button>("Bottom/Right/BtnGo"), {this, &ProsperityView::OnClickGo});
  bannerView = Find("BannerScrollView")->GetOrAdd<BannerView>();
  bannerContent = Find("ContentBanner");
  bannerTemplate = Find("ContentBanner/ItemProsperity");
  childProsperityItem = Find("ItemChildProsperity");
  childProsperityItemContent = Find("ContentChildPro");
}

void ProsperityView::onOpen(const Payload& arg) {
  // Bound before the request below, so that an update raised from then on already finds the page
  // listening.
  BindEvent(LocalMessageType::EVENT_PROSPERITY_UPDATE, {this, &ProsperityView::UpdateView});
  BindEvent(LocalMessageType::EVENT_PROSPERITY_COLLECT_BUILD,
            {this, &ProsperityView::OnBuildCollected});
  Prosperity().ReqGetProsperData();
  const auto& builds = Prosperity().GetBuildAll();
  // The first building is chosen until a card reports another. With no buildings the choice is
  // null, and the methods that use it check for that.
  buildInfoNow = builds.empty() ? nullptr : builds.front();
  // The cards must exist before UpdateView, which refreshes them, and before TweenToFocus, which
  // needs the banner initialised with their count.
  BuildBanner();
  UpdateView();
  // An integer argument picks which focus lookup is used; any other argument, or none, leaves the
  // choice to ProsperityData.
  const int index =
      arg.Is<int>() ? Prosperity().GetFocusIndex(arg.Get<int>()) : Prosperity().GetFocusIndex();
  bannerView->TweenToFocus(index);
}

void ProsperityView::BuildBanner() {
  // Lets go of the cards of an earlier build first, so buildItems holds one entry per building and
  // its size is the right count for Init.
  ReleaseBanner();
  for (const auto& build : Prosperity().GetBuildAll()) {
    const Handle<Node> card = Instantiate(bannerTemplate, bannerContent);
    card->SetActive(true);
    const auto item = card->GetOrAdd<BannerItem>();
    item->InitUI(bannerView, build, {this, &ProsperityView::OnBuildChange});
    buildItems.push_back(item);
  }
  bannerContent->SetLocalPosition(Vec3(0));
  bannerView->Init(static_cast<int>(buildItems.size()), bannerContent);
}

void ProsperityView::ReleaseBanner() {
  // The banner is stopped before its cards are released, so it is not still moving them. The check
  // covers a view that has not been set up yet.
  if (bannerView) bannerView->Stop();
  for (const auto& item : buildItems) {
    if (item) item->Release();
  }
  buildItems.clear();
}

void ProsperityView::UpdateView() {
  for (const auto& item : buildItems) {
    if (item) item->UpdateView();
  }
  const int score = Prosperity().GetProsperityNum();
  ShowTiers(score);
  ShowEffects();
  SetContent(Find<Text>("BtnProsperity/txtPros"), score);
  // BtnReceive and BtnGo are never shown together. A waiting gift shows the first; otherwise the
  // second appears if the skin shop view exists, and if not, both stay hidden.
  const bool waiting = buildInfoNow && buildInfoNow->AvailableForCollection();
  Find<Slider>("BottomCenter/SliderChildPro")
      ->SetValueSilently(buildInfoNow ? buildInfoNow->GetEffectProgress() : 0);
  Find("Bottom/Right/BtnReceive")->SetActive(waiting);
  Find("Bottom/Right/BtnGo")->SetActive(!waiting && AssetsUtil_Ui::Get(kSkinShop));
  Find("BtnRank/RedNotice")->SetActive(Prosperity().HasUnCollectedRankReward());
}

void ProsperityView::ShowTiers(int score) {
  // Old rows go even when no building is chosen, so that the tiers of a former choice do not
  // linger. Any open tip goes with its row.
  for (const auto& item : itemChildProsperities) {
    if (item) item->itemDestroy();
  }
  itemChildProsperities.clear();
  if (!buildInfoNow) return;
  for (const auto& tier : buildInfoNow->GetEffectList()) {
    const Handle<Node> node = Instantiate(childProsperityItem, childProsperityItemContent);
    node->SetActive(true);
    const auto item = node->GetOrAdd<ItemChildProsperity>();
    item->InitUI(tier, score, {this, &ProsperityView::OnClickEffectIcon});
    itemChildProsperities.push_back(item);
  }
}

void ProsperityView::ShowEffects() {
  if (!buildInfoNow) return;
  const char* texts[] = {"txtProsperityGainNum1", "txtProsperityGainNum2", "txtProsperityGainNum3"};
  // Gains are numbered from 1 and the array from 0, so gain 3 fills texts[2],
  // txtProsperityGainNum3.
  for (int gain = 1; gain <= 3; ++gain)
    SetContent(Find<Text>(texts[gain - 1]), buildInfoNow->GetEffectDesc(gain));
  const auto base =
      BuildingGiftCfg::Instance().GetListByMainCityId(buildInfoNow->GetRepairBuildId());
  const auto rewards = CovertToMultAssets(base.at(0)->Reward);
  // Only the first reward of the first gift row gives the icon; with no rewards the icon stays as
  // it was.
  if (!rewards.empty())
    LoadSprite(Find<Image>("ItemDeliveerable/gold"), rewards.front().type, rewards.front().id);
  RebuildLayout(Find("txtProsperityGainNum1"));
}

void ProsperityView::OnBuildChange(Ref<ProsperityBuildInfo> build) {
  // Compares IDs rather than references, so choosing the same building again neither rebuilds the
  // tiers nor closes an open tip.
  if (buildInfoNow && buildInfoNow->GetTid() == build->GetTid()) return;
  buildInfoNow = std::move(build);
  UpdateView();
}

void ProsperityView::OnClickReceive() {
  if (buildInfoNow) Prosperity().ReqGetProsperGift(buildInfoNow);
}

void ProsperityView::OnClickRank() {
  // The ranking opens from the request's callback, not at the tap itself.
  Prosperity().ReqRankList({this, [] { ShowView("ShipRankViewPros"); }});
}

void ProsperityView::OnClickGo() {
  // onClose asks this queue for its next popup, so the queue is interrupted before CloseView,
  // ahead of opening the skin shop.
  if (const auto queue = PopupQueue(); queue && queue->IsPopped()) queue->Interrupt();
  CloseView();
  OpenView(kSkinShop);
}

void ProsperityView::OnClickEffectIcon(int tid) {
  for (const auto& item : itemChildProsperities) {
    if (item) item->CtrlTip(tid);
  }
}

// Where the skin popup is not there to show the building won, the reward popup shows it.
void ProsperityView::OnBuildCollected(const EventObject& event) {
  // An event that carries some other payload is ignored, since the building ID can only be read
  // from a ProsperityBuildInfo.
  if (!event.m_eventData.Is<Ref<ProsperityBuildInfo>>()) return;
  const int building = event.Data<Ref<ProsperityBuildInfo>>()->GetRepairBuildId();
  if (AssetsUtil_Ui::Get(kSkinPopUp)) {
    OpenView(kSkinPopUp, SkinPopUpData{.id = building, .num = 1, .isBtn = true});
    return;
  }
  OpenView("RewardView", RewardModule(AssetsEntry{AssetsType::Building, building, 1}));
}

void ProsperityView::onClose() {
  ReleaseBanner();
  for (const auto& item : itemChildProsperities) {
    if (item) item->itemDestroy();
  }
  itemChildProsperities.clear();
  BaseDialog::onClose();
  // Comes last, once the page has dropped its cards and rows and the base dialog has closed.
  if (const auto queue = PopupQueue()) queue->PopupNext();
}

}  // namespace thornvale
