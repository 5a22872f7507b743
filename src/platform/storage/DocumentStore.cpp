/*
 * Caches JSON documents by file name and rewrites a document's whole file when one of its keys
 * changes. Reads end in OpenDocument, which calls Load for a name that is not cached yet or whose
 * last read was refused. Put and Erase go through OpenForWrite, change the cached object, turn it
 * into text with Serialize and hand that to WriteToDisk. All of them share the one State behind
 * Store(), which is used without a lock, so calls must come from one thread at a time.
 */
#include "platform/storage/DocumentStore.h"

#include <map>

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

using Json = nlohmann::json;

namespace {

struct Document {
    // Load leaves an object here even after a failure, so Put and Erase can address it by key
    // without checking its type.
    Json value = Json::object();
    // Why the file on the disk cannot be read; empty once it was read or when there is none.
    std::string unreadable;
};

struct State {
    std::filesystem::path directory = "data";
    // The transparent comparator lets find take a string_view without building a string. Map nodes
    // do not move, so a reference from Open survives the loading of other documents.
    std::map<std::string, Document, std::less<>> documents;
};

// The state is built on first use, and the static bool makes the reset hook register just once.
// The hook puts the directory back to "data" and drops the cached documents.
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
        // The callback sees the depth while parsing runs, so throwing stops at the limit instead
        // of building the whole tree first. TooDeep is not a Json::exception and needs its own
        // catch.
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

// Reads the file of `name` into `document`. A failure is logged only when it differs from the one already known, so
// an access that tries again is not reported again.
void Load(std::string_view name, std::string_view owner, Document& document) {
    const std::filesystem::path path = DocumentStore::PathOf(name);
    // Taken out before the document is reset, because refuse compares the new reason with it.
    const std::string known = std::move(document.unreadable);
    document = Document{};
    auto refuse = [&](std::string why) {
        if (why != known)
            Debug::LogError(std::string(owner) + ": cannot read " + Quoted(name) + " (" + why +
                            "); reading it as empty and refusing to write it until it can be read");
        document.unreadable = std::move(why);
    };

    std::string error;
    std::optional<std::string> text = AtomicFile::Read(path, error);
    // An error means the file is there but unusable; no text and no error means there is no file,
    // which leaves an empty, writable document.
    if (!error.empty()) return refuse(error);
    if (!text) return;
    std::string problem = Parse(*text, document.value);
    if (problem.empty()) return;
    // Parse may have left another type here: the text [1] parses well but has an array as its
    // root.
    document.value = Json::object();

    std::filesystem::path aside;
    // Once the file is moved, unreadable stays empty, so the next Put may create a fresh file
    // under the old name. If the move fails, refuse blocks writes and the corrupt file stays in
    // place.
    error = AtomicFile::MoveAside(path, aside);
    if (!error.empty()) return refuse("it is corrupt (" + problem + ") and could not be moved aside: " + error);
    Debug::LogError(std::string(owner) + ": " + Quoted(name) + " is corrupt (" + problem + "); moved to " +
                    Quoted(aside.filename().string()) + ", reading it as empty");
}

// A missing file gets a cached entry too, so the disk is not asked again until the entry is
// forgotten. Only an entry with a reason in unreadable is loaded again.
Document& OpenDocument(std::string_view name, std::string_view owner) {
    auto& documents = Store().documents;
    auto it = documents.find(name);
    if (it == documents.end()) {
        it = documents.emplace(std::string(name), Document{}).first;
        Load(name, owner, it->second);
    } else if (!it->second.unreadable.empty()) {
        Load(name, owner, it->second);
    }
    return it->second;
}

// The document when it may be changed; null (logged) when its file cannot be read.
Json* OpenForWrite(std::string_view name, std::string_view owner) {
    Document& document = OpenDocument(name, owner);
    if (document.unreadable.empty()) return &document.value;
    Debug::LogError(std::string(owner) + ": refused to write " + Quoted(name) +
                    ": the file exists but cannot be read (" + document.unreadable + ")");
    return nullptr;
}

// Empty on success. dump throws on strings that are not UTF-8.
std::string Serialize(const Json& document, std::string& text) {
    try {
        text = document.dump(2);
        text += '\n';
    } catch (const Json::exception& e) {
        return e.what();
    }
    // A file the next read would refuse is not written.
    if (text.size() > AtomicFile::MaxSize)
        return "the file would be larger than " + std::to_string(AtomicFile::MaxSize >> 20) + " MiB";
    return {};
}

// The directory is created before each write, so it need not exist beforehand. The first step that
// fails supplies the logged reason.
bool WriteToDisk(std::string_view name, const std::string& text, std::string_view owner) {
    std::string error = AtomicFile::MakeDirectories(DocumentStore::directory());
    if (error.empty()) error = AtomicFile::Write(DocumentStore::PathOf(name), text);
    if (error.empty()) return true;
    Debug::LogError(std::string(owner) + ": cannot write " + Quoted(name) + " (" + error + ")");
    return false;
}

}  // namespace

