// Visits to other islands: the NPCs' and a few sample players', each drawn as a text map; likes
// once a day with the red packets they pay, comments two a day on each island, and the player's
// blocks.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "protos/mutual_help.h"
#include "protos/player_records.h"
#include "protos/user.h"
#include "protos/visit.h"
#include "sandbox/island_ground.h"
#include "sandbox/likes_received.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/visits.h"
#include "tables/FriendNpc.h"
#include "tables/GroundLock.h"
#include "tables/Language.h"
#include "tables/Map.h"
#include "tables/VisitRobot.h"

namespace sandbox {
namespace {

using thornvale::FriendNpc_Data;

// Uids up to this one are NPCs, looked up in the FriendNpc table; the sample players' start at
// 2000001. This one comparison tells the two kinds apart in RequireOwner, Packets and Board, so a
// new sample player needs a uid above it.
constexpr int64_t kLastNpcId = 999999;
constexpr int kCommentsADay = 2;
// Counted in characters. PostComment measures bytes and allows four for each character, the most
// that UTF-8 takes, so the limit there is 200 bytes.
constexpr size_t kLongestComment = 50;
constexpr int kCommentsClosed = 1;
constexpr int kLuckMoney = 55555555;
constexpr int kNpcLikes = 120;
constexpr int kBalloonNeighbour = 1;
// Far above the sids of the player's own buildings.
constexpr int64_t kVisitedSids = 900000000;

// What the neighbours have left on the player's island: a comment each, and a like from some.
struct NeighbourNote {
  int64_t uid;
  const char* comment;
  bool liked;
};

// OwnBoard and GetVisitRecord pass these uids to RequireOwner, which fails for a uid it does not
// know, so a neighbour added here needs an entry in kSamplePlayers too. With one of the two notes
// liked, NeighbourLikes gives 1.
constexpr NeighbourNote kNeighbourNotes[] = {
    {2000001, "Your orchard is coming along nicely!", true},
    {2000002, "Nice bees. Mine are jealous.", false},
};
// The note at index 1 gets the cid 800000001. The player's own cids count up from 1, so the two
// ranges stay apart on the own board and removing one comment does not hide another.
constexpr int64_t kNeighbourCommentCids = 800000000;
// Bounds both the amount and the number of packets. The largest product, 9999 * 9999 = 99980001,
// still fits the int in which SendRedPacket multiplies them.
constexpr int kMostPerPacket = 9999;
// The same value as kDelete, but for another request: this one is a type of OperateBlack, kDelete
// one of OperateComment.
constexpr int kBlock = 0;
constexpr int kDelete = 0;
constexpr size_t kLongestWelcome = 50;

// The players who live beside this one. Their islands are text maps too.
struct SamplePlayer {
  int64_t uid;
  const char* name;
  int level;
  int icon;
  int island;
  int likes;
  const char* welcome;
  int commentSwitch;
};

// The order matters: GetPlayerData picks by index, and Neighbours hands out scores by place, with
// these players after the NPCs.
constexpr SamplePlayer kSamplePlayers[] = {
    {2000001, "Mira", 12, 1, 10002, 48, "Mind the bees, and take a pear!", 0},
    {2000002, "Tobias", 9, 1, 10001, 17, "", kCommentsClosed},
};

struct Comment {
  int64_t cid = 0;
  // A day number as Today() gives it, not a time. CommentsToday compares it with today, and
  // GetMyComments multiplies it by kDayMs to get a time to show.
  int64_t day = 0;
  std::string content;

  void Fields(auto& visit) {
    visit("cid", cid);
    visit("day", day);
    visit("content", content);
  }
};

// What this player did on other islands.
struct Visits {
  static constexpr char kName[] = "visits";
  std::map<int64_t, int64_t> likedOn;  // By owner: the day of the last like.
  // By owner of the island, in the order of posting. A comment deleted from the own board stays in
  // here, hidden by removedComments, and so still counts toward the two a day.
  std::map<int64_t, std::vector<Comment>> comments;
  // Only how many packets the player has taken there, not which ones; Packets works that out from
  // the count.
  std::map<int64_t, int> packetsTaken;  // By owner.
  std::set<int64_t> blocked;
  // One counter for the cids of comments and the ids of the player's own red packets. It is raised
  // before use, so the first number given out is 1 and none comes twice.
  int64_t lastCid = 0;
  // Set by KeepNeighboursOffTheBoards; from then on Neighbours returns no rows.
  bool offTheBoards = false;
  // The player's own island, as its visitors find it.
  std::string welcome;
  int commentSwitch = 0;
  // Cids that OwnBoard leaves out, whether the comment was deleted or reported.
  std::set<int64_t> removedComments;
  std::map<int64_t, std::string> blockReasons;  // By uid: "type|words".
  std::vector<Ref<protos::RedPacketBean>> ownPackets;
  // The days on which the player last read the visitors' comments on the own board, and saw their
  // likes: in the visit record, or flying in on the own island seen as they see it. The neighbours
  // come by again each day.
  int64_t boardReadOn = -1;
  int64_t likesSeenOn = -1;
  // The owners of the islands that the player has visited, in the order of the first visits.
  std::vector<int64_t> visited;

