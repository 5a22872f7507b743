/*
 * Takes a content file from disk to parsed JSON and reports failures to read or parse as text in
 * `problem`. ReadContentFile fills a string within a size limit; ParseContentJson takes such text,
 * refuses NUL bytes, rewrites numbers a double can't hold as marked strings and hands the result
 * to the JSON library. OutOfRangeNumber and DescribeJson recognise the mark afterwards, so code
 * that reads a field can name the number. NormalizeResourcePath stands apart and works on path
 * text only.
 */
#include "platform/content/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

using Json = nlohmann::json;

namespace {

// Closes the descriptor on every return path of ReadContentFile. Copying is deleted because two
// owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads errno, so call it straight after the failed call, before anything else overwrites it.
std::string SystemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// The text of an out-of-range number, as ParseContentJson leaves it: a string no content writes by accident.
const std::string& OverflowPrefix() {
    static const std::string prefix = std::string(1, '\0') + "number ";
    return prefix;
}

// Each number token too large for a double, outside strings and comments, becomes a string that names it and
// where it stood (the JSON library refuses the whole document over one such number).
std::string MarkOverflowingNumbers(std::string_view text) {
    std::string out;
    // `copied` is how far `text` has been moved to `out`; it stays 0 until a number is replaced.
    size_t copied = 0, line = 1, lineStart = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = ++i;
        } else if (c == '"') {
            // A backslash skips the next character, so \" doesn't end the string. Line breaks
            // aren't counted here: a raw one inside a string is invalid JSON, and the parse fails
            // anyway.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            end = end == std::string_view::npos ? text.size() : end + 2;
            for (; i < end; ++i)
                if (text[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // Takes the longest run of number characters. strtod must then use up all of it, so a
            // malformed token such as 1e400-2 is left for the library to refuse.
            size_t end = i;
            while (end < text.size() && std::strchr("+-.0123456789eE", text[end]) && text[end] != '\0') ++end;
            std::string token(text.substr(i, end - i));
            char* parsed = nullptr;
            double value = std::strtod(token.c_str(), &parsed);
            if (parsed == token.c_str() + token.size() && std::isinf(value)) {
                out.append(text.substr(copied, i - copied));
                out += "\"\\u0000number " + token + " at line " + std::to_string(line) + ", column " +
                       std::to_string(i - lineStart + 1) + "\"";
                copied = end;
            }
            i = end;
        } else {
            ++i;
        }
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

}  // namespace

bool ReadContentFile(const std::filesystem::path& file, std::string& text, std::string& problem) {
    // Non-blocking, so a FIFO planted under a content name is refused instead of waiting for a writer.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        problem = SystemError("can't open the file");
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        problem = SystemError("can't read the file");
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxContentFileBytes) {
        problem = "the file has " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                  std::to_string(kMaxContentFileBytes);
        return false;
    }
    try {
        // Earlier failures leave `text` as it was; from here on a failure can leave it empty or
        // partly filled.
        text.clear();
        text.reserve(static_cast<size_t>(info.st_size));
        char buffer[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = SystemError("reading the file failed part-way");
                return false;
            }
            if (n == 0) break;
            // A file that grew since the size check is held to the same limit.
            if (text.size() + static_cast<size_t>(n) > kMaxContentFileBytes) {
                problem = "the file grew past the limit of " + std::to_string(kMaxContentFileBytes) + " bytes";
                return false;
            }
            text.append(buffer, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        problem = "out of memory reading the file";
        return false;
    }
    return true;
}

bool ParseContentJson(std::string_view text, Json& out, std::string& problem) {
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        size_t lineStart = text.rfind('\n', nul);
        lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(nul), '\n'));
        problem = "a NUL byte at line " + std::to_string(line) + ", column " + std::to_string(nul - lineStart + 1);
        return false;
    }
    try {
        std::string marked = MarkOverflowingNumbers(text);
        // The last two arguments make the library throw on errors and skip comments. `out` is
        // assigned only after the whole parse succeeds, so a refused file leaves it unchanged.
        out = Json::parse(marked.begin(), marked.end(), nullptr, true, true);
        return true;
    } catch (const Json::exception& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
        size_t tag = what.find("] ");
        if (what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos) what = what.substr(tag + 2);
        problem = "bad JSON: " + what;
    } catch (const std::bad_alloc&) {
        problem = "out of memory parsing the file";
    }
    return false;
}

std::string OutOfRangeNumber(const Json& value) {
    if (!value.is_string()) return {};
    const std::string& s = value.get_ref<const std::string&>();
    return s.rfind(OverflowPrefix(), 0) == 0 ? s.substr(OverflowPrefix().size()) : std::string();
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            // A marked number is stored as a string; without this test the message would blame a
            // string the file doesn't contain.
            return OutOfRangeNumber(value).empty() ? "a string" : "a number out of range";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

std::string NormalizeResourcePath(std::string_view path, std::string* problem) {
    auto refuse = [&](const char* why) {
        if (problem) *problem = why;
        return std::string();
    };
    if (path.find('\0') != std::string_view::npos) return refuse("a resource path can't hold a NUL byte");
    if (path.starts_with('/')) return refuse("a resource path can't be absolute");
    std::string out;
    size_t start = 0;
    // Runs up to and including the end: "Levels/" yields a last empty part, which is dropped, and
    // the loop stops when start is size + 1.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        // Refused rather than resolved, so even "A/../B" fails.
        if (part == "..") return refuse("a resource path can't contain \"..\"");
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = slash + 1;
    }
    // Reached for "" and also for "." or "./.", whose parts are all dropped.
    if (out.empty()) return refuse("the resource path is empty");
    return out;
}

}  // namespace engine
