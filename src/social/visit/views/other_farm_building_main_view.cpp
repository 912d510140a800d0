/*
 * Fills the HUD of a visit from the visited farm's data module and keeps comments flying over the
 * island. Opening draws the red packet rows, the owner and the like state, then starts either the
 * guide, with one comment that stands still, or the stream. The stream takes comments from the
 * queue _tempBeans and fetches a new round when that runs dry; a comment in the air stays in
 * _screens until its flight ends or the stream is stopped. Likes, posted comments and a chosen
 * island come back as replies or events that redraw the parts they touch or start the next visit.
 */
#include "social/visit/views/other_farm_building_main_view.h"

#include <algorithm>

#include "core/client_state.h"
#include "core/game_app.h"
#include "core/zero_refresh_data_module.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/user_side_modules.h"
#include "player/utility.h"
#include "protos/visit.h"
#include "services/guide/guide_service.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_build_farm_state_param.h"
#include "social/visit/views/other_farm_bullet_screen.h"
#include "social/visit/views/other_farm_top.h"
#include "tables/AssetsUtil.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kVisitGuide[] = "visit1";
constexpr char kIslandList[] = "OtherFarmBuildEntranceView";
constexpr int kGuideBulletId = -1;
// Text 30 is not counted here, because ShowGuideBullet uses it for the guide's comment.
constexpr int kWelcomeTexts = 29;
constexpr int kCommentsClosed = 1;
constexpr int kFromAnotherIsland = 2;
constexpr float kRowStep = 100;
// Heights of the two lanes. LaunchBullet alternates between them, so a long comment is not overrun
// by the very next one.
constexpr float kUpperLane = 80;
constexpr float kLowerLane = 10;
constexpr float kGuideBulletX = -1200;

constexpr int kFlyingLikes = 10;

int64_t OwnUid() { return Injected<IUserDataModule>()->GetSelfUser()->Uid; }

}  // namespace

void OtherFarmBuildingMainView::InitUI() {
  _iconImg = Find<Image>("HeadIcon");
  _headFrame = Find<Image>("HeadKWhite");
  _nameTex = Find<Text>("nameText");
  _levelTex = Find<Text>("LevelValue");
  _likeBtn = Find<Button>("LikeButton");
  _likeImageRoot = Find("favoriteButton");
  _likeCount = Find<Text>("praisedText");
  _ad3Button = Find<Button>("ad3Button");
  _welcomeTxt = Find<Text>("WelcomTitleText");
  _bulletGroup = Find("bulletGroup");
  _emptyText = Find<Text>("EmptyText");
  _emptyPlate = Find("EmptyPlate");
  _disImage = Find("disImage");
  _rankGroup = Find("rankgroup");
  _show = Find<Image>("Show");
  _hide = Find<Image>("Hide");
  _money = Find<Image>("Money");
  _moneyText = Find<Text>("MoneyText");
  // The mover needs the particle system, which can be found only now, so it is held in an optional
  // and built here.
  _targetMode.emplace(Find<engine::Particles>("ParticleSystem"));
  _particleMain = Find<engine::Particles>("ParticleMain");
  OnClick("HeadIcon", {this, [] {}});
  OnClick("LikeButton", {this, &OtherFarmBuildingMainView::OnLikeBtnClicked});
  OnClick("closeButton", {this, &OtherFarmBuildingMainView::OnGoBackBtnClicked});
  OnClick("ad1Button", {this, &OtherFarmBuildingMainView::OnAd1Click});
  OnClick("ad2Button", {this, &OtherFarmBuildingMainView::OnAd2Click});
  OnClick("ad3Button", {this, &OtherFarmBuildingMainView::OnAd3Click});
  OnClick("FeedButton", {this, &OtherFarmBuildingMainView::OnFeedClick});
}

