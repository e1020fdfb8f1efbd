#pragma once
// A patch of ice floor (a trigger area): the hero slides while it stands on one.
#include "engine/core/Component.h"

namespace game {

class IceZone : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
