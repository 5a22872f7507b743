/*
 * Maps each int preference to one key of a single DocumentStore document, converting on reads
 * through SaveCodec.
 */
#include "platform/storage/Preferences.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/storage/DocumentStore.h"
#include "platform/storage/SaveCodec.h"

namespace engine {

namespace {
constexpr std::string_view kOwner = "Preferences";
}

// An absent key gives the default silently; a refused value is logged on each call and stays in
// the file.
int Preferences::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json& document = DocumentStore::Open(FileName, kOwner);
    auto it = document.find(std::string(key));
    if (it == document.end()) return defaultValue;
    int value = 0;
    std::string problem;
    if (SaveCodec::Read(*it, value, problem)) return value;
    Debug::LogError(std::string(kOwner) + ": key \"" + std::string(key) + "\" has the wrong type (" + problem +
                    "); reading the default");
    return defaultValue;
}

// Put logs its own failures, so its result is not passed on.
void Preferences::SetInt(std::string_view key, int value) {
    DocumentStore::Put(FileName, key, value, kOwner);
}

// Checks presence only: a key of the wrong type counts, though GetInt returns the default for it.
bool Preferences::HasKey(std::string_view key) {
    return DocumentStore::Open(FileName, kOwner).contains(std::string(key));
}

void Preferences::DeleteKey(std::string_view key) {
    DocumentStore::Erase(FileName, key, kOwner);
}

void Preferences::DeleteAll() {
    DocumentStore::Remove(FileName, kOwner);
}

}  // namespace engine
