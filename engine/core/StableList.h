#pragma once
// Internal: an insertion-ordered list of pointers with O(1) removal. Removal leaves a hole
// (nullptr) so a walk in progress is never disturbed; Compact() closes the holes when no walk
// runs. Each element remembers its position in an int slot that the caller owns.
#include <cstddef>
#include <vector>

namespace engine::detail {

template <typename T>
class StableList {
public:
    // slot receives the element's position; it must stay valid while the element is listed.
    void Add(T* item, int& slot) {
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
        ++live_;
    }
    void Remove(int& slot) {
        if (slot < 0 || slot >= static_cast<int>(items_.size()) || !items_[static_cast<size_t>(slot)]) return;
        items_[static_cast<size_t>(slot)] = nullptr;
        slots_[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        --live_;
        ++holes_;
    }
    void Compact() {
        if (holes_ == 0) return;
        size_t w = 0;
        for (size_t r = 0; r < items_.size(); ++r) {
            if (!items_[r]) continue;
            items_[w] = items_[r];
            slots_[w] = slots_[r];
            *slots_[w] = static_cast<int>(w);
            ++w;
        }
        items_.resize(w);
        slots_.resize(w);
        holes_ = 0;
    }
    // Walk by index: the size may grow during the walk; entries may turn null.
    size_t RawSize() const { return items_.size(); }
    T* At(size_t i) const { return items_[i]; }
    size_t Count() const { return live_; }
    bool HasHoles() const { return holes_ > 0; }
    T* First() const {
        for (T* p : items_)
            if (p) return p;
        return nullptr;
    }

private:
    std::vector<T*> items_;
    std::vector<int*> slots_;
    size_t live_ = 0;
    size_t holes_ = 0;
};

}  // namespace engine::detail
