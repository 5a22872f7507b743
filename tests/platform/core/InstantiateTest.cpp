/*
 * Checks what engine::Instantiate makes of an object tree: a copy with the fields, references,
 * placement and active state it should have, all in place before its creation callbacks run.
 * References into the copied tree must lead to their counterparts in the copy, while those leading
 * outside keep their target. The component types pass their fields to a visitor in VisitFields
 * and, where order matters, record callbacks in the shared Calls() list, which Take empties so
 * that each check sees only what came since the last. Templates get no callbacks themselves, which
 * makes them a quiet source for copies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using test::Calls;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The id tells which original a copied marker stems from, as the copies of several markers are
// otherwise alike.
class Marker : public engine::Behaviour {
    ENGINE_TYPE(Marker, engine::Behaviour)

public:
    int _id = 0;
    void VisitFields(engine::FieldVisitor& v) override {
        // Keeps the fields of the base in the visit; without this call they would be left out.
        Super::VisitFields(v);
        v("_id", _id);
    }

protected:
    void Awake() override { Calls().push_back(name() + ".Awake"); }
    void OnEnable() override { Calls().push_back(name() + ".OnEnable"); }
    void Start() override { Calls().push_back(name() + ".Start"); }
    void Update() override {}
};

class IPart {
public:
    virtual ~IPart() = default;
    virtual int PartId() const = 0;
};

// Reached through its interface.
class Part : public engine::Component, public IPart {
    ENGINE_TYPE(Part, engine::Component)

public:
    int PartId() const override { return 77; }
};

class PartUser : public engine::Component {
    ENGINE_TYPE(PartUser, engine::Component)

public:
    // Refers to a type that is no engine type. To remap it, the component behind the interface has
    // to be found first, and then the same interface on its copy.
    Ref<IPart> _part;
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_part", _part);
    }
};

// A record inside a component, with a reference of its own.
struct Link {
    Ref<Marker> target;
    int weight = 0;
    // Not an override, as Link has no base. This nested visit is what makes `target` reachable
    // when a Link is a field or sits in a vector.
    void VisitFields(engine::FieldVisitor& v) {
        v("target", target);
        v("weight", weight);
    }
};

// Holds references in the shapes a copy has to cope with: plain ones to a component, an object, a
// transform and itself, then in a vector, in a record, in a vector of records and in an optional.
class Holder : public engine::Behaviour {
    ENGINE_TYPE(Holder, engine::Behaviour)

public:
    int _value = 0;
    Ref<Marker> _grandchild;
    Ref<SceneObject> _outside;
    Ref<Transform> _childTransform;
    Ref<Holder> _self;
    std::vector<Ref<Marker>> _markers;
    Link _link;
    std::vector<Link> _links;
    std::optional<Ref<Marker>> _maybe;

    // What the creation callbacks saw.
    int awakeValue = -1;
    // These results stay out of VisitFields, so a copy starts from the defaults and shows only
    // what its own callbacks saw. An `awakeValue` of -1 means that Awake has not run.
    bool awakeGrandchildInCopy = false;
    bool enableGrandchildInCopy = false;

    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_value", _value);
        v("_grandchild", _grandchild);
        v("_outside", _outside);
        v("_childTransform", _childTransform);
        v("_self", _self);
        v("_markers", _markers);
        v("_link", _link);
        v("_links", _links);
        v("_maybe", _maybe);
    }

protected:
    // Tells whether the reference has been remapped yet: in a copy that still pointed at the
    // original's grandchild it would be false, since that one stands under another root. A null
    // reference gives false too.
    bool GrandchildIsMine() const { return _grandchild && _grandchild->transform().IsChildOf(transform()); }
    void Awake() override {
        Calls().push_back(name() + ".Awake");
        awakeValue = _value;
        awakeGrandchildInCopy = GrandchildIsMine();
    }
    void OnEnable() override {
        Calls().push_back(name() + ".OnEnable");
        enableGrandchildInCopy = GrandchildIsMine();
    }
    void Start() override { Calls().push_back(name() + ".Start"); }
};

// Notes where it stood when it woke.
class Placed : public engine::Behaviour {
    ENGINE_TYPE(Placed, engine::Behaviour)

public:
    // The world position, noted during Awake, so placing the object only afterwards would not show
    // up here.
    Vector3 awakePosition;

protected:
    void Awake() override { awakePosition = transform().position(); }
};

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // Compares by distance, with room for the rounding that float rotations bring.
    if ((actual - expected).magnitude() <= 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
    // The absolute value is needed because q and -q are the same rotation, although their dot
    // product is -1. Euler angles serve only the failure text.
    if (std::fabs(Quaternion::Dot(actual, expected)) > 1 - 1e-5f) return ::testing::AssertionSuccess();
    Vector3 a = actual.eulerAngles();
    return ::testing::AssertionFailure() << "euler (" << a.x << ", " << a.y << ", " << a.z << ")";
}

class InstantiateTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
    }
    std::vector<std::string> Take() { return test::TakeCalls(); }

    // A null parent makes a root object; it is tested first because `->` on a null Ref is an
    // error.
    static Ref<SceneObject> Make(const std::string& name, Ref<SceneObject> parent) {
        return SceneObject::Create(name, parent ? &parent->transform() : nullptr);
    }
    static Marker* AddMarker(Ref<SceneObject> o, int id) {
        Marker* m = o->AddComponent<Marker>();
        m->_id = id;
        return m;
    }
    // Null if the path leads nowhere or the object there has no Marker. The path starts below
    // `root`, so the same one fits the original and its copy despite their different names.
    static Marker* MarkerAt(const SceneObject& root, const char* path) {
        Transform* t = root.transform().Find(path);
        return t ? t->sceneObject().GetComponent<Marker>() : nullptr;
    }

    // Root{Holder} / Child{Marker 1} / Grand{Marker 2}, Root / Other{Marker 3}; the holder refers inside and out.
    Ref<SceneObject> BuildOriginal(Ref<SceneObject> root) {
        Ref<SceneObject> child = Make("Child", root);
        Ref<SceneObject> grand = Make("Grand", child);
        Ref<SceneObject> other = Make("Other", root);
        Marker* childMarker = AddMarker(child, 1);
        Marker* grandMarker = AddMarker(grand, 2);
        Marker* otherMarker = AddMarker(other, 3);
        Holder* holder = root->AddComponent<Holder>();
        holder->_value = 42;
        holder->_grandchild = grandMarker;
        // MakeOutside has to run first. Otherwise both outside references are null and the checks
        // on them would only compare null with null.
        holder->_outside = outside;
        holder->_childTransform = &child->transform();
        holder->_self = holder;
        // Inside, outside, inside, null, in this order: the test checks the copies by index.
        holder->_markers = {grandMarker, outsideMarker, otherMarker, nullptr};
        holder->_link = {grandMarker, 5};
        holder->_links = {{otherMarker, 1}, {outsideMarker, 2}};
        holder->_maybe = Ref<Marker>(childMarker);
        return root;
    }

    Ref<SceneObject> outside;
    Ref<Marker> outsideMarker;
    void MakeOutside() {
        outside = SceneObject::Create("World");
        outsideMarker = AddMarker(outside, 9);
    }
};

TEST_F(InstantiateTest, CopiesTheHierarchyAndRemapsEveryInsideReference) {
    MakeOutside();
    Ref<SceneObject> original = BuildOriginal(SceneObject::Create("Root"));
    Step();
    // Drops the callbacks of the original and of the outside object, so the sequences checked
    // below come from the copy alone.
    Take();

    Ref<SceneObject> copy = engine::Instantiate(*original);
    ASSERT_TRUE(copy != nullptr);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_NE(copy.Get(), original.Get());
    ASSERT_EQ(copy->transform().childCount(), 2);
    EXPECT_EQ(copy->transform().GetChild(0)->sceneObject().name(), "Child");
    EXPECT_EQ(copy->transform().GetChild(1)->sceneObject().name(), "Other");
    ASSERT_NE(copy->transform().Find("Child/Grand"), nullptr);

    Marker* childCopy = MarkerAt(*copy, "Child");
    Marker* grandCopy = MarkerAt(*copy, "Child/Grand");
    Marker* otherCopy = MarkerAt(*copy, "Other");
    ASSERT_TRUE(childCopy && grandCopy && otherCopy);
    EXPECT_EQ(childCopy->_id, 1);
    EXPECT_EQ(grandCopy->_id, 2);
    EXPECT_EQ(otherCopy->_id, 3);

    Holder* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->_value, 42);
    EXPECT_EQ(h->_grandchild.Get(), grandCopy);  // two levels down, not just the parent chain
    EXPECT_EQ(h->_childTransform.Get(), &childCopy->transform());
    EXPECT_EQ(h->_self.Get(), h);
    // Compared with the same target as in the original; a copy of "World" must not be made just
    // because something refers to it.
    EXPECT_TRUE(h->_outside == outside);  // outside the original: left as it is
    ASSERT_EQ(h->_markers.size(), 4u);
    EXPECT_EQ(h->_markers[0].Get(), grandCopy);
    EXPECT_TRUE(h->_markers[1] == outsideMarker);
    EXPECT_EQ(h->_markers[2].Get(), otherCopy);
    EXPECT_TRUE(h->_markers[3] == nullptr);
    EXPECT_EQ(h->_link.target.Get(), grandCopy);
    EXPECT_EQ(h->_link.weight, 5);
    ASSERT_EQ(h->_links.size(), 2u);
    EXPECT_EQ(h->_links[0].target.Get(), otherCopy);
    EXPECT_TRUE(h->_links[1].target == outsideMarker);
    EXPECT_EQ(h->_links[1].weight, 2);
    ASSERT_TRUE(h->_maybe.has_value());
    EXPECT_EQ(h->_maybe->Get(), childCopy);

    // The original still refers to its own parts.
    Holder* o = original->GetComponent<Holder>();
    // Remapping must write to the copy only. A visit that changed the original's fields would show
    // here.
    EXPECT_EQ(o->_grandchild.Get(), MarkerAt(*original, "Child/Grand"));
    EXPECT_EQ(o->_self.Get(), o);
    EXPECT_EQ(o->_markers[2].Get(), MarkerAt(*original, "Other"));

    // Creation callbacks ran on the copy, in pre-order, with its fields and references already in place.
    EXPECT_THAT(Take(), ElementsAre("Root(Clone).Awake", "Root(Clone).OnEnable", "Child.Awake", "Child.OnEnable",
                                    "Grand.Awake", "Grand.OnEnable", "Other.Awake", "Other.OnEnable"));
    EXPECT_EQ(h->awakeValue, 42);
    EXPECT_TRUE(h->awakeGrandchildInCopy);
    EXPECT_TRUE(h->enableGrandchildInCopy);
    Step();
    // Start waits for the next frame and follows the same pre-order. The original has had its
    // Start and gets no second one.
    EXPECT_THAT(Take(), ElementsAre("Root(Clone).Start", "Child.Start", "Grand.Start", "Other.Start"));

    // A copy of a copy.
    EXPECT_EQ(engine::Instantiate(*copy)->name(), "Root(Clone)(Clone)");
}

TEST_F(InstantiateTest, TemplateGetsNoCallbacksAndItsCopiesDo) {
    MakeOutside();
    Ref<SceneObject> tmpl = BuildOriginal(SceneObject::CreateTemplate("Root"));
    // Being a template passes down the tree: "Grand" came from an ordinary Create, but under a
    // parent that belongs to the template.
    EXPECT_TRUE(MarkerAt(*tmpl, "Child/Grand")->sceneObject().IsTemplate());
    Step();
    // Only the outside object lives in the scene, so it alone got callbacks; none came from the
    // template's four behaviours.
    EXPECT_THAT(Take(), ElementsAre("World.Awake", "World.OnEnable", "World.Start"));

    Ref<SceneObject> first = engine::Instantiate(*tmpl);
    Ref<SceneObject> second = engine::Instantiate(*tmpl);
    EXPECT_FALSE(first->IsTemplate());
    EXPECT_TRUE(first->IsInScene());
    EXPECT_FALSE(MarkerAt(*first, "Child/Grand")->sceneObject().IsTemplate());
    // Two copies with four behaviours each, a Holder and three Markers, and each of these gets
    // Awake and OnEnable: 2 * 4 * 2 = 16. Start comes only with a frame.
    EXPECT_EQ(Take().size(), 16u);
    EXPECT_EQ(first->GetComponent<Holder>()->_grandchild.Get(), MarkerAt(*first, "Child/Grand"));
    EXPECT_EQ(second->GetComponent<Holder>()->_grandchild.Get(), MarkerAt(*second, "Child/Grand"));
    EXPECT_TRUE(first->GetComponent<Holder>()->awakeGrandchildInCopy);
    EXPECT_TRUE(SceneObject::Find("Root(Clone)") == first);
    // The template still bears this name, so null here means that Find passes over templates.
    EXPECT_TRUE(SceneObject::Find("Root") == nullptr);

    // The template is left as it was, and got nothing.
    Step();
    Take();
    EXPECT_EQ(tmpl->name(), "Root");
    EXPECT_EQ(tmpl->GetComponent<Holder>()->awakeValue, -1);
}

TEST_F(InstantiateTest, ReferenceThroughAnInterfaceIsRemappedToo) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = Make("Child", root);
    Part* part = child->AddComponent<Part>();
    // The interface part of a Part may have another address than the component itself, so the
    // check below casts the copy in the same way before comparing.
    root->AddComponent<PartUser>()->_part = static_cast<IPart*>(part);

    Ref<SceneObject> copy = engine::Instantiate(*root);
    Part* copiedPart = copy->transform().GetChild(0)->sceneObject().GetComponent<Part>();
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_EQ(copy->GetComponent<PartUser>()->_part.Get(), static_cast<IPart*>(copiedPart));
    EXPECT_EQ(copy->GetComponent<PartUser>()->_part->PartId(), 77);
}

TEST_F(InstantiateTest, CopyOfAChildOfAnInactiveParentIsActive) {
    Ref<SceneObject> parent = SceneObject::Create("Off");
    Ref<SceneObject> child = Make("Child", parent);
    AddMarker(child, 1);
    parent->SetActive(false);
    Take();

    Ref<SceneObject> copy = engine::Instantiate(*child);
    // Without a parent the copy stands at the root. Only the child's own flag counts there, and
    // that was never turned off.
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_THAT(Take(), ElementsAre("Child(Clone).Awake", "Child(Clone).OnEnable"));
    // Under an inactive parent it waits for that parent.
    Ref<SceneObject> under = engine::Instantiate(*child, &parent->transform());
    EXPECT_FALSE(under->activeInHierarchy());
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(InstantiateTest, CopyOfAnInactiveObjectWakesAtItsFirstActivation) {
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("T");
    tmpl->AddComponent<Holder>()->_value = 7;
    Ref<SceneObject> offChild = Make("OffChild", tmpl);
    AddMarker(offChild, 1);
    offChild->SetActive(false);
    Ref<SceneObject> onChild = Make("OnChild", tmpl);
    AddMarker(onChild, 2);

    Ref<SceneObject> copy = engine::Instantiate(*tmpl);
    // "OffChild" is copied with its own flag off, so its Marker gets neither call yet, while the
    // sibling after it does.
    EXPECT_THAT(Take(), ElementsAre("T(Clone).Awake", "T(Clone).OnEnable", "OnChild.Awake", "OnChild.OnEnable"));
    Ref<SceneObject> offCopy = &copy->transform().Find("OffChild")->sceneObject();
    EXPECT_FALSE(offCopy->activeSelf());
    offCopy->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("OffChild.Awake", "OffChild.OnEnable"));
    Step();
    Take();

    // From here on the root of the template is off as well, so a copy of it sleeps as a whole.
    tmpl->SetActive(false);
    Ref<SceneObject> sleeping = engine::Instantiate(*tmpl);
    EXPECT_FALSE(sleeping->activeSelf());
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
    sleeping->SetActive(true);
    // Still without "OffChild": activating it in the first copy did not touch the template, so
    // this copy has it off again.
    EXPECT_THAT(Take(), ElementsAre("T(Clone).Awake", "T(Clone).OnEnable", "OnChild.Awake", "OnChild.OnEnable"));
    // The copied value was kept through the frames in which the copy slept, and was there for the
    // late Awake.
    EXPECT_EQ(sleeping->GetComponent<Holder>()->awakeValue, 7);
}

TEST_F(InstantiateTest, CopyKeepsADisabledBehaviourDisabled) {
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("T");
    tmpl->AddComponent<Marker>()->SetEnabled(false);
    Ref<SceneObject> copy = engine::Instantiate(*tmpl);
    // Awake depends on the object being active, not on the behaviour being enabled. OnEnable and
    // Start wait until it is enabled.
    EXPECT_THAT(Take(), ElementsAre("T(Clone).Awake"));
    EXPECT_FALSE(copy->GetComponent<Marker>()->enabled());
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    copy->GetComponent<Marker>()->SetEnabled(true);
    Step();
    // Start was not lost while the behaviour was off; it follows in the first frame after
    // enabling.
    EXPECT_THAT(Take(), ElementsAre("T(Clone).OnEnable", "T(Clone).Start"));
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsTheCopysMatchingComponent) {
    Ref<SceneObject> pair = SceneObject::Create("Pair");
    AddMarker(pair, 1);
    // Two components of one type, so the type alone can't tell which one in the copy matches; the
    // id and the index checked below do.
    Marker* second = AddMarker(pair, 2);
    Make("Below", pair);

    Marker* copy = engine::Instantiate(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->_id, 2);
    EXPECT_EQ(copy->sceneObject().name(), "Pair(Clone)");
    EXPECT_EQ(copy->sceneObject().GetComponents<Marker>()[1], copy);
    // Copying by way of a component still copies the whole object, with the child below it.
    EXPECT_EQ(copy->transform().childCount(), 1);

    // A component below the root copies its own object (and what is below it), not the root.
    Marker* below = AddMarker(&pair->transform().GetChild(0)->sceneObject(), 3);
    Marker* belowCopy = engine::Instantiate(*below);
    EXPECT_EQ(belowCopy->sceneObject().name(), "Below(Clone)");
    // The copy of a child becomes a root object when no parent is given; it does not join "Pair".
    EXPECT_EQ(belowCopy->transform().parent(), nullptr);
}

// No default constructor, so no factory: copies skip it with an error.
class Uncopyable : public engine::Component {
    ENGINE_TYPE(Uncopyable, engine::Component)

public:
    explicit Uncopyable(int) {}
};

TEST_F(InstantiateTest, InstantiatingAComponentFindsItsCopyPastAComponentThatCouldNotBeCopied) {
    ExpectErrors();
    Ref<SceneObject> o = SceneObject::Create("O");
    // Built by hand because its constructor needs an argument; the unique_ptr passes ownership to
    // the scene. It goes in ahead of the markers, so in a copy without it they move up one place.
    // Taking the original's index there would give the second marker for the first, and none for
    // the second.
    Engine().scene().AddComponent(*o, std::make_unique<Uncopyable>(1));
    Marker* first = AddMarker(o, 1);
    Marker* second = AddMarker(o, 2);

    for (Marker* original : {first, second}) {
        Marker* copy = engine::Instantiate(*original);
        ASSERT_NE(copy, nullptr) << original->_id;
        EXPECT_EQ(copy->_id, original->_id);
        EXPECT_EQ(copy->sceneObject().GetComponent<Uncopyable>(), nullptr);
    }
    EXPECT_EQ(engine::Instantiate(*o->GetComponent<Uncopyable>()), nullptr);
    // Each of the three Instantiate calls copies the whole object and meets the component once, so
    // there are three errors.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't copy component Uncopyable"), 3u);
}

TEST_F(InstantiateTest, PlacementWithAndWithoutAParent) {
    // The original: local (1, 0, 0) turned 45 under a parent at (10, 0, 0) turned 90 and scaled 2, so in the world
    // it stands at (10, 0, -2), turned 135, scaled 2.
    Ref<SceneObject> oldParent = SceneObject::Create("OldParent");
    oldParent->transform().SetLocalPosition({10, 0, 0});
    oldParent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    oldParent->transform().SetLocalScale({2, 2, 2});
    Ref<SceneObject> original = Make("Original", oldParent);
    original->transform().SetLocalPosition({1, 0, 0});
    original->transform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
    // Scale, then turn, then move: (1, 0, 0) * 2 = (2, 0, 0), turned 90 about y is (0, 0, -2),
    // plus (10, 0, 0) is (10, 0, -2). This checks the starting point, on which the expected values
    // below rest.
    ASSERT_TRUE(Near(original->transform().position(), {10, 0, -2}));
    Ref<SceneObject> newParent = SceneObject::Create("NewParent");
    newParent->transform().SetLocalPosition({0, 5, 0});
    Transform* np = &newParent->transform();
    const Vector3 spot{3, 3, 3};
    const Quaternion turn = Quaternion::Euler(0, 10, 0);

    // `make` is run in the loop, so each copy is created and checked in turn, and all those under
    // `np` are still there for the count at the end.
    struct Case {
        const char* name;
        std::function<Ref<SceneObject>()> make;
        Transform* parent;
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
    };
    // `np` is neither turned nor scaled, so local values kept give (1, 0, 0) + (0, 5, 0) = (1, 5,
    // 0), turned 45. The scale is easy to miss: with no parent, or with world values kept, the
    // copy has the world scale 2. In the other two cases it keeps its local scale 1, even where
    // position and rotation are given in world terms.
    const Case cases[] = {
        {"no parent: where the original stands",
         [&] { return engine::Instantiate(*original); },
         nullptr,
         {10, 0, -2},
         Quaternion::Euler(0, 135, 0),
         {2, 2, 2}},
        {"parent, local values kept",
         [&] { return engine::Instantiate(*original, np); },
         np,
         {1, 5, 0},
         Quaternion::Euler(0, 45, 0),
         {1, 1, 1}},
        {"parent, world values kept",
         [&] { return engine::Instantiate(*original, np, true); },
         np,
         {10, 0, -2},
         Quaternion::Euler(0, 135, 0),
         {2, 2, 2}},
        {"position and rotation",
         [&] { return engine::Instantiate(*original, spot, turn); },
         nullptr,
         spot,
         turn,
         {2, 2, 2}},
        {"position and rotation under a parent",
         [&] { return engine::Instantiate(*original, spot, turn, np); },
         np,
         spot,
         turn,
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Ref<SceneObject> copy = c.make();
        ASSERT_TRUE(copy != nullptr) << c.name;
        EXPECT_EQ(copy->transform().parent(), c.parent) << c.name;
        EXPECT_TRUE(Near(copy->transform().position(), c.position)) << c.name;
        EXPECT_TRUE(SameRotation(copy->transform().rotation(), c.rotation)) << c.name;
        EXPECT_TRUE(Near(copy->transform().lossyScale(), c.lossyScale)) << c.name;
        EXPECT_TRUE(copy->IsInScene()) << c.name;
    }
    // Three of the five cases name `np` as parent.
    EXPECT_EQ(np->childCount(), 3);
    // Only the original itself: no copy slipped in beside it under its old parent.
    EXPECT_EQ(oldParent->transform().childCount(), 1);
}

TEST_F(InstantiateTest, AwakeSeesTheFinalPlacement) {
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("T");
    tmpl->AddComponent<Placed>();
    Ref<SceneObject> parent = SceneObject::Create("P");
    parent->transform().SetLocalPosition({0, 1, 0});

    // The template stands at the origin, so a placement applied after Awake would be noted as (0,
    // 0, 0) here.
    EXPECT_TRUE(Near(
        engine::Instantiate(*tmpl, Vector3{4, 5, 6}, Quaternion::identity())->GetComponent<Placed>()->awakePosition,
        {4, 5, 6}));
    EXPECT_TRUE(
        Near(engine::Instantiate(*tmpl, &parent->transform())->GetComponent<Placed>()->awakePosition, {0, 1, 0}));
    // With world values kept the copy stays at the origin although its parent is at (0, 1, 0), so
    // its local position has to be (0, -1, 0) before Awake runs.
    EXPECT_TRUE(
        Near(engine::Instantiate(*tmpl, &parent->transform(), true)->GetComponent<Placed>()->awakePosition, {0, 0, 0}));
}

TEST_F(InstantiateTest, CopyUnderATemplateParentIsPartOfTheTemplate) {
    Ref<SceneObject> part = SceneObject::CreateTemplate("Part");
    AddMarker(part, 5);
    Ref<SceneObject> holder = SceneObject::CreateTemplate("Holder");

    Ref<SceneObject> inside = engine::Instantiate(*part, &holder->transform());
    // Keeping world values must not take the copy out of the template, not even for a moment: a
    // spell in the scene would wake its Marker, and Take below would show it.
    Ref<SceneObject> insideWorld = engine::Instantiate(*part, &holder->transform(), true);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(inside->IsTemplate());
    EXPECT_TRUE(insideWorld->IsTemplate());
    EXPECT_FALSE(inside->IsInScene());
    EXPECT_EQ(holder->transform().childCount(), 2);

    Ref<SceneObject> copy = engine::Instantiate(*holder);
    // The parts are still "Part(Clone)": only the root of a copied tree gets the suffix, here the
    // holder, which has no behaviour to report.
    EXPECT_THAT(Take(),
                ElementsAre("Part(Clone).Awake", "Part(Clone).OnEnable", "Part(Clone).Awake", "Part(Clone).OnEnable"));
    EXPECT_FALSE(copy->transform().GetChild(0)->sceneObject().IsTemplate());
}

}  // namespace
