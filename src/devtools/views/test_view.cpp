/*
 * Wires the buttons of a developers' test screen to actions that try out parts of the game. InitUI
 * binds them group by group, and a press then opens a view, posts a request with fixed data,
 * broadcasts a local event or plays something on the island. Handlers bound with OnClick leave the
 * screen open unless they close it themselves, while AndClose runs the action first and closes
 * afterwards. Features can add buttons of their own through AddFeatureButton, which must happen
 * before InitUI runs. The image handlers share flags that remember what the next press does.
 */
#include "devtools/views/test_view.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/boss/battle_boss_mask_controller.h"
#include "battle/combat/report_controller.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/red/red_manager.h"
#include "config/common_cfg.h"
#include "core/event_subscriber.h"
#include "core/local_message_type.h"
#include "devtools/is_gm.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/base/named_enum.h"
#include "engine/base/random.h"
#include "guide/arrow_helper.h"
#include "guide/work_flow_service.h"
#include "heroes/photos/jounery_photos_reward_data.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "launch/tip_in_package.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "net/net_priority.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/ads.h"
#include "protos/beach.h"
#include "protos/building.h"
#include "protos/mail.h"
#include "protos/task.h"
#include "protos/user.h"
#include "protos/visit.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/main_ad_controller.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "tables/Build.h"
#include "ui/built_views.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/get_custom_or_building_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/tween/tween_drivers.h"
#include "ui/tween/ui_tweener.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_util.h"
#include "world/islands/island_controller.h"
#include "world/islands/island_timeline_helper.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

// Any players serve for the requests that name some.
constexpr int64_t kTestUids[] = {100001, 100002, 100003, 100004};
constexpr int64_t kTestMails[] = {34, 35};
// Two items of the warehouse for the mail rewards to show.
constexpr int kGoldBrick = 5124006;
constexpr int kGoldenKey = 5124022;
// Praise must name a player who exists, so any one that the test servers hold.
constexpr int64_t kPraisedUid = 2000001;
// A new panel that shows something on the island must be added here, or OpenPanel leaves the test
// view open in front of the island.
constexpr std::string_view kPanelsOnTheIsland[] = {"GraphicView", "EditMapView",
                                                   "EditorBigRegionView", "AllTimelineTest"};
constexpr int kAirport = 43080012;
constexpr int kBeachBuilding = 8881001;
constexpr int kTestIsland = 3001;
constexpr int kStoreBuilding = 43050055;
constexpr int kCardPack = 1;
constexpr int kTestCards[] = {1011, 1012, 1013};
constexpr int kTakeTaskIsland = 205001;
constexpr int kFunctionDialog = 100000;
constexpr int kRoleActDialog = 112233;
constexpr int kBossTimeline = 10001;
constexpr float kSlideX = 500;
constexpr float kSlideSeconds = 1;
constexpr Vec3 kFarmOrderRoleAt{-36.34f, 46.54f, 4};
constexpr float kFarmOrderRoleScale = 0.35f;
constexpr Vec3 kCardPackStart{-600, -300, 0};
constexpr char kCardPackTag[] = "show FlyRewardView";

void Say(const char* text) { Tip::T(text); }

// The callback keeps the bare pointer, not a copy of the text, and runs when the reply comes. Pass
// string literals, as the callers here do; the buffer of a temporary string would be gone by then.
template <class Reply>
Callback<void(const Ref<Reply>&)> Toast(const char* text) {
  return {kNoOwner, [text](const Ref<Reply>&) { Say(text); }};
}

// Like Toast, but the text goes to the log, and it too must outlive the wait for the reply.
template <class Reply>
Callback<void(const Ref<Reply>&)> Logs(const char* text) {
  return {kNoOwner, [text](const Ref<Reply>&) { Log::Info(text); }};
}

// Builds the one mail that the send button posts, with the current user as its sender. The
// receivers are joined into a single text with a bar between them and none at the ends:
// "100001|100002|100003|100004".
Ref<protos::SendMailInfo> TestMail() {
  auto mail = MakeRef<protos::SendMailInfo>();
  for (const int64_t uid : kTestUids) {
    if (!mail->receiver.empty()) mail->receiver += "|";
    mail->receiver += std::to_string(uid);
  }
  mail->mailType = 1;
  mail->time = 1615632131;
  mail->timeOut = 1616668931;
  mail->title = "邮件标题";
  mail->content = "邮件内容";
  mail->item = "43010001_10|18012_1|43050170_2";
  mail->res = "2_1000";
  mail->senderUid = Injected<IUserDataModule>()->GetSelfUser()->Uid;
  mail->senderName = "Thornvale tester";
  return mail;
}

