/*
 * Draws the progress toward the stage box from the player's invitation record, shares the invite
 * link and claims the box. `Refresh` turns the record into text, slider and buttons, both on
 * opening and after a claim's reply. A claim goes out through `InvitationDataImpl` and comes back
 * to `OnStageAward`, with `_claiming` holding off a second one in between. The tip and the ready
 * box share one animator and run on delayed calls, which the flags `mAniShowing` and
 * `mIsShowBoxAni` keep in check.
 */
#include "activities/invitation/views/invitation_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/invitation/invitation_data_impl.h"
#include "core/config_service.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/user_data_module.h"
#include "protos/invite.h"
#include "protos/login_data.h"
#include "services/platform/sdk_service.h"
#include "social/other_build_farm_data_module.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kViewName[] = "InvitationView";
constexpr char kShareButton[] = "邀请按钮";
// The invitation's registration reads the same key to decide whether an energy shortage still
// offers this page, so both texts must change together.
constexpr char kSharedKey[] = "{0}InvitationViewClickInvitationFun";
constexpr float kFirstTipAfter = 0.5f;
constexpr float kFirstTipSeconds = 1;
constexpr float kTapTipSeconds = 2;
constexpr float kTipFadeSeconds = 0.3f;
constexpr float kBoxReadyAfter = 0.1f;
constexpr float kBoxReadyEvery = 3;

Ref<protos::InviteRewardDataBean> Record() {
  return Injected<InvitationDataImpl>()->GetInvitaionData();
}

// Friends beyond the goal count too: 6 of 5 is as ready as 5 of 5.
bool BoxIsReady(const protos::InviteRewardDataBean& record) {
  return record.stageCurNum >= record.stageMaxNum;
}

// Currencies, then items, then heroes (shown as one); other kinds are not shown.
std::vector<AssetsEntry> BoxRewardShown(const protos::InviteRewardDataBean& record) {
  std::vector<AssetsEntry> shown;
  // One pass for each type makes the order, and within a type the record's own order stays. An
  // item listed before a currency still comes out after it.
  for (const AssetsType type : {AssetsType::Currency, AssetsType::Item, AssetsType::Hero}) {
    for (const auto& asset : record.stageAssets) {
      if (asset->AssetsType != static_cast<int>(type)) continue;
      if (type == AssetsType::Hero) {
        shown.push_back({type, asset->AssetsCid, 1});
      } else if (asset->AssetsNum >= 1) {
        shown.push_back({type, asset->AssetsCid, asset->AssetsNum});
      }
    }
  }
  return shown;
}

std::string InviteLink() {
  return GameApp::Resolve<IConfigService>()->GetValue<std::string>("attribution", "invite_link");
}

}  // namespace

void InvitationView::InitUI() {
  mGiftAni = Find<Animator>("GiftSpawn");
  mTipCommon = GetDict("TipCommon");
  OnClick("InvitationButton", {this, &InvitationView::Invitation});
  OnClick("Close", {this, [this] { CloseView(); }});
  OnClick("BoxButton", {this, [this] {
                          ClaimBox();
                          ShowTip(kTapTipSeconds);
                          SelfSetActive(mTipCommon, true);
                        }});
  OnClick("GetAwardButton", {this, [this] {
                               ShowTip(kTapTipSeconds);
                               SelfSetActive(mTipCommon, true);
                               ClaimBox();
                             }});
}

void InvitationView::onOpen(const Payload&) {
  // An earlier opening may have closed with a tip or a claim still pending. Flags left set would
  // block the first tip and the next claim.
  mAniShowing = false;
  _claiming = false;
  SelfSetActive(mTipCommon, false);
  DelayedCall(kFirstTipAfter, {this, [this] { ShowTip(kFirstTipSeconds); }});
  Refresh();
}

void InvitationView::subscribeEvents(EventSystem&) {
  BindEvent(protos::InviteStageRewardGet_C::kId, {this, &InvitationView::OnStageAward});
}

void InvitationView::Refresh() {
  if (const auto record = Record()) {
    // A goal of 0 would divide by zero below and also make the box count as ready.
    if (record->stageMaxNum == 0) {
      Log::Error("Invitation View InviteRewardDataBean error{0}", 0);
      return;
    }
    // The text stops at the goal: 7 friends of 5 read "5/5".
    const int shown = std::min(record->stageCurNum, record->stageMaxNum);
    Find<Text>("mailContent (2)")
        ->SetText(Game::Localize("FaceBook_Share_4") + std::to_string(shown) + "/" +
                  std::to_string(record->stageMaxNum));
    // Cast before the division, since 2 of 5 must give 0.4 and integers would give 0.
    Find<Slider>("Slider")->SetValue(static_cast<float>(record->stageCurNum) /
                                     static_cast<float>(record->stageMaxNum));
    ShowBoxReward(*record);
    mIsShowBoxAni = BoxIsReady(*record);
    if (mIsShowBoxAni) PlayBoxReady();
    // The claim and invite buttons take turns: just one of them shows at a time.
    SelfSetActive(GetDict("GetAwardButton"), mIsShowBoxAni);
    SelfSetActive(GetDict("InvitationButton"), !mIsShowBoxAni);
  }
  Find<Text>("TitleRoot/Title")->SetText(Game::Localize("FaceBook_Share_8"));
}

