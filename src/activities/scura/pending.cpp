/*
 * Answers every binder id with the same point, the zero vector.
 */
#include "activities/scura/scura_activity_view.h"

namespace thornvale {

Vec3 ScuraActivityView::GetCommonTargetPosition(int) { return Vec3(0); }

}  // namespace thornvale
