/*
 * Carries the player along the level's segments from the physics step and turns its model with the
 * look. Initialize gathers the level's active segments and picks one through RefreshSpline, and
 * SetupNewSpline makes it current once its move delay is over. FixedUpdate then advances _progress
 * along that segment, writes the new position and reports the overall progress; past the end it
 * asks RefreshSpline for the next one. While a segment is pending, _currentSpline is null, and
 * that is what makes the ride stand still.
 */
#include "gameplay/characters/PlayerMovement.h"

#include <cmath>
#include <limits>

#include "framework/core/delays/DelayManager.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/animation/PlayerAnimatorController.h"
#include "gameplay/characters/movement/CharacterRootController.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/paths/BezierUtils.h"
#include "gameplay/paths/Spline.h"
#include "platform/tween/TransformTweens.h"

namespace game {

float PlayerMovement::MoveSpeed() const {
    // The time scale enters the ride here, as the physics step below uses unscaled time: a segment
    // speed of 0.2 at scale 0.5 gives 0.1 metres per step.
    return _currentSpline ? _currentSpline->MoveSpeed() * Time::timeScale() : 0;
}

Ref<game::Player> PlayerMovement::Player() const {
    return _character.As<game::Player>();
}

void PlayerMovement::Initialize() {
    Super::Initialize();
    _targetPosition = transform().position();
    IsMoveBySpline = false;
    SwitchMovement(false);
    SwitchKinematic(true);

    _splines.clear();
    if (LevelBase* level = Level()) {
        for (Spline* spline : level->GetComponentsInChildren<Spline>()) {
            // An inactive segment is left out of the path, and so out of the count that progress
            // is divided by.
            if (!spline->isActiveAndEnabled()) continue;
            spline->Initialize();
            _splines.emplace_back(spline);
        }
    } else {
        Debug::LogWarning("PlayerMovement on '" + sceneObject().name() + "' stands in no level: no path to ride");
    }
    if (Ref<Spline> first = RefreshSpline(true); first && _character)
        _character->transform().SetPosition(first->BezierDataInfo().Point1);
}

void PlayerMovement::Dispose() {
    Super::Dispose();
    // Stops a return turn still under way, so it does not go on rotating the model after disposal.
    _returnRotateTweener.Kill();
}

void PlayerMovement::SwitchMovement(bool isActive) {
    // A disabled component ignores the switch both ways. Switching on hands over the look target
    // picked up while the ride was off, since SetupNewSpline passes it to the player only during
    // an active ride.
    if (!enabled()) return;
    Super::SwitchMovement(isActive);
    if (isActive) {
        if (Ref<game::Player> player = Player()) player->SetFocusedTarget(_currentFocusedTarget);
    } else if (_currentSpline) {
        _currentSpline->StopSpline();
    }
}

void PlayerMovement::Awake() {
    _targetPosition = transform().position();
}

void PlayerMovement::Update() {
    transform().SetPosition(_targetPosition);
}

void PlayerMovement::FixedUpdate() {
    Super::FixedUpdate();
    Ref<game::Player> player = Player();
    auto setForward = [&player](float forward) {
        if (Ref<PlayerAnimatorController> animator = player ? player->PlayerAnimatorController() : nullptr)
            animator->SetForward(forward);
    };
    // No current segment means an entry wait or move delay is running, or there is no path; the
    // animator gets 0 meanwhile.
    if (!_currentSpline) {
        IsMoveBySpline = false;
        setForward(0);
        return;
    }
    IsMoveBySpline = _isActive;
    if (!_isActive) {
        setForward(0);
        return;
    }

    // Read before this step moves, so the animator gets the distance covered since the previous
    // active step.
    const Vector3 position = transform().position();
    setForward(_currentSpline->MoveType() == MoveType::Jump ? 0 : Vector3::Distance(position, _oldPosition));
    _oldPosition = position;

    if (_progress > 1) {
        _progress = 0;
        // Kept aside because RefreshSpline clears _currentSpline before the comparison can be
        // made.
        const Ref<Spline> finished = _currentSpline;
        // The nearest start after the last segment is that segment's own: the path is over.
        if (RefreshSpline(true) == finished) SwitchMovement(false);
        return;
    }

    // Cover about `speed` metres of path per step whatever the segment's parametrisation.
    const float speed = MoveSpeed();
    const float dt = Time::fixedUnscaledDeltaTime();
    const BezierDataInfo& curve = _currentSpline->BezierDataInfo();
    // Probes how far an uncorrected step would reach. With speed 0.1 and dt 0.02 the parameter
    // step is 0.002; on an evenly parametrised straight of 10 metres that covers 0.02 metres, so
    // the coefficient is 5, the corrected step 0.01 and the distance 0.1 metres, equal to speed.
    const float probeDistance =
        Vector3::Distance(BezierUtils::GetPoint(curve, _progress + dt * speed), _oldSplinePosition);
    // A probe that has not moved would divide by zero, so the previous coefficient stays in use.
    if (!Mathf::Approximately(probeDistance, 0)) _correctionCoefficientSpeed = speed / probeDistance;
    _progress += dt * speed * _correctionCoefficientSpeed;
    _oldSplinePosition = BezierUtils::GetPoint(curve, _progress);
    transform().SetPosition(_oldSplinePosition);
    _targetPosition = _oldSplinePosition;

    if (player) {
        // Each segment has an equal share whatever its length: halfway through index 1 of 4 gives
        // 0.125 + 0.25 = 0.375.
        const float count = static_cast<float>(_splines.size());
        player->SetCurrentProgress(_progress / count + static_cast<float>(_currentSplineIndex) / count);
    }
}

Ref<Spline> PlayerMovement::RefreshSpline(bool shouldSetup) {
    if (_currentSpline) {
        _currentSpline->FinishSpline();
        TapticManager::Instance().Impact(TapticSettings::Instance()->NextPointFeedBack());
    }

    Ref<Spline> next = _currentSpline;
    if (Ref<Transform> main = _character ? _character->MainTransform() : nullptr) {
        // Infinity lets the first valid segment win, and the strict comparison keeps the earlier
        // one on a tie. Without a main transform the search is skipped and the current segment is
        // chosen again.
        float nearest = std::numeric_limits<float>::infinity();
        for (const Ref<Spline>& spline : _splines) {
            if (!spline) continue;
            const float distance = Vector3::Distance(spline->BezierDataInfo().Point1, main->position());
            if (distance < nearest) {
                nearest = distance;
                next = spline;
            }
        }
    }
    if (!next) return next;

    const float wait = next->EntryWaitDuration();
    if (Mathf::Approximately(wait, 0)) {
        SetupNewSpline(next, shouldSetup);
    } else {
        // Clearing the segment holds the player still during the wait. Both references are tested
        // again when it ends, as either object may be gone by then.
        _currentSpline = nullptr;
        Ref<PlayerMovement> self(this);
        DelayManager::Instance()->ExecuteInTime(wait, [self, next, shouldSetup] {
            if (self && next) self->SetupNewSpline(next, shouldSetup);
        });
    }
    return next;
}

void PlayerMovement::SetupNewSpline(const Ref<Spline>& newSpline, bool shouldSetup) {
    _currentSpline = nullptr;
    if (!newSpline) return;
    Ref<game::Player> player = Player();
    if (newSpline->MoveType() == MoveType::Jump && player) player->SwitchSpeedlinesActivity(true);
    // Runs before the move delay, so the segment is refreshed for this character by the time
    // StartMove is called.
    if (shouldSetup && _character) newSpline->Refresh(*_character);

    Ref<PlayerMovement> self(this);
    DelayManager::Instance()->ExecuteInTime(newSpline->MoveDelay(), [self, newSpline] {
        if (!self || !newSpline) return;
        self->_currentSpline = newSpline;
        newSpline->StartMove();
    });
    // Counts setups rather than positions in _splines, and rises before the delay ends; starting
    // from -1, the first setup gives 0.
    ++_currentSplineIndex;

    if (Ref<Transform> look = newSpline->LookPoint()) {
        _currentFocusedTarget = look;
        if (_isActive && player) player->SetFocusedTarget(look);
    }
}

Ref<Transform> PlayerMovement::ModelRoot() const {
    Ref<game::Player> player = Player();
    Ref<CharacterRootController> root = player ? player->CharacterRootController() : nullptr;
    return root ? Ref<Transform>(&root->transform()) : nullptr;
}

// Absolute calls set the rotation outright: as a world forward for the root, or as local angles
// for both root and look pivot. Additional calls add to both and are bounded by the limit.
void PlayerMovement::Rotate(const Vector3& rotation, bool isAdditional, bool isForward) {
    Ref<game::Player> player = Player();
    Ref<Transform> root = ModelRoot();
    Ref<Transform> look = player ? player->LookPoint() : nullptr;
    if (!isAdditional) {
        if (isForward) {
            if (!root || !player) return;
            root->SetForward(rotation);
            // Takes the look pivot's starting angles back out, around the root's own axes.
            root->Rotate(-player->DefaultLocalRotation(), engine::Space::Self);
        } else {
            if (look) look->SetLocalEulerAngles(rotation);
            if (root) root->SetLocalEulerAngles(rotation);
        }
        return;
    }
    const Vector3 sum = _additionalRotation + rotation;
    // Half the limit applies to each side: with a y limit of 60, a sum of 29 passes and 30 is
    // refused. A refused step is dropped whole and not accumulated, so turning back still works.
    if (isForward || std::abs(sum.y) >= _rotationLimit.y * 0.5f || std::abs(sum.x) >= _rotationLimit.x * 0.5f) return;
    _additionalRotation = sum;
    if (look) look->SetLocalEulerAngles(look->localEulerAngles() + rotation);
    if (root) root->SetLocalEulerAngles(root->localEulerAngles() + rotation);
}

void PlayerMovement::ResetRotationLimit() {
    _additionalRotation = Vector3::zero();
    // The earlier tween is killed first so that two of them never turn the root at once. The look
    // pivot is not turned back here.
    _returnRotateTweener.Kill();
    if (Ref<Transform> root = ModelRoot())
        _returnRotateTweener = engine::TransformTweens::LocalRotate(*root, Vector3::zero(), _timeToReturnRoot);
}

void PlayerMovement::MoveToPoint(const Ref<Transform>& point, std::function<void()> callback) {
    SwitchMovement(false);
    // Without a point the ride is still switched off, but the callback is not called.
    if (!point) return;
    engine::TransformTweens::Move(transform(), point->position(), MoveSpeed())
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(callback));
}

void PlayerMovement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rotationLimit", _rotationLimit);
    v("_timeToReturnRoot", _timeToReturnRoot);
}

}  // namespace game
