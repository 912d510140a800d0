/*
 * Gives the plot's setup, teardown and tick empty bodies, and hands out a singleton string for the
 * first plot's sid.
 */
#include "core/singleton.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/farm_event.h"

namespace thornvale {

void FarmEvent::Init(Ref<BuildingModel>, Vec3i) {}
void FarmEvent::Dispose() {}
void FarmEvent::Update() {}

std::string& TempPlantData::FirstPlantSid() { return Singleton<std::string>::Instance(); }

std::string& TempReapData::FirstPlantSid() { return Singleton<std::string>::Instance(); }

}  // namespace thornvale
