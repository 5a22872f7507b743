#include "platform/storage/DocumentStore.h"

#include <map>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

using Json = nlohmann::json;

namespace {

struct State {
    std::filesystem::path directory = "data";
    std::map<std::string, Json, std::less<>> documents;
};

State& Store() {
    static State state;
    static const bool registered = (ResetHooks::Add([] { state = State{}; }), true);
    (void)registered;
    return state;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

struct TooDeep {};

// Empty when the text is a JSON object; otherwise why it is not.
std::string Parse(const std::string& text, Json& out) {
    try {
        out = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > DocumentStore::MaxDepth) throw TooDeep{};
            return true;
        });
    } catch (const Json::exception& e) {
        return e.what();
    } catch (const TooDeep&) {
        return "nested deeper than " + std::to_string(DocumentStore::MaxDepth) + " levels";
    }
    if (!out.is_object()) return "the root is " + std::string(out.type_name()) + ", not an object";
    return {};
}

Json Load(std::string_view name, std::string_view owner) {
    const std::filesystem::path path = DocumentStore::PathOf(name);
    std::string error;
    std::optional<std::string> text = AtomicFile::Read(path, error);
    if (!error.empty()) {
        Debug::LogError(std::string(owner) + ": cannot read " + Quoted(name) + " (" + error + "); reading it as empty");
        return Json::object();
    }
    if (!text) return Json::object();
    Json document;
    std::string problem = Parse(*text, document);
    if (problem.empty()) return document;

    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Debug::LogError(
        std::string(owner) + ": " + Quoted(name) + " is corrupt (" + problem + "); " +
        (ec ? "could not move it aside (" + ec.message() + ")" : "moved to " + Quoted(aside.filename().string())) +
        ", reading it as empty");
    return Json::object();
}

Json& OpenMutable(std::string_view name, std::string_view owner) {
    auto& documents = Store().documents;
    auto it = documents.find(name);
    if (it == documents.end()) it = documents.emplace(std::string(name), Load(name, owner)).first;
    return it->second;
}

// Empty on success. dump throws on strings that are not UTF-8.
std::string Serialize(const Json& document, std::string& text) {
    try {
        text = document.dump(2);
        text += '\n';
    } catch (const Json::exception& e) {
        return e.what();
    }
    return {};
}

bool WriteToDisk(std::string_view name, const std::string& text, std::string_view owner) {
    std::error_code ec;
    std::filesystem::create_directories(DocumentStore::directory(), ec);
    std::string error = AtomicFile::Write(DocumentStore::PathOf(name), text);
    if (error.empty()) return true;
    Debug::LogError(std::string(owner) + ": cannot write " + Quoted(name) + " (" + error + ")");
    return false;
}

}  // namespace

void DocumentStore::SetDirectory(std::filesystem::path directory) {
    auto& state = Store();
    state.directory = std::move(directory);
    state.documents.clear();
}

const std::filesystem::path& DocumentStore::directory() {
    return Store().directory;
}

std::filesystem::path DocumentStore::PathOf(std::string_view name) {
    return Store().directory / std::string(name);
}

const Json& DocumentStore::Open(std::string_view name, std::string_view owner) {
    return OpenMutable(name, owner);
}

bool DocumentStore::Put(std::string_view name, std::string_view key, Json value, std::string_view owner) {
    Json& document = OpenMutable(name, owner);
    const std::string keyText(key);
    auto it = document.find(keyText);
    std::optional<Json> previous;
    if (it != document.end()) previous = std::move(*it);
    document[keyText] = std::move(value);

    std::string text;
    std::string problem = Serialize(document, text);
    if (!problem.empty()) {
        if (previous)
            document[keyText] = std::move(*previous);
        else
            document.erase(keyText);
        Debug::LogError(std::string(owner) + ": cannot save key " + Quoted(key) + " in " + Quoted(name) + " (" +
                        problem + ")");
        return false;
    }
    return WriteToDisk(name, text, owner);
}

bool DocumentStore::Erase(std::string_view name, std::string_view key, std::string_view owner) {
    Json& document = OpenMutable(name, owner);
    if (document.erase(std::string(key)) == 0) return true;
    std::string text;
    std::string problem = Serialize(document, text);
    if (!problem.empty()) {
        Debug::LogError(std::string(owner) + ": cannot write " + Quoted(name) + " (" + problem + ")");
        return false;
    }
    return WriteToDisk(name, text, owner);
}

bool DocumentStore::Remove(std::string_view name, std::string_view owner) {
    Forget(name);
    std::string error = AtomicFile::Remove(PathOf(name));
    if (error.empty()) return true;
    Debug::LogError(std::string(owner) + ": cannot delete " + Quoted(name) + " (" + error + ")");
    return false;
}

bool DocumentStore::ExistsOnDisk(std::string_view name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

void DocumentStore::Forget(std::string_view name) {
    auto& documents = Store().documents;
    if (auto it = documents.find(name); it != documents.end()) documents.erase(it);
}

void DocumentStore::ForgetAll() {
    Store().documents.clear();
}

}  // namespace engine
