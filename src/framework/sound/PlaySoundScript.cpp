/*
 * Passes the stored sound name to the sound manager on entering the state; an empty name plays
 * nothing.
 */
#include "framework/sound/PlaySoundScript.h"

#include "framework/sound/SoundManager.h"

namespace game {

void PlaySoundScript::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    SoundManager::Instance()->PlaySfx(_sound);
}

void PlaySoundScript::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sound", _sound);
}

}  // namespace game
