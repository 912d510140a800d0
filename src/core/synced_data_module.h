#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "core/system_data_module.h"

namespace protos {
struct Common_response_S;
struct Removes;
struct Updates;
}  // namespace protos

namespace thornvale {

// A data module that is offered the updates and removals of every reply. It takes its own field,
// runs its hooks, and raises EVENT_UPDATE or EVENT_REMOVE with that field as data and itself as
// sender. Derive from one of the two templates at the end of this file.
class SyncedDataModule : public SystemDataModule {
 public:
  virtual void ToUpdateData(int protoId, const protos::Updates& updates, bool hasLoginSyncAllData,
                            const Ref<protos::Common_response_S>& response) = 0;
  virtual void ToRemoveData(int /*protoId*/, const protos::Removes& /*removes*/) {}

  // The message id of the reply being applied, or applied last.
  int updateProtoId() const { return _updateProtoId; }

 protected:
  // Where several fields have the module's type, the name of its own; else the first is taken.
  virtual std::string_view UpdatePropertyName() const { return {}; }
  virtual std::string_view RemovePropertyName() const { return {}; }

  // Null, with an error logged, when the section has no such field.
  template <class Field>
  static const Field* FindField(const auto& section, std::string_view name) {
    return static_cast<const Field*>(FindField(section, typeid(Field), name));
  }

  int _updateProtoId = 0;

 private:
  static const void* FindField(const protos::Updates& section, const std::type_info& type,
                               std::string_view name);
  static const void* FindField(const protos::Removes& section, const std::type_info& type,
                               std::string_view name);
};

// The update hooks over a field of protos::Updates, in the order in which they run.
template <class Field>
class UpdatedDataModule : public SyncedDataModule {
 public:
  void ToUpdateData(int protoId, const protos::Updates& updates, bool hasLoginSyncAllData,
                    const Ref<protos::Common_response_S>& response) final {
    const Field* field = FindField<Field>(updates, UpdatePropertyName());
    if (!field || IsEmpty(*field)) return;
    const Field data = *field;
    _updateProtoId = protoId;
    BeforeUpdateData(data, hasLoginSyncAllData);
    UpdateData(data, hasLoginSyncAllData);
    UpdateData(data, hasLoginSyncAllData, response);
    AfterUpdateData(data, hasLoginSyncAllData);
    Broadcast(LocalMessageType::EVENT_UPDATE, data, this);
  }

 protected:
  virtual void BeforeUpdateData(const Field&, bool /*hasLoginSyncAllData*/) {}
  virtual void UpdateData(const Field&, bool hasLoginSyncAllData) = 0;
  virtual void UpdateData(const Field&, bool /*hasLoginSyncAllData*/,
                          const Ref<protos::Common_response_S>&) {}
  virtual void AfterUpdateData(const Field&, bool /*hasLoginSyncAllData*/) {}

 private:
  static bool IsEmpty(const Field& field) {
    if constexpr (requires { field.empty(); }) {
      return field.empty();
    } else {
      return !field;
    }
  }
};

// Fed by a single record: `UpdateData(const Ref<Record>&, bool)`.
template <class Record>
using SyncNetSystemDataModule = UpdatedDataModule<Ref<Record>>;

// Fed by a list of records, `UpdateData(const std::vector<Ref<Record>>&, bool)`, and, when it has a
// Key (int, int64_t, std::string or a message), by a list of keys to remove.
template <class Record, class Key = void>
class SyncNetSystemDataModuleListGeneric : public UpdatedDataModule<std::vector<Ref<Record>>> {
 public:
  using Keys =
      std::vector<std::conditional_t<std::is_arithmetic_v<Key> || std::is_same_v<Key, std::string>,
                                     Key, Ref<Key>>>;

  void ToRemoveData(int protoId, const protos::Removes& removes) final {
    const Keys* field = this->template FindField<Keys>(removes, this->RemovePropertyName());
    if (!field || field->empty()) return;
    const Keys keys = *field;
    this->_updateProtoId = protoId;
    BeforeRemoveData(keys);
    RemoveData(keys);
    AfterRemoveData(keys);
    this->Broadcast(LocalMessageType::EVENT_REMOVE, keys, this);
  }

 protected:
  virtual void BeforeRemoveData(const Keys&) {}
  virtual void RemoveData(const Keys&) = 0;
  virtual void AfterRemoveData(const Keys&) {}
};

template <class Record>
class SyncNetSystemDataModuleListGeneric<Record, void>
    : public UpdatedDataModule<std::vector<Ref<Record>>> {};

}  // namespace thornvale
