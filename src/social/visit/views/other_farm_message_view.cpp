/*
 * Runs the player's own visit center, a popup of four tabs with a form for red packets. Opening it
 * starts on the board and posts for the profile, whose reply fills the welcome text, the like
 * count and the comment switch. Tabs change through SelectTab, which closes the panels before it
 * opens the chosen one. The form checks its two numbers and hands them to a confirmation popup;
 * the reply to the packet comes back here as an event that refreshes the lucky money and empties
 * the fields.
 */
#include "social/visit/views/other_farm_message_view.h"

#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "instances/instance_data_module.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/user_side_modules.h"
#include "protos/visit.h"
#include "services/guide/guide_service.h"
#include "social/other_build_farm_data_module.h"
#include "social/visit/views/other_farm_panels.h"
#include "social/visit/views/red_packet_popups.h"
#include "social/visit/views/visit_lists.h"
#include "ui/common/tip.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// The order sets the tab numbers: VisitRecord at index 2 belongs to OtherFrameToggle3. kBoardTab
// and kVisitRecordTab must follow any change of order, and the names must match the nodes.
constexpr const char* kPanels[] = {"MessageBoard", "MyMessage", "VisitRecord", "BlackList"};
constexpr int kBoardTab = 0;
constexpr int kVisitRecordTab = 2;
// These two values travel both ways: as the type that a request asks for and as the state that a
// reply reports.
constexpr int kCloseComments = 1;
constexpr int kOpenComments = 0;
constexpr char kVisitGuide[] = "visit";
constexpr float kGuideDelay = 0.3f;
constexpr char kLongToast[] = "Prefab/UI/_Common/Tips/ToastTipAddTime";

int64_t OwnUid() { return Injected<IUserDataModule>()->GetSelfUser()->Uid; }

// A packet's amount or count: the key of the toast for text that is no number, or for one out of
// range; none when it is fine.
std::optional<int> ReadField(const Handle<InputField>& field, const char* notANumber,
                             const char* outOfRange) {
  const std::optional<int> value = TryParseInt(field->GetText());
  if (!value) Tip::T(Game::Localize(notANumber));
  // From 1 to 9999 passes; "0" and "10000" are toasted as out of range and give nothing. Text that
  // is no number has had its toast above, skips this test and returns its empty value below.
  if (value && (*value < 1 || *value > OtherFarmMessageView::kMostPerField)) {
    Tip::T(Game::Localize(outOfRange));
    return std::nullopt;
  }
  return value;
}

}  // namespace

void OtherFarmMessageView::InitUI() {
  for (int tab = 0; tab < kTabs; ++tab) {
    _panels.at(tab) = Find<OtherFarmPanel>(kPanels[tab]);
    const auto toggle = Find<Toggle>(Format("OtherFrameToggle{0}", tab + 1));
    toggle->onValueChanged.Set({this, [this, tab](bool on) {
                                  // A toggle reports being switched off as well, so the tab that
                                  // is left must be ignored here.
                                  if (on) SelectTab(tab);
                                }});
  }
  _messageBoard = Find<OtherFarmMessageBoard>("MessageBoard");
  // The board writes a newly saved welcome text into this label, so it needs the label before the
  // editor can be used.
  _messageBoard->ShowWelcomeIn(Find<Text>("myText"));
  _package1Field = Find<InputField>("package1Field");
  _package2Field = Find<InputField>("package2Field");
  OnClick("Close", {this, [this] { CloseView(); }});
  OnClick("Sure", {this, &OtherFarmMessageView::OnSureClick});
  OnClick("OtherFarmBtn", {this, [] {}});
  OnClick("ForbiddenBtn", {this, &OtherFarmMessageView::OnForbiddenClick});
  OnClick("Explane", {this, [] { OpenView("OtherFarmRedLuckyHelp"); }});
  OnClick("PraiseBtn",
          {this, [this] {
             RequestData::RequestPraisedData({this, [] { OpenView("Popup_tip_Emoji"); }});
           }});
  OnClick("Send", {this, &OtherFarmMessageView::onSendClick});
}

void OtherFarmMessageView::onOpen(const Payload&) {
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY, {this, [this] { _messageBoard->Refresh(); }});
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, [this] { _messageBoard->Refresh(); }});
  DrawCommentSwitch();
  // The toggle is set silently and the tab selected by hand, so the board loads even if this
  // toggle was already on, and is not loaded a second time by the toggle's callback.
  Find<Toggle>("OtherFrameToggle1")->SetOnSilently(true);
  SelectTab(kBoardTab);
  LoadProfile();
  // True when the island being visited is the player's own. Sure then just closes the center;
  // otherwise it travels to that island, and the label says which.
  const bool previewing = OwnUid() == OtherBuildFarmDataModule->OtherUserId();
  SetTips(Find<Text>("SureText"), previewing ? "visit_btn_confirm" : "visit_btn_preview");
  // OtherFarmRedLuckyMoney sends the request, so its result reaches this form as an event. A reply
  // without data leaves the typed numbers in place for another try.
  BindEvent(protos::sendRedPacket_C::kId,
            {this, [this](const EventObject& event) {
               if (!event.Data<NetResponsePackage>().GetData<protos::sendRedPacket_S>()) return;
               _messageBoard->Refresh();
               _package1Field->SetTextSilently("");
               _package2Field->SetTextSilently("");
             }});
  // The shake loops without end, so an earlier one is stopped before another starts on the same
  // node.
  if (_shake) _shake->Kill();
  _shake = TweenShakeScale(Find("ExplaneImage"), Vec3(0.2f), 1)->SetLoops(-1, LoopType::Yoyo);
  StartRoutine(StartGuideSoon());
}

