#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace engine {

class AudioMixer;

// One group of a mixer, the output a source is routed to. A default group (no mixer) is the direct output.
struct AudioMixerGroup {
    Ref<AudioMixer> audioMixer;
    std::string name;

    explicit operator bool() const { return audioMixer != nullptr; }
    bool operator==(const AudioMixerGroup& other) const {
        return audioMixer == other.audioMixer && name == other.name;
    }
    void VisitFields(FieldVisitor& visitor) {
        visitor("audioMixer", audioMixer);
        visitor("name", name);
    }
};

// A mixer as content: its group names and its exposed float parameters (volumes in decibels and the like).
// Headless, a parameter is a stored value that tests read back.
class AudioMixer final : public DataAsset {
    ENGINE_TYPE(AudioMixer, DataAsset)

public:
    struct ExposedParameter {
        std::string name;
        float value = 0;
        void VisitFields(FieldVisitor& visitor) {
            visitor("name", name);
            visitor("value", value);
        }
    };

    // The groups whose name contains the text, in the mixer's order; an empty text matches every group.
    std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view subPath);
    // False, and nothing changes, when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    void AddGroup(std::string name) { groups_.push_back(std::move(name)); }
    void ExposeParameter(std::string name, float value) { exposedParameters_.push_back({std::move(name), value}); }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<std::string> groups_;
    std::vector<ExposedParameter> exposedParameters_;
};

}  // namespace engine
