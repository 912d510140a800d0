#pragma once

#include <optional>
#include <string>
#include <vector>

#include "buildings/red/red_const.h"
#include "core/event_object.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Node;
}

namespace thornvale {

// One count of the red-dot tree: a leaf's own, or the sum of an inner node's direct children.
class RedNode : public RefCounted {
 public:
  RedNode() = default;
  ~RedNode() override;

  void SetRedPointNum(int num);
  void ChangeRedPointNum();
  void NodifyPointNumChange();

  std::string nodeName;
  int pointNum = 0;
  Callback<void(const RedNode&)> numChangeFuc;
  // By segment, then by sid.
  OrderedMap<std::string, OrderedMap<std::string, Ref<RedNode>>> dicChilds;

 private:
  friend class RedManager;

  RedNode* parent = nullptr;  // Cleared by the parent as it dies or lets go.
};

// The counts of things that wait for the player, by dotted path (see RedConst). The last segment is
// keyed by a sid. A count climbs one level only.
class RedManager : public RefCounted, public EventObserver, public Singleton<RedManager> {
 public:
  using RedNum = Callback<int(const std::string& sid)>;
  using OnPointNumChange = Callback<void(const RedNode& node)>;
  static constexpr const char* kNoSid = "noSid";

  RedManager();

  // At start-up; replaces any earlier tree.
  void InitRedTree();
  // After each login: follows the game's events, now or once red dots are unlocked.
  void Init();
  // Stops following them. The tree, its sources and its callbacks stay.
  void Clear();

  void RegisterRedType(const std::string& redType, RedNum action, const std::string& sid = kNoSid);
  void UnRegister(const std::string& redType, const std::string& sid = kNoSid);
  // A node has one callback. It is called at once, and then whenever the count is set.
  void SetRedCallBack(const std::string& redType, OnPointNumChange callBack,
                      const std::string& sid = kNoSid);
  void RemoveCallBack(const std::string& redType, const std::string& sid = kNoSid);
  void SetRedNum(const std::string& redType, int rpNum, const std::string& sid = kNoSid);
  // Asks the path's sources again; all of them for an empty sid.
  void Refresh(const std::string& redType, const std::string& sid = "");
  // The node's count once its sources were asked again; its callback stays as it was.
  int PointNum(const std::string& redType, const std::string& sid = kNoSid);

  // How many of those skins (or of all) the shop has in a version that the player has not seen.
  int HasSkinRed(const std::optional<std::vector<int>>& skinids);
  void SaveSkinRed(const std::vector<int>& skinids);

  void handleEvent(const EventObject& eventObject) override;

 private:
  enum class Missing { Skip, Log, CreateKey, Create };

  Ref<RedNode> Walk(const std::string& redType, const std::string& sid, Missing missing);
  void RegisterRedTree(const std::string& redType, const std::string& sid = kNoSid);
  void UnRegisterRedTree(const std::string& redType, const std::string& sid);
  int GetRedNum(const std::string& redType, const std::string& sid);
  void Recount(const std::string& redType, const std::string& sid);
  void RefreshAll();
  Task<> RefreshAfterItemChange();
  void OnUnlockCallBack(bool unlock, bool anim);
  void BindEvent();
  void UnBindEvent();

  Handle<Node> _entity;
  OrderedMap<std::string, OrderedMap<std::string, RedNum>> dic;
  Ref<RedNode> mRootNode;
};

}  // namespace thornvale
