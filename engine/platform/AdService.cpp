/*
 * Queues ad reports under a lock and raises them later with the lock released, so a handler may
 * itself call Post; that report waits for the next DeliverReports.
 */
#include "engine/platform/AdService.h"

namespace engine {

void AdService::Post(ReportKind kind, double amount, std::string currency) {
    std::lock_guard lock(mutex_);
    pending_.push_back({kind, amount, std::move(currency)});
}

void AdService::DeliverReports() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        delivering_.swap(pending_);
    }
    for (const Report& r : delivering_) {
        switch (r.kind) {
            case ReportKind::Initialized: initialized.Invoke(); break;
            case ReportKind::RewardedFinished: rewardedFinished.Invoke(r.amount, r.currency); break;
            case ReportKind::RewardedClosed: rewardedClosed.Invoke(); break;
            case ReportKind::RewardedShowFailed: rewardedShowFailed.Invoke(); break;
        }
    }
    // clear keeps the capacity, which the next swap hands to pending_.
    delivering_.clear();
}

}  // namespace engine
