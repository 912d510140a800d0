#pragma once

#include <string>

#include "core/prelude.h"
#include "services/pools/object_base.h"

namespace thornvale {

// One pooled copy of a view's or a cell's template.
class UIInstanceGameObject : public ObjectBase {
 public:
  // Throws when the template does not load.
  static Ref<UIInstanceGameObject> Create(const std::string& path, const std::string& key,
                                          Handle<Node> parent = {});

  void OnUnSpawn() override;
  void Release(bool isShutDown) override;

 private:
  Handle<Node> _goAssets;
};

// The pool that views and their cells come from.
namespace UIPool {

void Create();
// An unused copy filed under `key`, or a new one of the template at `path`, placed under `parent`.
Handle<Node> Spawn(const std::string& path, const std::string& key, Handle<Node> parent);
// Makes one more unused copy, filed under its path.
void AddSpare(const std::string& path);
// Hides the copy and takes it back.
void UnSpawn(Handle<Node> instance);
// Whether this is the root of a copy that waits in the pool.
bool IsParked(Handle<Node> instance);
// Destroys a copy, whether it is in use or not.
void Discard(Handle<Node> instance);
void ReleaseAllUnused();

}  // namespace UIPool
}  // namespace thornvale
