/*
 * Gives empty bodies to three show calls of the direction gifts and one registration hook, so
 * calling them changes nothing.
 */
#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center.h"
#include "core/class_registry.h"

namespace thornvale {

void DirectionGiftDataModule::ShowIntegralActivityView(bool) {}
void DirectionGiftDataModule::ShowProsperityFund() {}
void DirectionGiftDataModule::ShowBlindBoxView() {}

void RegisterPendingOperating(ClassRegistry&) {}

}  // namespace thornvale
