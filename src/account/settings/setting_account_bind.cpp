/*
 * Binds the player's account to a platform account, or restarts the game as another account. A
 * press on a row's button starts a platform sign-in, and its success posts a Bind_C request. The
 * answer is used in two places: the reply callback drops the first-bind reward, and handleEvent
 * updates the row or offers a switch. A switch signs in again, saves an AutoUserInfo for the next
 * run and restarts. Each row must be initialized before use and disposed of before its node goes.
 */
#include "account/settings/setting_account_bind.h"

#include <utility>

#include "core/auto_user_info.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Common.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// What the server answers to a bind of a platform account that another game account holds.
constexpr int kAlreadyBound = 1014;
// For this code and the next, handleEvent offers to switch to the account that holds the platform
// account.
constexpr int kFacebookHasAnother = 1015;
constexpr int kGoogleHasAnother = 1016;
// The ID of the row in Common_items whose value is the reward text.
constexpr int kFirstBindReward = 280;
constexpr float kRestartDelay = 2;

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }
std::string Raw(std::string_view key) { return Game::LocalizationService()->GetRawString(key); }

// The comparison ignores case, so "google" and "GOOGLE" both give Google. A name that matches no
// platform gives Visitor instead of an error, and callers then pass on Visitor's number.
ThirdPlatform PlatformNamed(const std::string& name) {
  for (const ThirdPlatform platform : EnumValues<ThirdPlatform>()) {
    if (ToLower(EnumName(platform)) == ToLower(name)) return platform;
  }
  return ThirdPlatform::Visitor;
}

Task<> RestartAfterSwitch(bool logOutFirst) {
  // The wait comes first, then the optional log-out. The restart stays last because it ends the
  // run that would do the other steps.
  co_await DelayReal(kRestartDelay);
  if (logOutFirst) Game::Sdk()->Logout();
  Game::Sdk()->RestartGame();
}

// The owner is used for the log line only. Both callbacks have no owner and touch neither the row
// nor the view that started the sign-in, so either may be gone by the time the platform answers.
void SignInToSwitch(ThirdPlatform platform, std::string owner, bool logOutFirst) {
  Log::Debug(
      logOutFirst ? "{0} OnBindBtnClicked Platform = {1}" : "{0} OnBtnGoClicked Platform = {1}",
      owner, EnumName(platform));
  ThirdLoginData signIn;
  signIn.Platform = platform;
  signIn.Tag = EnumName(ThirdLoginTag::ChangedAccount);
  signIn.IsValid = true;
  signIn.onSuccess = {kNoOwner, [logOutFirst](const LoginResultInfo& info) {
                        // The record names the platform that the sign-in reported, not the one
                        // requested. It is saved before Load reads it again, and both happen
                        // before the restart, so that the next run finds the new platform.
                        AutoUserInfo{.UID = 0,
                                     .Token = "",
                                     .isValid = true,
                                     .PlatformId = static_cast<int>(PlatformNamed(info.platform))}
                            .Save();
                        AutoUserInfo::Load();
                        RestartAfterSwitch(logOutFirst);
                      }};
  // A failed sign-in shows a tip and saves nothing, so the player stays in the present account.
  signIn.onFail = {kNoOwner,
                   [] { Tip::P1(Raw("qiehuanzhanghaoshibai"), {}, "btn_ok", "ui_tips"); }};
  Game::Sdk()->ThirdLogin(signIn);
}

}  // namespace

void SwitchAccount(ThirdPlatform platform, const std::string& owner, bool logOutFirst) {
  // Missing user data counts as unbound, so the warning appears then too. Its callback holds a
  // copy of `owner`, since the reference may not outlive this call.
  const auto self = Self();
  if (self && self->IsBindAccount()) return SignInToSwitch(platform, owner, logOutFirst);
  Tip::P2(Raw("cizhanghaoweibangding"), {kNoOwner, [platform, owner, logOutFirst] {
                                           SignInToSwitch(platform, owner, logOutFirst);
                                         }});
}

void SettingAccountBind::Initialize(ThirdPlatform thirdPlatform) {
  // Platforms that cannot be bound are refused before any field or widget changes.
  if (thirdPlatform == ThirdPlatform::Test || thirdPlatform == ThirdPlatform::Visitor)
    throw std::invalid_argument(Format("ThirdPlatform '{0}' is error .", EnumName(thirdPlatform)));
  _thirdPlatform = thirdPlatform;
  // The platform's enum name is both the title and the name of the sprite, so a new platform needs
  // a sprite of the same name.
  title->SetText(EnumName(thirdPlatform));
  LoadSprite(icon, EnumName(thirdPlatform));
  // A bound row can neither ask nor wait for an answer, so it returns before the click handler and
  // the subscription are set.
  if (IsBindThirdPlatform(thirdPlatform)) return setBindBtnState(false);
  setBindBtnState(true);
  SetOnClick(bindBtn, {this, &SettingAccountBind::OnBindBtnClicked});
  EventSystem::Instance().subscribeEvent(protos::Bind_C::kId, this);
}

// Without user data the answer is false, so a row shows its bind button. Platforms without a case
// here throw, which means that a new row needs a case of its own.
bool SettingAccountBind::IsBindThirdPlatform(ThirdPlatform thirdPlatform) {
  const auto self = Self();
  if (!self) return false;
  switch (thirdPlatform) {
    case ThirdPlatform::Google:
      return self->IsBindGoogle();
    case ThirdPlatform::Facebook:
      return self->IsBindFacebook();
    case ThirdPlatform::Apple:
      return self->IsBindApple();
    case ThirdPlatform::AppleGameCenter:
      return self->IsBindAppleGamecenter();
    default:
      throw std::out_of_range("thirdPlatform");
  }
}

