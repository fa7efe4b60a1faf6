#pragma once
// An append-only file of text lines that stays bounded and whole, for logs of events kept on the
// device. Once a line would take the file past its limit, the file becomes "<path>.1" (replacing
// the one before) and a new one starts, so the two never take more than twice the limit: a log
// must not fill a small disk and starve the saves of progress. A line cut short (by a full disk
// or a kill) is ended before the next one, so it never spoils the next line. Writing that starts
// to fail is logged once, and once more when it works again; the lines in between are dropped.
//
//   BoundedLineFile events(folder + "/events.jsonl", 1 << 20, "analytics");
//   events.Append(R"({"kind": "design"})");
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class BoundedLineFile {
public:
    // `owner` starts the log lines about failures ("analytics: cannot write ...").
    BoundedLineFile(std::string path, std::size_t limitBytes, std::string owner);
    ~BoundedLineFile();
    BoundedLineFile(const BoundedLineFile&) = delete;
    BoundedLineFile& operator=(const BoundedLineFile&) = delete;

    bool Append(std::string_view line);  // `line` without its end; false when it was dropped
    const std::string& Path() const { return path; }

private:
    std::string Open();
    std::string Rotate();
    std::string Write(std::string_view bytes);
    void Close();
    void Report(const std::string& failure);

    std::string path;
    std::size_t limit;
    std::string owner;
    int fd = -1;
    std::size_t size = 0;   // of the open file
    bool lineOpen = false;  // the open file ends inside a line
    bool failing = false;
};

} // namespace platform