Task<> OtherFarmMessageView::StartGuideSoon() {
  co_await Delay(kGuideDelay);
  const auto guide = Game::Guide();
  // Asked after the wait, so the answer is the one that holds at the moment the guide would start.
  if (GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity() &&
      guide->CanStartGuide(kVisitGuide))
    guide->StartPanelGuide(kVisitGuide);
}

// A reply that comes once the centre is closed, its copy perhaps freed, is left: the next opening
// asks again.
void OtherFarmMessageView::LoadProfile() {
  NetManager::Post(protos::getMyVisitUserData_C(),
                   {this, [this](const Ref<protos::getMyVisitUserData_S>& reply) {
                      if (!IsOpen()) return;
                      SetTextWithEllipsis(Find<Text>("myText"), reply->welcomeMsg);
                      _messageBoard->SetWelcomMsg(reply->welcomeMsg);
                      SetContent(Find<Text>("praisedText"), reply->likeCount);
                      // The flag reads against its name: it is true while comments are open, so a
                      // commentSwitch of 0 sets it and 1 clears it.
                      _isForbiddenMessage = reply->commentSwitch == kOpenComments;
                      DrawCommentSwitch();
                    }});
}

// The dots are drawn before the counts are cleared, so the chosen tab keeps its dot until the
// next change of tab.
void OtherFarmMessageView::SelectTab(int tab) {
  DrawRedDots();
  if (tab == kBoardTab) _userVisitData->CleanUserMsgNum();
  if (tab == kVisitRecordTab) _userVisitData->CleanUserLikeNum();
  // Sent after the counts are cleared, so that listeners which read them see the new state.
  if (tab == kBoardTab || tab == kVisitRecordTab) Broadcast(LocalMessageType::UserVisitDataRefresh);
  // The chosen panel is closed along with the rest, so the board stops its old routines before
  // OnOpen starts new ones.
  for (const auto& panel : _panels) {
    panel->GetNode()->SetActive(false);
    panel->OnClose();
  }
  _panels.at(tab)->GetNode()->SetActive(true);
  _panels.at(tab)->OnOpen();
}

void OtherFarmMessageView::DrawRedDots() {
  // Toggle names count from 1. The dots are switched off first, and then just the visit record (3)
  // and the board (1) can get theirs back.
  for (int tab = 1; tab <= kTabs; ++tab)
    Find(Format("OtherFrameToggle{0}/IconRed", tab))->SetActive(false);
  Find("OtherFrameToggle3/IconRed")->SetActive(_userVisitData->NewLikeCount > 0);
  Find("OtherFrameToggle1/IconRed")->SetActive(_userVisitData->NewMsgNum > 0);
}

void OtherFarmMessageView::DrawCommentSwitch() {
  // The icon is half transparent while comments are open and solid once they are closed.
  Find<Image>("ForbiddenImg")->color = kWhite.WithAlpha(_isForbiddenMessage ? 0.5f : 1);
  SetTips(Find<Text>("ForbiddenText"),
          _isForbiddenMessage ? "visit_silent_off" : "visit_silent_on");
}

void OtherFarmMessageView::OnForbiddenClick() {
  protos::OperationCommentSwitch_C request;
  // Asks for the opposite of the present state: true means open, so it sends 1 to close. The flag
  // itself changes when the reply comes and takes the state the server names.
  request.type = _isForbiddenMessage ? kCloseComments : kOpenComments;
  NetManager::Post(request, {this, [this](const Ref<protos::OperationCommentSwitch_S>& reply) {
                               _isForbiddenMessage = reply->type == kOpenComments;
                               DrawCommentSwitch();
                             }});
  DrawCommentSwitch();
  // The toast does not wait for the reply. It goes by the state before the change, so
  // visit_prompt_full belongs to a request to close.
  ToastTip::CreateTip(
      Game::Localize(_isForbiddenMessage ? "visit_prompt_full" : "visit_prompt_off"), {},
      kLongToast);
}

void OtherFarmMessageView::OnSureClick() {
  if (OwnUid() == OtherBuildFarmDataModule->OtherUserId()) return CloseView();
  VisitIslandOf(OwnUid());
}

// The amount is checked before the count, so only one of them is toasted.
void OtherFarmMessageView::onSendClick() {
  const std::optional<int> price =
      ReadField(_package1Field, "visit_reward_text_11", "visit_reward_text_13");
  if (!price) return;
  const std::optional<int> num =
      ReadField(_package2Field, "visit_reward_text_12", "visit_reward_text_14");
  if (!num) return;
  OpenView("OtherFarmRedLuckyMoney", LuckMoney{.Price = *price, .Num = *num});
}

void OtherFarmMessageView::onClose() {
  // Closing the panels stops the board's loading, and the endless shake has to be killed by hand.
  // The fields are emptied so that the next opening starts with a blank form.
  for (const auto& panel : _panels) panel->OnClose();
  if (_shake) _shake->Kill();
  _shake = nullptr;
  _package1Field->SetTextSilently("");
  _package2Field->SetTextSilently("");
  BasePopup::onClose();
}

}  // namespace thornvale
