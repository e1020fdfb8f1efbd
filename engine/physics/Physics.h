#pragma once
// 2D physics in one include: bodies, colliders, contacts, layers and queries.
//
//   auto* enemy = scene.Create("Beetle");
//   enemy->SetLayer(Layers::NameToLayer("Enemy"));
//   auto* body = enemy->AddComponent<Body2D>();
//   body->SetFreezeRotation(true);
//   enemy->AddComponent<CircleCollider2D>(0.35f);
//   ... in FixedUpdate:  body->SetVelocity(direction * speed);
//   ... anywhere:        Physics2D::OverlapCircleAll(center, 1.5f, Layers::GetMask({"Enemy"}), hits);
//
// Contacts arrive after the step through the Component callbacks OnTriggerEnter2D(Collider2D&),
// OnCollisionEnter2D(const Collision2D&) and their Stay/Exit twins.
#include "engine/physics/Body2D.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