void InvitationView::ShowBoxReward(const protos::InviteRewardDataBean& record) {
  const std::vector<AssetsEntry> shown = BoxRewardShown(record);
  if (shown.empty()) return;
  const AssetsEntry& first = shown.front();
  const Handle<Image> icon = Find<Image>("ItemContent/TipPopupView_Item2/itemIcon");
  // The old icon goes first, so it does not stand for the new reward until that one's sprite is
  // set.
  icon->sprite = nullptr;
  LoadSprite(icon, first.type, first.id);
  Find<Text>("ItemContent/TipPopupView_Item2/count")->SetText(std::to_string(first.count));
}

// The box opens once enough friends have joined, and one claim waits for its reply.
void InvitationView::ClaimBox() {
  const auto record = Record();
  if (!record || !BoxIsReady(*record) || _claiming) return;
  // Set before the request, so a tap on either box button sends nothing more until `OnStageAward`
  // clears it.
  _claiming = true;
  Injected<InvitationDataImpl>()->RequestStageAward();
}

// The link ends in the player's short id, so id 1234 gives "?adj_uid=1234". The flag is saved
// under the player's own id, so another account on the device keeps its own.
void InvitationView::Invitation() {
  const auto users = Injected<IUserDataModule>();
  const auto sdk = Injected<ISdkService>();
  sdk->ShareToNativePlantForm(Game::Localize("FaceBook_Share_9") + " " + InviteLink() +
                              "?adj_uid=" + users->ShortId);
  const int64_t visited = Injected<IOtherBuildFarmDataModule>()->OtherUserId();
  sdk->ViewButtonClick(kViewName, kShareButton, Format("{0}_{1}", users->UiD, visited));
  Game::Storage()->UserSave(Format(kSharedKey, users->UiD), 1);
}

void InvitationView::ShowTip(float seconds) {
  // A call during a running tip does nothing, since its delayed calls would overlap with those
  // already waiting and hide the tip early.
  if (std::exchange(mAniShowing, true)) return;
  SelfSetActive(mTipCommon, true);
  if (mGiftAni) {
    mGiftAni->SetEnabled(true);
    mGiftAni->Play("fb_tips", 0);
  }
  DelayedCall(seconds, {this, [this] {
                          if (mGiftAni) mGiftAni->Play("fb_tips 0", 0);
                        }});
  // With 2 seconds, the closing animation starts at 2.0 and the tip is hidden at 2.3, which leaves
  // it time to fade.
  DelayedCall(seconds + kTipFadeSeconds, {this, [this] {
                                            if (mGiftAni) mGiftAni->SetEnabled(false);
                                            SelfSetActive(mTipCommon, false);
                                            mAniShowing = false;
                                          }});
}

// Schedules itself again every 3 seconds while the box is ready. The chain has no other end than
// `mIsShowBoxAni` turning false, in `Refresh` or `onClose`, or the animator being gone.
void InvitationView::PlayBoxReady() {
  if (!mGiftAni || !mIsShowBoxAni) return;
  DelayedCall(kBoxReadyAfter, {this, [this] {
                                 if (!mGiftAni) return;
                                 mGiftAni->SetEnabled(true);
                                 mGiftAni->Play("libao", 0);
                               }});
  DelayedCall(kBoxReadyEvery, {this, &InvitationView::PlayBoxReady});
}

void InvitationView::OnStageAward(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  // Cleared before the reply is read, so an answer without data also lets the player claim again.
  _claiming = false;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::InviteStageRewardGet_S>();
  if (!reply) return;
  if (!reply->assets.empty()) {
    OpenView("RewardView", RewardModule(ProtoToAssets(reply->assets), {}, true));
  }
  Refresh();
}

void InvitationView::onClose() {
  BasePopup::onClose();
  if (mGiftAni) mGiftAni->SetEnabled(false);
  mIsShowBoxAni = false;
  const auto popups = Injected<IEnterGamePopupImpl>();
  // The page can also be opened from an energy shortage, and then there may be no enter-game popup
  // to follow.
  if (popups->IsPopped()) popups->PopupNext();
}

}  // namespace thornvale
