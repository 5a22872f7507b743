#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/core/network/RemoteManager.h"
#include "framework/core/network/RemoteSettingsBase.h"
#include "platform/storage/SaveCodec.h"

namespace game {

class RemoteUtils {
public:
    // Calls back with the setting read from its address, or with its default value when the text is empty or does
    // not read as a T (logged). Members missing from the text keep T's initial values; unknown ones are ignored.
    template <class T>
    static void GetRemoteInfo(const Ref<RemoteSettingsBase<T>>& settings, std::function<void(const T&)> callback) {
        if (!settings) {
            Debug::LogError("RemoteUtils.GetRemoteInfo: no settings");
            return;
        }
        // Copies: the answer may come after the asset is gone.
        RemoteManager::Instance()->GetRemoteInfo(settings->Uri(),
                                                 [uri = settings->Uri(), defaultValue = settings->DefaultValue(),
                                                  callback = std::move(callback)](const std::string& text) {
                                                     if (!callback) return;
                                                     callback(Read(uri, text, defaultValue));
                                                 });
    }

private:
    template <class T>
    static T Read(const std::string& uri, const std::string& text, const T& defaultValue) {
        if (text.empty()) return defaultValue;
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        std::string problem = "not valid JSON";
        T value{};
        if (!json.is_discarded() && engine::SaveCodec::Read(json, value, problem)) return value;
        ReportUnreadable(uri, problem);
        return defaultValue;
    }

    static void ReportUnreadable(const std::string& uri, const std::string& problem);
};

}  // namespace game
