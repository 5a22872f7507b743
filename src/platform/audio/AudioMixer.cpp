/*
 * Finds groups by a piece of their name and exposed parameters by their exact name, scanning each
 * list in order. Adding does not check for duplicates, so with a repeated parameter name both
 * SetFloat and GetFloat reach the first.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<AudioMixerGroup> found;
    for (const std::string& group : groups_)
        if (group.find(subPath) != std::string::npos) found.push_back({Ref<AudioMixer>(this), group});
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = std::ranges::find(exposedParameters_, name, &ExposedParameter::name);
    if (it == exposedParameters_.end()) return false;
    it->value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = std::ranges::find(exposedParameters_, name, &ExposedParameter::name);
    // `value` is left as the caller had it when the name is not found.
    if (it == exposedParameters_.end()) return false;
    value = it->value;
    return true;
}

void AudioMixer::VisitFields(FieldVisitor& visitor) {
    DataAsset::VisitFields(visitor);
    visitor("groups", groups_);
    visitor("exposedParameters", exposedParameters_);
}

}  // namespace engine
