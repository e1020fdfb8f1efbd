#pragma once
// The colliders a sweeping strike (a growing ring, a wave) has already struck, by collider
// serial: a sorted list, so a strike through a crowd of hundreds allocates only as the list
// grows, not once per insect as a hash set's nodes would.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

class StruckOnce {
public:
    // True the first time a serial is offered, false after.
    bool Insert(std::uint32_t serial) {
        const auto at = std::lower_bound(serials_.begin(), serials_.end(), serial);
        if (at != serials_.end() && *at == serial) return false;
        serials_.insert(at, serial);
        return true;
    }

private:
    std::vector<std::uint32_t> serials_;
};

}  // namespace game
