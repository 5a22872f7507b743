#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EventsManager.h"
#include "framework/core/events/IEventHandler.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiTestSupport.h"

namespace uitest {

// Sets a declared data field by name, as content would; the test fails when there is no such field of that type.
template <class V>
void SetField(engine::Object& object, std::string_view name, const V& value) {
    engine::FieldCollector collector;
    object.VisitFields(collector);
    for (const auto& entry : collector.fields) {
        if (name != entry.name) continue;
        ASSERT_EQ(entry.field.type, &engine::FieldTypeOf<V>()) << "field " << name << " has another type";
        entry.field.type->assign(entry.field.ptr, &value);
        return;
    }
    FAIL() << "no field " << name;
}

// Records the keys the event hub delivers for the keys it listens to.
class HubRecorder : public game::IEventHandler {
public:
    explicit HubRecorder(const std::vector<std::string_view>& listenedKeys) {
        for (std::string_view key : listenedKeys) game::EventsManager::Instance().Subscribe(key, this);
    }
    void OnEvent(std::string_view eventKey, const Params&) override { keys.emplace_back(eventKey); }

    std::vector<std::string> keys;
};

}  // namespace uitest
