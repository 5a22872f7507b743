/*
 * Draws the kill sound from _killSounds afresh on each call, so two reads may differ, and passes
 * the five sound fields to visitors by name.
 */
#include "framework/sound/SoundSettings.h"

#include "framework/core/utils/ListUtills.h"

namespace game {

std::string SoundSettings::KillSound() const { return ListUtills::GetRandomElement(_killSounds); }

void SoundSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("WinSound", WinSound);
    v("LoseSound", LoseSound);
    v("_explosionSound", _explosionSound);
    v("_punchSoundOnKillingPlayer", _punchSoundOnKillingPlayer);
    v("_killSounds", _killSounds);
}

}  // namespace game
