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
    // nullptr when the file cannot be read, is not valid JSON or nests too deeply, with
    // `problem` saying which ("cannot be read", ...); otherwise `problem` is empty.
    static std::shared_ptr<const Json> Get(const std::string& path, std::string& problem);
};

} // namespace platform
