#pragma once
// Internal: a flat open-addressing map from a 64-bit key to a 32-bit index, used for the
// contact pair table. No allocation once it has grown to the scene's working size, and it is
// never iterated, so its layout cannot leak into the order of anything the game sees.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

class PairIndexMap {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    std::uint32_t Find(std::uint64_t key) const {
        if (slots_.empty()) return kNone;
        for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return slots_[i].value;
            if (slots_[i].key == 0) return kNone;
        }
    }
    // key != 0; inserts or overwrites.
    void Set(std::uint64_t key, std::uint32_t value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].key == key) {
                slots_[i].value = value;
                return;
            }
            if (slots_[i].key == 0) {
                slots_[i] = {key, value};
                ++count_;
                return;
            }
        }
    }
    void Erase(std::uint64_t key) {
        if (slots_.empty()) return;
        size_t i = Hash(key) & mask_;
        while (slots_[i].key != key) {
            if (slots_[i].key == 0) return;
            i = (i + 1) & mask_;
        }
        // Backward-shift deletion keeps every probe chain unbroken without tombstones.
        for (size_t j = (i + 1) & mask_; slots_[j].key != 0; j = (j + 1) & mask_) {
            const size_t home = Hash(slots_[j].key) & mask_;
            const bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!between) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i].key = 0;
        --count_;
    }
    // Room for `count` keys without growing.
    void Reserve(size_t count) {
        while (count * 2 > slots_.size()) Grow();
    }
    void Clear() {
        for (Slot& s : slots_) s.key = 0;
        count_ = 0;
    }
    size_t Count() const { return count_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t value = 0;
    };
    static size_t Hash(std::uint64_t k) {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<size_t>(k);
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Slot& s : old)
            if (s.key != 0) Set(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace engine::detail
