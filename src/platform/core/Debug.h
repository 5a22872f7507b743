#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    // For exceptions: the exception's type name without namespace (e.g. "MissingReferenceError").
    std::string exceptionKind;
    // Name of the object whose callback raised the entry, when the engine knows it.
    std::string context;
};

// The engine's log. Everything the game reports goes through here, so the runner and the tests can watch it.
class Debug {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // A fault caught at an engine boundary; `context` names the object whose call failed.
    static void LogException(const std::exception& error, std::string_view context = {});
    static void LogException(std::exception_ptr error, std::string_view context = {});

    // The log callback: listeners get every entry in order. Returns a token for RemoveLogListener.
    static uint64_t AddLogListener(Listener listener);
    static void RemoveLogListener(uint64_t token);

    // Entries at or above this level are also written to stderr. Default: Warning.
    static void SetPrintLevel(LogType level);
    static void SetPrintEnabled(bool enabled);

    // Kind of an exception as the log reports it: its type name without namespaces.
    static std::string ExceptionKind(const std::exception& error);

    static void Write(LogEntry entry);
};

}  // namespace engine
