/*
 * Checks that a connector keeps its targets in the order they were added, tells listeners about
 * changes, and that a target reports its object's position. Both event lambdas append to one log,
 * so a single comparison proves the order of additions and removals together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/markers/TransformWorldObjectConnector.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TransformWorldObjectConnectorTest : public test::EngineTest {
protected:
    // Returns only the component; the scene object stays reachable through it, as the later
    // transform() call shows.
    Ref<WorldObjectConnectorTransformTarget> Target(const Vector3& position) {
        Ref<SceneObject> object = SceneObject::Create("Target");
        object->transform().SetPosition(position);
        return object->AddComponent<WorldObjectConnectorTransformTarget>();
    }
};

TEST_F(TransformWorldObjectConnectorTest, TargetsComeAndGoInOrderAndListenersHearEachChange) {
    auto* connector = SceneObject::Create("Level")->AddComponent<TransformWorldObjectConnector>();
    std::vector<std::pair<char, Ref<WorldObjectConnectorTransformTarget>>> heard;
    connector->OnTargetAdded.Add([&](Ref<WorldObjectConnectorTransformTarget> t) { heard.push_back({'+', t}); });
    connector->OnTargetRemoved.Add([&](Ref<WorldObjectConnectorTransformTarget> t) { heard.push_back({'-', t}); });
    Ref<WorldObjectConnectorTransformTarget> a = Target({1, 2, 3}), b = Target({4, 5, 6});

    connector->AddTarget(a);
    connector->AddTarget(b);
    connector->AddTarget(a);
    // The list is a, b, a here; dropping the first match leaves b, a, while dropping the last
    // would leave a, b.
    connector->RemoveTarget(a);
    using List = std::vector<Ref<WorldObjectConnectorTransformTarget>>;
    EXPECT_EQ(connector->CurrentTargets(), (List{b, a})) << "a twice-added target is removed once, first first";

    Ref<WorldObjectConnectorTransformTarget> stranger = Target({});
    connector->RemoveTarget(stranger);
    EXPECT_EQ(connector->CurrentTargets(), (List{b, a}));
    const decltype(heard) expected = {{'+', a}, {'+', b}, {'+', a}, {'-', a}, {'-', stranger}};
    EXPECT_EQ(heard, expected) << "a removal is announced even for a target that was not listed";

    EXPECT_EQ(b->WorldObjectPosition(), Vector3(4, 5, 6));
    // Moving the object after it was listed shows that the position is read at the call, not
    // stored earlier.
    b->transform().SetPosition({7, 8, 9});
    EXPECT_EQ(b->WorldObjectPosition(), Vector3(7, 8, 9));
}

}  // namespace
}  // namespace game
