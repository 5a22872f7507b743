#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/Prelude.h"
#include "gameplay/triggers/TutorialType.h"
#include "gameplay/weapons/WeaponInfo.h"

namespace game {

class CommonInputReader;
class LevelBase;
class Player;

// What the zones share: the catalogue look-up, the level they stand in, and the tutorial overlay's road.
namespace ZoneSupport {

// The catalogue's row of the name; none (an error naming the zone and the name) when the catalogue has none.
std::optional<WeaponInfo> FindWeapon(const Component& zone, const std::string& name);
// The level the zone stands in; none (an error naming the zone) when it stands in none.
LevelBase* Level(const Component& zone);
// The level has ended (its finish state was entered).
bool IsFinished();

// Starts the reader, blocks and frees the player's holder at once (a weapon ends its drag; the holder renews its drag
// keys) and shows the tutorial screen. The handler follows the reader's next pointer down; the returned token ends
// that. No reader: an error naming the zone, and nothing is shown (0).
uint64_t ShowTutorial(const Component& zone, const Ref<CommonInputReader>& reader, Player* player, TutorialType type,
                      std::function<void(Vector2)> onPointerDown);
// Stops following the reader and disposes it. True when the tutorial may be closed: in the finish the screens stay
// as they are, but the time scale still returns to 1, so the result screens' scaled waits run.
bool EndTutorial(const Ref<CommonInputReader>& reader, uint64_t token);
// The game screen again and the time scale back to 1.
void CloseTutorial();

}  // namespace ZoneSupport

}  // namespace game
