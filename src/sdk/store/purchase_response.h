#pragma once

#include <string>

#include "core/prelude.h"
#include "services/platform/sdk_service.h"
#include "util/json.h"

namespace thornvale {

// The callback of a purchase under way; it is given what the purchase says of itself.
class PurchaseResponseBase : public RefCounted {
 public:
  virtual void Invoke(const std::string& jsonData) = 0;
};

// A callback that needs nothing of the purchase.
class PurchaseResponse : public PurchaseResponseBase {
 public:
  explicit PurchaseResponse(Callback<> action) : _action(std::move(action)) {}
  void Invoke(const std::string&) override {
    if (const Callback<> action = std::exchange(_action, {})) action();
  }

 private:
  Callback<> _action;
};

// A callback that reads the purchase's JSON as a record of its feature's own.
template <class T>
class PurchaseResponseOf : public PurchaseResponseBase {
 public:
  explicit PurchaseResponseOf(Callback<void(T)> action) : _action(std::move(action)) {}
  void Invoke(const std::string& jsonData) override {
    if (const auto action = std::exchange(_action, {})) action(JSON::Decode<T>(jsonData));
  }

 private:
  Callback<void(T)> _action;
};

template <class T>
void ISdkService::Purchase(int purchaseID, Callback<void(T)> act) {
  Purchase(purchaseID, Ref<PurchaseResponseBase>(MakeRef<PurchaseResponseOf<T>>(std::move(act))));
}

}  // namespace thornvale
