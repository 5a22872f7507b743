#include "framework/core/assets/GuidMapper.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/content/FileResources.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetHooks.h"

namespace game {

namespace {

struct Table {
    std::map<std::string, std::string, std::less<>> GuidMap;
    bool _isParsed = false;
};

Table& table() {
    static Table made;
    static const bool registered = (engine::ResetHooks::Add([] { made = Table{}; }), true);
    (void)registered;
    return made;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& out) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(text).str();
    return true;
}

// `source` names the table in the errors.
void AddEntries(Table& t, std::string_view content, const std::string& source) {
    // A byte-order mark left by an editor is not part of the first GUID.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) content.remove_prefix(kByteOrderMark.size());
    size_t lineNumber = 0;
    size_t start = 0;
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        const std::string where = "GuidMapper.Error " + source + ", line " + std::to_string(lineNumber) + ": ";
        // A malformed line is skipped rather than ending the read: the rest of the table stays usable and the table
        // still counts as read, so lookups don't fail again and again.
        if (line.size() < GuidMapper::GuidLength) {
            engine::Debug::LogError(where + "shorter than " + std::to_string(GuidMapper::GuidLength) +
                                    " characters, skipped : " + std::string(line));
            continue;
        }
        std::string guid(line.substr(0, GuidMapper::GuidLength));
        std::string path(line.substr(GuidMapper::GuidLength));
        auto [it, added] = t.GuidMap.try_emplace(guid, path);
        if (!added)
            engine::Debug::LogError(where + "guid " + guid + " is listed twice, skipped (keeping " + it->second +
                                    ") : " + path);
    }
}

}  // namespace

std::string GuidMapper::GuidsPath() {
    auto* files = dynamic_cast<engine::FileResources*>(&engine::Engine::Instance().resources());
    return files ? (files->contentDirectory() / "guids").string() : std::string();
}

void GuidMapper::RuntimeInitialize() {
    Parse();
}

void GuidMapper::Parse() {
    Table& t = table();
    if (t._isParsed) return;
    std::string path = GuidsPath();
    // A desktop data folder is a plain directory, so the table is read directly (no packaged-file request).
    std::string content;
    if (path.empty() || !ReadWholeFile(path, content)) {
        engine::Debug::LogError(
            "GuidMapper.Error can't find file : " +
            (path.empty() ? std::string("guids (the resources are not read from a content folder)") : path));
        t._isParsed = true;
        return;
    }
    ParseContent(content, path);
}

void GuidMapper::ParseContent(std::string_view content, const std::string& source) {
    Table& t = table();
    if (t._isParsed) return;
    AddEntries(t, content, source);
    t._isParsed = true;
}

bool GuidMapper::IsParsed() {
    return table()._isParsed;
}

std::string GuidMapper::GuidToAssetPath(std::string_view guid) {
    Parse();
    const Table& t = table();
    auto it = t.GuidMap.find(guid);
    return it == t.GuidMap.end() ? std::string() : it->second;
}

}  // namespace game
