/*
 * Holds the one shared set of seams and, on first use, registers the hook that empties it.
 */
#include "gameplay/characters/CharacterSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

CharacterSeams& CharacterSeams::Instance() {
    static CharacterSeams seams;
    static const bool registered = (engine::ResetHooks::Add([] { seams = CharacterSeams{}; }), true);
    (void)registered;
    return seams;
}

}  // namespace game
