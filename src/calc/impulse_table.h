// The impulse coefficients of an electrode: a 10 × 8 table in hundredths, its row chosen from
// the soil resistivity and the electrode's length, its column from the current per electrode.
#pragma once

#include <cstdint>

namespace terrak {

// Rows 1–3: ρ ≤ 300 with L > 15, 8 < L ≤ 15, L ≤ 8. Rows 4–7: 300 < ρ ≤ 800 with L > 25,
// 15 < L ≤ 25, 8 < L ≤ 15, L ≤ 8. Rows 8–10: ρ > 800 with L > 25, 15 < L ≤ 25, L ≤ 15.
// Column c stands for 10·c kA.
inline constexpr std::uint8_t kImpulseTable[10][8] = {
    {115, 107, 99, 95, 91, 89, 88, 88},  //
    {100, 90, 82, 76, 73, 69, 65, 60},   //
    {75, 65, 55, 50, 45, 42, 40, 38},    //
    {100, 91, 83, 80, 75, 73, 70, 68},   //
    {90, 78, 67, 58, 55, 52, 51, 50},    //
    {75, 58, 48, 40, 37, 35, 33, 32},    //
    {56, 45, 36, 39, 39, 39, 39, 39},    // not monotonic: 36, then 39
    {95, 85, 78, 75, 75, 75, 75, 75},    //
    {75, 61, 55, 50, 50, 50, 50, 50},    //
    {55, 48, 40, 35, 35, 35, 35, 35},    //
};

// The row, 1 to 10, for resistivity rho (ohm-metres) and length (metres). Length bounds are
// strict, so a length on a boundary falls into the lower band: (100, 15) gives 2, (100, 15.01) 1.
int Indx(double rho, double length);

// The current over 10 kA rounded half to even (15 and 25 kA give 2), before clamping: 0 or less
// for 5 kA or less, 9 or more above 85 kA.
std::int64_t UnclampedImpulseColumn(double current);

// The column, 1 to 8: UnclampedImpulseColumn clamped to 1 or 8.
int ImpulseColumn(double current);

// The table's entry in row Indx(rho, length) and the current's column, over 100: (100, 1, 80)
// gives 0.38.
double LookupImpulseCoefficient(double rho, double length, double current);

}  // namespace terrak
