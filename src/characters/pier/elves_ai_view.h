#pragma once

#include <string>
#include <vector>

#include "ui/base_item.h"

namespace protos {
struct Elves;
}

namespace thornvale {

class RedNode;

// A visiting elf at the pier: it walks from its boat to its standing point, segment by segment,
// and a tap on it opens the pier's orders at its own.
class ElvesAIView111 : public baseObject {
 public:
  static constexpr char kTemplate[] = "Prefab/Farm/ElvesBeggingBoat/Elf";

  // The elf of that slot walks in, on a figure of its own beside the pier.
  static void Arrive(const Ref<protos::Elves>& elves, Handle<Node> pier);

  void MoveData(const Ref<protos::Elves>& elves);
  void Come();
  void Back();
  void BackData(const Ref<protos::Elves>& elves, Callback<> action);
  void CreatElvesEndPos(const Ref<protos::Elves>& elves);
  void UpdateMove(const Ref<protos::Elves>& elves, std::vector<Vec3> path);
  void OnMove();
  void EndMove();
  // 1 while an elf waits in the slot, else its feeling (-1 glad, -2 sad), else 0.
  static int ElvesHasRedItem(const std::string& wayPrimaryKey);
  bool CheckEnable() const;
  void Dispose();

  float moveSpeed = 1;  // Seconds a segment.
  int Pos = 0;

 private:
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Walk(std::vector<Vec3> path, bool back);
  void OnTap();
  void RegisterRed();
  Task<> StandAndAsk();
  void OnRed(const RedNode& node);

  Ref<protos::Elves> _elves;
  std::vector<Vec3> _movePosLst;
  int _index = 0;
  bool _isBack = false;
  bool _moving = false;
  int64_t _segmentStart = 0;
  Vec3 _from{0};
  Vec3 _to{0};
  Callback<> _action;
  Handle<Node> redTipNode;
  bool _tipWanted = false;  // Whether the last count asked for the tip.
  float height = 1;
};

}  // namespace thornvale
