/*
 * Checks how scene objects are parented, ordered, searched and placed in space. The tests build
 * small trees through Make, then read them back through Transform and SceneObject. Near and
 * SameRotation compare floating-point results, while ChildNames and Owners turn lists into
 * strings, so a mismatch prints readably. Expected coordinates are worked by hand from scale
 * first, then rotation, then translation, with forward as +z and a positive quarter turn about up
 * taking forward to right. Many steps inside a test build on the state left by the step before, so
 * their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "support/EngineTest.h"

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Space;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // The tolerance applies to each axis separately, not to the distance. A NaN in any component
    // fails its comparison and so ends in the failure below.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
    // A quaternion and its negation describe the same rotation, hence the absolute value. For unit
    // quaternions the dot product is the cosine of half the angle between them, so this limit lets
    // through a difference of about half a degree.
    if (std::fabs(Quaternion::Dot(actual, expected)) > 1 - 1e-5f) return ::testing::AssertionSuccess();
    // Euler angles serve only the message. Comparing them would be unreliable, because one
    // rotation can be written with several sets of angles.
    Vector3 a = actual.eulerAngles(), e = expected.eulerAngles();
    return ::testing::AssertionFailure() << "euler (" << a.x << ", " << a.y << ", " << a.z << ") is not (" << e.x
                                         << ", " << e.y << ", " << e.z << ")";
}

// Components for the searches: Gun is a Weapon; Tag is a plain component.
class Weapon : public engine::Behaviour {
    ENGINE_TYPE(Weapon, engine::Behaviour)
};
// The base named in the macro has to be Weapon: the searches for Weapon below expect to find a Gun
// as well.
class Gun : public Weapon {
    ENGINE_TYPE(Gun, Weapon)
};
// Derives from Component and not from Behaviour, so a search for Behaviour must pass over it.
class Tag : public engine::Component {
    ENGINE_TYPE(Tag, engine::Component)
};

class TransformTest : public test::EngineTest {
protected:
    // Without a parent the new object becomes a root. With one it joins after the children already
    // there, so the order of the calls in a test is the sibling order it can expect.
    static Ref<SceneObject> Make(const std::string& name, Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->transform() : nullptr);
    }
    // Walks by index through GetChild, so the result shows the stored order as well as which
    // children are present.
    static std::vector<std::string> ChildNames(const Transform& t) {
        std::vector<std::string> names;
        for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->sceneObject().name());
        return names;
    }
    // Gives "owner:type" per component. TypeName answers for the actual object, not for T: a Gun
    // held through a Weapon pointer reads "Root:Gun", which lets the tests tell the two apart in
    // one list.
    template <class T>
    static std::vector<std::string> Owners(const std::vector<T*>& components) {
        std::vector<std::string> names;
        for (T* c : components) names.push_back(c->name() + ":" + std::string(c->TypeName()));
        return names;
    }

    // A parent at (1, 2, 3), turned 90 degrees about up (forward becomes right), scaled (2, 3, 4), unless told
    // another place and scale.
    Ref<SceneObject> MakeTurnedScaledParent(const Vector3& position = {1, 2, 3}, const Vector3& scale = {2, 3, 4}) {
        // The parent is a root, so the local values set here are its world values too. The quarter
        // turn maps axes onto axes, which keeps the expected numbers exact even with an uneven
        // scale.
        Ref<SceneObject> parent = Make("Parent");
        parent->transform().SetLocalPosition(position);
        parent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent->transform().SetLocalScale(scale);
        return parent;
    }
};

// ---- Hierarchy --------------------------------------------------------------------------------------------------

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    Ref<SceneObject> parent = Make("P");
    Ref<SceneObject> a = Make("A", parent);
    Ref<SceneObject> b = Make("B", parent);
    Ref<SceneObject> c = Make("C", parent);
    Transform& p = parent->transform();
    EXPECT_THAT(ChildNames(p), ElementsAre("A", "B", "C"));
    EXPECT_EQ(c->transform().GetSiblingIndex(), 2);
    // An index outside 0 to childCount - 1 gives null on either side.
    EXPECT_EQ(p.GetChild(3), nullptr);
    EXPECT_EQ(p.GetChild(-1), nullptr);
    EXPECT_EQ(a->transform().parent(), &p);
    EXPECT_EQ(a->transform().root(), &p);

    // The rows run in sequence on the same three children, so each starts from the order the row
    // before it left.
    struct Case {
        const char* name;
        int index;  // to give C
        std::vector<std::string> expected;
    };
    // The index is the place C holds afterwards. From C, A, B, giving C index 1 takes it out,
    // leaving A, B, and puts it back between them: A, C, B. An index that is too large or negative
    // means the end and is not an error.
    const Case cases[] = {
        {"first", 0, {"C", "A", "B"}},
        {"middle", 1, {"A", "C", "B"}},
        {"last", 2, {"A", "B", "C"}},
        {"past the end goes last", 99, {"A", "B", "C"}},
        {"negative goes last", -1, {"A", "B", "C"}},
    };
    for (const Case& k : cases) {
        c->transform().SetSiblingIndex(k.index);
        EXPECT_EQ(ChildNames(p), k.expected) << k.name;
    }
    // The table ends with A, B, C, and the two orders below follow from that.
    a->transform().SetAsLastSibling();
    EXPECT_THAT(ChildNames(p), ElementsAre("B", "C", "A"));
    a->transform().SetAsFirstSibling();
    EXPECT_THAT(ChildNames(p), ElementsAre("A", "B", "C"));

    // A child that moves away and back joins at the end.
    b->transform().SetParent(nullptr);
    // The gap closes when B leaves: C moves up to index 1, and B's old place is not kept for its
    // return.
    EXPECT_THAT(ChildNames(p), ElementsAre("A", "C"));
    b->transform().SetParent(&p);
    EXPECT_THAT(ChildNames(p), ElementsAre("A", "C", "B"));

    // Roots are ordered too.
    Ref<SceneObject> second = Make("Second");
    // B was a root for a moment but has gone back under P, so P and Second are the only roots of
    // this test.
    EXPECT_EQ(parent->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
    second->transform().SetAsFirstSibling();
    // Moving another root to the front shifts P along, though P itself was not touched.
    EXPECT_EQ(parent->transform().GetSiblingIndex(), 1);
}

TEST_F(TransformTest, SetParentRefusesCyclesAndTemplates) {
    ExpectErrors();
    Ref<SceneObject> parent = Make("P");
    Ref<SceneObject> child = Make("C", parent);
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("T");

    // Three refusals in turn: under its own child, under itself, and a scene object under a
    // template. The first two would close a loop, and a walk up the parents would then never end.
    parent->transform().SetParent(&child->transform());
    parent->transform().SetParent(&parent->transform());
    child->transform().SetParent(&tmpl->transform());
    // One error per refused call. The checks after it prove that a refusal leaves both sides of
    // the hierarchy as they were.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    EXPECT_EQ(parent->transform().parent(), nullptr);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(tmpl->transform().childCount(), 0);
}

TEST_F(TransformTest, SetParentKeepingWorldValuesUnderATurnedScaledParent) {
    // The scale is the same on all axes, so the child's local scale comes out as a plain division
    // by 2.
    Ref<SceneObject> parent = MakeTurnedScaledParent({10, 0, 0}, {2, 2, 2});
    Ref<SceneObject> child = Make("C");
    Transform& t = child->transform();
    t.SetLocalPosition({10, 0, 4});

    // Passing true keeps the world position, rotation and scale, and recomputes the local ones
    // against the new parent.
    t.SetParent(&parent->transform(), true);
    EXPECT_TRUE(Near(t.position(), {10, 0, 4}));
    EXPECT_TRUE(SameRotation(t.rotation(), Quaternion::identity()));
    EXPECT_TRUE(Near(t.lossyScale(), {1, 1, 1}));
    // (0, 0, 4) from the parent, turned back -90 about up and halved.
    EXPECT_TRUE(Near(t.localPosition(), {-2, 0, 0}));
    // The parent contributes +90 about up, so the child needs -90 to stay unturned in the world.
    EXPECT_TRUE(SameRotation(t.localRotation(), Quaternion::Euler(0, -90, 0)));
    // 0.5 under a parent scale of 2 gives the world scale of 1 again.
    EXPECT_TRUE(Near(t.localScale(), {0.5f, 0.5f, 0.5f}));

    // And out again: the world values still hold.
    t.SetParent(nullptr, true);
    // With no parent, local and world values are the same, so the local getters must return what
    // the child started with.
    EXPECT_TRUE(Near(t.localPosition(), {10, 0, 4}));
    EXPECT_TRUE(SameRotation(t.localRotation(), Quaternion::identity()));
    EXPECT_TRUE(Near(t.localScale(), {1, 1, 1}));
}

TEST_F(TransformTest, SetParentKeepingLocalValuesMovesTheObjectWithItsNewParent) {
    Ref<SceneObject> parent = MakeTurnedScaledParent({10, 0, 0}, {2, 2, 2});
    Ref<SceneObject> child = Make("C");
    Transform& t = child->transform();
    t.SetLocalPosition({10, 0, 4});

    // Passing false is the opposite choice: the local numbers stay as they are, and the world
    // values change with the new parent.
    t.SetParent(&parent->transform(), false);
    EXPECT_TRUE(Near(t.localPosition(), {10, 0, 4}));
    EXPECT_TRUE(SameRotation(t.localRotation(), Quaternion::identity()));
    // (10, 0, 4) scaled by 2 is (20, 0, 8); turned so that forward is right it is (8, 0, -20); then moved by (10, 0,
    // 0).
    EXPECT_TRUE(Near(t.position(), {18, 0, -20}));
    // The child's own rotation is identity and its scale is 1, so its world rotation and scale are
    // simply the parent's.
    EXPECT_TRUE(SameRotation(t.rotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(t.lossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, FindWalksChildrenByNameOrPath) {
    Ref<SceneObject> root = Make("Root");
    Ref<SceneObject> a = Make("a", root);
    Ref<SceneObject> b = Make("b", a);
    Ref<SceneObject> c = Make("c", b);
    Make("a", root);      // a later namesake: the first match wins
    b->SetActive(false);  // inactive children are found too
    const Transform& t = root->transform();

    struct Case {
        const char* path;
        const Transform* expected;
    };
    // Each path segment is matched against direct children only: "b" fails because b is a
    // grandchild of the root, and "a//b" fails because no child matches the empty segment in the
    // middle. One missing step fails the whole path.
    const Case cases[] = {
        {"a", &a->transform()}, {"a/b", &b->transform()}, {"a/b/c", &c->transform()},
        {"b", nullptr},         {"a/x", nullptr},         {"x/b", nullptr},
        {"", nullptr},          {"a/b/c/d", nullptr},     {"a//b", nullptr},
    };
    for (const Case& k : cases) EXPECT_EQ(t.Find(k.path), k.expected) << '"' << k.path << '"';
    // Paths are relative to the transform that is asked, so the same c is "a/b/c" from the root
    // and "b/c" from a.
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
}

TEST_F(TransformTest, SceneFindSeesOnlyActiveSceneObjectsInHierarchyOrder) {
    Ref<SceneObject> first = Make("First");
    Ref<SceneObject> nested = Make("Target", first);
    Ref<SceneObject> root = Make("Target");
    Ref<SceneObject> off = Make("Off");
    Make("Hidden", off);
    off->SetActive(false);
    SceneObject::CreateTemplate("Template");
    Make("InTemplate", SceneObject::CreateTemplate("Holder"));

    EXPECT_TRUE(SceneObject::Find("Target") == nested);  // the first root's subtree comes before later roots
    // With the nested namesake inactive the search goes on to the next match instead of giving up.
    nested->SetActive(false);
    EXPECT_TRUE(SceneObject::Find("Target") == root);
    EXPECT_TRUE(SceneObject::Find("Off") == nullptr);
    // Hidden was never switched off itself. An inactive parent is enough to keep it from being
    // found.
    EXPECT_TRUE(SceneObject::Find("Hidden") == nullptr);
    EXPECT_TRUE(SceneObject::Find("Template") == nullptr);
    // Being below a template keeps an object out of the search just as being one does.
    EXPECT_TRUE(SceneObject::Find("InTemplate") == nullptr);
    EXPECT_TRUE(SceneObject::Find("Nobody") == nullptr);
    // Activating the parent alone brings Hidden back, since its own active state was never
    // changed.
    off->SetActive(true);
    EXPECT_TRUE(SceneObject::Find("Hidden") != nullptr);
}

TEST_F(TransformTest, ComponentSearchesCountBaseClassesAndGoInPreOrder) {
    Ref<SceneObject> root = Make("Root");
    Ref<SceneObject> one = Make("One", root);
    Ref<SceneObject> grand = Make("Grand", one);
    Ref<SceneObject> two = Make("Two", root);
    Ref<SceneObject> off = Make("Off", root);
    // The tree is Root (Gun), One (Tag, Weapon) with Grand (Gun) below it, Two (Gun, Weapon) and
    // the inactive Off (Gun). One has no Gun and Two no Tag, so that searches have something to
    // walk past.
    root->AddComponent<Gun>();
    one->AddComponent<Tag>();
    one->AddComponent<Weapon>();
    grand->AddComponent<Gun>();
    two->AddComponent<Gun>();
    two->AddComponent<Weapon>();
    off->AddComponent<Gun>();
    off->SetActive(false);

    EXPECT_EQ(root->GetComponent<Weapon>(), root->GetComponent<Gun>());  // a Gun is a Weapon
    EXPECT_EQ(root->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(two->GetComponents<Weapon>().size(), 2u);
    EXPECT_EQ(one->GetComponent(Weapon::StaticType()), one->GetComponent<Weapon>());
    // Tag was added to One first but is no Behaviour, so the first match is the Weapon.
    EXPECT_EQ(one->GetComponent(engine::Behaviour::StaticType()), one->GetComponent<Weapon>());
    // TryGetComponent takes the type to look for from the pointer passed in, and reports through
    // its result whether there was a match.
    Tag* found = nullptr;
    EXPECT_TRUE(one->TryGetComponent(found));
    EXPECT_FALSE(two->TryGetComponent(found));

    // Depth first: Grand comes right after its parent One and before One's sibling Two. On a
    // single object, components come in the order they were added, hence Two's Gun before its
    // Weapon. Off is left out because it is inactive.
    EXPECT_THAT(Owners(root->GetComponentsInChildren<Weapon>()),
                ElementsAre("Root:Gun", "One:Weapon", "Grand:Gun", "Two:Gun", "Two:Weapon"));
    // Passing true takes in inactive objects, which adds Off at its usual place in the order.
    EXPECT_THAT(Owners(root->GetComponentsInChildren<Weapon>(true)),
                ElementsAre("Root:Gun", "One:Weapon", "Grand:Gun", "Two:Gun", "Two:Weapon", "Off:Gun"));
    // The base class relation works one way only: a plain Weapon is not a Gun, so One drops out
    // and Two is listed once.
    EXPECT_THAT(Owners(root->GetComponentsInChildren<Gun>()), ElementsAre("Root:Gun", "Grand:Gun", "Two:Gun"));
    // One carries only a plain Weapon, so the search has to go down to Grand.
    EXPECT_EQ(one->GetComponentInChildren<Gun>(), grand->GetComponent<Gun>());
    EXPECT_EQ(root->GetComponentInChildren<Tag>(), one->GetComponent<Tag>());
    // The starting object gets no exception: being inactive, Off is skipped even when it is the
    // one asked.
    EXPECT_EQ(off->GetComponentInChildren<Gun>(), nullptr);
    EXPECT_EQ(off->GetComponentInChildren<Gun>(true), off->GetComponent<Gun>());

    // Upwards: this object first, then its parents.
    EXPECT_EQ(grand->GetComponentInParent<Weapon>(), grand->GetComponent<Gun>());
    // Grand has no Tag, so the search climbs one level.
    EXPECT_EQ(grand->GetComponentInParent<Tag>(), one->GetComponent<Tag>());
    // The search can also start from a component, here a Transform and then a Tag, and begins at
    // the object that owns it.
    EXPECT_EQ(grand->transform().GetComponentInParent<Gun>(), grand->GetComponent<Gun>());
    EXPECT_EQ(one->GetComponent<Tag>()->GetComponentInParent<Gun>(), root->GetComponent<Gun>());
    EXPECT_EQ(root->GetComponentInParent<Tag>(), nullptr);
    EXPECT_EQ(off->GetComponentInParent<Gun>(true), off->GetComponent<Gun>());

    EXPECT_EQ(root->GetComponentsInChildren<Tag>().size(), 1u);
    // Every object has one Transform, so this counts objects: Root, One, Grand and Two. Including
    // inactive ones adds Off, making five.
    EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 4u);
    EXPECT_EQ(root->GetComponentsInChildren<Transform>(true).size(), 5u);
}

TEST_F(TransformTest, TemplatesStayOutOfTheScene) {
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("T");
    // Part is created like any other child. It becomes part of the template only through its
    // parent, as the checks below show.
    Ref<SceneObject> part = Make("Part", tmpl);
    part->AddComponent<Gun>();
    EXPECT_TRUE(tmpl->IsTemplate());
    EXPECT_TRUE(part->IsTemplate());
    EXPECT_FALSE(part->IsInScene());
    // The Gun was never disabled. Belonging to a template is enough to keep it from being active.
    EXPECT_FALSE(part->GetComponent<Gun>()->isActiveAndEnabled());
    for (SceneObject* r : Engine().scene().roots()) EXPECT_NE(r, tmpl.Get());
    EXPECT_TRUE(SceneObject::Find("Part") == nullptr);
    // A template's own hierarchy can still be searched.
    EXPECT_EQ(tmpl->GetComponentsInChildren<Gun>(true).size(), 1u);
}

// ---- Transform math ---------------------------------------------------------------------------------------------

TEST_F(TransformTest, PointsDirectionsAndVectorsUnderATurnedScaledParent) {
    Ref<SceneObject> parent = MakeTurnedScaledParent();
    Ref<SceneObject> child = Make("C", parent);
    Transform& t = child->transform();
    t.SetLocalPosition({1, 1, 1});

    // (1, 1, 1) scaled is (2, 3, 4); turned (forward to right, right to back) it is (4, 3, -2); moved, (5, 5, 1).
    EXPECT_TRUE(Near(t.position(), {5, 5, 1}));
    // In the child's parent space the point is (1, 1, 2). Scaled it is (2, 3, 8), turned (8, 3,
    // -2) and moved (9, 5, 1).
    EXPECT_TRUE(Near(t.TransformPoint({0, 0, 1}), {9, 5, 1}));
    EXPECT_TRUE(Near(t.InverseTransformPoint({9, 5, 1}), {0, 0, 1}));
    // A direction is only turned. Scale and position play no part, so its length stays 1.
    EXPECT_TRUE(Near(t.TransformDirection({0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(t.InverseTransformDirection({1, 0, 0}), {0, 0, 1}));
    // A vector is scaled and turned but not moved: the parent's forward scale of 4 gives (0, 0,
    // 4), which turns to (4, 0, 0).
    EXPECT_TRUE(Near(t.TransformVector({0, 0, 1}), {4, 0, 0}));
    EXPECT_TRUE(Near(t.InverseTransformVector({4, 0, 0}), {0, 0, 1}));

    // Going there and back must return the start in both directions. The tolerance is wider here
    // because rounding errors grow with the size of the coordinates.
    const Vector3 points[] = {{0, 0, 0}, {1, -2, 3}, {-7.5f, 0.25f, 12}, {100, 50, -25}};
    for (const Vector3& p : points) {
        EXPECT_TRUE(Near(t.InverseTransformPoint(t.TransformPoint(p)), p, 1e-3f));
        EXPECT_TRUE(Near(t.TransformPoint(t.InverseTransformPoint(p)), p, 1e-3f));
        EXPECT_TRUE(Near(t.InverseTransformVector(t.TransformVector(p)), p, 1e-3f));
    }

    // SetPosition writes the local position that reads back as that world position.
    t.SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(t.position(), {0, 0, 0}));
    // From the parent the origin lies at (-1, -2, -3). Turned back by -90 about up it is (3, -2,
    // -1), and divided by (2, 3, 4) it is (1.5, -2/3, -0.25).
    EXPECT_TRUE(Near(t.localPosition(), {1.5f, -2.0f / 3.0f, -0.25f}));
}

TEST_F(TransformTest, ChildFollowsEveryChangeOfItsAncestors) {
    Ref<SceneObject> parent = MakeTurnedScaledParent();
    Ref<SceneObject> child = Make("C", parent);
    Ref<SceneObject> grand = Make("G", child);
    child->transform().SetLocalPosition({1, 1, 1});
    EXPECT_TRUE(Near(grand->transform().position(), {5, 5, 1}));  // read once, so the world values are cached
    // Clears the flag so that the check after the next change proves that moving an ancestor two
    // levels up sets it.
    grand->transform().SetHasChanged(false);

    parent->transform().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(grand->transform().hasChanged());
    // The parent's changes are taken away one at a time. Without its position, (1, 1, 1) is still
    // scaled and turned to (4, 3, -2); without its rotation only the scale is left, (2, 3, 4);
    // without that, the plain local position.
    EXPECT_TRUE(Near(grand->transform().position(), {4, 3, -2}));
    parent->transform().SetLocalRotation(Quaternion::identity());
    EXPECT_TRUE(Near(grand->transform().position(), {2, 3, 4}));
    parent->transform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Near(grand->transform().position(), {1, 1, 1}));
    // The parent has neither offset, turn nor scale by now, so keeping the local values leaves the
    // world position unchanged as well.
    child->transform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(grand->transform().position(), {1, 1, 1}));
    // The former parent moves after the detachment and must no longer reach the grandchild. A
    // stale link would show here as (6, 6, 6).
    parent->transform().SetLocalPosition({5, 5, 5});
    EXPECT_TRUE(Near(grand->transform().position(), {1, 1, 1}));
}

TEST_F(TransformTest, LossyScaleCombinesScalesAlongTurnedAxes) {
    Ref<SceneObject> parent = MakeTurnedScaledParent();
    Ref<SceneObject> child = Make("C", parent);
    child->transform().SetLocalScale({1, 2, 1});
    // Without a turn between the two, the scales multiply axis by axis: 2 * 1, 3 * 2 and 4 * 1.
    EXPECT_TRUE(Near(child->transform().lossyScale(), {2, 6, 4}));

    // Turned a quarter about up, the grandchild's right runs along the parent's forward (scale 4) and its forward
    // along the parent's right (scale 2).
    Ref<SceneObject> grand = Make("G", child);
    grand->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(grand->transform().lossyScale(), {4, 6, 2}));
}

TEST_F(TransformTest, DirectionsReadAndWrite) {
    Transform& t = Make("T")->transform();
    struct Case {
        Vector3 euler;
        Vector3 forward, up, right;
    };
    // One axis is turned at a time, which fixes the sign of each angle: a positive x tips forward
    // down, a positive y swings it to the right, and a positive z carries right up.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},   // pitching down
        {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}},  // pitching up
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // rolling left
    };
    for (const Case& c : cases) {
        t.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(t.forward(), c.forward)) << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
        EXPECT_TRUE(Near(t.up(), c.up)) << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
        EXPECT_TRUE(Near(t.right(), c.right)) << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
    }

    // Setting a direction makes it read back, whatever the rotation was.
    const Quaternion starts[] = {Quaternion::identity(), Quaternion::Euler(30, 0, 45), Quaternion::Euler(10, 200, 70)};
    // The getters return unit vectors, so the targets must have length 1 to compare equal. The
    // list includes awkward cases: straight back is opposite to the unturned forward, and straight
    // down is opposite to the unturned up.
    const Vector3 targets[] = {{1, 0, 0}, {0, 0, -1}, Vector3(1, 2, 3).normalized(), {0, -1, 0}};
    for (const Quaternion& start : starts) {
        for (const Vector3& target : targets) {
            // The start rotation is set again before each setter, so none of them profits from
            // what the one before left behind.
            t.SetRotation(start);
            t.SetForward(target);
            EXPECT_TRUE(Near(t.forward(), target));
            t.SetRotation(start);
            t.SetUp(target);
            EXPECT_TRUE(Near(t.up(), target));
            t.SetRotation(start);
            t.SetRight(target);
            EXPECT_TRUE(Near(t.right(), target));
        }
    }
    // The up and right setters turn from the unturned pose, so a level forward stays level.
    t.SetEulerAngles({30, 0, 45});
    t.SetUp({1, 0, 0});
    // The shortest turn that takes up from +y to +x goes about the forward axis, so forward stays
    // on +z. Turning from the tilted pose would have kept some of the 30 degree pitch.
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    t.SetEulerAngles({30, 0, 45});
    t.SetForward({1, 0, 0});
    // Setting forward also drops the old 45 degree roll: up returns to the world's up.
    EXPECT_TRUE(Near(t.up(), {0, 1, 0}));

    // A zero direction means nothing: the rotation stays.
    const Quaternion before = Quaternion::Euler(10, 20, 30);
    t.SetRotation(before);
    t.SetForward(Vector3::zero());
    t.SetUp(Vector3::zero());
    // A length of 1e-7 is not exactly zero but is treated as if it were, since too short a vector
    // gives no usable direction.
    t.SetRight({1e-7f, 0, 0});
    EXPECT_TRUE(SameRotation(t.rotation(), before));
}

TEST_F(TransformTest, DirectionsOfAChildAreWorldDirections) {
    Ref<SceneObject> parent = MakeTurnedScaledParent();
    Transform& t = Make("C", parent)->transform();
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));  // the scale does not stretch a direction
    // The setter takes a world direction. To face +z under a parent turned by 90, the local
    // rotation has to be -90 about up.
    t.SetForward({0, 0, 1});
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    EXPECT_TRUE(SameRotation(t.localRotation(), Quaternion::Euler(0, -90, 0)));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Transform& t = Make("Eye")->transform();
    struct Case {
        Vector3 target;
        Vector3 worldUp;
        Vector3 euler;
    };
    // The eye stands at the origin, so a target is also the direction to it. Pitching up is a
    // negative x angle, which makes 45 degrees up read as 315; a roll of 270 takes up to the
    // right, where the given world up points.
    const Case cases[] = {
        {{0, 0, 5}, {0, 1, 0}, {0, 0, 0}},   {{5, 0, 0}, {0, 1, 0}, {0, 90, 0}},  {{0, 0, -5}, {0, 1, 0}, {0, 180, 0}},
        {{0, 5, 5}, {0, 1, 0}, {315, 0, 0}}, {{0, 0, 5}, {1, 0, 0}, {0, 0, 270}},  // up leans to the given world up
    };
    for (const Case& c : cases) {
        t.LookAt(c.target, c.worldUp);
        EXPECT_TRUE(SameRotation(t.rotation(), Quaternion::Euler(c.euler)))
            << c.target.x << ", " << c.target.y << ", " << c.target.z;
        EXPECT_TRUE(Near(t.forward(), c.target.normalized()));
    }
    t.LookAt(Vector3{0, 0, 5}, Vector3{1, 0, 0});
    EXPECT_TRUE(Near(t.up(), {1, 0, 0}));

    // Looking at its own position keeps the rotation.
    t.SetEulerAngles({0, 45, 0});
    t.LookAt(t.position());
    EXPECT_TRUE(SameRotation(t.rotation(), Quaternion::Euler(0, 45, 0)));

    // Under a turned parent, from a moved eye, at another transform.
    Ref<SceneObject> parent = MakeTurnedScaledParent();
    Transform& child = Make("Child", parent)->transform();
    Transform& target = Make("Target")->transform();
    target.SetPosition({1, 12, 3});
    // The child sits at its parent's position (1, 2, 3), so the target is straight above it.
    // Looking along the world's up axis must still work, although up then gives no hint for the
    // roll.
    child.LookAt(target);
    EXPECT_TRUE(Near(child.forward(), {0, 1, 0}));
}

TEST_F(TransformTest, RotateInSelfAndWorldSpace) {
    Transform& t = Make("T")->transform();
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({90, 0, 0}, Space::Self);  // pitch about its own right, which points back
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
    EXPECT_TRUE(Near(t.right(), {0, 0, -1}));

    // Rotations add up, so each variant starts again from the same 90 degree yaw.
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({90, 0, 0}, Space::World);  // pitch about the world's right
    // Forward already lies on the world's right axis, so turning about that axis leaves it alone
    // and moves only up and right.
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 0, 1}));
    EXPECT_TRUE(Near(t.right(), {0, 1, 0}));

    t.SetEulerAngles({0, 90, 0});
    // The form with an axis and an angle must agree with the Euler form above in both spaces.
    t.Rotate({1, 0, 0}, 90, Space::Self);
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({1, 0, 0}, 90, Space::World);
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 0, 1}));

    // Under a turned parent, World still means the world's axes.
    Ref<SceneObject> parent = MakeTurnedScaledParent();
    Transform& child = Make("C", parent)->transform();
    child.Rotate({0, 0, 90}, Space::World);  // roll about world forward: its forward (world right) turns up
    EXPECT_TRUE(Near(child.forward(), {0, 1, 0}));
    // Undoes the world roll, so that the child again faces along the parent's turned forward, the
    // world's right.
    child.SetLocalRotation(Quaternion::identity());
    child.Rotate({0, 0, 90}, Space::Self);  // roll about its own forward
    EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
}

TEST_F(TransformTest, TranslateAndRotateAround) {
    Transform& t = Make("T")->transform();
    t.SetEulerAngles({0, 90, 0});
    // Without a space argument the offset is along the object's own axes: its forward points to
    // the world's right, so x grows by 1.
    t.Translate({0, 0, 1});
    EXPECT_TRUE(Near(t.position(), {1, 0, 0}));
    t.Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(Near(t.position(), {1, 0, 1}));

    t.SetPosition({1, 0, 0});
    t.SetRotation(Quaternion::identity());
    // Both parts change: the position swings from the right of the pivot to behind it, and the
    // object itself turns by the same 90 degrees.
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    EXPECT_TRUE(Near(t.position(), {0, 0, -1}));
    EXPECT_TRUE(SameRotation(t.rotation(), Quaternion::Euler(0, 90, 0)));
}

}  // namespace
