#include <map>
#include <string>

#include "protos/gift.h"
#include "protos/instance.h"
#include "protos/story.h"
#include "sandbox/records.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

// Texts that the client keeps on the server, by key.
struct Records {
  static constexpr char kName[] = "records";
  std::map<std::string, std::string> values;

  void Fields(auto& visit) { visit("values", values); }
};

void Save(Player& player, const protos::SaveRecordData_C& request,
          protos::SaveRecordData_S& reply) {
  const auto& record = request.recordData;
  if (record && !record->dataKey.empty()) {
    const bool added =
        player.Part<Records>().values.insert_or_assign(record->dataKey, record->dataValue).second;
    if (added) player.Raise(RecordAdded{record->dataKey});
  }
  reply.recordData = record;
}

void List(Player& player, protos::GetAllRecordData_S& reply) {
  for (const auto& [key, value] : player.Part<Records>().values) {
    const auto record = MakeRef<protos::RecordData>();
    record->dataKey = key;
    record->dataValue = value;
    reply.recordDataList.push_back(record);
  }
}

void GetAll(Player& player, const protos::GetAllRecordData_C&, protos::GetAllRecordData_S& reply) {
  List(player, reply);
}

// The client learns at the login which records it has kept, as the first net already taken.
void ListAtLogin(Player& player, LoginData& login) {
  auto& records = login.batch.baseDataBean->getAllRecordData;
  records = MakeRef<protos::GetAllRecordData_S>();
  List(player, *records);
}

const Feature kRecords("records", [](Registry& registry) {
  registry.On(ListAtLogin);
  registry.Route(Save);
  registry.Route(GetAll);
  // Hover tips ask for these; the sandbox runs no such islands.
  registry.Acknowledge<protos::GetAllDuplicateInfo_C>();
});

}  // namespace
}  // namespace sandbox
