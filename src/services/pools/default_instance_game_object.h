#pragma once

#include <string>

#include "services/pools/object_base.h"

namespace thornvale {

// A pooled copy of a template: active while it is handed out, inactive while it is parked.
class DefaultInstanceGameObject : public ObjectBase {
 public:
  // Loads the template, and gives that load back when the object is released.
  static Ref<DefaultInstanceGameObject> Create(const std::string& path, const std::string& name);
  static Ref<DefaultInstanceGameObject> Create(const Handle<Node>& original,
                                               const std::string& name);

  void OnSpawn() override;
  void OnUnSpawn() override;
  void Release(bool isShutDown) override;

 protected:
  // The template whose load this object has to give back, if any.
  Handle<Node> _goAssets;
};

// The same, for a template that the caller has loaded: this object takes that load over. What
// fails in making, handing out or parking its copy is reported, not thrown: such a wrapper has no
// target.
class ResourceServiceInstanceGameObject final : public DefaultInstanceGameObject {
 public:
  static Ref<ResourceServiceInstanceGameObject> Create(const Handle<Node>& assets,
                                                       const std::string& name);

  void OnSpawn() override;
  void OnUnSpawn() override;
};

}  // namespace thornvale
