#pragma once

#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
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