// Copies the fixed ids into the vector type that the read and delete requests take.
std::vector<int64_t> TestMailSids() { return {std::begin(kTestMails), std::end(kTestMails)}; }

// Only opens the popup with the fixed list built here: two items and two currencies. No request is
// posted, so the button shows how the rewards look without taking a mail.
void ShowMailRewards() {
  PopupRewardViewData rewards;
  rewards.itemlist = {{RewardDataType::Item, kGoldBrick, 1},
                      {RewardDataType::Item, kGoldenKey, 1},
                      {RewardDataType::Currency, static_cast<int>(CurrencyType::Di), 4, true},
                      {RewardDataType::Currency, static_cast<int>(CurrencyType::Vi), 100, true}};
  rewards.isspecial = true;
  OpenView("PopupRewardView", std::move(rewards));
}

// The teams stay the same for each press, but new random bits go into every call of DoCombat.
void RunReport(std::vector<int> attackers, std::vector<int> defenders) {
  ReportController::Instance().DoCombat(attackers, defenders, CombatType::Normal, Random::Bits());
}

// Each team comes with a list of Awaken values of the same length: five for the five attackers,
// one for the single defender. Keep the lengths equal when a fighter is added or removed.
void RunAwakenedReport() {
  ReportController::Instance().DoCombat({19001001, 19003001, 19004001, 19004001, 19004001},
                                        {Awaken(0), Awaken(0), Awaken(1), Awaken(1), Awaken(0)},
                                        {51020101}, {Awaken(0)}, CombatType::Normal,
                                        Random::Bits());
}

// The callback is taken by value so that it lives in the coroutine's own frame. A reference could
// point to a dead object once the delay is over.
Task<> CallLater(Callback<> cb, float seconds) {
  co_await Delay(seconds);
  cb();
}

void LogAllTasks(const Ref<protos::TaskGetAll_S>& reply) {
  Log::Info(Format("task_s = {0}", protos::ToJson(*reply)));
  Log::Info(Format("fProtoId = {0}", reply->protoId));
  Log::Info(Format("dTasks = {0}", std::ssize(reply->dTask)));
}

// The three new cards of the pack that the card-pack chain reveals last.
std::vector<JouneryPhotosRewardData> NewTestCards() {
  std::vector<JouneryPhotosRewardData> cards;
  // emplace_back returns the element it has just added, so Init fills the card in place inside the
  // vector.
  for (const int card : kTestCards) cards.emplace_back().Init(kCardPack, card, true);
  return cards;
}

}  // namespace

// The feature buttons are read from their list at this point, so one added after this call stays
// unbound until InitUI runs again.
void TestView::InitUI() {
  BindPanels();
  BindRequests();
  BindMails();
  BindAds();
  BindIsland();
  BindRewards();
  BindTweens();
  BindGuides();
  BindFights();
  BindClosers();
  BindFeatureButtons();
}

void TestView::onOpen(const Payload&) { LoadSprite(Find<Image>("tweenImage"), "zhuICON2"); }

// Moves the callback into a routine started on this view and returns at once; the callback runs
// after `time` seconds.
void TestView::DelayToDo(Callback<> cb, float time) {
  StartRoutine(CallLater(std::move(cb), time));
}

// A panel opens over this view, so that the back key or the panel's close returns to the
// buttons; one that shows something on the island takes this view's place, to leave it in sight.
void TestView::OpenPanel(const char* key) {
  // Checked before anything else, so without developer mode a press neither closes this view nor
  // opens a panel.
  if (!IsGM::Get()) return;
  if (std::ranges::count(kPanelsOnTheIsland, std::string_view(key)) > 0) CloseView();
  OpenView(key);
}

// The action runs while the view is still open, and the close follows. The handler keeps its own
// copy of the action, since it runs long after this call has returned. BindClosers passes an empty
// action, so calling an empty Callback has to stay without effect.
void TestView::AndClose(const char* button, Callback<> action) {
  OnClick(button, {this, [this, action] {
                     action();
                     CloseView();
                   }});
}

