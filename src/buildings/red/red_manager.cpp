/*
 * Keeps a tree of counts, found by dotted path and sid, next to a table of the callbacks that
 * supply them. A refresh asks the registered sources, writes each answer to its leaf, runs the
 * leaf's callback and sums the direct parent again, which notifies just on a change. Game events
 * refresh the paths that depend on them. InitRedTree has to come before Init, which needs the node
 * made there while red dots are locked. The skin functions stand apart and compare shop versions
 * with a stored record.
 */
#include "buildings/red/red_manager.h"

#include <algorithm>
#include <map>

#include "buildings/building_data_module.h"
#include "buildings/tips/building_red_tips.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "farm/factory/factory_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "tables/SkinBuilding.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

using enum LocalMessageType;
using SeenSkins = std::map<int, int>;

constexpr const char* litRedPointTreeList[] = {RedConst::main,
                                               RedConst::farm,
                                               RedConst::main_ui,
                                               RedConst::main_ui_elf,
                                               RedConst::main_ui_luck,
                                               RedConst::main_ui_hallows,
                                               RedConst::main_ui_photoAlbum,
                                               RedConst::main_ui_task};

constexpr const char* kPathsThatFollowStock[] = {RedConst::main_ui_elf,
                                                 RedConst::main_ui_task,
                                                 RedConst::main_ui_hallows,
                                                 RedConst::main_ui_photoAlbum,
                                                 RedConst::farm_wareHouse,
                                                 RedConst::farm_baseBuilding,
                                                 RedConst::farm_Order,
                                                 RedConst::main_ui_shiporder,
                                                 RedConst::main_ui_wareHouse,
                                                 RedConst::farm_Ship_Order,
                                                 RedConst::farm_turnTable,
                                                 RedConst::farm_turnTable42,
                                                 RedConst::Main_Ui_TurnTable_Center,
                                                 RedConst::Main_Ui_TurnTable42_Center,
                                                 RedConst::farm_Uplev_Spine,
                                                 RedConst::farm_MergeGame,
                                                 RedConst::Main_Ui_LuckyWheel_Center};

void LogUnknownSegment(const std::string& segment) {
  Log::Debug("RedPointTree Root Node Error{0}", segment);
}

bool RedDotsAreUnlocked() { return UnlockUtil::IsOpen(UnlockConst::UnlockID::Red); }

bool OnOwnIsland() { return !GameApp::Instance() || Utility::IsSelfCityScene(); }

// The player's own island and a battle let every path be recounted, another player's island just
// farm_AirportMutual, other scenes none. A refused refresh leaves the old count standing.
bool SceneAllowsRefresh(const std::string& redType) {
  if (OnOwnIsland()) return true;
  const Ref<State> state = GameApp::Instance()->CurrentState();
  if (state && state->getName() == ClientState::STATE_BATTLE) return true;
  return Utility::IsOtherCityScene() && redType == RedConst::farm_AirportMutual;
}

// A skin is news only to a player who could use it.
bool IsEligibleSkin(int skinId) {
  const auto skin = SkinBuilding_Skin::Get(skinId);
  return !skin || (BuildingDataModule()->GetBuildingCount(skin->BuildingID, false) > 0 &&
                   Injected<IUserDataModule>()->GetSelfUser()->Level >= skin->UnlockLevel);
}