// The cache is keyed by bare name, so entries from the old directory must go or they would be
// served and written as files of the new one. Changes that never reached the disk are lost with
// them.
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

// The reference points into the cache: Forget, ForgetAll, Remove, SetDirectory and the reset hook
// end its life, and a later Put or Erase shows through it.
const Json& DocumentStore::Open(std::string_view name, std::string_view owner) {
    return OpenDocument(name, owner).value;
}

bool DocumentStore::Put(std::string_view name, std::string_view key, Json value, std::string_view owner) {
    Json* document = OpenForWrite(name, owner);
    if (!document) return false;
    const std::string keyText(key);
    auto it = document->find(keyText);
    // Kept for the undo below, since only serialising the changed document shows whether the value
    // can be written. If "hp" was 5 and the new value fails, 5 comes back; a key that was new is
    // erased again.
    std::optional<Json> previous;
    if (it != document->end()) previous = std::move(*it);
    (*document)[keyText] = std::move(value);

    std::string text;
    std::string problem = Serialize(*document, text);
    if (!problem.empty()) {
        if (previous)
            (*document)[keyText] = std::move(*previous);
        else
            document->erase(keyText);
        Debug::LogError(std::string(owner) + ": cannot save key " + Quoted(key) + " in " + Quoted(name) + " (" +
                        problem + ")");
        return false;
    }
    return WriteToDisk(name, text, owner);
}

bool DocumentStore::Erase(std::string_view name, std::string_view key, std::string_view owner) {
    Json* document = OpenForWrite(name, owner);
    if (!document) return false;
    // An absent key counts as success, and the file is not rewritten.
    if (document->erase(std::string(key)) == 0) return true;
    std::string text;
    std::string problem = Serialize(*document, text);
    if (!problem.empty()) {
        Debug::LogError(std::string(owner) + ": cannot write " + Quoted(name) + " (" + problem + ")");
        return false;
    }
    return WriteToDisk(name, text, owner);
}

// The cached copy goes first, so if the deletion fails the next Open reads the file again.
// OpenForWrite is not involved, so an unreadable document does not stop the attempt.
bool DocumentStore::Remove(std::string_view name, std::string_view owner) {
    Forget(name);
    std::string error = AtomicFile::Remove(PathOf(name));
    if (error.empty()) return true;
    Debug::LogError(std::string(owner) + ": cannot delete " + Quoted(name) + " (" + error + ")");
    return false;
}

// Asks the disk and not the cache. The error_code overload does not throw; a failed query reads as
// false, as does a directory of that name.
bool DocumentStore::ExistsOnDisk(std::string_view name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

// Names that were merely opened are listed too, even when they have no file.
std::vector<std::string> DocumentStore::CachedNames() {
    std::vector<std::string> names;
    for (const auto& [name, document] : Store().documents) names.push_back(name);
    return names;
}

void DocumentStore::Forget(std::string_view name) {
    auto& documents = Store().documents;
    if (auto it = documents.find(name); it != documents.end()) documents.erase(it);
}

void DocumentStore::ForgetAll() {
    Store().documents.clear();
}

}  // namespace engine
