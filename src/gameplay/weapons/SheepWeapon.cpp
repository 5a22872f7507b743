/*
 * Feeds exposure time to the character under the finger and shortens the timers of the level's
 * characters whenever an enemy dies. Initialize gathers the components and subscribes to the
 * level's kill event; Dispose unsubscribes. The stream itself comes from the base class, and sound
 * and haptics start only if the base really began shooting.
 */
#include "gameplay/weapons/SheepWeapon.h"

#include "framework/core/utils/LayersNames.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/weapons/effects/SheepnessComponent.h"

namespace game {

const std::vector<Ref<CharacterBase>>& SheepWeapon::Characters() const {
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::vector<Ref<CharacterBase>> none;
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    return level ? level->Characters() : none;
}

void SheepWeapon::Initialize() {
    PushingWeapon::Initialize();
    // Dropping an earlier subscription first keeps a repeated Initialize from leaving two
    // handlers, which would shorten the timers twice per kill.
    StopFollowingKills();
    if (Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel()) {
        level->OnEnemyKilled.Add(this, &SheepWeapon::OnKilledEnemy);
        // Remembered so that the handler is later removed from the level it was added to, even if
        // the current level has changed by then.
        _followedLevel = level;
    }
    for (const Ref<CharacterBase>& character : Characters()) {
        Ref<Transform> main = character ? character->MainTransform() : nullptr;
        // Characters without a main transform or without the component are left out of the list.
        if (auto* sheepness = main ? main->GetComponent<SheepnessComponent>() : nullptr)
            _enemySheepnessComponents.emplace_back(sheepness);
    }
}

void SheepWeapon::Dispose() {
    PushingWeapon::Dispose();
    StopFollowingKills();
    StopShotSound();
    StopLoop(TapticSettings::Instance()->UnicornShootingFeedBack());
}

void SheepWeapon::StopFollowingKills() {
    if (_followedLevel) _followedLevel->OnEnemyKilled.Remove(this, &SheepWeapon::OnKilledEnemy);
    _followedLevel = nullptr;
}

void SheepWeapon::StartDragging() {
    PushingWeapon::StartDragging();
    if (!_isShooting) return;
    StartShotSound();
    // The sheep gun shares the unicorn's haptic loop.
    StartLoop(TapticSettings::Instance()->UnicornShootingFeedBack());
}

void SheepWeapon::EndDragging() {
    PushingWeapon::EndDragging();
    StopShotSound();
    StopLoop(TapticSettings::Instance()->UnicornShootingFeedBack());
}

void SheepWeapon::TryShot(const Vector3& shotPoint, bool isHit) {
    PushingWeapon::TryShot(shotPoint, isHit);
    engine::RaycastHit hit;
    // Only the Character layer counts here; a stream that meets anything else first does nothing
    // this frame.
    if (!StreamRaycast(hit) || !hit.transform() || !LayersNames::IsOn(*hit.transform(), LayersNames::Character))
        return;
    // Exposure adds up in seconds whatever the frame rate: 30 frames of 1/60 s give the same 0.5 s
    // as 15 frames of 1/30 s.
    if (auto* sheepness = hit.transform()->GetComponent<SheepnessComponent>()) sheepness->Damage(Time::deltaTime());
}

void SheepWeapon::OnKilledEnemy(Ref<CharacterBase>) {
    for (const Ref<SheepnessComponent>& sheepness : _enemySheepnessComponents)
        if (sheepness) sheepness->DicreaseTimer(_timeDicrease);
}

void SheepWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_timeDicrease", _timeDicrease);
}

}  // namespace game
