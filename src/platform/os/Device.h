#pragma once

#include <string>

#include "platform/core/Fields.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

// Content names languages by these names (the localization tables do).
template <>
struct EnumNames<SystemLanguage> {
    // clang-format off
    static constexpr EnumValue values[] = {
        {"Afrikaans", 0}, {"Arabic", 1}, {"Basque", 2}, {"Belarusian", 3}, {"Bulgarian", 4}, {"Catalan", 5},
        {"Chinese", 6}, {"Czech", 7}, {"Danish", 8}, {"Dutch", 9}, {"English", 10}, {"Estonian", 11}, {"Faroese", 12},
        {"Finnish", 13}, {"French", 14}, {"German", 15}, {"Greek", 16}, {"Hebrew", 17}, {"Hungarian", 18},
        {"Icelandic", 19}, {"Indonesian", 20}, {"Italian", 21}, {"Japanese", 22}, {"Korean", 23}, {"Latvian", 24},
        {"Lithuanian", 25}, {"Norwegian", 26}, {"Polish", 27}, {"Portuguese", 28}, {"Romanian", 29}, {"Russian", 30},
        {"SerboCroatian", 31}, {"Slovak", 32}, {"Slovenian", 33}, {"Spanish", 34}, {"Swedish", 35}, {"Thai", 36},
        {"Turkish", 37}, {"Ukrainian", 38}, {"Vietnamese", 39}, {"ChineseSimplified", 40}, {"ChineseTraditional", 41},
        {"Unknown", 42}};
    // clang-format on
};

// What the device tells the game. Tests and the runner set these; the game only reads them.
struct DeviceInfo {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string operatingSystem = "Android OS 13 / API-33 (TQ3A.230901.001)";
    int systemMemorySize = 4096;  // MB
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// Settings of the engine that the game changes at run time.
struct EngineSettings {
    int qualityLevel = 2;
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    bool multiTouchEnabled = true;
    int targetFrameRate = -1;  // −1: the platform's default
    int vSyncCount = 0;
};

}  // namespace engine