  // Hands each member to the visitor under a name. A member that is missing here goes unseen by
  // whatever walks the record.
  void Fields(auto& visit) {
    visit("likedOn", likedOn);
    visit("comments", comments);
    visit("packetsTaken", packetsTaken);
    visit("blocked", blocked);
    visit("lastCid", lastCid);
    visit("offTheBoards", offTheBoards);
    visit("welcome", welcome);
    visit("commentSwitch", commentSwitch);
    visit("removedComments", removedComments);
    visit("blockReasons", blockReasons);
    visit("ownPackets", ownPackets);
    visit("boardReadOn", boardReadOn);
    visit("likesSeenOn", likesSeenOn);
    visit("visited", visited);
  }
};

// Gives nullptr for NPCs and for the player's own uid as well, so it answers whether a uid is a
// sample player, not whether it has an island.
const SamplePlayer* FindSample(int64_t uid) {
  for (const SamplePlayer& sample : kSamplePlayers) {
    if (sample.uid == uid) return &sample;
  }
  return nullptr;
}

int NeighbourLikes() {
  return static_cast<int>(std::ranges::count_if(kNeighbourNotes, &NeighbourNote::liked));
}

// The neighbours' likes and those that visiting players have left.
int LikesOnOwnIsland(Player& player) {
  return NeighbourLikes() + player.Part<LikesReceived>().likes;
}

// Who owns the island, as the client shows them.
struct Owner {
  Ref<protos::OtherUser> user = MakeRef<protos::OtherUser>();
  int island = 0;
  int likes = 0;
  std::string welcome;
  int commentSwitch = 0;
};

// Resolves a uid in three steps: the player, then an NPC, then a sample player, and fails with
// kNotFound if it is none of these. Handlers also call it just for that check. For the player's
// own uid, welcome and commentSwitch keep their defaults, so callers that need them read Visits
// instead.
Owner RequireOwner(Player& player, int64_t uid) {
  Owner owner;
  owner.user->uid = uid;
  owner.user->headFrame = 1;
  if (uid == player.Uid()) {
    const protos::User& self = Profile(player);
    owner.user->name = self.name;
    owner.user->level = self.level;
    owner.user->icon = self.icon;
    owner.user->headFrame = self.iconB;
    owner.island = kHomeIsland;
    owner.likes = LikesOnOwnIsland(player);
    return owner;
  }
  if (uid <= kLastNpcId) {
    const auto npc = player.Row<FriendNpc_Data>(static_cast<int>(uid));
    // The table's name is a key into the language table. When no text is found for it, the key
    // itself is shown.
    const auto name = player.FindRow<thornvale::Language_Info>(npc->Name);
    owner.user->name = name ? name->English : npc->Name;
    owner.user->level = npc->Level;
    owner.user->icon = 1;
    owner.island = npc->MapVersion;
    owner.likes = kNpcLikes;
    return owner;
  }
  const SamplePlayer* sample = FindSample(uid);
  Require(sample != nullptr, kNotFound, "nobody has that island");
  owner.user->name = sample->name;
  owner.user->level = sample->level;
  owner.user->icon = sample->icon;
  owner.island = sample->island;
  owner.likes = sample->likes;
  owner.welcome = sample->welcome;
  owner.commentSwitch = sample->commentSwitch;
  return owner;
}

// Only the day of the last like is kept for each owner, so a like given on day 100 counts on day
// 100 and no longer blocks a new one on day 101.
bool LikedToday(Player& player, int64_t owner) {
  const auto& liked = player.Part<Visits>().likedOn;
  const auto found = liked.find(owner);
  return found != liked.end() && found->second == player.Today();
}

int CommentsToday(Player& player, int64_t owner) {
  // The lookup with [] adds an empty list for an owner without comments. Such entries hold no
  // comment, so they add no rows in GetMyComments.
  const auto& comments = player.Part<Visits>().comments[owner];
  return static_cast<int>(std::ranges::count(comments, player.Today(), &Comment::day));
}

// The NPCs' islands put up the packets of the robot table; a like takes one.
std::vector<Ref<protos::RedPacketBean>> Packets(Player& player, int64_t owner) {
  std::vector<Ref<protos::RedPacketBean>> packets;
  if (owner > kLastNpcId) return packets;
  int taken = player.Part<Visits>().packetsTaken[owner];
  for (const auto& row : player.Rows<thornvale::VisitRobot_AllRedEnvelope>()) {
    auto packet = MakeRef<protos::RedPacketBean>();
    packet->redPacketId = row->Id;
    packet->singleAmount = std::stoi(row->Money);
    packet->totalNum = row->Num;
    packet->remainNum = std::max(row->Num - taken, 0);
    // What this row could not cover is carried to the next one; a row that covers it all passes on
    // 0.
    taken = std::max(taken - row->Num, 0);
    if (packet->remainNum > 0) packets.push_back(packet);
  }
  return packets;
}

// Declared ahead because Board and NewsOfVisitors call it, while its body needs FillHead, which
// stands further down.
std::vector<Ref<protos::CommentBean>> OwnBoard(Player& player);

// The comments that stand on an island: the owner's neighbours' first, then this player's; on the
// player's own island, those of the own board.
std::vector<Ref<protos::BulletScreenBean>> Board(Player& player, int64_t owner) {
  std::vector<Ref<protos::BulletScreenBean>> board;
  // The own board is copied from OwnBoard, so that comments deleted, reported or written by a
  // blocked player are missing here as well.
  if (owner == player.Uid()) {
    for (const auto& comment : OwnBoard(player)) {
      auto bean = MakeRef<protos::BulletScreenBean>();
      bean->cid = comment->cid;
      bean->fromUid = comment->fromUid;
      bean->content = comment->content;
      board.push_back(bean);
    }
    return board;
  }
  if (owner <= kLastNpcId) {
    for (const auto& row : player.Rows<thornvale::VisitRobot_RobotBarrage>()) {
      auto bean = MakeRef<protos::BulletScreenBean>();
      bean->cid = row->id;
      // The robot table's comments carry the uid of the island's NPC as their writer, so every NPC
      // island shows the same texts under its own name.
      bean->fromUid = owner;
      bean->content = row->Barrage;
      board.push_back(bean);
    }
  }
  for (const Comment& comment : player.Part<Visits>().comments[owner]) {
    auto bean = MakeRef<protos::BulletScreenBean>();
    bean->cid = comment.cid;
    bean->fromUid = player.Uid();
    bean->content = comment.content;
    board.push_back(bean);
  }
  return board;
}

// The island as its map draws it, wholly open. Its records belong to no island of the player's,
// so that the client keeps them apart from its own.
void ShowIslandOf(Player& player, const Owner& owner) {
  // Adds the ground, the buildings and the opened regions to the player's updates rather than to a
  // reply. Each tile and building is marked with the owner's uid, which sets it apart from the
  // player's own.
  for (const auto& cell : player.Rows<thornvale::Map_Tile>()) {
    if (cell->InstanceId != owner.island) continue;
    player.updates->tile.push_back(GroundCell(player, *cell, owner.user->uid));
  }
  for (const auto& thing : player.Rows<thornvale::Map_Thing>()) {
    if (thing->InstanceId != owner.island) continue;
    auto building = MakeRef<protos::Building>();
    // The thing with the id 12 gets the sid "900000012".
    building->sid = std::to_string(kVisitedSids + thing->id);
    building->cid = thing->Cid;
    building->uid = owner.user->uid;
    building->x = thing->x;
    building->y = thing->y;
    building->level = 1;
    player.updates->building.push_back(building);
  }
  player.updates->unlockTile = MakeRef<protos::UnlockTile>();
  // Several tiles can lie in one region, so the set brings each region id once, in ascending
  // order. The regions are those of the home island, whichever island is shown.
  std::set<int> regions;
  for (const auto& row : player.Rows<thornvale::GroundLock_tile>()) {
    if (row->InstanceId == kHomeIsland) regions.insert(row->RegionId);
  }
  player.updates->unlockTile->cids.assign(regions.begin(), regions.end());
}

// What visitors have left today that the player has not looked at.
Ref<protos::UserVisitBean> NewsOfVisitors(Player& player) {
  const Visits& visits = player.Part<Visits>();
  auto news = MakeRef<protos::UserVisitBean>();
  if (visits.boardReadOn < player.Today()) {
    news->msgNum = static_cast<int>(std::ranges::count_if(
        OwnBoard(player), [&](const auto& comment) { return comment->fromUid != player.Uid(); }));
  }
  if (visits.likesSeenOn < player.Today()) {
    news->likeNum = NeighbourLikes();
  }
  return news;
}

// Such news comes with every answer until the player has looked at it, as the edit dialog's message
// button, the way to the visit center, shows only when news comes while the dialog is open. An
// answer that has told of it already keeps what it told.
void TellOfVisitors(Player& player) {
  // This also protects the news that GetFriendMap tells just before it marks the likes as seen:
  // when BeforeReply calls again for the same answer, a new count would find no likes left.
  if (player.updates->userVisitBean) return;
  const auto news = NewsOfVisitors(player);
  if (news->likeNum > 0 || news->msgNum > 0) player.updates->userVisitBean = news;
}

void RecordVisit(Player& player, int64_t owner) {
  std::vector<int64_t>& visited = player.Part<Visits>().visited;
  // A second visit to the same island changes nothing, so the list keeps each owner once, at the
  // place of the first visit.
  if (std::ranges::count(visited, owner) == 0) visited.push_back(owner);
}

void GetMyVisitRecord(Player& player, const protos::getMyVisitRecord_C&,
                      protos::getMyVisitRecord_S& reply) {
  reply.uidList = player.Part<Visits>().visited;
}

// The player's own island, as visitors see it, is the island the player keeps.
void GetFriendMap(Player& player, const protos::GetFriendMap_C& request,
                  protos::GetFriendMap_S& reply) {
  // Comes first, so that a request for an island nobody has fails before any visit is recorded or
  // any tile is sent.
  const Owner owner = RequireOwner(player, request.otherUid);
  const bool ownIsland = request.otherUid == player.Uid();
  if (ownIsland) {
    // The likes fly in on the own island as its visitors see it, and are seen from then on.
    TellOfVisitors(player);
    // Has to follow TellOfVisitors, which reports likes only while likesSeenOn lies before today.
    // The other way round, the likes would never fly in on this visit.
    player.Part<Visits>().likesSeenOn = player.Today();
    player.Raise(IslandData{kHomeIsland});
  } else {
    ShowIslandOf(player, owner);
    RecordVisit(player, request.otherUid);
  }
  reply.OtherUser = owner.user;
  // Today's own like is added on top of the fixed count: an NPC's 120 reads 121 on the day of the
  // like, and Mira's 48 reads 49. On the own island nothing is added, since TryGiveLike refuses
  // the player's own uid.
  reply.likeCount = owner.likes + (LikedToday(player, request.otherUid) ? 1 : 0);
  reply.canGiveLike = !ownIsland && !LikedToday(player, request.otherUid);
  const Visits& visits = player.Part<Visits>();
  // The own welcome and comment switch come from Visits, because RequireOwner does not fill them
  // in for the player.
  reply.welcomeMsg = ownIsland ? visits.welcome : owner.welcome;
  reply.commentCnt = CommentsToday(player, request.otherUid);
  reply.commentSwitch = ownIsland ? visits.commentSwitch : owner.commentSwitch;
  reply.redPacketList = ownIsland ? visits.ownPackets : Packets(player, request.otherUid);
}

// All checks stand before the first change, so a refused like records nothing and pays nothing. A
// like on a sample player's island is recorded but pays nothing, as there are no packets there.
void TryGiveLike(Player& player, const protos::TryGiveLike_C& request,
                 protos::TryGiveLike_S& reply) {
  RequireOwner(player, request.otherUid);
  Require(request.otherUid != player.Uid(), kBadRequest, "the player's own island");
  Require(!LikedToday(player, request.otherUid), kLimitReached, "liked today already");
  Visits& visits = player.Part<Visits>();
  visits.likedOn[request.otherUid] = player.Today();
  // Raised after the like has been recorded, so a handler of LikeGiven finds it in place.
  player.Raise(LikeGiven{request.otherUid});
  // Read before packetsTaken goes up: the first packet still listed is the one this like takes and
  // is paid for. The reply then calls Packets again, so the client sees the list with that packet
  // gone.
  const auto packets = Packets(player, request.otherUid);
  if (!packets.empty()) {
    const Asset paid = Items(kLuckMoney, packets.front()->singleAmount);
    Grant(player, paid);
    reply.assets = ToMessages({paid});
    ++visits.packetsTaken[request.otherUid];
  }
  reply.redPacketList = Packets(player, request.otherUid);
}

void PostComment(Player& player, const protos::PostComment_C& request,
                 protos::PostComment_S& reply) {
  // RequireOwner would report the player's own island as open whatever the player chose, so the
  // own switch is read from Visits. For other islands, the same call also refuses unknown uids.
  const int closed = request.toUid == player.Uid()
                         ? player.Part<Visits>().commentSwitch
                         : RequireOwner(player, request.toUid).commentSwitch;
  Require(closed != kCommentsClosed, kLocked, "the island takes no comments");
  Require(!request.content.empty() && request.content.size() <= kLongestComment * 4, kBadRequest,
          "no comment, or too long a one");
  Require(CommentsToday(player, request.toUid) < kCommentsADay, kLimitReached,
          "two comments a day on an island");
  Visits& visits = player.Part<Visits>();
  // The reference points into the stored list and holds only until that list grows again, so the
  // reply is filled right away.
  const Comment& comment = visits.comments[request.toUid].emplace_back(
      Comment{++visits.lastCid, player.Today(), request.content});
  reply.bulletScreen = MakeRef<protos::BulletScreenBean>();
  reply.bulletScreen->cid = comment.cid;
  reply.bulletScreen->fromUid = player.Uid();
  reply.bulletScreen->content = comment.content;
}

// Cuts one page out of the board. With 5 comments, startIndex 4 and count 10 give start 4 and end
// 5, so one comment; a start past the end gives an empty page. Negative numbers are refused first,
// because as size_t they would turn into huge ones.
void GetBulletScreen(Player& player, const protos::getBulletScreen_C& request,
                     protos::getBulletScreen_S& reply) {
  Require(request.startIndex >= 0 && request.count > 0, kBadRequest, "no such page");
  const auto board = Board(player, request.reqUid);
  const size_t start = std::min<size_t>(request.startIndex, board.size());
  const size_t end = std::min<size_t>(start + request.count, board.size());
  reply.bulletScreenList.assign(board.begin() + start, board.begin() + end);
}

// Checks the type and sends the choice back; nothing is stored, so it changes no count.
void ChooseGoodOrBad(Player& player, const protos::ChooseGoodOrBad_C& request,
                     protos::ChooseGoodOrBad_S& reply) {
  Require(request.type == 1 || request.type == 2, kBadRequest, "a like or a dislike");
  reply.cid = request.cid;
  reply.type = request.type;
}

// Nobody beside the player bars visits.
void CheckIsBlack(Player&, const protos::checkIsBlack_C& request, protos::checkIsBlack_S& reply) {
  reply.checkUid = request.checkUid;
  reply.isBlack = 0;
}

// The players whom the airport's balloon offers to fly to: the sample players with islands.
void GetOtherUserDates(Player& player, const protos::GetOtherUserDates_C&,
                       protos::GetOtherUserDates_S& reply) {
  for (const SamplePlayer& sample : kSamplePlayers) {
    const Owner owner = RequireOwner(player, sample.uid);
    auto row = MakeRef<protos::OtherUserDate>();
    row->userId = sample.uid;
    row->userName = owner.user->name;
    row->userLev = owner.user->level;
    row->headIcon = std::to_string(owner.user->icon);
    row->headFrame = owner.user->headFrame;
    reply.otherUserDataList.push_back(row);
  }
}

// The players asked for, as the client keeps other players: those without an island are left out.
void GetUserDataByUid(Player& player, const protos::GetUserDataByUid_C& request,
                      protos::GetUserDataByUid_S&) {
  for (const int64_t uid : request.uids) {
    // Skipping unknown uids here keeps one of them from failing the whole request in RequireOwner.
    // NPCs and the player's own uid are skipped too.
    if (!FindSample(uid)) continue;
    const Owner owner = RequireOwner(player, uid);
    auto user = MakeRef<protos::User>();
    user->uid = uid;
    user->name = owner.user->name;
    user->level = owner.user->level;
    user->icon = owner.user->icon;
    user->iconB = owner.user->headFrame;
    // The users travel in the player's updates, and the reply itself stays empty.
    player.updates->user.push_back(user);
  }
}

// The island that the balloon lands on: the one asked for, or for 0 any player's.
void GetPlayerData(Player& player, const protos::GetPlayerData_C& request,
                   protos::GetPlayerData_S& reply) {
  int64_t uid = request.uid;
  if (uid == 0) {
    // The clock stands in for a random choice: with two sample players, an even Now() picks the
    // first and an odd one the second.
    const auto pick = player.Now() % static_cast<int64_t>(std::size(kSamplePlayers));
    uid = kSamplePlayers[pick].uid;
  }
  Require(FindSample(uid) != nullptr, kNotFound, "nobody has that island");
  reply.uid = uid;
}

// The paging shared by the visit center's lists, which differ only in their bean. The beans on the
// page are the same objects as in the full list. A bad index or count fails here, so callers that
// mark something as seen do it after this call.
template <class Bean>
std::vector<Ref<Bean>> PageOf(const std::vector<Ref<Bean>>& all, int startIndex, int count) {
  Require(startIndex >= 0 && count > 0, kBadRequest, "no such page");
  const size_t start = std::min<size_t>(startIndex, all.size());
  const size_t end = std::min<size_t>(start + count, all.size());
  return {all.begin() + start, all.begin() + end};
}

// Works for any bean with these four members. The head comes from the owner's icon.
template <class Bean>
void FillHead(Bean& bean, const Owner& owner) {
  bean.name = owner.user->name;
  bean.level = owner.user->level;
  bean.head = owner.user->icon;
  bean.headFrame = owner.user->headFrame;
}

// The comments on the player's own board: the neighbours' and the player's own, but for those
// deleted, reported or written by a blocked player.
std::vector<Ref<protos::CommentBean>> OwnBoard(Player& player) {
  const Visits& visits = player.Part<Visits>();
  std::vector<Ref<protos::CommentBean>> board;
  const auto add = [&](int64_t cid, int64_t from, const std::string& content) {
    // The two filters use different keys: a removal hides one comment by its cid, a block hides
    // everything from one writer by uid.
    if (visits.removedComments.contains(cid) || visits.blockReasons.contains(from)) return;
    auto bean = MakeRef<protos::CommentBean>();
    bean->cid = cid;
    bean->fromUid = from;
    bean->content = content;
    bean->createTime = player.Now();
    FillHead(*bean, RequireOwner(player, from));
    board.push_back(bean);
  };
  for (size_t i = 0; i < std::size(kNeighbourNotes); ++i)
    add(kNeighbourCommentCids + i, kNeighbourNotes[i].uid, kNeighbourNotes[i].comment);
  // Looked up with find, as the record is const here and [] would add an entry.
  const auto own = visits.comments.find(player.Uid());
  if (own != visits.comments.end()) {
    for (const Comment& comment : own->second) add(comment.cid, player.Uid(), comment.content);
  }
  return board;
}

void GetComments(Player& player, const protos::getComment_C& request, protos::getComment_S& reply) {
  reply.commentBean = PageOf(OwnBoard(player), request.startIndex, request.count);
  // Reading any page marks the whole board as read for today, and TellOfVisitors then reports no
  // messages until tomorrow.
  player.Part<Visits>().boardReadOn = player.Today();
}

void GetMyComments(Player& player, const protos::getMyPostComment_C& request,
                   protos::getMyPostComment_S& reply) {
  std::vector<Ref<protos::MyCommentBean>> mine;
  for (const auto& [owner, comments] : player.Part<Visits>().comments) {
    // Comments on the player's own island belong to the own board and are listed there.
    if (owner == player.Uid()) continue;
    const Owner shown = RequireOwner(player, owner);
    for (const Comment& comment : comments) {
      auto bean = MakeRef<protos::MyCommentBean>();
      bean->cid = comment.cid;
      bean->toUid = owner;
      bean->content = comment.content;
      // Only the day was kept, so each comment of a day gets the same time, the one at which that
      // day starts.
      bean->createTime = comment.day * kDayMs;
      FillHead(*bean, shown);
      mine.push_back(bean);
    }
  }
  reply.myCommentBean = PageOf(mine, request.startIndex, request.count);
}

void GetVisitRecord(Player& player, const protos::getVisitRecord_C& request,
                    protos::getVisitRecord_S& reply) {
  std::vector<Ref<protos::VisitRecordBean>> visitors;
  for (const NeighbourNote& note : kNeighbourNotes) {
    auto bean = MakeRef<protos::VisitRecordBean>();
    bean->fromUid = note.uid;
    bean->createTime = player.Now();
    bean->isLike = note.liked ? 1 : 0;
    bean->likeNum = note.liked ? 1 : 0;
    FillHead(*bean, RequireOwner(player, note.uid));
    visitors.push_back(bean);
  }
  reply.visitRecordBean = PageOf(visitors, request.startIndex, request.count);
  // Opening the record counts as seeing the likes, just as a visit to the own island in
  // GetFriendMap does.
  player.Part<Visits>().likesSeenOn = player.Today();
}

void GetBlackList(Player& player, const protos::getVisitBlack_C& request,
                  protos::getVisitBlack_S& reply) {
  std::vector<Ref<protos::VisitBlackBean>> blocked;
  for (const auto& [uid, reasons] : player.Part<Visits>().blockReasons) {
    auto bean = MakeRef<protos::VisitBlackBean>();
    bean->blackUid = uid;
    bean->createTime = player.Now();
    // Splits at the first bar, so the words may hold bars themselves: "1|rude|again" gives the
    // type "1" and the words "rude|again". Without a bar, the whole text is the type and the words
    // stay empty.
    const size_t bar = reasons.find('|');
    bean->reportType = reasons.substr(0, bar);
    bean->reportContent = bar == std::string::npos ? "" : reasons.substr(bar + 1);
    // Does not fail for a stored uid, because OperateBlack puts each one through RequireOwner
    // before it keeps it.
    FillHead(*bean, RequireOwner(player, uid));
    blocked.push_back(bean);
  }
  reply.visitBlackBean = PageOf(blocked, request.startIndex, request.count);
}

void OperateComment(Player& player, const protos::OperationComment_C& request,
                    protos::OperationComment_S& reply) {
  // Searching the board as shown means that a comment already removed, or one by a blocked player,
  // is not found and cannot be removed again.
  const auto board = OwnBoard(player);
  const bool onBoard = std::ranges::any_of(board, [&](const auto& bean) {
    // Any comment on the board may be deleted, but the other types, which report it, work only on
    // comments by someone else.
    return bean->cid == request.cid && (request.type == kDelete || bean->fromUid != player.Uid());
  });
  Require(onBoard, kNotFound, "no such comment on the board");
  player.Part<Visits>().removedComments.insert(request.cid);
  reply.cid = request.cid;
  reply.type = request.type;
}

void OperateBlack(Player& player, const protos::OperationBlack_C& request,
                  protos::OperationBlack_S& reply) {
  Require(request.operUid != player.Uid(), kBadRequest, "the player's own account");
  // Called only for its check, so that a uid nobody has never gets into blockReasons.
  RequireOwner(player, request.operUid);
  auto& blocked = player.Part<Visits>().blockReasons;
  if (request.type == kBlock) {
    // Blocking someone a second time replaces the earlier reason.
    blocked[request.operUid] = request.reportType + "|" + request.reportContent;
  } else {
    // Any type other than kBlock lifts the block. The erase returns 0 for a uid that is not in the
    // list, which fails the request.
    Require(blocked.erase(request.operUid) > 0, kNotFound, "not blocked");
  }
  reply.operUid = request.operUid;
  reply.type = request.type;
}

void SwitchComments(Player& player, const protos::OperationCommentSwitch_C& request,
                    protos::OperationCommentSwitch_S& reply) {
  // Only 0 and 1 are let through, as PostComment compares the stored value with kCommentsClosed
  // alone and GetFriendMap sends it on as it is.
  Require(request.type == 0 || request.type == kCommentsClosed, kBadRequest, "open or closed");
  player.Part<Visits>().commentSwitch = request.type;
  reply.type = request.type;
}

// The server keeps a welcome text short.
void SaveWelcome(Player& player, const protos::UpdateWelcomeMsg_C& request,
                 protos::UpdateWelcomeMsg_S& reply) {
  std::string text = request.welcomeMsg;
  if (text.size() > kLongestWelcome * 4) text.resize(kLongestWelcome * 4);
  player.Part<Visits>().welcome = text;
  // The reply carries the text as it was kept, so the client learns of a cut.
  reply.welcomeMsg = text;
}

// The player's own island as the visit center and the profile show it.
void GetOwnHeader(Player& player, const protos::getMyVisitUserData_C&,
                  protos::getMyVisitUserData_S& reply) {
  const Visits& visits = player.Part<Visits>();
  reply.welcomeMsg = visits.welcome;
  reply.commentSwitch = visits.commentSwitch;
  reply.likeCount = LikesOnOwnIsland(player);
}

// The players who liked the player's own island.
void GetPraiseData(Player& player, const protos::GetPraiseData_C&, protos::GetPraiseData_S& reply) {
  // A copy on purpose: the neighbours are added to this list only, and the stored likers stay as
  // they are. try_emplace leaves an entry with the same uid alone, so nobody is named twice.
  std::map<int64_t, std::string> likers = player.Part<LikesReceived>().likers;
  for (const NeighbourNote& note : kNeighbourNotes) {
    if (note.liked) likers.try_emplace(note.uid, RequireOwner(player, note.uid).user->name);
  }
  for (const auto& [uid, name] : likers) {
    auto praise = MakeRef<protos::PraiseInfo>();
    praise->uid = uid;
    praise->name = name;
    reply.info.push_back(praise);
  }
}

// Praise names another known player; the answer carries nothing.
void PraisePlayer(Player& player, const protos::PraisePlayer_C& request, protos::PraisePlayer_S&) {
  RequireOwner(player, request.uid);
  Require(request.uid != player.Uid(), kBadRequest, "the player's own island");
}

// Red packets are paid for whole from the lucky money held, before anyone takes one.
void SendRedPacket(Player& player, const protos::sendRedPacket_C& request,
                   protos::sendRedPacket_S& reply) {
  // These bounds must hold before the multiplication below, which relies on them to stay within an
  // int and to give a positive price.
  Require(request.singleAmount >= 1 && request.singleAmount <= kMostPerPacket && request.num >= 1 &&
              request.num <= kMostPerPacket,
          kBadRequest, "1 to 9999 of 1 to 9999");
  Pay(player, Items(kLuckMoney, request.singleAmount * request.num));
  Visits& visits = player.Part<Visits>();
  auto packet = MakeRef<protos::RedPacketBean>();
  packet->redPacketId = ++visits.lastCid;
  packet->singleAmount = request.singleAmount;
  packet->totalNum = packet->remainNum = request.num;
  // A packet sent as top goes to the front of the list, the others to its end, and GetFriendMap
  // shows the list in that order.
  if (request.isTop == 1) {
    visits.ownPackets.insert(visits.ownPackets.begin(), packet);
  } else {
    visits.ownPackets.push_back(packet);
  }
  reply.singleAmount = request.singleAmount;
  reply.num = request.num;
  reply.isTop = request.isTop;
}

// The same news by two ways: once at login and once before each reply. The check in TellOfVisitors
// keeps the second from replacing the first within one answer.
void TellOfVisitorsAtLogin(Player& player, Login&) { TellOfVisitors(player); }
void TellOfVisitorsInAnswers(Player& player, BeforeReply&) { TellOfVisitors(player); }

// The handlers live in an unnamed namespace, so this list is their only way to be reached; a new
// one has to be added here. Route gets the function alone, and the message it answers follows from
// its parameter types.
const Feature kVisits("visits", [](Registry& registry) {
  registry.On(TellOfVisitorsAtLogin);
  registry.On(TellOfVisitorsInAnswers);
  registry.Route(GetComments);
  registry.Route(GetMyComments);
  registry.Route(GetVisitRecord);
  registry.Route(GetMyVisitRecord);
  registry.Route(GetBlackList);
  registry.Route(OperateComment);
  registry.Route(OperateBlack);
  registry.Route(SwitchComments);
  registry.Route(SaveWelcome);
  registry.Route(GetOwnHeader);
  registry.Route(GetPraiseData);
  registry.Route(PraisePlayer);
  registry.Route(SendRedPacket);
  registry.Route(GetFriendMap);
  registry.Route(TryGiveLike);
  registry.Route(PostComment);
  registry.Route(GetBulletScreen);
  registry.Route(ChooseGoodOrBad);
  registry.Route(CheckIsBlack);
  registry.Route(GetOtherUserDates);
  registry.Route(GetUserDataByUid);
  registry.Route(GetPlayerData);
});

}  // namespace

// Lists the NPCs of the balloon type first and the sample players after them. The result is in
// that order, neither sorted nor ranked; BoardWithNeighbours does both.
std::vector<Ref<protos::RankingBean>> Neighbours(Player& player, int (*score)(int place)) {
  std::vector<Ref<protos::RankingBean>> rows;
  if (player.Part<Visits>().offTheBoards) return rows;
  std::vector<int64_t> owners;
  for (const auto& npc : player.Rows<FriendNpc_Data>()) {
    if (npc->Type == kBalloonNeighbour) owners.push_back(npc->id);
  }
  for (const SamplePlayer& sample : kSamplePlayers) owners.push_back(sample.uid);
  for (const int64_t uid : owners) {
    const Owner owner = RequireOwner(player, uid);
    auto row = MakeRef<protos::RankingBean>();
    row->userId = uid;
    row->userName = owner.user->name;
    row->userHeadPhoto = owner.user->icon;
    row->userHeadFrame = owner.user->headFrame;
    row->level = owner.user->level;
    // The place is the number of rows made so far, so the first neighbour gets score(0), the
    // second score(1) and so on.
    row->totalNumber = score(static_cast<int>(rows.size()));
    rows.push_back(row);
  }
  return rows;
}

// Merges the player into the neighbours' rows, sorts by score and numbers the places. Without
// ownScore the player is left out, and with the neighbours kept off the boards only the player's
// own row remains, if there is one.
std::vector<Ref<protos::RankingBean>> BoardWithNeighbours(Player& player, int (*score)(int place),
                                                          std::optional<int> ownScore) {
  std::vector<Ref<protos::RankingBean>> board = Neighbours(player, score);
  if (ownScore) {
    const protos::User& profile = Profile(player);
    auto own = MakeRef<protos::RankingBean>();
    own->userId = player.Uid();
    own->userName = profile.name;
    own->userHeadPhoto = profile.icon;
    own->userHeadFrame = profile.iconB;
    own->level = profile.level;
    own->totalNumber = *ownScore;
    board.push_back(own);
  }
  // Highest score first. The sort is stable and the player's row was added last, so on a tie the
  // neighbours stand above: with scores of 30 and 20 beside the player's 20, the player comes
  // third.
  std::ranges::stable_sort(board, std::greater{}, &protos::RankingBean::totalNumber);
  // Places are counted from 1 and can be given only now that the order is final. Equal scores
  // still get different places.
  for (size_t place = 0; place < board.size(); ++place) board[place]->ranking = place + 1;
  return board;
}

void KeepNeighboursOffTheBoards(Player& player) { player.Part<Visits>().offTheBoards = true; }

}  // namespace sandbox
