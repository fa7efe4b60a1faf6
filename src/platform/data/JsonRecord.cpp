/*
 * Turns a record into compact JSON text and back, with the record's visit function listing the
 * fields both ways.
 */
#include "platform/data/JsonRecord.h"

#include "platform/data/FieldJson.h"
#include "platform/data/JsonText.h"

namespace platform {

std::string RecordToJson(void* record, void (*visit)(void*, FieldVisitor&)) {
    return WriteFields(record, visit).dump();
}

bool RecordFromJson(std::string_view text, void* record, void (*visit)(void*, FieldVisitor&), std::string* error) {
    std::string problem;
    nlohmann::ordered_json parsed = ParseJsonText(text, &problem);
    // Valid JSON such as [1] parses but is refused here; `problem` is filled only for a discarded
    // parse, so this case needs its own message.
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = parsed.is_discarded() ? problem : "not a JSON object";
        return false;
    }
    JsonReadContext context;
    context.logErrors = false;
    ReadFields(parsed, record, visit, context, "", false);
    if (error) *error = context.firstError;
    return context.errors == 0;
}

} // namespace platform
