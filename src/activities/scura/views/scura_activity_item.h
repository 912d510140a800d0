#pragma once

#include "core/prelude.h"
#include "engine/base/task.h"
#include "protos/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace thornvale {

class ScuraActivityItem;
using ScuraCellChosen = Callback<void(const Handle<ScuraActivityItem>&)>;

// A cell of the Scura board: its grid's order in progress or done. A change of the grid is played
// as a turn of the card from the face of the order held to that of the new record.
class ScuraActivityItem : public BaseItem {
 public:
  void Init(Handle<engine::ToggleGroup> group, ScuraCellChosen valueChange);
  void SetInfo(const Ref<protos::QuenloLibraryTaskBean>& bean);
  // Plays the change from the record held to `bean`, which it then holds.
  Task<> Flip(Ref<protos::QuenloLibraryTaskBean> bean);
  // Selects by program; selecting the selected cell again still tells the view.
  void Change(bool value);
  // Goes where the order held is worked on.
  void OnSkip();
  const Ref<protos::QuenloLibraryTaskBean>& taskBean() const { return _taskBean; }

 protected:
  void Awake() override;

 private:
  struct Face {
    Handle<engine::Image> root, icon, bpIcon;
    Handle<engine::Text> count, score, bpCount;
  };

  Face FaceAt(const std::string& path) const;
  void Fill(const protos::QuenloLibraryTaskBean& bean, const Face& face);
  void ShowFace(const Handle<engine::Image>& shown);
  void ShowClock(const protos::QuenloLibraryTaskBean& bean);
  Task<> TurnFace(Handle<Node> from, Handle<Node> to);
  void DropScore(const protos::QuenloLibraryTaskBean& held);
  void OnValueChange(bool isOn);

  Handle<engine::Toggle> _toggle;
  Handle<engine::Image> _completeImg, _clockImg;
  Face _underway, _underway2;
  Ref<protos::QuenloLibraryTaskBean> _taskBean;
  ScuraCellChosen _valueChange;
};

}  // namespace thornvale
