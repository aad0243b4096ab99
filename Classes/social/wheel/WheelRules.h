#pragma once

#include <array>
#include <vector>

#include "data/records/PlayerRecords.h"

/// How the spin wheel's prizes lie on its ring.
namespace wheel {

inline constexpr int kCells = 12;
inline constexpr int kExtraSpin = 1;  // in place of an item id
inline constexpr int kSpinPrice = 5;  // diamonds
/// The entry of the prize list, counted from 1, that each cell shows, clockwise from the top left.
inline constexpr std::array<int, kCells> kEntryOfCell{2, 11, 6, 3, 10, 9, 4, 7, 12, 1, 5, 8};

/// An entry past the end of a short list is an empty prize.
inline ZhuanData entry(const std::vector<ZhuanData>& prizes, int number) {
    return number >= 1 && number <= std::ssize(prizes) ? prizes[number - 1] : ZhuanData();
}

/// The first cell that shows the prize, else the cell of the stop slot, else cell 0.
inline int targetCell(const std::vector<ZhuanData>& prizes, const SpinResult& result) {
    int target = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const ZhuanData shown = entry(prizes, kEntryOfCell[cell]);
        if (shown.itemId == result.itemId && shown.count == result.count) return cell;
        if (kEntryOfCell[cell] == result.slot) target = cell;
    }
    return target;
}

}  // namespace wheel
