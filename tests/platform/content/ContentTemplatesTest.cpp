/*
 * Writes small template and asset files into a temporary content folder, loads them through
 * Resources and checks the objects that come back. The tests follow references from loaded objects
 * to see where they land: in the same copy, in a nested instance or in a shared asset. Files that
 * name each other are all on disk before the first load. Failures show up as an empty Ref or as a
 * message in the log.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "platform/content/Resources.h"
#include "platform/core/Objects.h"

namespace contenttest {
namespace {

using engine::Resources;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class ContentTemplatesTest : public ContentTest {
protected:
    // Cart puts three instances of Wheel under Body: Front with overrides, Back unchanged, and one
    // without a name. Reference paths start at the root of the file that holds them, so the third
    // instance writes Body/Front/Hub though it lies under Body itself, while the wheel's own Hub
    // starts at the wheel. An override key names an object inside the instance, then a component
    // after the colon; with nothing before the colon it means the instance's root.
    void WriteWheelAndCart() {
        Write("Resources/Parts/Wheel.template", R"({
            "components": [{"type": "ExampleSpinner", "fields": {"_speed": 10, "_hub": "Hub"}}],
            "children": [{"name": "Hub",
                          "components": [{"type": "Transform", "fields": {"localPosition": [0, 0.5, 0]}}]}]
        })");
        Write("Resources/Parts/CartSettings.asset", R"({"type": "ExampleSettings", "fields": {"_speed": 4}})");
        // Front names its component after a colon and Back leaves it out: the element type of
        // _wheels is then enough to pick the spinner.
        Write("Resources/Parts/Cart.template", R"({
            "components": [{"type": "ExampleMover", "fields": {
                "_settings": {"asset": "Parts/CartSettings"}, "_body": "Body",
                "_wheels": ["Body/Front:ExampleSpinner", "Body/Back"]}}],
            "children": [{"name": "Body", "children": [
                {"name": "Front", "template": "Parts/Wheel",
                 "overrides": {":ExampleSpinner": {"_speed": 90}, ":Transform": {"localPosition": [0, 0, 1]},
                               "Hub": {"active": false}}},
                {"name": "Back", "template": "Parts/Wheel"},
                {"template": "Parts/Wheel",
                 "components": [{"type": "AllFields", "fields": {"_object": "Body/Front/Hub"}}]}
            ]}]
        })");
    }
};

TEST_F(ContentTemplatesTest, ReferencesPointIntoEachCopyWhenATemplateIsInstantiated) {
    WriteWheelAndCart();
    Ref<SceneObject> cart = Resources::Load<SceneObject>("Parts/Cart");
    ASSERT_TRUE(cart);
    Ref<ExampleSettings> settings = Resources::Load<ExampleSettings>("Parts/CartSettings");

    // Two copies, so that a reference leading into the template or into the other copy would
    // differ from the expected address.
    Ref<SceneObject> a = engine::Instantiate(*cart);
    Ref<SceneObject> b = engine::Instantiate(*cart);
    for (const Ref<SceneObject>& copy : {a, b}) {
        auto* mover = copy->GetComponent<ExampleMover>();
        EXPECT_EQ(mover->_body.Get(), &copy->transform().Find("Body")->sceneObject());
        ASSERT_EQ(mover->_wheels.size(), 2u);
        EXPECT_EQ(mover->_wheels[0].Get(),
                  copy->transform().Find("Body/Front")->sceneObject().GetComponent<ExampleSpinner>());
        // Two references in a row: the mover's list leads to the copied spinner, whose own _hub
        // has to point into the copy as well.
        EXPECT_EQ(mover->_wheels[1]->_hub.Get(), copy->transform().Find("Body/Back/Hub"));
        EXPECT_EQ(mover->_settings.Get(), settings.Get());  // an asset is shared, not copied
        EXPECT_FALSE(copy->IsTemplate());
    }
    EXPECT_NE(a->GetComponent<ExampleMover>()->_body.Get(), b->GetComponent<ExampleMover>()->_body.Get());
}

TEST_F(ContentTemplatesTest, NestedTemplatesTakeTheirOverrides) {
    WriteWheelAndCart();
    Ref<SceneObject> cart = Resources::Load<SceneObject>("Parts/Cart");
    ASSERT_TRUE(cart);
    Transform* front = cart->transform().Find("Body/Front");
    Transform* back = cart->transform().Find("Body/Back");
    Transform* unnamed = cart->transform().Find("Body/Wheel");  // an instance without a name keeps the template's
    ASSERT_TRUE(front && back && unnamed);
    EXPECT_TRUE(front->sceneObject().IsTemplate());

    auto* frontSpinner = front->sceneObject().GetComponent<ExampleSpinner>();
    EXPECT_EQ(frontSpinner->_speed, 90);
    EXPECT_EQ(back->sceneObject().GetComponent<ExampleSpinner>()->_speed, 10);
    EXPECT_EQ(front->localPosition(), Vector3(0, 0, 1));
    EXPECT_FALSE(front->Find("Hub")->sceneObject().activeSelf());
    EXPECT_TRUE(back->Find("Hub")->sceneObject().activeSelf());
    // The instance's own references point inside the instance, not into the wheel template.
    EXPECT_EQ(frontSpinner->_hub.Get(), front->Find("Hub"));
    // Front's override of Hub sets active alone, so the position from the wheel template stays.
    EXPECT_EQ(front->Find("Hub")->localPosition(), Vector3(0, 0.5f, 0));
    // Components added to an instance, with references into the rest of the file.
    auto* added = unnamed->sceneObject().GetComponent<AllFields>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->_object.Get(), &front->Find("Hub")->sceneObject());

    // The wheel template itself is untouched.
    Ref<SceneObject> wheel = Resources::Load<SceneObject>("Parts/Wheel");
    EXPECT_EQ(wheel->GetComponent<ExampleSpinner>()->_speed, 10);
    EXPECT_EQ(wheel->GetComponent<ExampleSpinner>()->_hub.Get(), wheel->transform().Find("Hub"));
}

TEST_F(ContentTemplatesTest, AssetsAreCachedAndNamedAfterTheirFile) {
    Write("Resources/Balance/Easy.asset", R"({"type": "ExampleSettings", "fields": {"_title": "easy"}})");
    Ref<ExampleSettings> first = Resources::Load<ExampleSettings>("Balance/Easy");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Easy");
    EXPECT_EQ(first->_title, "easy");
    EXPECT_EQ(Resources::Load<ExampleSettings>("Balance/Easy").Get(), first.Get());
    EXPECT_EQ(Resources::Load<engine::DataAsset>("Balance/Easy").Get(), first.Get());
    EXPECT_FALSE(Resources::Load<OtherSettings>("Balance/Easy"));  // another type at that path
    EXPECT_FALSE(Resources::Load<ExampleSettings>("Balance/Missing"));
    EXPECT_FALSE(Resources::Load<SceneObject>("Balance/Easy"));  // assets and templates are apart
    // The path would lead back to the file just written, so the refusal is about the path's form
    // and not about a missing file.
    EXPECT_FALSE(Resources::Load<ExampleSettings>("../Resources/Balance/Easy"));
}

TEST_F(ContentTemplatesTest, ResourcesMayReferToEachOtherAndToThemselves) {
    Write("Resources/A.asset", R"({"type": "ExampleSettings", "fields": {"_fallback": {"asset": "B"}}})");
    Write("Resources/B.asset", R"({"type": "ExampleSettings", "fields": {"_fallback": {"asset": "A"}}})");
    // A field may refer to the template it stands in, since it points at the template and makes no
    // instance of it.
    Write("Resources/Splitter.template", R"({"components": [{"type": "AllFields",
        "fields": {"_prefab": {"template": "Splitter"}}}]})");
    Ref<ExampleSettings> a = Resources::Load<ExampleSettings>("A");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->_fallback);
    // From A to B and back ends at the first object, not at a second copy of A.
    EXPECT_EQ(a->_fallback->_fallback.Get(), a.Get());
    EXPECT_EQ(Resources::Load<ExampleSettings>("B").Get(), a->_fallback.Get());
    Ref<SceneObject> splitter = Resources::Load<SceneObject>("Splitter");
    EXPECT_EQ(splitter->GetComponent<AllFields>()->_prefab.Get(), splitter.Get());
}

TEST_F(ContentTemplatesTest, ATemplateCantContainItself) {
    // Comes before the load, because that load logs the error looked for below.
    ExpectErrors();
    Write("Resources/Loop/A.template", R"({"children": [{"name": "B", "template": "Loop/B"}]})");
    Write("Resources/Loop/B.template", R"({"children": [{"name": "A", "template": "Loop/A"}]})");
    Ref<SceneObject> a = Resources::Load<SceneObject>("Loop/A");
    ASSERT_TRUE(a);
    EXPECT_NE(a->transform().Find("B/A"), nullptr);  // still made, as a plain object
    // The field at fault stands in B's file, so that file is named, while the object path B/A is
    // counted from the root of the template being loaded.
    EXPECT_TRUE(
        log.Contains(FileName("Resources/Loop/B.template") +
                     ": object 'B/A', field 'template': template 'Loop/A' can't contain an instance of itself"));
}

}  // namespace
}  // namespace contenttest
