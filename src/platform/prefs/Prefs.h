#pragma once
// The player's preference store: 32-bit integers and strings by key, kept in one JSON file that
// holds an object of key -> integer or string. Every change is handed at once to the store's
// writer, which saves the whole store atomically on its own thread, so that the frame loop never
// waits for the disk; changes made while a save runs go out together in the next one. A crash or
// a kill at any moment leaves either an older or a newer whole file, never a broken one; the
// store's end and Flush() wait until the last change is on disk.
// A file that is not a JSON object (or nests past 64 levels) is moved aside to
// "<file>.broken-<unix seconds>" (kept, with a warning) and the store starts empty. In a JSON
// object, a value that is neither a 32-bit integer nor a string costs only its key: such keys go
// to "<file>.bad-keys-<unix seconds>" with one warning, and the others are loaded. Saving logs
// one error when it starts to fail and one line when it works again, on the store's thread at its
// next change, Flush() or end; meanwhile changes stay in memory and the next save that succeeds
// writes them. The temporary file of a save is always created anew, never written through a link.
//
// The game creates one store at start-up and reaches it from anywhere through Current():
//     platform::Prefs prefs(saveFolder + "/prefs.json");
//     platform::Prefs::Current().SetInt("bestScore", 12);
// Stores nest: the newest live one is current, and destroying it brings back the one before.
// Strings are UTF-8; bytes that are not valid UTF-8 are written to the file as U+FFFD.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class BackgroundWriter;

class Prefs {
public:
    explicit Prefs(std::string filePath);  // loads the file; becomes the current store
    ~Prefs();                              // saves what is pending; the previous store becomes current again
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    static Prefs& Current();  // aborts with a message when no store is alive

    // A missing key, or one holding the other kind of value, gives the default.
    // Reading by a key the caller holds as text copies nothing.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    const std::string& FilePath() const;

    // Waits until every change made so far is on disk, or has failed and been logged.
    void Flush();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void SetAside(const std::map<std::string, std::string>& bad);
    void Save();
    void Report(const std::vector<std::string>& changes) const;

    std::string filePath_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::string> keptBadValues_;  // key -> JSON text, when they could not be set aside
    std::unique_ptr<BackgroundWriter> writer_;  // last: it stops, with its last save, first
};

} // namespace platform
