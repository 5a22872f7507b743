#pragma once

// The engine's vocabulary inside the game's namespace, so game code reads with the names of its design.
#include "platform/content/Resources.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

using engine::Behaviour;
using engine::Color;
using engine::Component;
using engine::DataAsset;
using engine::DateTime;
using engine::Debug;
using engine::Event;
using engine::FieldVisitor;
using engine::Mathf;
using engine::Object;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Ref;
using engine::Resources;
using engine::SceneObject;
using engine::Time;
using engine::TimeSpan;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

using engine::Destroy;
using engine::Instantiate;

// The engine's one random source.
inline engine::Random& RandomSource() { return engine::Engine::Instance().random(); }

}  // namespace game
