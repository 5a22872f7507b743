#pragma once

#include <memory>

#include "framework/core/effects/EffectSpawnInfo.h"
#include "framework/core/effects/SpawnedEffect.h"

namespace game {

// An effect spawned from code at a point.
class AssetEffectSpawner : public DataAsset {
    ENGINE_TYPE(AssetEffectSpawner, DataAsset)

public:
    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }

    // A playing copy at position and rotation, spawned under transform (none: the container's spawn root). None,
    // silently, when the asset has no source.
    std::shared_ptr<SpawnedEffect> Spawn(const Vector3& position, const Quaternion& rotation,
                                         Transform* transform = nullptr) const;

    void VisitFields(FieldVisitor& v) override;

    EffectSpawnInfo _spawnInfo;
};

}  // namespace game
