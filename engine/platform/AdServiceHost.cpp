/*
 * Ticks the service before draining it, so reports posted during Tick go out the same frame.
 */
#include "engine/platform/AdServiceHost.h"

#include "engine/core/Time.h"

namespace engine {

void AdServiceHost::BeginFrame() {
    if (!service_) return;
    service_->Tick(Time::unscaledDeltaTime());
    service_->DeliverReports();
}

}  // namespace engine
