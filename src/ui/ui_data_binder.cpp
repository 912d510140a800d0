/*
 * Keeps a view's list of numbered widgets. Awake can number the view's buttons by itself, the
 * proxies add or drop entries at run time in a second list, and the lookups read both lists
 * through Binders, template entries first.
 */
#include "ui/ui_data_binder.h"

#include <algorithm>

#include "engine/widgets/button.h"

namespace thornvale {

void UIDataBinder::Awake() {
  // The flag is cleared as it is read, so the buttons are numbered once. Counting down from 0
  // gives the first button -1 and the second -2, clear of positive ids in the template.
  if (!std::exchange(_allButtons, false)) return;
  int id = 0;
  for (const Handle<Button>& button : GetNode()->GetAllInChildren<Button>(Include::Inactive)) {
    _binders.push_back({--id, button->GetNode()});
  }
}

std::vector<Binder> UIDataBinder::Binders() const {
  std::vector<Binder> all = _binders;
  all.insert(all.end(), _dynamicBinders.begin(), _dynamicBinders.end());
  return all;
}

Handle<Node> UIDataBinder::FindByID(int id) const {
  for (const Binder& binder : Binders()) {
    // The first match wins: if the template and a dynamic binding both use id 3, the template's
    // node is returned.
    if (binder.mID == id) return binder.mObj;
  }
  return {};
}

void UIDataBinder::DynamicBindProxy(int id, Handle<Node> ui, Handle<Node> value) {
  std::vector<Binder>& binders = ui->GetOrAdd<UIDataBinder>()->_dynamicBinders;
  if (const auto bound = std::ranges::find(binders, id, &Binder::mID); bound != binders.end()) {
    bound->mObj = value;
  } else {
    binders.push_back({id, value});
  }
}

void UIDataBinder::DynamicUnBindProxy(int id, Handle<Node> ui, Handle<Node> value) {
  // Both id and node must match, so a late unbinding leaves alone a widget that has since taken
  // over the id.
  std::erase_if(ui->GetOrAdd<UIDataBinder>()->_dynamicBinders,
                [&](const Binder& binder) { return binder.mID == id && binder.mObj == value; });
}

Handle<UIDataBinder> FindViewBinder(Handle<Node> view) {
  if (!view) return nullptr;
  if (const Handle<UIDataBinder> own = view->Get<UIDataBinder>()) return own;
  const auto found = view->GetAllInChildren<UIDataBinder>(Include::Inactive);
  return found.empty() ? nullptr : found.front();
}

std::vector<Handle<Node>> FindGoByBinderData(Handle<Node> root) {
  std::vector<Handle<Node>> nodes;
  if (const Handle<UIDataBinder> registry = root->Get<UIDataBinder>()) {
    for (const Binder& binder : registry->Binders()) nodes.push_back(binder.mObj);
  }
  return nodes;
}

}  // namespace thornvale
