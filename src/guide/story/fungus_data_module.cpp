/*
 * Stores the state of story commands per island instance and replays it when a scene has been
 * entered. SaveData appends a record and writes the whole map to user storage; Execute rebuilds
 * each command from its record through MakeCommand, then calls UnSerialize and DoSerialize. Both
 * load the stored map first if it is not yet held.
 */
#include "guide/story/fungus_data_module.h"

#include <functional>
#include <memory>

#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "guide/story/story_commands.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "util/json.h"

namespace thornvale {
namespace {

using Maker = std::function<std::unique_ptr<IFungusSerialize>()>;

template <class T>
Maker MakerOf() {
  return [] { return std::make_unique<T>(); };
}

// The name in a record picks the class to build. An unknown name throws, which Execute logs for
// that record.
std::unique_ptr<IFungusSerialize> MakeCommand(const std::string& fullName) {
  static const std::map<std::string, Maker> makers = {
      {"ActiveBuildingCmd", MakerOf<ActiveBuildingCmd>()},
      {"OpenViewCmd", MakerOf<OpenViewCmd>()},
  };
  const auto maker = makers.find(fullName);
  if (maker == makers.end()) throw std::invalid_argument("no story command " + fullName);
  return maker->second();
}

}  // namespace

void FungusDataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::AlreadyEnterScene, {this, [this](const EventObject&) { Execute(); }});
}

// Answers 0 when there is no own user.
int FungusDataModule::CurrentInstance() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? self->InstanceId : 0;
}

void FungusDataModule::ReadData() {
  fungusInstance =
      Game::Storage()->UserLoad<std::map<int, std::vector<SavedStoryCommand>>>(StorageTag::Fungus);
}

void FungusDataModule::SaveData(const IFungusSerialize& cmd) {
  SavedStoryCommand record{cmd.Serialize(), cmd.FullName()};
  // The save below writes the whole map, so the stored records must be loaded first or they would
  // be overwritten.
  if (!fungusInstance) ReadData();
  (*fungusInstance)[CurrentInstance()].push_back(std::move(record));
  Game::Storage()->UserSave(StorageTag::Fungus, *fungusInstance);
}

void FungusDataModule::Execute() {
  if (!fungusInstance) ReadData();
  const auto list = fungusInstance->find(CurrentInstance());
  if (list == fungusInstance->end()) return;
  for (const SavedStoryCommand& record : list->second) {
    // The try is inside the loop, so one bad record does not keep the later ones from being
    // applied.
    try {
      const std::unique_ptr<IFungusSerialize> command = MakeCommand(record.FullName);
      command->UnSerialize(record.data);
      command->DoSerialize();
    } catch (const std::exception& error) {
      Log::Error(std::string("FungusDataModule read cmd error:") + error.what());
    }
  }
}

}  // namespace thornvale
