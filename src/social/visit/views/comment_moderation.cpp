/*
 * Lets the player delete or report a comment on their board, or block its author. The cell opens a
 * popup with a message that carries a callback; the popup fills in the choices, hands the message
 * back through that callback and closes. The cell then sends the request and, once the server has
 * accepted it, tells the list through the action it got in SetData. Reporting and blocking share
 * one popup class, which differs in the number of reasons, the title and whether the typed words
 * are cleared.
 */
#include "social/visit/views/comment_moderation.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/visit.h"
#include "services/localization/localization_service.h"
#include "social/visit/views/visit_lists.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Delete and block are both 0 without clashing, since delete and report are types of
// OperationComment_C and block is a type of OperationBlack_C.
constexpr int kDelete = 0;
constexpr int kReport = 1;
constexpr int kBlock = 0;

std::string Raw(const std::string& key) { return Game::LocalizationService()->GetRawString(key); }

Handle<Toggle> Reason(BaseUIView& view, int reason) {
  // Reasons count from 1, so reason 3 is looked up at "checks/ToogleRoot3/Toggle". The spelling is
  // part of the path and has to match the node names in the view.
  return view.Find<Toggle>(Format("checks/ToogleRoot{0}/Toggle", reason));
}

}  // namespace

// The handlers are attached once and read _bean at the time of the click, so SetData can give the
// cell another comment without attaching them again.
void OtherFarmMessageBoardEnScrollCell::Awake() {
  BaseItem::Awake();
  OnClick("deleteBtn", {this, &OtherFarmMessageBoardEnScrollCell::onClickHandle});
  OnClick("warnBtn", {this, &OtherFarmMessageBoardEnScrollCell::onWarnClick});
  OnClick("blackBtn", {this, &OtherFarmMessageBoardEnScrollCell::onBlackClick});
  OnClick("goBtn", {this, [this] { VisitIslandOf(_bean->fromUid); }});
}

void OtherFarmMessageBoardEnScrollCell::SetData(const Ref<protos::CommentBean>& bean,
                                                Callback<void(int)> deleteAct,
                                                Callback<void(int)> warnAct,
                                                Callback<void(int64_t)> blackAct, int index) {
  _bean = bean;
  _deleteAct = std::move(deleteAct);
  _warnAct = std::move(warnAct);
  _blackAct = std::move(blackAct);
  // The position in the list goes back to the delete and report actions, while the block action
  // gets the author's uid instead, as it concerns a person and not one row.
  _index = index;
  ShowVisitHead(*this, bean->head, bean->headFrame);
  SetContent(Find<Text>("myText"), bean->content);
  SetContent(Find<Text>("upText"), bean->good);
  SetContent(Find<Text>("downText"), bean->bad);
  Find("upNew")->SetActive(bean->isHaveNewGood == 1);
  Find("downNew")->SetActive(bean->isHaveNewBad == 1);
  Find("new")->SetActive(bean->isNew == 1);
  SetContent(Find<Text>("timeText"), VisitDate(bean->createTime));
  SetContent(Find<Text>("name"), bean->name);
  SetContent(Find<Text>("level"), bean->level);
  ShowVisitTags(*this, bean->fromUid, bean->isCanHelp, bean->isHaveLikeRedPacket);
}

bool OtherFarmMessageBoardEnScrollCell::IsOwn() const {
  return _bean->fromUid == Injected<IUserDataModule>()->GetSelfUser()->Uid;
}

void OtherFarmMessageBoardEnScrollCell::onClickHandle() {
  OpenView("OtherFarmConfirm",
           OtherFarmConfirmMessage{
               .Title = Raw("visit_title_delete"),
               .Tip = "",
               .Content = _bean->content,
               .Call = {this, [this](OtherFarmConfirmMessage) { _routines.Start(Delete()); }}});
}

Task<> OtherFarmMessageBoardEnScrollCell::Delete() {
  protos::OperationComment_C request;
  request.cid = _bean->cid;
  request.type = kDelete;
  // On failure the coroutine ends here, without the success tip, and the list is not told to
  // change.
  if (!co_await NetManager::Ask(request)) co_return;
  Tip::T(Raw("visit_tips_tips_2"));
  _deleteAct(_index);
}

