#pragma once

#include <utility>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Animator;
}

namespace thornvale {

// The dog's id, and one entry for each box that is offered.
using NewParnerArgs = std::pair<int, std::vector<int>>;

// One box of the new-partner reveal: it drops in, waits to be picked, and opens on the new dog.
class DogBox : public baseObject {
 public:
  void setHide(int selectId);
  void playAnimtor();
  // Another box was picked, or this one.
  void OnClickSelf(const Handle<DogBox>& clicked);
  void move();
  void addEvent();

 private:
  void FindChildren();
  Handle<engine::Animator> Animation() const;

  Handle<Node> content;
  Handle<Node> particle;
  Handle<Image> itemScript;
  int selectId = 0;
};

// A new partner: the player picks one of the boxes, which opens and shows the new dog and its name.
class NewParnerView : public BaseToast {
 public:
  static constexpr float basePos = -650;
  static constexpr char kBoxTemplate[] = "Prefab/UI/NewParnerView/NewParnerView_Box_";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void MakeBoxes(int selectId, size_t count);
  void OnGetDog();

  Handle<Node> content;
  std::vector<Handle<DogBox>> boxIconLsit;
};

}  // namespace thornvale