void OtherFarmBuildingMainView::onOpen(const Payload&) {
  _tempBeans.clear();
  _screens.clear();
  // The rows must exist before ShowLikeState runs, since the money icon shows only when _tops is
  // not empty.
  ShowTops();
  ShowOwner();
  ShowLikeState();
  // The reply is bound under the id of its request, so OnLikeReply runs when the answer to a like
  // arrives.
  BindEvent(protos::TryGiveLike_C::kId, {this, &OtherFarmBuildingMainView::OnLikeReply});
  _ad3Button->GetNode()->SetActive(false);
  Find("ad1Button")->SetActive(bool(AssetsUtil_Ui::Get(kIslandList)));
  ShowCommentsClosed();
  BindEvent(LocalMessageType::CC_ON_GOTO_ISLAND, {this, &OtherFarmBuildingMainView::OnGotoIsland});
  BindEvent(LocalMessageType::VisitGuideFinish,
            {this, &OtherFarmBuildingMainView::OnVisitGuideFinish});
  // A comment's like button dispatches this once its vote is answered, and the like state is then
  // drawn again.
  BindEvent(LocalMessageType::RefreshLike, {this, &OtherFarmBuildingMainView::ShowLikeState});
  ShowWelcome();
  // onClose cancels the token, so each opening needs a new one, and needs it before the stream
  // starts its first fetch with it.
  _cancelToken = CompletionSource<>();
  StartGuideOrStream();
  // The shake loops without end. The old one is killed first, or two tweens would pull at the
  // scale of the same node.
  if (_shake) _shake->Kill();
  _shake = TweenShakeScale(_hide->GetNode(), Vec3(0.2f), 1)->SetLoops(-1, LoopType::Yoyo);
}

bool OtherFarmBuildingMainView::IsOwnIsland() const {
  return OwnUid() == OtherBuildFarmDataModule->OtherUserId();
}

void OtherFarmBuildingMainView::ShowOwner() {
  const Ref<OtherUser> owner = OtherBuildFarmDataModule->GetOtherUser();
  StartRoutine(LoadSprite(_iconImg, owner->ImageUrl));
  if (!owner->FrameUrl.empty()) StartRoutine(LoadSprite(_headFrame, owner->FrameUrl));
  SetContent(_levelTex, owner->Level);
  // On another player's island the method ends here. The home title and the flying likes below
  // belong to the own island alone.
  if (!IsOwnIsland()) return SetContent(_nameTex, owner->Name);
  SetTips(_nameTex, "visit_btn_myhome");
  if (_userVisitData->MyLikeNum > 0) FlyInLikes();
}

// Likes that came while the player was away fly in to the count of likes.
void OtherFarmBuildingMainView::FlyInLikes() {
  // The number of flying images is fixed: 3 new likes and 300 both send 10.
  _targetMode->Play(_likeImageRoot->Position(), kFlyingLikes);
  if (_particleMain) _particleMain->Play();
  // The waiting likes are cleared once shown, so that the next opening does not play them again.
  _userVisitData->CleanMyLikeNum();
}

void OtherFarmBuildingMainView::ShowWelcome() {
  const std::string& welcome = OtherBuildFarmDataModule->WelcomeMsg();
  if (!welcome.empty()) return SetContent(_welcomeTxt, welcome);
  // A text from the numbered set stands in when the owner has not written a welcome.
  SetTips(_welcomeTxt, Format("visit_text_welcome_{0}", Random::Range(1, kWelcomeTexts + 1)));
}

void OtherFarmBuildingMainView::ShowTops() {
  // The method also runs after each answered like, so the rows of the last call are released
  // before new ones are built.
  for (const Handle<Node>& top : _tops) ReleaseItem(top);
  _tops.clear();
  const auto& packets = OtherBuildFarmDataModule->RedPacketBeans();
  // Rows are added from the last packet to the first, yet each is placed by its own index: packet
  // 0 stands at 0 and packet 2 at -200.
  for (int i = static_cast<int>(packets.size()) - 1; i >= 0; --i) {
    const auto row = AddItem<OtherFarmTop>(OtherFarmTop::OtherFarmTopPath, _rankGroup);
    row->SetData(packets.at(i), i);
    row->GetNode()->SetLocalPosition(Vec3(0, -kRowStep * i, 0));
    _tops.push_back(row->GetNode());
  }
}

