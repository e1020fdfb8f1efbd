/*
 * Derives world position, rotation and scale by climbing the parent chain on each call, so only
 * local values are stored and a moved parent needs no update of its children. World setters work
 * the other way: they convert through the parent into local values, then NotifyMoved tells the
 * observers of the whole subtree. SetParent joins both halves, reading world values under the old
 * parent and solving for local ones under the new.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
constexpr std::size_t kFirstChildren = 4;
}  // namespace

// The parent scales and rotates x and y, while z is simply added up the chain so that scale never
// disturbs sorting. An unrotated parent at (10, 5, 1) with scale 2 puts local (1, 1, 0.5) at (12,
// 7, 1.5).
Vec3 Transform::Position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->TransformPoint(localPosition_.xy());
    return {p.x, p.y, parent_->Position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
    } else {
        Vec2 local = parent_->InverseTransformPoint(world.xy());
        localPosition_ = {local.x, local.y, world.z - parent_->Position().z};
    }
    NotifyMoved();
}

void Transform::SetLocalPosition(Vec3 local) {
    localPosition_ = local;
    NotifyMoved();
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

// Angles add and subtract without wrapping: world 90 under a parent at 30 stores 60, and a parent
// at 350 with local 20 reads 370.
void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
    NotifyMoved();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    NotifyMoved();
}

void Transform::SetLocalScale(Vec3 scale) { localScale_ = scale; }

Vec3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 Transform::Right() const { return math::Rotate({1, 0}, Rotation()); }
Vec2 Transform::Up() const { return math::Rotate({0, 1}, Rotation()); }

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec3 s = LossyScale();
    Vec3 p = Position();
    return p.xy() + math::Rotate({local.x * s.x, local.y * s.y}, Rotation());
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale. An axis scaled to
// zero has no inverse and yields 0 instead of a division by zero.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec3 s = LossyScale();
    Vec2 d = math::Rotate(world - Position().xy(), -Rotation());
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values depend on parent_, so they must be read before the links change.
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        // Room for a few from the first: a creature's number and status visuals come and go
        // as children, and a list grown one by one would reallocate for each new creature.
        if (parent_->children_.capacity() == 0) parent_->children_.reserve(kFirstChildren);
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scaled 4 becomes a local 0.5.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
        localRotation_ = parent_ ? worldRot - parent_->Rotation() : worldRot;
        // Comes last because it notifies: observers then see the new scale and angle as well as
        // the position.
        SetPosition(worldPos);
    } else {
        NotifyMoved();
    }
    owner_.RefreshHierarchyActive();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    // Clamped after the erase, so the index counts the list without this transform: in [A, B, C],
    // moving A to 5 clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

// Each path segment is matched against direct children only, and the first child of that name is
// taken without trying later namesakes. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_.Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Children's observers are not told either, although their world positions change with this one.
void Transform::SetPositionAndRotationSilently(Vec3 world, float worldDegrees) {
    if (!parent_) {
        localPosition_ = world;
        localRotation_ = worldDegrees;
    } else {
        Vec2 local = parent_->InverseTransformPoint(world.xy());
        localPosition_ = {local.x, local.y, world.z - parent_->Position().z};
        localRotation_ = worldDegrees - parent_->Rotation();
    }
}

void Transform::NotifyMoved() {
    if (observer_) observer_->OnTransformMoved();
    // Children keep their local values but move in the world, so their observers must hear of it
    // too. An observer must not add or remove children here, as the list is being iterated.
    for (Transform* child : children_) child->NotifyMoved();
}

}  // namespace engine
