#pragma once
// The ad-mediation service as the game relies on it: initialise with an application key and a
// set of ad kinds, load, query and show rewarded videos and banners, and four reports.
//
// A real service (an Android bridge) may deliver its reports on any thread: it Posts them, and
// the AdServiceHost system drains the queue at the start of each frame, so every handler of
// the report events runs on the main loop. The desktop build uses SimulatedAdService.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class AdKind : std::uint32_t {
    Interstitial = 1u << 0,
    Banner = 1u << 1,
    RewardedVideo = 1u << 2,
    Mrec = 1u << 3,
};
constexpr std::uint32_t operator|(AdKind a, AdKind b) { return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b); }
constexpr std::uint32_t operator|(std::uint32_t a, AdKind b) { return a | static_cast<std::uint32_t>(b); }
constexpr bool HasKind(std::uint32_t kinds, AdKind k) { return (kinds & static_cast<std::uint32_t>(k)) != 0; }

enum class BannerPosition { Bottom, Top };

class AdService {
public:
    virtual ~AdService() = default;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetTesting(bool testing) = 0;
    virtual void SetAutoCache(AdKind kind, bool on) = 0;
    // Answers later with the initialised report (or never, when the service cannot start).
    virtual void Initialize(const std::string& appKey, std::uint32_t kinds) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Cache(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    // A rewarded video: the video reports follow. A banner: shown until HideBanner.
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    // Advances the service by one frame of real time (the simulated service's clock).
    virtual void Tick(float /*realSeconds*/) {}

    // The reports, raised on the main loop by DeliverReports.
    Event<> initialized;
    Event<double, const std::string&> rewardedFinished;  // amount, currency
    Event<> rewardedClosed;
    Event<> rewardedShowFailed;

    // Thread-safe: queues a report for the next frame.
    enum class ReportKind { Initialized, RewardedFinished, RewardedClosed, RewardedShowFailed };
    void Post(ReportKind kind, double amount = 0, std::string currency = {});
    // Main loop: raises the queued reports in the order they were posted.
    void DeliverReports();

private:
    struct Report {
        ReportKind kind;
        double amount;
        std::string currency;
    };
    std::mutex mutex_;
    std::vector<Report> pending_;
    std::vector<Report> delivering_;  // kept to reuse its storage
};

}  // namespace engine
