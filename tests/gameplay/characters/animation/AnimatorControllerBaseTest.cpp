/*
 * Builds a one-state animator controller in memory and checks the wrapper that drives it.
 * Initialize puts an override controller on the animator, through which the idle clip is then
 * replaced. The log is emptied before the play commands, so a command that names an unknown
 * parameter shows up as a warning.
 */
#include <gtest/gtest.h>

#include "gameplay/characters/animation/AnimatorControllerBase.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;

class AnimatorControllerBaseTest : public test::EngineTest {
protected:
    // The name matters: an override slot is looked up by the name of its original clip.
    static Ref<AnimationClip> Clip(const std::string& name) {
        Ref<AnimationClip> clip = DataAsset::Create<AnimationClip>();
        clip->SetName(name);
        return clip;
    }
};

TEST_F(AnimatorControllerBaseTest, WrapsItsControllerAndSwapsTheIdleSlot) {
    Ref<AnimatorController> controller = DataAsset::Create<AnimatorController>();
    // The play commands below set parameters by name, so the ones they use have to be declared
    // here.
    controller->parameters() = {{"IsRun", engine::AnimatorControllerParameterType::Bool},
                                {"Attack", engine::AnimatorControllerParameterType::Trigger},
                                {"Turn", engine::AnimatorControllerParameterType::Trigger},
                                {"IsWeapon", engine::AnimatorControllerParameterType::Bool}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.motion = Clip("Idle");
    layer.states = {idle};
    controller->layers() = {layer};

    Ref<SceneObject> object = SceneObject::Create("Hero");
    Ref<engine::Animator> animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.Get());
    Ref<AnimatorControllerBase> wrapper = object->AddComponent<AnimatorControllerBase>();
    // Initialize works on this animator, so it is assigned first.
    wrapper->_animator = animator;
    wrapper->Initialize();
    ASSERT_TRUE(wrapper->AnimatorOverrideController());
    EXPECT_EQ(animator->runtimeAnimatorController(), wrapper->AnimatorOverrideController().Get());
    EXPECT_EQ(wrapper->DefaultIdleAnimation(), idle.motion);

    const Ref<AnimationClip> wave = Clip("Wave");
    wrapper->ReloadAnimationClip(wave, AnimatorControllerBase::IdleAnimation);
    // The slot is still called "Idle" after the swap; only the clip behind it has changed.
    EXPECT_EQ(wrapper->AnimatorOverrideController()->GetClip("Idle"), wave.Get());

    log.Clear();
    wrapper->PlayAttack();
    wrapper->PlayTurn();
    wrapper->PlayWeapon(true);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    EXPECT_TRUE(animator->GetBool("IsWeapon"));

    wrapper->Dispose();
    // Disposing the wrapper switches off the animator itself.
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
}  // namespace game
