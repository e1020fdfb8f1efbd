#pragma once
// Rendering and animation in one include.
//
//   auto* cam = CreateObject("Main Camera");            // the view: 5.5 units above and below
//   cam->SetTag("MainCamera");
//   cam->AddComponent<render::Camera>();
//
//   Sprite beetle = SpriteCache::Get({"beetle", 96, 96, {0.5f, 0.5f}, 100, [](PixelCanvas& c) {
//       c.FillEllipse({48, 50}, {34, 40}, Paint::Radial({40, 38}, 44, {0.4f, 0.9f, 0.3f, 1}, {0.1f, 0.5f, 0.1f, 1}));
//       c.Eyes({48, 26}, 22, 7);
//       c.Outline({0.08f, 0.1f, 0.08f, 1}, 3);
//   }});
//   auto* sr = enemy->AddComponent<render::SpriteRenderer>(beetle);
//   sr->SetMaterial(Material::Flash());                  // a hit flash, for a moment
//
//   auto* anim = enemy->AddComponent<render::Animator>(controller);  // see AnimatorController.h
//   anim->SetBool("IsRunning", true);
//   anim->SetTrigger("Attack");                          // its clip's event calls OnAttack()
//
// The RenderSystem (engine.GetOrCreateSystem<render::RenderSystem>()) draws it all each frame
// when a window or an off-screen target exists; F3 shows the debug view.
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Paint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRecipe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