// Draws the whole like state afresh, so it can run at any time after ShowTops. _show marks an
// island already liked and _hide, the image that shakes, one not yet liked. After a like the
// button goes, the money icon turns grey and its text appears, driven by the timer of the daily
// reset.
void OtherFarmBuildingMainView::ShowLikeState() {
  for (const auto& image : {_hide, _show, _money}) image->GetNode()->SetActive(false);
  _money->GetNode()->SetActive(!_tops.empty());
  const bool liked = OtherBuildFarmDataModule->IsLike();
  _show->GetNode()->SetActive(liked);
  _hide->GetNode()->SetActive(!liked);
  _money->SetGrey(liked);
  _moneyText->GetNode()->SetActive(liked);
  if (liked) {
    TimerComponent::Spawn(_moneyText->GetNode())
        ->SwitchTimer(Injected<ZeroRefreshDataModule>()->ZeroTimerID());
  }
  SetContent(_likeCount, OtherBuildFarmDataModule->LikeCount());
  _likeBtn->GetNode()->SetActive(!liked);
}

void OtherFarmBuildingMainView::ShowCommentsClosed() {
  _disImage->SetActive(OtherBuildFarmDataModule->CommentSwitch() == kCommentsClosed);
}

// The guide and the stream take turns: when the guide can start, the stream is left to
// OnVisitGuideFinish.
void OtherFarmBuildingMainView::StartGuideOrStream() {
  if (!GuideService->CanStartGuide(kVisitGuide)) {
    StartRoutine(RunStream());
    return;
  }
  if (!GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity()) return;
  GuideService->StartPanelGuide(kVisitGuide);
  ShowGuideBullet();
}

void OtherFarmBuildingMainView::ShowGuideBullet() {
  // The bean is made on the spot with only its text filled in, so it does not come from the
  // server's list of comments.
  auto bean = MakeRef<protos::BulletScreenBean>();
  bean->content = Game::Localize("visit_text_welcome_30");
  const auto item =
      AddItem<OtherFarmBulletScreen>(OtherFarmBulletScreen::TemplatePath, _bulletGroup);
  // The item is bound under the guide's id only if the view has a binder and that id is still
  // free.
  if (const auto binder = FindViewBinder(transform); binder && !binder->FindByID(kGuideBulletId))
    UIDataBinder::DynamicBindProxy(kGuideBulletId, transform, item->GetNode());
  item->Calculate(bean);
  // This comment gets no flight and so no end of its own. Listing it in _screens lets StopStream
  // release it when the guide finishes or the view closes.
  _screens.push_back(item->GetNode());
  item->GetNode()->SetLocalPosition(Vec3(kGuideBulletX, kUpperLane, 0));
  Broadcast(LocalMessageType::VisitBulletScreenDisplay);
  SetContent(_emptyText, "");
  _emptyPlate->SetActive(false);
}

void OtherFarmBuildingMainView::StopStream() {
  for (auto item = _screens.rbegin(); item != _screens.rend(); ++item) {
    // The flight is killed before the item is released, since the tween's completion handler would
    // otherwise touch _screens and release the same item.
    KillTweens(*item);
    ReleaseItem(*item);
  }
  _screens.clear();
}

// Comments fly one after another, in two lanes, for as long as the view is open.
Task<> OtherFarmBuildingMainView::RunStream() {
  for (int counter = 0;;) {
    // A fetch is made only when the queue has run dry, so a round is used up before the next one
    // is asked for.
    if (_tempBeans.empty()) co_await FetchBullets();
    if (_tempBeans.empty()) continue;
    const Ref<protos::BulletScreenBean> bean = _tempBeans.front();
    _tempBeans.pop_front();
    // The pause comes from the item just launched and spaces it from the next. Counter 0 takes the
    // lower lane, 1 the upper, 2 the lower again.
    const float pause = LaunchBullet(bean, counter++)->Get<OtherFarmBulletScreen>()->delayTime;
    co_await Delay(pause);
  }
}

