// The browser's local storage as the player's texts: one entry per path. Each setItem replaces
// the whole entry at once, so a save is never half-written, and it is kept across reloads and
// closed tabs. A browser may refuse the storage (private modes, a full quota): every call then
// reports what it was told.
#include "platform/prefs/StoredText.h"

#include "platform/core/Log.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

// A copy of the entry in the module's heap for the caller to free, or null with *status set to
// ABSENT or NO_STORAGE.
EM_JS(char*, lifespan_storage_get, (const char* key, int* status), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(key));
    } catch (error) {
        HEAP32[status >> 2] = 2;
        return 0;
    }
    HEAP32[status >> 2] = text === null ? 1 : 0;
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// Null when stored, else a heap copy of the browser's reason.
EM_JS(char*, lifespan_storage_set, (const char* key, const char* text, int length), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, length));
        return 0;
    } catch (error) {
        const reason = String(error && error.name ? error.name : error);
        const size = lengthBytesUTF8(reason) + 1;
        const copy = _malloc(size);
        stringToUTF8(reason, copy, size);
        return copy;
    }
});

EM_JS(void, lifespan_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
    }
});

constexpr int ABSENT = 1, NO_STORAGE = 2;

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
using HeapText = std::unique_ptr<char, FreeText>;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

} // namespace

namespace platform::StoredText {

int Read(const std::string& path, std::string& text) {
    int status = 0;
    const HeapText stored(lifespan_storage_get(path.c_str(), &status));
    if (stored) text = stored.get();
    return status == ABSENT ? ENOENT : status == NO_STORAGE ? EACCES : 0;
}

std::string Replace(const std::string& path, std::string_view text) {
    const HeapText refused(lifespan_storage_set(path.c_str(), text.data(), static_cast<int>(text.size())));
    return refused ? "the browser's storage refused " + Quoted(path) + " (" + refused.get() + ")" : "";
}

std::string WriteNew(const std::string& path, std::string_view text) {
    std::string stored;
    if (Read(path, stored) != ENOENT) return "create " + Quoted(path) + ": it exists, or the storage is closed";
    return Replace(path, text);
}

std::string AsidePath(const std::string& path, const char* kind) {
    const std::string base = path + "." + kind + "-" + std::to_string(std::time(nullptr));
    std::string candidate = base, stored;
    for (int n = 1; Read(candidate, stored) != ENOENT; ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

void MoveAside(const std::string& path, const std::string& problem) {
    std::string text;
    Read(path, text);
    const std::string broken = AsidePath(path, "broken");
    const std::string what = "Prefs: " + Quoted(path) + " is unreadable (" + problem + ")";
    if (const std::string failure = WriteNew(broken, text); !failure.empty()) {
        Log::Error(what + " and could not be kept aside: " + failure + "; starting empty");
        return;
    }
    lifespan_storage_remove(path.c_str());
    Log::Warning(what + "; moved it to " + Quoted(broken) + " and starting empty");
}

} // namespace platform::StoredText
