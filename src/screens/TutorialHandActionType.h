#pragma once
// What one step of the tutorial hand's loop does; the values are stored in step lists by number
// or by name.
#include "platform/data/Field.h"

#include <cstdint>

enum class TutorialHandActionType : int32_t { Press = 0, Release = 1, Wait = 2, CustomAnimation = 3, Move = 4 };

template <>
struct platform::EnumNames<TutorialHandActionType> {
    static const std::vector<EnumName>* Get() {
        static const std::vector<EnumName> names{
            {"Press", 0}, {"Release", 1}, {"Wait", 2}, {"CustomAnimation", 3}, {"Move", 4}};
        return &names;
    }
};