namespace {

// Handed over afresh by each start of the client.
std::vector<std::pair<std::string, void (*)()>>& FeatureButtons() {
  // The list lives inside a function, so AddFeatureButton and BindFeatureButtons reach the same
  // one without a global that other code could touch.
  static constinit RunLocal<std::vector<std::pair<std::string, void (*)()>>> buttons;
  return *buttons;
}

}  // namespace

// Only stores the pair; the click is bound later by BindFeatureButtons. The action is a plain
// function pointer, so it can carry no state of its own, and equal button names are not filtered
// out.
void TestView::AddFeatureButton(std::string button, void (*action)()) {
  FeatureButtons().emplace_back(std::move(button), action);
}

void TestView::BindFeatureButtons() {
  for (const auto& [button, action] : FeatureButtons()) AndClose(button.c_str(), {this, action});
}

// All but the last button go through OpenPanel and so share its developer-mode check. The last one
// only shows a toast saying that its feature is gone.
void TestView::BindPanels() {
  OnClick("GmBtn", {this, [this] { OpenPanel("GmView"); }});
  OnClick("GmMailBtn", {this, [this] { OpenPanel("GMMailView"); }});
  OnClick("GraphicBtn", {this, [this] { OpenPanel("GraphicView"); }});
  OnClick("EditMapBtn", {this, [this] { OpenPanel("EditMapView"); }});
  OnClick("BigRegionBtn", {this, [this] { OpenPanel("EditorBigRegionView"); }});
  OnClick("PierTimelinesBtn", {this, [this] { OpenPanel("AllTimelineTest"); }});
  OnClick("SkillTimelinesBtn", {this, [this] { OpenPanel("SkillTimeLinesEditorView"); }});
  OnClick("test401", {this, [] { Say("功能没了 别摁"); }});
}

// These buttons show nothing on screen: what they do and what comes back is followed in the log.
void TestView::BindRequests() {
  OnClick("getzan", {this, [] {
                       Log::Info("onclick - GetPraisedData");
                       NetManager::Post(protos::GetPraiseData_C{},
                                        Logs<protos::GetPraiseData_S>("GetPraisedData success"));
                     }});
  OnClick("getuserdata", {this, [] {
                            Log::Info("onclick - GetUserData");
                            protos::GetUserDataByUid_C request;
                            // Takes the first three of the four test players, so kTestUids must
                            // keep at least three entries.
                            request.uids.assign(std::begin(kTestUids), std::begin(kTestUids) + 3);
                            NetManager::Post(
                                request, Logs<protos::GetUserDataByUid_S>("GetUserData success"));
                          }});
  // This button and the next only write a log line; no request is posted.
  OnClick("shoucang", {this, [] { Log::Info("onclick - favorite"); }});
  OnClick("bushoucang", {this, [] { Log::Info("onclick - unFavorite"); }});
  OnClick("zan", {this, [] {
                    Log::Info("onclick - praised");
                    protos::PraisePlayer_C request;
                    request.uid = kPraisedUid;
                    NetManager::Post(request, Logs<protos::PraisePlayer_S>("favorite success"));
                  }});
  OnClick("testRefeshBeach", {this, [] {
                                protos::RefeshBeachItem_C request;
                                request.all = 1;
                                NetManager::Post(request, Logs<protos::RefeshBeachItem_S>(
                                                              "================================"));
                              }});
  OnClick("testFarmStore", {this, [] {
                              protos::BuildingBuy_C request;
                              request.cid = kStoreBuilding;
                              NetManager::Post(request, Logs<protos::BuildingBuy_S>("223 success"));
                            }});
  OnClick("testwf99", {this, [] {
                         Log::Info("TestWorkFlow99 === begin");
                         NetManager::Post(protos::TaskGetAll_C{}, {kNoOwner, &LogAllTasks});
                         // Written as soon as Post returns, so it marks the end of the sending,
                         // not the arrival of the reply. LogAllTasks reports the reply itself.
                         Log::Info("TestWorkFlow99 === end");
                       }});
  OnClick("testMine",
          {this, [] { Injected<JouneryPhotosShopDataModule>()->RequestPhotoShopData(); }});
}