void OtherFarmMessageBoardEnScrollCell::onWarnClick() {
  if (IsOwn()) return Tip::T(Raw("visit_report_own"));
  OpenView("OtherFarmReport",
           OtherFarmReportMessage{.Title = _bean->name,
                                  .ReportType = "",
                                  .ReportContent = "",
                                  .Call = {this, [this](OtherFarmReportMessage message) {
                                             _routines.Start(Report(std::move(message)));
                                           }}});
}

// The message is passed by value so that the coroutine owns its copy and does not depend on the
// popup, which closes right after the callback.
Task<> OtherFarmMessageBoardEnScrollCell::Report(OtherFarmReportMessage message) {
  protos::OperationComment_C request;
  request.cid = _bean->cid;
  request.type = kReport;
  request.reportType = message.ReportType;
  request.reportContent = message.ReportContent;
  if (!co_await NetManager::Ask(request)) co_return;
  Tip::T(Raw("visit_tips_tips_1"));
  _warnAct(_index);
}

void OtherFarmMessageBoardEnScrollCell::onBlackClick() {
  if (IsOwn()) return Tip::T(Raw("visit_Block_own"));
  OpenView("OtherFarmBlackReport",
           OtherFarmReportMessage{
               .Title = _bean->name,
               .ReportType = "",
               .ReportContent = "",
               .Call = {this, [this](OtherFarmReportMessage message) { Block(message); }}});
}

void OtherFarmMessageBoardEnScrollCell::Block(const OtherFarmReportMessage& message) {
  protos::OperationBlack_C request;
  request.operUid = _bean->fromUid;
  request.type = kBlock;
  request.reportType = message.ReportType;
  request.reportContent = message.ReportContent;
  // The reply handler has no owner and may run after the cell is gone or shows another comment. It
  // therefore works on copies of the uid and the action and touches nothing of the cell.
  const int64_t author = _bean->fromUid;
  const Callback<void(int64_t)> blackAct = _blackAct;
  NetManager::Post(request, {kNoOwner, [author, blackAct](const Ref<protos::OperationBlack_S>&) {
                               blackAct(author);
                               Tip::T(Raw("visit_tips_tips_3"));
                             }});
}

void OtherFarmConfirm::InitUI() {
  OnClick("Close", {this, [this] { CloseView(); }});
  // Here Sure only closes the popup, just as Close does; the callback runs from Delete alone.
  OnClick("Sure", {this, [this] { CloseView(); }});
  OnClick("Delete", {this, [this] {
                       if (_message.Call) _message.Call(_message);
                       CloseView();
                     }});
}

void OtherFarmConfirm::onOpen(const Payload& arg) {
  _message = arg.Get<OtherFarmConfirmMessage>();
  SetContent(Find<Text>("Title"), _message.Title);
  SetContent(Find<Text>("Content"), _message.Content);
}

void OtherFarmReport::InitUI() {
  _inputField = Find<InputField>("InputField");
  OnClick("Close", {this, [this] { CloseView(); }});
  OnClick("Sure", {this, &OtherFarmReport::Confirm});
}

void OtherFarmReport::onOpen(const Payload& arg) {
  _message = arg.Get<OtherFarmReportMessage>();
  // Title holds the comment author's name, which is put into the text behind TitleKey.
  SetTips(Find<Text>("WarningTitle"), TitleKey(), _message.Title);
}

// The reasons go as their numbers in order, each followed by a comma.
void OtherFarmReport::Confirm() {
  // Built afresh from the toggles: ticks on 1 and 4 give "1,4,", and no ticks give an empty
  // string, which is still passed on.
  _message.ReportType.clear();
  for (int reason = 1; reason <= Reasons(); ++reason) {
    if (Reason(*this, reason)->IsOn()) _message.ReportType += std::to_string(reason) + ",";
  }
  _message.ReportContent = _inputField->GetText();
  if (_message.Call) _message.Call(_message);
  CloseView();
}

void OtherFarmReport::onClose() {
  SetContent(Find<Text>("WarningTitle"), "");
  // The limit is Reasons() and not the constant, so the block popup, with 4 reasons, does not look
  // for toggles 5 to 7. The toggles are reset silently, so the next opening starts with none
  // ticked.
  for (int reason = 1; reason <= Reasons(); ++reason) Reason(*this, reason)->SetOnSilently(false);
  if (ForgetsWords()) _inputField->SetTextSilently("");
  BasePopup::onClose();
}

}  // namespace thornvale
