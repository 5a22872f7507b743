/*
 * Loads the example popup's animator controller from the game's content and steps it by hand
 * through a full show and hide. State names are read from the animator, while the clip event
 * arrives through a listener on the same object.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/content/FileResources.h"
#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

using engine::Animator;
using engine::AnimatorController;
using engine::Ref;

namespace {

class ShowEndListener final : public engine::Behaviour, public engine::IAnimationEventReceiver {
    ENGINE_TYPE(ShowEndListener, engine::Behaviour)

public:
    void OnAnimationEvent(const engine::AnimationEvent& e) override { test::Calls().push_back(e.functionName); }
};

class AnimatorContentTest : public test::EngineTest {};

TEST_F(AnimatorContentTest, TheExamplePopupControllerShowsAndHides) {
    Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    test::Calls().clear();
    Ref<AnimatorController> controller = engine::Resources::Load<AnimatorController>("Examples/ExamplePopupAnimator");
    ASSERT_TRUE(controller);
    auto object = engine::SceneObject::Create("Popup");
    object->AddComponent<ShowEndListener>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller.Get());
    // During a transition this still names the state being left, and "none" means a state outside
    // the four.
    const auto state = [&] {
        for (const char* name : {"Hidden", "Showing", "Shown", "Hiding"})
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return std::string(name);
        return std::string("none");
    };
    animator->Step(0.1f);
    EXPECT_EQ(state(), "Hidden");
    animator->SetTrigger("Show");
    animator->Step(0.1f);
    EXPECT_EQ(state(), "Showing");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);
    // Plays the whole 0.25 s of the show clip, which both sends its end event and lets the popup
    // move on to Shown without a trigger.
    animator->Step(0.25f);
    EXPECT_EQ(state(), "Shown");
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"OnShowEnded"}));
    animator->SetTrigger("Hide");
    animator->Step(0.05f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(state(), "Shown");
    // The transition's 0.1 s count from the update after it began; the hide clip plays meanwhile.
    animator->Step(0.1f);
    EXPECT_EQ(state(), "Hiding");
    // The hide clip has already run during the transition, so this step takes it past its end and
    // back to Hidden.
    animator->Step(0.25f);
    EXPECT_EQ(state(), "Hidden");
}

}  // namespace