void TestView::BindMails() {
  OnClick("mailSend", {this, [] {
                         protos::SendMailByGm_C request;
                         request.infos = TestMail();
                         NetManager::Post(request, Toast<protos::SendMailByGm_S>("发送成功"));
                       }});
  OnClick("mailRefesh", {this, [] {
                           // This call names the message id itself and its callback receives raw
                           // bytes instead of a typed reply, so the Toast helper does not fit and
                           // the toast is written out here.
                           NetPriority::Instance().Post(
                               protos::RefeshMail_C::kId, protos::RefeshMail_C{},
                               {kNoOwner, [](const Bytes&) { Say("刷新成功"); }});
                         }});
  OnClick("mailRead", {this, [] {
                         protos::ReadMail_C request;
                         request.sids = TestMailSids();
                         NetManager::Post(request, Toast<protos::ReadMail_S>("已读成功"));
                       }});
  OnClick("mailDelete", {this, [] {
                           protos::DeleteMail_C request;
                           request.sids = TestMailSids();
                           NetManager::Post(request, Toast<protos::DeleteMail_S>("删除成功"));
                         }});
  OnClick("mailTake", {this, &ShowMailRewards});
  OnClick(
      "mailOpen",
      {this, [] { DropHelper::DropVi(1, {kNoOwner, [] { Log::Debug("mailOpen drop ended"); }}); }});
  OnClick("newSender", {this, [] {
                          // Sends one event per animal, three in a row, so listeners must cope
                          // with several new senders at once.
                          for (const int animal : {10001, 10002, 10003}) {
                            EventSubscriber::Broadcast(LocalMessageType::OnIQMailAnimalNew, animal);
                          }
                        }});
}

void TestView::BindAds() {
  // Bound empty first, because the real handler needs the button's own node and the handle exists
  // only after OnClick returns. The second step sets the click with that handle captured.
  const Handle<Button> buy = OnClick("testfuck2", {});
  buy->onClick.Set({this, [this, buy] { BuyCurrencyByAd(buy->GetNode()); }});
  OnClick("testfuck", {this, [] { MainAdViewHelper::RefeshTimes({kNoOwner, [] {}}); }});
  // This button and the next broadcast the outcome of an ad without showing one, so the listeners
  // of both events can be tried on their own.
  OnClick("testAdSuccess",
          {this, [] { EventSubscriber::Broadcast(LocalMessageType::AD_OnAdSuccess, 1); }});
  OnClick("testAdFail", {this, [] {
                           EventSubscriber::Broadcast(LocalMessageType::AD_OnAdSFail,
                                                      std::string("error.getDescription ()"));
                         }});
  OnClick("testAd", {this, [] {
                       // The three callbacks stand for success, failure and an ad that is not
                       // ready yet, in that order; each only shows its toast.
                       AdManager::Instance()->ShowRewardAd({kNoOwner, [] { Say("广告播放成功"); }},
                                                           {kNoOwner, [] { Say("广告播放失败"); }},
                                                           {kNoOwner, [] { Say("还未准备好"); }});
                     }});
}

// Posts the request and, once the reply comes, drops the currency from the place of the pressed
// button. The amount is read from the common config at that moment; the reply's content is not
// used.
void TestView::BuyCurrencyByAd(Handle<Node> from) {
  protos::Ad2BuyCurrency_C request;
  request.hasReward = 2;
  // Worked out before posting and captured as a plain position, so the reply does not need the
  // button, which may be gone by then. Without a node the drop starts at (0, 0).
  const Vec2 origin = from ? Vec2(from->Position()) : Vec2(0);
  NetManager::Post(request, {kNoOwner, [origin](const Ref<protos::Ad2BuyCurrency_S>&) {
                               const int energy =
                                   CommonCfg::Instance().GetInt("AD_Reward_Currency");
                               DropSetting drop(CurrencyType::Vi, energy);
                               DropHelper::Drop(drop.From(origin), {});
                             }});
}

void TestView::BindIsland() {
  // The only button of this group that closes the view, which leaves the balloon in sight.
  AndClose("testairportTimeLine", {this, &TestView::PlayBalloon});
  OnClick("testchangeIsland", {this, &TestView::ChangeIsland});
  OnClick("testchangeFarm",
          {this, [] { WorldLockController::Instance().RefeshIslandTile(kTestIsland); }});
  OnClick("testBeachGetById", {this, &TestView::ShowBeachBuilding});
  OnClick("testRoleFarmOrder", {this, &TestView::PlaceFarmOrderRole});
  OnClick("testWin", {this, &TestView::GoToUpgrade});
}

