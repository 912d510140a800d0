#pragma once

#include <vector>

#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RecyclingList;
}

namespace protos {
struct GetGroupPerson_S;
struct PersonBean;
}  // namespace protos

namespace thornvale {

// A row of the size ranking: rank, head, level, name and the size caught.
class FishingRankItem : public BaseItem {
 public:
  void SetData(const Ref<protos::PersonBean>& person, int fishId);
  void Dispose();
};

// The size ranking's list, with the player's own row pinned to an edge while the real one is more
// than five rows out of sight.
class FishingRankItemEnScroll : public baseObject {
 public:
  static constexpr int kPinDistance = 5;

  // Set in the template: the pinned row and its two places.
  Handle<Node> selfitem, downPos, topPos;

  void Fields(auto& visit) {
    visit("selfitem", selfitem);
    visit("downPos", downPos);
    visit("topPos", topPos);
  }

  void StartShow(const Ref<protos::GetGroupPerson_S>& reply);
  void SetSelfData();
  void RefreshSelf(int dataIndex);

 protected:
  void Awake() override;

 private:
  void GetCellView(Handle<Node> cell, int dataIndex);

  Handle<engine::RecyclingList> scroller;
  std::vector<Ref<protos::PersonBean>> datas;
  int fishid = 0;
  int selfIndex = -1;
};

// The players who caught the largest of one fish, opened with the server's ranking of it.
class FishingRankView : public BasePopup {
 public:
  static constexpr char kKey[] = "FishingRankView";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
