#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Builds data assets, object templates and scene hierarchies from the JSON of content files (the format is in
// content/README.md). Bad content never stops a load: each fault is logged as
// "<file>: object '<path>'[, component '<Type>'][, field '<field>']: <problem>" and the field keeps its default.
class ContentLoader {
public:
    // References to other data assets and templates are loaded through `resources`.
    explicit ContentLoader(IResources& resources) : resources_(resources) {}

    // `file` names the file in messages; `path` is the resource path, whose last part names the asset.
    // Null only when nothing can be made (bad JSON, an unknown or wrong type).
    Ref<DataAsset> LoadAsset(std::string_view text, std::string_view file, std::string_view path);
    Ref<SceneObject> LoadTemplate(std::string_view text, std::string_view file, std::string_view path);
    // The roots of a scene file, built as templates (outside the scene), every field and reference in place.
    std::vector<Ref<SceneObject>> LoadSceneRoots(std::string_view text, std::string_view file);

private:
    struct Build;
    static void NotifyFieldsWritten(Object& object);

    IResources& resources_;
};

}  // namespace engine