// Plays the return timeline at the first airport found. With no airport, no world, or no building
// event or model at that cell, it ends quietly before creating anything.
void TestView::PlayBalloon() {
  const auto cells = Injected<IBuildingDataModule>()->GetAllCellPosByCid(kAirport);
  if (cells.empty()) return;
  const Handle<World> world = World::Current();
  const Handle<BuildingEvent> airport = world ? world->GetBuildingEvent(cells.front()) : nullptr;
  if (!airport || !airport->model) return;
  const Handle<Node> balloon =
      UIUtil::InstantiateByPath(IslandTimelineHelper::kReturn, airport->GetNode()->Parent());
  const Handle<Timeline> timeline = balloon ? balloon->Get<Timeline>() : nullptr;
  if (!timeline) {
    // The node was already created under the airport's parent, so without a timeline to play it
    // must be destroyed or it would stay in the scene.
    if (balloon) balloon->Destroy();
    return;
  }
  // Placed and sorted before Play, so the first frame already appears at the airport and in the
  // right layer.
  balloon->SetPosition(airport->GetNode()->Position());
  IslandTimelineHelper::SortBalloon(balloon, *airport->model);
  timeline->Play();
}

// Goes to the next island only if its data is ready. Otherwise it asks for the data and shows a
// toast that an island is being looked for; nothing here jumps when the data arrives, so the
// button has to be pressed again.
void TestView::ChangeIsland() {
  IslandController& islands = IslandController::Instance();
  if (islands.IsReady()) return islands.GotoIsland(islands.GetNextIslandId());
  islands.GetNextLandData();
  Say("正在寻找岛屿");
}

void TestView::ShowBeachBuilding() {
  const auto cells = Injected<IBuildingDataModule>()->GetAllCellPosByCid(kBeachBuilding);
  // With no such building the log shows (0, 0), which could also be a real cell; the count in the
  // second line tells the two apart, being 0 only when there is none.
  const Vec3i cell = cells.empty() ? Vec3i(0) : cells.front();
  Log::Info(Format("8881001  cellPos  = ({0}, {1})", cell.x, cell.y));
  Log::Info(Format("8881001 cellPosNum  = {0}", std::ssize(cells)));
}

// Each press creates another role from the prefab, then sets its scale and position to the fixed
// values above.
void TestView::PlaceFarmOrderRole() {
  const Handle<Node> role = UIUtil::InstantiateByPath("testRoleFarmOrder");
  if (!role) return;
  role->SetLocalScale({kFarmOrderRoleScale, kFarmOrderRoleScale, 0});
  role->SetPosition(kFarmOrderRoleAt);
}

// Looks for a building at level 1 that has a row in the building table and tries to lead the
// player to it. If that fails, or none fits, an arrow in FeaturesView is shown instead.
void TestView::GoToUpgrade() {
  for (const auto& building : Injected<IBuildingDataModule>()->GetAllBuildUpDates()) {
    if (building->level != 1 || !Build_buliding::Get(building->cid)) continue;
    if (Skip::Helper()->SkipToBuilding(building->cid, false)) return;
    // Only the first fitting building gets a try. With levels 3, 1 and 1, and table rows for all,
    // the first is passed over, the second is tried and the third is never looked at.
    break;
  }
  ArrowHelper::Handle_To_UI_Only("FeaturesView", -5, ArrowSetting::DelayedTimeSetting(4));
}

void TestView::BindRewards() {
  OnClick("getBluePrintView", {this, &TestView::ShowCardPackRewards});
  OnClick("getNewParnerView", {this, [] {
                                 TipInPackage::ShowVersionTip("版本不对应", false,
                                                              Game::Localize("login_version_error"),
                                                              {kNoOwner, [] {}});
                               }});
  OnClick("getGetElfView", {this, &TestView::ReadActivityTypes});
  OnClick("testGetottery", {this, [this] {
                              // The red number is set before the view closes, the same order that
                              // AndClose keeps.
                              RedManager::Instance().SetRedNum("Main.Hud_main.Luck", 1,
                                                               RedManager::kNoSid);
                              CloseView();
                            }});
  OnClick("testPlantView2", {this, [] { OpenView("AccountSelectHeadIconView"); }});
  OnClick("testTakeTaskById", {this, [] {
                                 GetCustomOrBuildingViewData data;
                                 data.funtype = GetFunType::PassInstance;
                                 data.instanceid = kTakeTaskIsland;
                                 OpenView("GetCustomOrBuildingView", std::move(data));
                               }});
}

