/*
 * Asks the player for a star rating and leads either to the store's review or to a form that is
 * posted to the server. Both dialogs use the same two helpers, which turn a star's zero-based
 * index into the count kept in curStarNum. The prompt hands that count to the form as its payload.
 * CommentController decides whether the prompt opens at the end of a guide group.
 */
#include "account/settings/views/comment_views.h"

#include "config/common_cfg.h"
#include "engine/base/text.h"
#include "engine/widgets/input_field.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "services/platform/sdk_service.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kBadComment[] = "BadCommentView";
constexpr char kCommentView[] = "CommentView";
constexpr int kAlreadyRated = 2;
// A zero-based index: the prompt starts with a count of 5.
constexpr int kAllStars = 4;

// Lights the stars up to `index`, and gives their count.
int LightStars(const BaseUIView& view, int index) {
  // Index 2 lights the first three stars and gives 3, while -1 lights none and gives 0. The lit
  // picture is a star's first child, so a star without children is skipped.
  const auto stars = view.Find("starsParentNode")->Children();
  for (int i = 0; i < std::ssize(stars); ++i) {
    if (stars[i]->ChildCount() > 0) stars[i]->Children().front()->SetActive(i <= index);
  }
  return index + 1;
}

void WireStars(BaseUIView& view, Callback<void(int)> onStar) {
  const auto stars = view.Find("starsParentNode")->Children();
  for (int i = 0; i < std::ssize(stars); ++i) {
    // The index and the callback are copied into each handler, because both are gone or changed
    // once the loop ends.
    SetOnClick(stars[i]->GetOrAdd<Button>(), {kNoOwner, [onStar, i] { onStar(i); }});
  }
}

}  // namespace

void CommentView::InitUI() {
  WireStars(*this, {this, &CommentView::OnStarBtnClick});
  OnStarBtnClick(kAllStars);
  OnClick("goodBtn", {this, &CommentView::OnGoodBtnClick});
  OnClick("badBtn", {this, &CommentView::OnBadBtnClick});
}

void CommentView::OnStarBtnClick(int index) { curStarNum = LightStars(*this, index); }

void CommentView::OnGoodBtnClick() {
  Game::Sdk()->OpenReview();
  CloseView();
}

void CommentView::OnBadBtnClick() {
  // The count travels as the payload, from which BadCommentView::onOpen restores the same stars.
  OpenView(kBadComment, curStarNum);
  CloseView();
}

void BadCommentView::InitUI() {
  OnClick("sendBtn", {this, &BadCommentView::OnSendBtnClick});
  // OnSendBtnClick looks both fields up as InputField, so they must have that component before the
  // button can be pressed.
  for (const char* field : {"title", "content"}) Find(field)->GetOrAdd<InputField>();
  WireStars(*this, {this, &BadCommentView::OnStarBtnClick});
  OnStarBtnClick(-1);
}

void BadCommentView::onOpen(const Payload& arg) {
  curStarNum = arg.GetOr(0);
  // Turns the count back into an index: 3 stars become index 2, which sets the count to 3 again.
  // Without a payload, 0 becomes -1 and no star is lit.
  OnStarBtnClick(curStarNum - 1);
}

void BadCommentView::OnStarBtnClick(int index) { curStarNum = LightStars(*this, index); }

// The dialog closes at once; only a reply that arrives thanks the player.
void BadCommentView::OnSendBtnClick() {
  const std::string title = Trim(Find<InputField>("title")->GetText());
  // A title of spaces alone counts as empty and keeps the form open; the content may be empty.
  if (title.empty()) return Tip::T(Game::Localize("common_no_title"));
  protos::SendBadComment_C request;
  request.star = curStarNum;
  request.title = title;
  request.content = Trim(Find<InputField>("content")->GetText());
  NetManager::Post(request, {kNoOwner, [](const Ref<protos::SendBadComment_S>&) {
                               Tip::T(Game::Localize("thank_comment"));
                             }});
  CloseView();
}

Ref<CommentController> CommentController::Instance() {
  static const Ref<CommentController> instance = MakeRef<CommentController>();
  return instance;
}

void CommentController::BindEvent() {
  EventSystem::Instance().subscribeEvent(LocalMessageType::EVENT_GUIDE_GROUP_OVER, this);
}

void CommentController::OpenView(bool forceFlag) {
  if (forceFlag || HadComment()) return;
  // The namespace is needed because the member of the same name hides the free function.
  thornvale::OpenView(kCommentView);
}

bool CommentController::HadComment() {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  // Without user data the player counts as not having rated.
  return self && self->hadComment == kAlreadyRated;
}

void CommentController::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::EVENT_GUIDE_GROUP_OVER)) return;
  const auto group = event.m_eventData.GetOr<std::string>();
  // The event carries the group as text, so the configured number is converted before the
  // comparison.
  if (group == std::to_string(CommonCfg::Instance().GetInt("Comment_GuideGroup"))) OpenView(false);
}

}  // namespace thornvale
