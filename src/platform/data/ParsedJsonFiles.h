#pragma once
// Parsed data files, kept while a file keeps its size and modification time: reloading a scene
// parses none of its unchanged files again, and a file edited in between is read afresh.
// Files that cannot be read or parsed are not kept, so their error is reported every time.
#include "platform/data/FieldJson.h"

#include <memory>
#include <string>

namespace platform {

class ParsedJsonFiles {
public:
    enum class Problem { None, Unreadable, NotJson };
    // nullptr, with the problem set, when the file cannot be read or is not valid JSON.
    static std::shared_ptr<const Json> Get(const std::string& path, Problem& problem);
};

} // namespace platform