// `isConnect` means that the account can still be bound, not that it is. True gives a live button
// with the red tip and the bind text; false gives a disabled one with the bound text. If the
// `bound` node is missing, nothing changes.
void SettingAccountBind::setBindBtnState(bool isConnect) {
  if (!bound) return;
  bound->SetActive(false);
  faceboolredtip->SetActive(isConnect);
  SetSaturationMaterial(bindBtn->GetNode(), !isConnect);
  bindBtn->interactable = isConnect;
  Text_BindBtn->SetText(Game::Localize(isConnect ? "UI_SET_Account_bind" : "UI_SET_Account_Bound"));
}

// Also called for rows that were bound from the start and never subscribed. Closing the rows
// counts as having seen them, so the red mark is cleared here even if no button was pressed.
void SettingAccountBind::Dispose() {
  SetOnClick(bindBtn, {});
  EventSystem::Instance().unsubscribeEvent(protos::Bind_C::kId, this);
  SetFaceBookBindRedState();
}

void SettingAccountBind::SetFaceBookBindRedState() {
  // The accessor gives a reference, so the next line writes the shared flag itself. It is raised
  // before the dispatch: a listener that calls back in here returns at once, and the event goes
  // out only when the flag changes.
  if (CConst::IsShowFaceBookBindView()) return;
  CConst::IsShowFaceBookBindView() = true;
  Game::Event().Dispatch(LocalMessageType::ShowFaceBookBindRedState);
}

void SettingAccountBind::OnBindBtnClicked() {
  Game::Sdk()->ViewButtonClick("SettingView", "BindBtnClicked_绑定按钮",
                               std::string(EnumName(_thirdPlatform)) + "_1Google 2Facebook");
  Log::Debug("{0} OnBindBtnClicked Platform = {1}", "SettingAccountBind", EnumName(_thirdPlatform));
  ThirdLoginData signIn;
  signIn.Platform = _thirdPlatform;
  // This tag tells the sign-in apart from the ChangedAccount one that SignInToSwitch makes.
  // Success is tied to this row because it posts the row's request, while the failure tip needs no
  // row.
  signIn.Tag = EnumName(ThirdLoginTag::BindAccount);
  signIn.IsValid = true;
  signIn.onSuccess = {this, &SettingAccountBind::OnBindAccountSuccessful};
  signIn.onFail = {kNoOwner, &SettingAccountBind::OnBindAccountFailed};
  Game::Sdk()->ThirdLogin(signIn);
  SetFaceBookBindRedState();
}

void SettingAccountBind::OnBindAccountFailed() {
  Tip::P1(Raw("zhanghaobangdingshibai"), {}, "btn_ok", Game::Localize("14"));
}

void SettingAccountBind::OnBindAccountSuccessful(const LoginResultInfo& info) {
  // The success callback can still carry a result marked as failed; that one is dropped without a
  // tip.
  if (!info.success) return;
  protos::Bind_C request;
  request.platformId = info.id;
  request.platformToken = info.idToken;
  request.mail = info.email;
  request.platformType = static_cast<int>(PlatformNamed(info.platform));
  // Raised before the post, so that an answer is matched to this row however soon it comes.
  _bindPending = true;
  // The reward callback has no owner and uses nothing of the row, so it does not depend on the
  // settings staying open. The second one is tied to the row because it lowers the row's flag.
  NetManager::Post(request,
                   {kNoOwner,
                    [](const Ref<protos::Bind_S>& reply) {
                      if (!reply->isFirstBind) return;
                      // The reply says only whether this was the first bind; what drops is read
                      // from the local table. Without that row nothing drops.
                      const auto row = Common_items::Get(kFirstBindReward);
                      if (!row) return;
                      const std::string reward = row->value;
                      DropHelper::Drop(
                          DropSetting(CovertToMultAssets(reward)).From({0, 0}, PosType::Screen),
                          {});
                    }},
                   {this, [this](int) { _bindPending = false; }});
}

// Only the row that asked takes the answer: a refusal would otherwise mark or switch every row.
void SettingAccountBind::handleEvent(const EventObject& eventObject) {
  // The flag is lowered only for a Bind_C event, because the first test ends the condition for
  // other events. With both rows subscribed and Facebook asking, the Google row finds its flag
  // false and leaves.
  if (!eventObject.Is(protos::Bind_C::kId) || !std::exchange(_bindPending, false)) return;
  const auto& package = eventObject.Data<NetResponsePackage>();
  if (package.HasError()) {
    // A switch ends in a restart, so none is offered while a guide is running. The platform to
    // switch to follows from the error code, not from the row.
    const bool guide = Game::Guide()->HasGoingGuide();
    if (package.ErrorCode == kGoogleHasAnother && !guide)
      SwitchAccount(ThirdPlatform::Google, "SettingAccountBind");
    if (package.ErrorCode == kFacebookHasAnother && !guide)
      SwitchAccount(ThirdPlatform::Facebook, "SettingAccountBind");
    if (package.ErrorCode == kAlreadyBound) setBindBtnState(false);
    return;
  }
  const auto reply = package.GetData<protos::Bind_S>();
  // The row is marked bound only if the reply names its own platform; another type leaves it
  // unchanged.
  if (reply && reply->platformType == static_cast<int>(_thirdPlatform)) setBindBtnState(false);
}

}  // namespace thornvale
