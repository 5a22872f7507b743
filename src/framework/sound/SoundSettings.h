#pragma once

#include <string>
#include <vector>

#include "framework/core/singletons/AssetSingleton.h"

namespace game {

// The game's fixed sound names.
class SoundSettings : public AssetSingleton<SoundSettings> {
    ENGINE_TYPE(SoundSettings, AssetSingleton<SoundSettings>)

public:
    const std::string& ExplosionSound() const { return _explosionSound; }
    const std::string& PunchSoundOnKillingPlayer() const { return _punchSoundOnKillingPlayer; }
    // A random one at each read; empty when there are none.
    std::string KillSound() const;

    void VisitFields(FieldVisitor& v) override;

    std::string WinSound;
    std::string LoseSound;
    std::string _explosionSound;
    std::string _punchSoundOnKillingPlayer;
    std::vector<std::string> _killSounds;
};

}  // namespace game
