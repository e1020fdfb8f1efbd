#pragma once
// Position (world units, z kept for sorting), rotation about z (degrees) and scale of a
// scene object, with an ordered parent/child hierarchy. World values are derived from the
// parent chain on request.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Told when a transform is moved by code, so a physics body can follow.
class TransformObserver {
public:
    virtual ~TransformObserver() = default;
    virtual void OnTransformMoved() = 0;
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 local);
    float Rotation() const;  // world z angle, degrees
    void SetRotation(float worldDegrees);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    Vec3 LossyScale() const;  // product of the scales up the chain

    // Direction of local +x and +y in world space.
    Vec2 Right() const;
    Vec2 Up() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Transform* Parent() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local
    // values are kept and the world ones change.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a '/'-separated path of names, e.g. "Viewport/Content".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // At most one observer (the physics body of the object).
    void SetObserver(TransformObserver* observer) { observer_ = observer; }
    TransformObserver* Observer() const { return observer_; }
    // Writes the world position and angle without telling the observer (used by physics).
    void SetPositionAndRotationSilently(Vec3 world, float worldDegrees);

private:
    void NotifyMoved();

    SceneObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformObserver* observer_ = nullptr;
};

}  // namespace engine