bool Lists(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// A child can outlive its parent while someone holds a Ref to it, and its raw parent pointer would
// then dangle.
RedNode::~RedNode() {
  for (const auto& [name, bySid] : dicChilds) {
    for (const auto& [sid, child] : bySid) {
      if (child) child->parent = nullptr;
    }
  }
}

// Runs the callback even if the number is unchanged. A node with children refuses the number, as
// its count is their sum: with children at 2 and 3 it stays 5.
void RedNode::SetRedPointNum(int num) {
  if (!dicChilds.empty()) {
    Log::Info("Only can set leaf node nodeName = " + nodeName +
              "parentNode = " + (parent ? parent->nodeName : ""));
    return;
  }
  pointNum = num;
  NodifyPointNumChange();
  // The parent is read after the callback, which may have detached this node, and the Ref keeps
  // the parent alive while its own callback runs.
  if (parent) Ref<RedNode>(parent)->ChangeRedPointNum();
}

void RedNode::ChangeRedPointNum() {
  int sum = 0;
  for (const auto& [name, bySid] : dicChilds) {
    for (const auto& [sid, child] : bySid) sum += child->pointNum;
  }
  if (std::exchange(pointNum, sum) != sum) NodifyPointNumChange();
}

void RedNode::NodifyPointNumChange() {
  Log::Guard([this] { numChangeFuc(*this); });
}

RedManager::RedManager() : mRootNode(MakeRef<RedNode>()) { mRootNode->nodeName = RedConst::main; }

// The sources in dic survive the new tree, but the old nodes and their callbacks do not, so a path
// outside the list must be registered again before a count can land on it.
void RedManager::InitRedTree() {
  mRootNode = MakeRef<RedNode>();
  mRootNode->nodeName = RedConst::main;
  for (const char* path : litRedPointTreeList) RegisterRedTree(path);
  if (_entity) return;
  _entity = Node::Create("[RedManager Unlock Controller]");
  _entity->KeepAcrossScenes();
}

void RedManager::Init() {
  if (RedDotsAreUnlocked()) return BindEvent();
  UnlockUtil::BindUnlockNode(UnlockConst::UnlockID::Red, _entity,
                             {this, &RedManager::OnUnlockCallBack}, {}, true);
}

void RedManager::Clear() {
  UnBindEvent();
  if (_entity) UnlockUtil::UnBindUnlockNode(_entity);
}

void RedManager::OnUnlockCallBack(bool unlock, bool) {
  if (!unlock) return;
  BindEvent();
  RefreshAll();
}

// The node of a path below the root, or none.
Ref<RedNode> RedManager::Walk(const std::string& redType, const std::string& sid, Missing missing) {
  // Skip and Log create nothing; Log reports an unknown segment but not an unknown sid. CreateKey
  // adds a sid under a known segment, and Create builds the whole path. A wrong root is logged in
  // every mode.
  const std::vector<std::string> segments = Split(redType, '.');
  if (segments.empty() || segments.front() != mRootNode->nodeName) {
    LogUnknownSegment(segments.empty() ? "" : segments.front());
    return nullptr;
  }
  Ref<RedNode> node = mRootNode;
  for (size_t i = 1; i < segments.size(); ++i) {
    if (missing != Missing::Create && !node->dicChilds.contains(segments[i])) {
      if (missing != Missing::Skip) LogUnknownSegment(segments[i]);
      return nullptr;
    }
    auto& bySid = node->dicChilds[segments[i]];
    // Just the last segment uses the caller's sid: root.a.b with sid 7 passes through a under
    // noSid and ends at b under 7.
    const std::string key = i + 1 == segments.size() ? sid : kNoSid;
    if (!bySid.contains(key)) {
      if (missing == Missing::Skip || missing == Missing::Log) return nullptr;
      bySid[key] = MakeRef<RedNode>();
      bySid[key]->nodeName = key;
      bySid[key]->parent = node.get();
    }
    node = bySid[key];
    // A node added by CreateKey is named after its sid until a registration walks over it.
    if (missing == Missing::Create) node->nodeName = segments[i];
  }
  return node == mRootNode ? nullptr : node;
}

void RedManager::RegisterRedTree(const std::string& redType, const std::string& sid) {
  Walk(redType, sid, Missing::Create);
}

// A node whose last child has gone is a leaf again and counts by its own source: the build
// button's badge, which sums the farm store's tabs while the store is open, would otherwise keep
// the sum it had when the store closed, whatever a new era brings, until the game is started again.
void RedManager::UnRegisterRedTree(const std::string& redType, const std::string& sid) {
  const Ref<RedNode> leaf = Walk(redType, sid, Missing::Skip);
  if (!leaf) return;
  const size_t dot = redType.rfind('.');
  const std::string segment = redType.substr(dot + 1);
  // Once erased below, the leaf is out of reach of the parent's destructor, so its pointer is
  // cleared here. The Ref holds the parent during the erasures.
  const Ref<RedNode> parent(std::exchange(leaf->parent, nullptr));
  auto& children = parent->dicChilds;
  children.at(segment).erase(sid);
  if (!children.at(segment).empty()) return;
  children.erase(segment);
  if (children.empty()) Refresh(redType.substr(0, dot), kNoSid);
}

// A second registration for the same path and sid replaces the source and keeps the node with its
// callback. The source is not asked here, so a new node stays at 0 until a refresh.
void RedManager::RegisterRedType(const std::string& redType, RedNum action,
                                 const std::string& sid) {
  RegisterRedTree(redType, sid);
  dic[redType].insert_or_assign(sid, std::move(action));
}

void RedManager::UnRegister(const std::string& redType, const std::string& sid) {
  UnRegisterRedTree(redType, sid);
  if (auto* sources = dic.Find(redType)) sources->erase(sid);
}

void RedManager::SetRedCallBack(const std::string& redType, OnPointNumChange callBack,
                                const std::string& sid) {
  // Runs before the new callback is stored, so that one is first called below, with the fresh
  // count. A null callback, as RemoveCallBack passes, needs no recount.
  if (callBack) Refresh(redType);
  const Ref<RedNode> node = Walk(redType, sid, Missing::CreateKey);
  if (!node) return;
  node->numChangeFuc = callBack;
  callBack(*node);
}

void RedManager::RemoveCallBack(const std::string& redType, const std::string& sid) {
  SetRedCallBack(redType, nullptr, sid);
}

void RedManager::SetRedNum(const std::string& redType, int rpNum, const std::string& sid) {
  // The local Ref keeps the leaf alive should its callback unregister it.
  if (const Ref<RedNode> leaf = Walk(redType, sid, Missing::Log)) leaf->SetRedPointNum(rpNum);
}

int RedManager::GetRedNum(const std::string& redType, const std::string& sid) {
  const auto* sources = dic.Find(redType);
  return sources ? sources->GetOr(sid)(sid) : 0;
}

void RedManager::Recount(const std::string& redType, const std::string& sid) {
  const auto* sources = dic.Find(redType);
  if (!sources) return;
  // An empty sid means every source of the path, while noSid means the one stored under that key.
  // The keys are copied and looked up again on each pass, since a source or callback may
  // unregister another during the loop.
  for (const std::string& source : sid.empty() ? sources->Keys() : std::vector{sid}) {
    if (sources->contains(source)) SetRedNum(redType, GetRedNum(redType, source), source);
  }
}

void RedManager::Refresh(const std::string& redType, const std::string& sid) {
  if (SceneAllowsRefresh(redType)) Recount(redType, sid);
}

int RedManager::PointNum(const std::string& redType, const std::string& sid) {
  Refresh(redType, sid);
  const Ref<RedNode> node = Walk(redType, sid, Missing::Skip);
  return node ? node->pointNum : 0;
}

void RedManager::RefreshAll() {
  // Stricter than Refresh, as a battle does not pass. One test covers all paths, hence Recount
  // below.
  if (!OnOwnIsland() || !RedDotsAreUnlocked()) return;
  for (const std::string& path : dic.Keys()) Recount(path, "");
}

void RedManager::BindEvent() {
  // Init runs after each login; without this, a second binding would add to the first.
  UnBindEvent();
  EventSystem& events = Game::Event();
  for (const Sender module :
       {Sender(Injected<IItemDataModule>()), Sender(Injected<IBuildingDataModule>()),
        Sender(Injected<IFactoryDataModule>()), Sender(Injected<IFeedCowDataModule>())}) {
    events.subscribeEvent(EVENT_UPDATE, this, module);
  }
  for (const LocalMessageType id : {CompletedTask, EVENT_ACCOUNT_LEVEL_UP, CC_ENTER_FARMSCENE}) {
    events.subscribeEvent(id, this);
  }
}

void RedManager::UnBindEvent() { Game::Event().UnsubscribeAll(this); }

// The ids subscribed without a sender are tested first; what remains is told apart by sender. An
// item update without event data is ignored.
void RedManager::handleEvent(const EventObject& event) {
  if (event.Is(CompletedTask)) {
    Refresh(RedConst::farm_baseBuilding);
  } else if (event.Is(EVENT_ACCOUNT_LEVEL_UP)) {
    Refresh(RedConst::farm_Tip_Lock);
  } else if (event.Is(CC_ENTER_FARMSCENE)) {
    Refresh(RedConst::farm_plant);
    Refresh(RedConst::farm_cow);
  } else if (event.IsFrom(Injected<IBuildingDataModule>())) {
    for (const char* path : BuildingRedTips::Instance().PathsFollowingBuildings()) Refresh(path);
    Refresh(RedConst::farm_Uplev_Spine);
  } else if (event.IsFrom(Injected<IFactoryDataModule>())) {
    Refresh(RedConst::farm_plant);
  } else if (event.IsFrom(Injected<IFeedCowDataModule>())) {
    Refresh(RedConst::farm_cow);
  } else if (event.IsFrom(Injected<IItemDataModule>()) && event.m_eventData.HasValue()) {
    RefreshAfterItemChange();
  }
}

// One path a frame, as some of their sources are costly.
Task<> RedManager::RefreshAfterItemChange() {
  // The last of the 17 paths is refreshed 17 frames after the event. Refresh tests the scene each
  // time, so moving to one that forbids it skips the remaining recounts.
  for (const char* path : kPathsThatFollowStock) {
    co_await NextFrame();
    Refresh(path);
  }
}

int RedManager::HasSkinRed(const std::optional<std::vector<int>>& skinids) {
  auto seen = Game::Storage()->UserLoad<SeenSkins>(StorageTag::BuildingSkin);
  int count = 0;
  for (const auto& offer : SkinBuilding_SkinShop::All()) {
    if (skinids && !Lists(*skinids, offer->Reward)) continue;
    // A skin without an entry reads as version 0. With 2 stored and 3 on offer it counts; once 3
    // is saved it does not. The entry that the lookup adds stays in this local copy.
    if (IsEligibleSkin(offer->Reward) && seen[offer->Reward] != offer->ver) ++count;
  }
  return count;
}

// Skins that the player cannot use yet are left unmarked, so they can still become news once they
// are eligible.
void RedManager::SaveSkinRed(const std::vector<int>& skinids) {
  auto seen = Game::Storage()->UserLoad<SeenSkins>(StorageTag::BuildingSkin);
  for (const auto& offer : SkinBuilding_SkinShop::All()) {
    if (Lists(skinids, offer->Reward) && IsEligibleSkin(offer->Reward)) {
      seen[offer->Reward] = offer->ver;
    }
  }
  Game::Storage()->UserSave(StorageTag::BuildingSkin, seen);
}

}  // namespace thornvale