// Each step waits for the one before it to close.
void TestView::ShowCardPackRewards() {
  // The steps are written in reverse, since each lambda needs the one that follows it: first pack,
  // rewards, second pack, then the new cards. They capture by value because they run after this
  // method has returned.
  const auto photos = [] { OpenView("JouneryPhotosRewardView", NewTestCards()); };
  const auto secondPack = [photos] {
    OpenView("FlyRewardView", FlyRewardViewData(kCardPack, {kNoOwner, photos}));
  };
  const auto rewards = [secondPack] {
    Game::Sequence()->Insert(
        ShowUIFormChunkSetting(
            "RewardView", RewardModule(CovertToMultAssets("10_1_2"), {kNoOwner, secondPack}, true))
            .Tagged(kCardPackTag));
  };
  // The chain starts here. This view and the rewards go through the sequence under the same tag,
  // while the second pack and the cards are opened directly. Only the first pack is given a start
  // position.
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting("FlyRewardView",
                             FlyRewardViewData(kCardPack, kCardPackStart, {kNoOwner, rewards}))
          .Tagged(kCardPackTag));
}

// Changes nothing; it logs for each of the two texts whether ParseEnum finds an ActivityType for
// it.
void TestView::ReadActivityTypes() {
  for (const char* text : {"213001", "2"}) {
    Log::Debug(
        Format("{0} is an activity type: {1}", text, ParseEnum<ActivityType>(text).has_value()));
  }
}

void TestView::BindTweens() {
  OnClick("testTween", {this, &TestView::SlideImage});
  OnClick("testTween2", {this, &TestView::SwitchImage});
  OnClick("tweenImage", {this, &TestView::PlayImageTween});
}

// Slides the image to x = 500 or x = -500 by turns. The flag flips at once, not when the
// one-second slide ends, so a press halfway through already aims at the other side.
void TestView::SlideImage() {
  TweenAnchoredMoveX(Find("tweenImage"), flag ? kSlideX : -kSlideX, kSlideSeconds);
  flag = !flag;
}

// Applies ShFlag as the image's new active state, then flips it. PlayImageTween reads and flips
// the same flag, so a press there also changes what this button does next.
void TestView::SwitchImage() {
  TweenUtil::SetActive(Find("tweenImage"), ShFlag);
  ShFlag = !ShFlag;
}

void TestView::PlayImageTween() {
  // Chosen once before the loop, so flipping ShFlag inside it cannot change which tweens are
  // looked for.
  const auto wanted = ShFlag ? TweentriggerType::_OnHide : TweentriggerType::_OnShow;
  for (const Handle<UITweener>& tween : Find("tweenImage")->GetAll<UITweener>()) {
    if (tween->triggerType != wanted) continue;
    tween->PlayForward();
    // Flipped only when a matching tween was found and played; without one the flag stays and the
    // next press looks for the same kind again. The return keeps it to one tween and one flip per
    // press.
    ShFlag = !ShFlag;
    return;
  }
}

// Guides and dialogs are started while this view is still open, and it closes right after, leaving
// the screen to them.
void TestView::BindGuides() {
  AndClose("testGuideBeginner", {this, [] { Game::Guide()->StartEnterGameGuide(); }});
  AndClose("testGuideFunction",
           {this, [] { Injected<IWorkFlowService>()->ForkDialog(kFunctionDialog); }});
  AndClose("testGuideRoleAct",
           {this, [] { Injected<IWorkFlowService>()->ForkDialog(kRoleActDialog); }});
}

void TestView::BindFights() {
  OnClick("testReport",
          {this, [] { RunReport({18004006, 18001001}, {18000020, 18000020, 18000017}); }});
  OnClick("testEnergyReport", {this, &RunAwakenedReport});
  OnClick("test3",
          {this, [] {
             // Masks first, then registers the slit callback, which does no more than write a log
             // line.
             BattleBossMaskController::MaskAll(kBossTimeline);
             BattleBossMaskController::SetSlitCallback({kNoOwner, [] { Log::Info("slit"); }});
           }});
}

// Buttons kept from older tests; they only close the view or do nothing.
void TestView::BindClosers() {
  for (const char* button : {"testWell", "testHallows"}) AndClose(button, {});
  // These get an empty handler through OnClick, not AndClose, so a press leaves the view open.
  for (const char* button :
       {"goOtherIsland", "testComment", "testwf1", "testwf2", "testwf3", "testLose"}) {
    OnClick(button, {});
  }
}

}  // namespace thornvale
