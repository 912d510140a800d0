#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

struct Binder {
  int mID = -1;
  Handle<Node> mObj;

  void Fields(auto& visit) {
    visit("id", mID);
    visit("node", mObj);
  }
};

// Numbers the widgets of a view, on its root, so that guides and flying rewards can find them. The
// bound widgets are also the ones that are locked while a guide runs.
//
//   <With.UIDataBinder allButtons="true">
//     <Set.binders><Binder id="1" node="UpgradeBtn"/></Set.binders>
//   </With.UIDataBinder>
class UIDataBinder : public Component {
 public:
  void Fields(auto& visit) {
    visit("binders", _binders);
    visit("allButtons", _allButtons);
  }

  // Those of the template, then those added since.
  std::vector<Binder> Binders() const;
  const std::vector<Binder>& DynamicBinders() const { return _dynamicBinders; }
  Handle<Node> FindByID(int id) const;

  // Binds `value` in the registry of `ui`, in place of what was bound under the id in this way.
  static void DynamicBindProxy(int id, Handle<Node> ui, Handle<Node> value);
  static void DynamicUnBindProxy(int id, Handle<Node> ui, Handle<Node> value);

 protected:
  void Awake() override;

 private:
  std::vector<Binder> _binders;
  std::vector<Binder> _dynamicBinders;
  bool _allButtons = false;  // Also binds every button of the template, as -1, -2 and so on.
};

// The registry on a view's object, else the first one among its children.
Handle<UIDataBinder> FindViewBinder(Handle<Node> view);

// The nodes bound on `root`, in order; none when it has no registry.
std::vector<Handle<Node>> FindGoByBinderData(Handle<Node> root);

}  // namespace thornvale
