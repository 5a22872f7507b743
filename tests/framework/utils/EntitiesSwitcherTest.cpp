/*
 * Checks a switcher that shows one set of objects, hides another and remembers the last state it
 * was given. SwitchActivity sets the two sets opposite ways and skips a repeat of the remembered
 * state unless forced. SwitchFullActivity gives both sets the same state and records it as well,
 * so it affects the next SwitchActivity.
 */
#include "framework/core/utils/EntitiesSwitcher.h"

#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::SceneObject;

class EntitiesSwitcherTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        on = SceneObject::Create("on");
        off = SceneObject::Create("off");
        switcher.enabledObjects = {on};
        switcher.disabledObjects = {off};
    }

    engine::Ref<SceneObject> on, off;
    EntitiesSwitcher switcher;
};

TEST_F(EntitiesSwitcherTest, SwitchActivityShowsOneSetAndHidesTheOther) {
    // Empty until the first switch, which keeps "not switched yet" apart from false.
    EXPECT_FALSE(switcher.IsActive().has_value());
    switcher.SwitchActivity(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // An empty optional does not equal false, so this also proves that a state was stored.
    EXPECT_EQ(switcher.IsActive(), false);

    switcher.SwitchActivity(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(EntitiesSwitcherTest, RepeatedStateSwitchesOnceUnlessForced) {
    switcher.SwitchActivity(true);
    // Someone else changes the objects; a repeat of the same state does not restore them.
    on->SetActive(false);
    off->SetActive(true);
    switcher.SwitchActivity(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    // The second argument forces the state onto the objects even though it is already remembered.
    switcher.SwitchActivity(true, true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(EntitiesSwitcherTest, TheFirstSwitchAlwaysApplies) {
    // Both start active, so switching to "enabled" must still hide the disabled set.
    switcher.SwitchActivity(true);
    // If the switcher began with a remembered true, the call would pass for a repeat and leave
    // this object showing.
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(EntitiesSwitcherTest, FullActivitySetsBothSetsAndIsRemembered) {
    switcher.SwitchFullActivity(false);
    EXPECT_FALSE(on->activeSelf());
    // SwitchActivity(false) would have shown this object; the full switch hides it too.
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(switcher.IsActive(), false);
    switcher.SwitchFullActivity(false);  // no repeat check, harmless
    switcher.SwitchActivity(false);      // remembered as false: nothing happens
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(EntitiesSwitcherTest, MissingEntriesAreSkipped) {
    auto gone = SceneObject::Create("gone");
    // The live object comes last, so the loop has to get past the null and the destroyed entry to
    // reach it.
    switcher.enabledObjects = {nullptr, gone, on};
    engine::Destroy(gone);
    Step();
    switcher.SwitchActivity(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

}  // namespace
}  // namespace game