Task<> OtherFarmBuildingMainView::FetchBullets() {
  const auto fetched = co_await OtherBuildFarmDataModule->GetBulletScreen(_cancelToken);
  const int64_t self = OwnUid();
  std::vector<Ref<protos::BulletScreenBean>> others;
  for (const auto& bean : fetched) {
    // The queue was empty when the fetch began, but ConfirmContent may have put a new comment in
    // it during the wait. The round can hold that same comment, so the check is made now, after
    // the wait.
    if (IsFlyingOrQueued(*bean)) continue;
    // The player's own comments go straight into the queue in the order received; the others are
    // shuffled and follow them.
    if (bean->fromUid == self) {
      _tempBeans.push_back(bean);
    } else {
      others.push_back(bean);
    }
  }
  Random::Shuffle(others);
  _tempBeans.insert(_tempBeans.end(), others.begin(), others.end());
  // A comment that is not queued again because it is in the air still counts: the board is empty
  // only when the round brought none.
  ShowEmptyBoard(fetched.empty() && _tempBeans.empty());
}

// The comment just left flies next and comes back with the board as well: a comment already in
// the air or in the queue is not queued again, so that it never crosses the island twice at once.
bool OtherFarmBuildingMainView::IsFlyingOrQueued(const protos::BulletScreenBean& bean) const {
  // Comments with id 0 cannot be told apart by id, so none of them counts as a repeat.
  if (bean.cid == 0) return false;
  const auto same = [&bean](const Ref<protos::BulletScreenBean>& other) {
    return other && other->cid == bean.cid;
  };
  if (std::ranges::any_of(_tempBeans, same)) return true;
  return std::ranges::any_of(_screens, [&same](const Handle<Node>& node) {
    const auto item = node ? node->Get<OtherFarmBulletScreen>() : nullptr;
    return item && same(item->Bean());
  });
}

// The words of an empty board stand on a plate of their own, which shows and hides with them.
void OtherFarmBuildingMainView::ShowEmptyBoard(bool empty) {
  _emptyPlate->SetActive(empty);
  if (empty) SetTips(_emptyText, IsOwnIsland() ? "visit_home_my" : "visit_home_ta");
}

Handle<Node> OtherFarmBuildingMainView::LaunchBullet(const Ref<protos::BulletScreenBean>& bean,
                                                     int counter) {
  const auto item =
      AddItem<OtherFarmBulletScreen>(OtherFarmBulletScreen::TemplatePath, _bulletGroup);
  const Handle<Node> node = item->GetNode();
  node->SetLocalPosition(Vec3(SCREENOFFSETPOS, counter % 2 == 1 ? kUpperLane : kLowerLane, 0));
  item->Calculate(bean);
  _screens.push_back(node);
  // The flight runs from 500 to -4000, which is 4500 units in 50 seconds or 90 a second. At its
  // end the node leaves _screens before it is released, so StopStream does not meet it again.
  TweenLocalMoveX(node, MOVEEND, MOVEDURATION)->OnComplete({this, [this, node] {
                                                              std::erase(_screens, node);
                                                              ReleaseItem(node);
                                                            }});
  return node;
}

void OtherFarmBuildingMainView::OnLikeBtnClicked() { OtherBuildFarmDataModule->TryLike(); }

void OtherFarmBuildingMainView::OnLikeReply(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGiveLike_S>();
  if (!reply) return;
  // The state is drawn over the rows the like was given on: packets used up by it leave their
  // icon in grey until the next visit.
  OtherBuildFarmDataModule->AddLikeCount();
  ShowLikeState();
  ShowTops();
  if (!reply->assets.empty()) OpenView("OtherFarmGetRedLucky", reply->assets);
}

