// A component class must state its own ENGINE_TYPE: one that inherits its base's is refused at compile time by the
// calls that would otherwise treat it as its base. These checks are the test; the binary only has to build.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"

namespace {

class Declared : public engine::Behaviour {
    ENGINE_TYPE(Declared, engine::Behaviour)

protected:
    void Update() override {}
};

// Its Update would never be called: the update list is chosen from Declared's type.
class Forgetful : public Declared {
protected:
    void Update() override {}
};

template <class Self>
class Counted : public engine::Behaviour {
    ENGINE_TYPE(Counted, engine::Behaviour)
};

class CountedRow : public Counted<CountedRow> {
    ENGINE_TYPE(CountedRow, Counted<CountedRow>)
};

class ForgetfulRow : public Counted<ForgetfulRow> {};

class IThing {
public:
    virtual ~IThing() = default;
};

template <class T>
concept Addable = requires(engine::SceneObject& o) { o.AddComponent<T>(); };

template <class T>
concept Findable = requires(const engine::SceneObject& o, const engine::Component& c, T* out) {
    c.GetComponent<T>();
    c.GetComponentInParent<T>();
    c.GetComponentInChildren<T>();
    c.GetComponentsInChildren<T>();
    o.GetComponent<T>();
    o.TryGetComponent(out);
    o.GetComponents<T>();
    o.GetComponentInChildren<T>();
    o.GetComponentsInChildren<T>();
    o.GetComponentInParent<T>();
};

template <class T>
concept Copyable = requires(const T& c) { engine::Instantiate(c); };

static_assert(engine::DeclaresOwnType<Declared> && engine::DeclaresOwnType<CountedRow>);
static_assert(!engine::DeclaresOwnType<Forgetful> && !engine::DeclaresOwnType<ForgetfulRow>);

static_assert(Addable<Declared> && Addable<CountedRow>);
static_assert(!Addable<Forgetful> && !Addable<ForgetfulRow>);

static_assert(Findable<Declared> && Findable<engine::Behaviour> && Findable<IThing>);
static_assert(!Findable<Forgetful> && !Findable<ForgetfulRow>);

static_assert(Copyable<Declared>);
static_assert(!Copyable<Forgetful>);

TEST(TypeDeclarationTest, ClassThatStatesItsTypeGetsItsOwnTypeInfo) {
    EXPECT_EQ(Declared::StaticType().name, "Declared");
    EXPECT_EQ(Forgetful::StaticType().name, "Declared");  // what the compile-time refusal guards against
}

}  // namespace
