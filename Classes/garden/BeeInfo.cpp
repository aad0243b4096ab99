/*
 * Turns a catch's weight and cup code into a record with exactly one cup flag set; 12345
 * milligrams become "12.345g".
 */
#include "garden/BeeInfo.h"

#include "Prelude.h"

BeeInfo BeeInfo::caught(int beeId, int milligrams, int cupCode) {
    return {.id = beeId,
            .weightInt = milligrams,
            .weightStr = gramsText(milligrams),
            .jin = cupCode != Bronze && cupCode != Silver,
            .yin = cupCode == Silver,
            .tong = cupCode == Bronze};
}

std::string BeeInfo::gramsText(int milligrams) { return format("%.3fg", milligrams / 1000.0); }
