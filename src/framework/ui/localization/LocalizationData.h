/*
 * Pairs a language with the text asset that holds its table, and hands both to a field visitor by
 * name.
 */
#pragma once

#include "platform/content/TextAsset.h"
#include "platform/core/Fields.h"
#include "platform/os/Device.h"

namespace game {

// One language and its table.
class LocalizationData {
public:
    engine::SystemLanguage Language() const { return language; }
    const engine::Ref<engine::TextAsset>& CommonAsset() const { return commonAsset; }

    void VisitFields(engine::FieldVisitor& v) {
        v("language", language);
        v("commonAsset", commonAsset);
    }

    engine::SystemLanguage language = engine::SystemLanguage::English;
    // May be null; LocalizationManager then logs an error and its texts show as their keys.
    engine::Ref<engine::TextAsset> commonAsset;
};

}  // namespace game
