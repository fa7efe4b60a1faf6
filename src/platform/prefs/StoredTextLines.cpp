/*
 * Cuts a journal down to its newest whole lines within a byte limit, as a view into the caller's
 * text.
 */
#include "platform/prefs/StoredText.h"

namespace platform::StoredText {

std::string_view NewestLines(std::string_view journal, size_t maxBytes) {
    if (journal.size() <= maxBytes) return journal;
    const size_t cut = journal.size() - maxBytes;
    // The cut already falls at a line's start.
    if (cut > 0 && journal[cut - 1] == '\n') return journal.substr(cut);
    const size_t lineStart = journal.find('\n', cut);
    return lineStart == std::string_view::npos ? std::string_view() : journal.substr(lineStart + 1);
}

} // namespace platform::StoredText
