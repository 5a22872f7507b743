/*
 * Checks file names and logs errors in front of DocumentStore, which holds the parsed documents
 * and does the reading and writing. Calls that read or change a named file pass the name through
 * Accept first, so a refused one is logged and goes no further. The templates in the header do the
 * typed part: Load and LoadEntries fetch raw JSON through Find and decode it, while Save encodes a
 * value and hands it to Store. DeleteAll instead collects names itself and passes them to the
 * store directly.
 */
#include "platform/storage/SaveFiles.h"

#include <optional>
#include <set>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DocumentStore.h"
#include "platform/storage/Preferences.h"

namespace engine {

namespace {

constexpr std::string_view kOwner = "SaveFiles";

// The length test must come first: the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence; 0 marks a byte that cannot start one,
        // such as a lone continuation byte 0x80.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // Keeps the payload bits of the lead byte. For C3 A9 the length is 2, the mask 0x1F leaves
        // 3, and the loop below makes (3 << 6) | 0x29 = 0xE9.
        uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80, for example, decodes to 0, which is below the 0x80 that a two-byte sequence must
        // reach.
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "NAME.corrupt" or "NAME.corrupt.<n>", the names corrupt files are moved to.
bool IsQuarantineName(std::string_view file) {
    const size_t dot = file.rfind('.');
    // Drops the last part only if it is all digits: "a.corrupt.12" becomes "a.corrupt" and
    // matches, while "a.corrupt." keeps its empty last part and does not.
    if (dot != std::string_view::npos && dot + 1 < file.size() &&
        file.find_first_not_of("0123456789", dot + 1) == std::string_view::npos)
        file = file.substr(0, dot);
    return EndsWith(file, ".corrupt");
}

}  // namespace

void SaveFiles::SetDirectory(std::filesystem::path directory) {
    DocumentStore::SetDirectory(std::move(directory));
}

const std::filesystem::path& SaveFiles::directory() {
    return DocumentStore::directory();
}

std::string SaveFiles::CheckFileName(std::string_view file) {
    if (file.empty()) return "the name is empty";
    if (file.find('/') != std::string_view::npos || file.find('\\') != std::string_view::npos)
        return "the name contains a path separator";
    // Matches anywhere in the name, so "a..b" is refused too. A lone "." gets past this test and
    // needs the next one.
    if (file.find("..") != std::string_view::npos) return "the name contains \"..\"";
    if (file == ".") return "the name is \".\"";
    // A string_view can hold a NUL, but a C path ends at it, so such a name would reach a
    // different file than the one checked.
    if (file.find('\0') != std::string_view::npos) return "the name contains a NUL character";
    if (!IsUtf8(file)) return "the name is not UTF-8";
    if (file == Preferences::FileName) return "the name is the preferences file";
    if (EndsWith(file, ".tmp") || IsQuarantineName(file)) return "the name is kept for the store's own files";
    return {};
}

bool SaveFiles::Accept(std::string_view file) {
    std::string problem = CheckFileName(file);
    if (problem.empty()) return true;
    // The name may be anything a caller passed; keep the log line printable.
    Debug::LogError(std::string(kOwner) + ": refused file name " +
                    Quoted(IsUtf8(file) && file.find('\0') == std::string_view::npos ? file : "<not UTF-8>") + " (" +
                    problem + ")");
    return false;
}

// The pointer leads into the store's own document, not to a copy, so use it before anything
// changes or forgets that document. A key stored as JSON null still gives a non-null pointer, and
// KeyExists counts it as present.
const nlohmann::json* SaveFiles::Find(std::string_view key, std::string_view file) {
    if (!Accept(file)) return nullptr;
    const nlohmann::json& document = DocumentStore::Open(file, kOwner);
    auto it = document.find(std::string(key));
    return it == document.end() ? nullptr : &*it;
}

bool SaveFiles::Store(std::string_view key, nlohmann::json value, std::string_view file) {
    if (!Accept(file)) return false;
    return DocumentStore::Put(file, key, std::move(value), kOwner);
}

void SaveFiles::ReportWrongType(std::string_view key, std::string_view file, const std::string& problem) {
    Debug::LogError(std::string(kOwner) + ": key " + Quoted(key) + " in " + Quoted(file) + " has the wrong type (" +
                    problem + "); reading the default");
}

void SaveFiles::ReportBadEntry(std::string_view key, std::string_view file, const std::string& entry,
                               const std::string& problem) {
    Debug::LogError(std::string(kOwner) + ": entry " + Quoted(entry) + " of key " + Quoted(key) + " in " +
                    Quoted(file) + " has the wrong type (" + problem + "); skipped");
}

void SaveFiles::ReportFailure(std::string_view what, std::string_view key, std::string_view file,
                              const std::string& problem) {
    Debug::LogError(std::string(kOwner) + ": cannot " + std::string(what) + " key " + Quoted(key) + " in " +
                    Quoted(file) + " (" + problem + ")");
}

void SaveFiles::DeleteKey(std::string_view key, std::string_view file) {
    if (!Accept(file)) return;
    DocumentStore::Erase(file, key, kOwner);
}

bool SaveFiles::KeyExists(std::string_view key, std::string_view file) {
    return Find(key, file) != nullptr;
}

// Unlike KeyExists this does not open the document, so the contents of the file play no part in
// the answer.
bool SaveFiles::FileExists(std::string_view file) {
    if (!Accept(file)) return false;
    return DocumentStore::ExistsOnDisk(file);
}

void SaveFiles::DeleteFile(std::string_view file) {
    if (!Accept(file)) return;
    DocumentStore::Remove(file, kOwner);
}

void SaveFiles::DeleteAll() {
    // Tests the end of the name, so a quarantined "GameData.es3.corrupt" does not count as a save
    // file.
    auto isSaveFile = [](std::string_view name) { return EndsWith(name, SaveExtension); };
    // What is cached goes too: a value whose write failed lives only there.
    std::set<std::string> doomed;
    // A set, because a file that is both cached and on disk turns up in both passes and should be
    // removed once.
    for (std::string& name : DocumentStore::CachedNames())
        if (isSaveFile(name)) doomed.insert(std::move(name));

    std::error_code ec;
    std::filesystem::directory_iterator it(directory(), ec);
    // Names are only gathered here and removed after the loop, so the directory does not change
    // under the iterator. A failed increment sets ec and ends the loop.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Has its own error code: an entry whose type cannot be read is skipped without ending the
        // listing or setting off the error below.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::optional<std::string> target = AtomicFile::TargetOfTemporary(name);
        // A leftover temporary is judged by the file it was meant to become, but goes into the set
        // under its own name.
        if (isSaveFile(target.value_or(name))) doomed.insert(std::move(name));
    }
    // No directory means no files; any other failure leaves files that may hold saves.
    if (ec && ec != std::errc::no_such_file_or_directory)
        Debug::LogError(std::string(kOwner) + ": cannot list " + Quoted(directory().string()) + " (" + ec.message() +
                        "); save files in it may remain");
    // Bypasses DeleteFile, whose Accept would turn down the temporaries ending in ".tmp".
    for (const auto& name : doomed) DocumentStore::Remove(name, kOwner);
}

// Preferences need a call of their own because CheckFileName refuses their file name, which puts
// them out of reach of DeleteFile.
void SaveFiles::ClearPreferences() {
    Preferences::DeleteAll();
}

// A value whose write failed exists only in the cache, so it is lost here.
void SaveFiles::ClearCache() {
    DocumentStore::ForgetAll();
}

}  // namespace engine