void OtherFarmBuildingMainView::OnGoBackBtnClicked() {
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(Utility::GetMajorCityId());
}

// The argument true tells the list to start the visit as soon as an island is chosen.
void OtherFarmBuildingMainView::OnAd1Click() { OpenView(kIslandList, true); }

void OtherFarmBuildingMainView::OnAd2Click() {
  if (OtherBuildFarmDataModule->CommentSwitch() == kCommentsClosed)
    return Tip::T(Game::Localize("VISIT_USER_CLOSE_COMMENT"));
  const Ref<OtherUser> owner = OtherBuildFarmDataModule->GetOtherUser();
  OpenView("OtherFarmInputView", OtherFarmInput{
                                     .Title = Game::Localize("visit_text_1", owner->Name),
                                     .Tip = Game::Localize("visit_text_2") +
                                            Format("{0}/2", OtherBuildFarmDataModule->CommentCnt()),
                                     .Content = "",
                                     .Call = {this, &OtherFarmBuildingMainView::ConfirmContent},
                                     .IsComment = true,
                                 });
}

// Posts the comment and returns true only when the server answers. Without an answer the input
// view is not closed from here and the number of comments stays as it was.
Task<bool> OtherFarmBuildingMainView::ConfirmContent(OtherFarmInput input) {
  protos::PostComment_C request;
  request.toUid = OtherBuildFarmDataModule->OtherUserId();
  request.content = input.Content;
  const auto reply = co_await NetManager::Ask(request);
  if (!reply) co_return false;
  // The new comment goes to the head of the queue, so it is the next one to fly.
  if (reply->bulletScreen) _tempBeans.push_front(reply->bulletScreen);
  // The board waits for its next round before it flies the comment: until then it no longer
  // says that the island has none.
  ShowEmptyBoard(_tempBeans.empty());
  Game::UI()->CloseView("OtherFarmInputView");
  // CommentCnt gives access to the stored number itself, so the next input view shows the raised
  // count, such as 1/2 after a first comment.
  ++OtherBuildFarmDataModule->CommentCnt();
  Tip::T(Game::Localize("visit_text_1", OtherBuildFarmDataModule->GetOtherUser()->Name));
  ShowCommentsClosed();
  co_return true;
}

void OtherFarmBuildingMainView::OnAd3Click() {
  Game::Sequence()->Insert(ShowUIFormChunkSetting("OtherFarmMessageView"));
}

void OtherFarmBuildingMainView::OnFeedClick() { OpenView("GameFeed"); }

void OtherFarmBuildingMainView::OnGotoIsland(const EventObject& event) {
  // An event with any other payload is ignored. The pair holds an NPC id and a player id: (5, 0)
  // makes an NPC visit, (0, 77) a visit to player 77.
  if (!event.m_eventData.Is<std::pair<int, int64_t>>()) return;
  const auto [npcId, uid] = event.Data<std::pair<int, int64_t>>();
  const OtherBuildFarmStateParam visit{.IsNpc = npcId != 0,
                                       .NpcId = npcId,
                                       .OtherUserUid = uid,
                                       .NpcType = kFromAnotherIsland,
                                       .FromMyMap = false};
  Broadcast(LocalMessageType::CC_SKIPOTHERFARM, visit);
  EnterVisit(visit);
  Game::UI()->CloseAllView();
}

void OtherFarmBuildingMainView::OnVisitGuideFinish() {
  // This also removes the guide's comment, so the stream starts over an empty sky.
  StopStream();
  StartRoutine(RunStream());
}

void OtherFarmBuildingMainView::onClose() {
  StopStream();
  // Cancelling tells a fetch that is still waiting that the view has closed.
  _cancelToken.Cancel();
  if (_shake) _shake->Kill();
  _shake = nullptr;
  BaseHud::onClose();
}

}  // namespace thornvale
