/*
 * Turns each report into a LogEntry and passes it through Write, which prints it to stderr if the
 * level allows and then hands it to the listeners. Listeners, token counter and print settings sit
 * in one process-wide state that is used without a lock. Print settings affect stderr only, so
 * listeners also get entries that are not printed.
 */
#include "platform/core/Debug.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>



namespace engine {

namespace {

struct LogState {
    std::vector<std::pair<uint64_t, Debug::Listener>> listeners;
    uint64_t nextToken = 1;
    LogType printLevel = LogType::Warning;
    bool printEnabled = true;
};

// Built on first call, so logging already works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* TypeLabel(LogType type) {
    switch (type) {
        case LogType::Log: return "log";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "log";
}

}  // namespace

void Debug::Log(std::string_view message) { Write({LogType::Log, std::string(message), {}, {}}); }

void Debug::LogWarning(std::string_view message) { Write({LogType::Warning, std::string(message), {}, {}}); }

void Debug::LogError(std::string_view message) { Write({LogType::Error, std::string(message), {}, {}}); }

void Debug::LogException(const std::exception& error, std::string_view context) {
    Write({LogType::Exception, error.what(), ExceptionKind(error), std::string(context)});
}

void Debug::LogException(std::exception_ptr error, std::string_view context) {
    try {
        // Rethrowing is how the stored exception's type is recovered; the pointer must not be
        // null.
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        Write({LogType::Exception, "unknown exception", "unknown", std::string(context)});
    }
}

std::string Debug::ExceptionKind(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "engine::MissingReferenceError" becomes
    // "MissingReferenceError".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

uint64_t Debug::AddLogListener(Listener listener) {
    auto& state = State();
    uint64_t token = state.nextToken++;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Debug::RemoveLogListener(uint64_t token) {
    auto& listeners = State().listeners;
    // An unknown or already removed token matches nothing and is ignored.
    std::erase_if(listeners, [token](const auto& entry) { return entry.first == token; });
}

void Debug::SetPrintLevel(LogType level) { State().printLevel = level; }

void Debug::SetPrintEnabled(bool enabled) { State().printEnabled = enabled; }

void Debug::Write(LogEntry entry) {
    auto& state = State();
    // Relies on LogType's declaration order: at the default Warning, Log entries are not printed
    // but Error and Exception are.
    if (state.printEnabled && entry.type >= state.printLevel) {
        std::string line = entry.exceptionKind.empty() ? entry.message : entry.exceptionKind + ": " + entry.message;
        if (!entry.context.empty()) line += " (in " + entry.context + ")";
        std::fprintf(stderr, "[%s] %s\n", TypeLabel(entry.type), line.c_str());
    }
    // A listener may remove itself or add another while we deliver: deliver to a snapshot.
    auto listeners = state.listeners;
    // A listener removed during delivery still gets this entry; one added gets only later ones.
    for (auto& [token, listener] : listeners) listener(entry);
}

}  // namespace engine
