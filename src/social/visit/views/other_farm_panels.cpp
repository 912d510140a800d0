/*
 * Holds the visit center's tab panels and two small badges, one for rows of other players and one
 * for the visit icon. A panel empties its list and requests it again on every OnOpen; the board
 * also draws the player's head and lucky money. Editing the welcome text runs from the board
 * through the input popup and back: the popup calls ChangeWelcomMsgDone, which saves on the
 * server, and the result tells the popup whether it may send again.
 */
#include "social/visit/views/other_farm_panels.h"

#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/visit.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_farm_icon.h"
#include "social/visit/other_farm_input.h"
#include "social/visit/views/visit_lists.h"
#include "tables/AccountHeadIcon.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr int kLuckMoney = static_cast<int>(CurrencyType::LuckMoney);

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

}  // namespace

void OtherFarmTip::SetData(int64_t uid, std::vector<int> tags) {
  // Without a signed-in user the row counts as another player's. On the player's own row the badge
  // is hidden and its old tags stay unused.
  const bool own = Self() && Self()->Uid == uid;
  GetNode()->SetActive(!own);
  if (own) return;
  numbs = std::move(tags);
  _currentIndex = 0;
  count = 0;
  ShowTag();
}

void OtherFarmTip::ShowTag() {
  const std::string shown = numbs.empty() ? "" : std::to_string(numbs.at(_currentIndex));
  // The children are named after the tags, so tag 2 shows the child "2" and hides its siblings.
  for (const Handle<Node>& child : GetNode()->Children()) child->SetActive(child->name == shown);
  if (const auto animator = Get<Animator>()) animator->Play("Trans");
}

void OtherFarmTip::Update() {
  if (numbs.empty()) return;
  count += Clock::DeltaTime();
  // With tags 1 and 2, tag 1 stays for just over three seconds, then 2 follows, and the index
  // wraps from 1 back to 0. A single tag replays its animation at the same pace.
  if (count <= kSecondsATag) return;
  count = 0;
  _currentIndex = (_currentIndex + 1) % static_cast<int>(numbs.size());
  ShowTag();
}

// Messages win over likes for the animation; only the home island with visits open shows it.
void OtherFarmIcon::SetData(int likeNum, int msgNum) {
  for (const char* image : {"img", "img1", "img2"}) {
    if (const Handle<Node> node = GetNode()->FindDeep(image)) node->SetActive(false);
  }
  // With 3 likes and no messages this gives animation3; one message added makes it animation2, and
  // no news at all gives the plain animation.
  const char* clip = msgNum > 0 ? "animation2" : likeNum > 0 ? "animation3" : "animation";
  if (const auto animator = GetNode()->Get<Animator>()) animator->Play(clip);
  const auto visits = GameApp::Resolve<IOtherBuildFarmDataModule>();
  // The module is tested before it is asked, so a missing one hides the icon.
  GetNode()->SetActive(GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity() && visits &&
                       visits->VisitISUnlock());
}

void OtherFarmMessageBoard::OnOpen() {
  const Ref<UserData> self = Self();
  SetContent(Find<Text>("LevelText"), self->ExpLevel);
  // An icon or frame without a row in its table leaves the image as it is. The loads run in
  // _routines so that OnClose can stop them.
  if (const auto icon = AccountHeadIcon_event::Get(self->Icon))
    _routines.Start(LoadSprite(Find<Image>("Head/Icon"), icon->ImageUrl));
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(self->IconBg))
    _routines.Start(LoadSprite(Find<Image>("Head/IconSelect"), frame->Image));
  Refresh();
  OnClick("reText", {this, &OtherFarmMessageBoard::EditWelcome});
  const auto list = Find<OtherFarmMessageBoardEnScroll>("MessageBoardScrollbar");
  // Old rows go before the request, so they do not stand beside the fresh ones.
  list->Clean();
  _routines.Start(list->requestCommMessage());
}

void OtherFarmMessageBoard::OnClose() { _routines.StopAll(); }

void OtherFarmMessageBoard::Refresh() {
  SetContent(Find<Text>("luckyMoneyText"),
             GameApp::Resolve<IItemDataModule>()->getItemNumById(kLuckMoney));
}

void OtherFarmMessageBoard::SetWelcomMsg(const std::string& value) { _welcomeMsg = value; }

// The editor starts from the welcome text that the server holds.
void OtherFarmMessageBoard::EditWelcome() {
  // _welcomeMsg comes from the profile's reply through SetWelcomMsg, or from the last save, and
  // not from the label, whose text may be cut short with an ellipsis.
  OpenView("OtherFarmInputView",
           OtherFarmInput{.Title = Game::Localize("visit_title_welcome"),
                          .Tip = "",
                          .Content = _welcomeMsg,
                          .Call = {this, [this](OtherFarmInput input) -> Task<bool> {
                                     return ChangeWelcomMsgDone(input.Content);
                                   }}});
}

Task<std::string> OtherFarmMessageBoard::ChangeWelcomMsg(std::string content) {
  protos::UpdateWelcomeMsg_C request;
  request.welcomeMsg = content;
  const auto reply = co_await NetManager::Ask(request);
  // Without a reply nothing changes and the input popup stays open with the player's text.
  if (!reply) co_return std::string();
  // The label, the data module and the board take the text from the reply rather than the one
  // sent, so the three agree with the server.
  const std::string saved = reply->welcomeMsg;
  SetTextWithEllipsis(_myText, saved);
  GameApp::Resolve<IOtherBuildFarmDataModule>()->WelcomeMsg() = saved;
  _welcomeMsg = saved;
  Game::UI()->CloseView("OtherFarmInputView");
  Tip::T(Game::Localize("visit_welcome_save"));
  co_return saved;
}

Task<bool> OtherFarmMessageBoard::ChangeWelcomMsgDone(std::string content) {
  co_await ChangeWelcomMsg(content);
  // The popup is closed on a successful save, so one still open means failure, and false lets the
  // player send again. The returned string could not tell: it is empty after a failure, but also
  // when the player saves an empty welcome text.
  co_return !Game::UI()->IsOpened("OtherFarmInputView");
}

template <class List>
void OtherFarmListPanel<List>::OnOpen() {
  const auto list = GetNode()->template GetInChildren<List>();
  list->Clean();
  _routines.Start(list->requestCommMessage());
}

// The body of OnOpen lives in this source file, so each list type needs its instantiation here; a
// new list tab without one fails to link.
template class OtherFarmListPanel<OtherFarmMyMessageEnScroll>;
template class OtherFarmListPanel<OtherFarmVisitRecordEnScroll>;
template class OtherFarmListPanel<OtherFarmBlackListEnScroll>;

}  // namespace thornvale
