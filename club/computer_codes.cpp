/*
 * Turns a random draw or a participant's number into a player code. The draw goes through a table
 * whose rows each name the mask bit that must allow them, and a bit with several rows is drawn
 * more often: 0x80000 of mask 1 has four, r = 32 to 35. The fixed codes come from two lists walked
 * in a circle.
 */
#include "club/computer_codes.h"

namespace {

// r = 0..64: mask, bit, code. The draw r = 63 selects code 44 by bit 0x200 of mask 2 (the bit that the
// style dialog sets for code 44); 49 comes from r = 58 by bit 0x20000.
constexpr SkatCodeChoice kDraws[65] = {
    {1, 0x20, 25},       {1, 0x10, 25},       {1, 0x10, 25},      {1, 0x8, 27},       {1, 0x4, 26},
    {1, 0x2, 25},        {1, 0x2, 25},        {1, 0x1, 24},       {1, 0x1, 24},       {1, 0x200, 12},
    {1, 0x100, 11},      {1, 0x80, 10},       {1, 0x80, 10},      {1, 0x40, 9},       {1, 0x40, 9},
    {1, 0x2000, 17},     {1, 0x1000, 16},     {1, 0x800, 15},     {1, 0x800, 15},     {1, 0x400, 14},
    {1, 0x400, 14},      {1, 0x20000, 22},    {1, 0x10000, 21},   {1, 0x10000, 21},   {1, 0x8000, 20},
    {1, 0x8000, 20},     {1, 0x8000, 20},     {1, 0x4000, 19},    {1, 0x4000, 19},    {1, 0x200000, 27},
    {1, 0x100000, 26},   {1, 0x100000, 26},   {1, 0x80000, 25},   {1, 0x80000, 25},   {1, 0x80000, 25},
    {1, 0x80000, 25},    {1, 0x40000, 24},    {1, 0x40000, 24},   {1, 0x40000, 24},   {1, 0x2000000, 32},
    {1, 0x1000000, 31},  {1, 0x800000, 30},   {1, 0x800000, 30},  {1, 0x400000, 29},  {2, 0x100, 42},
    {2, 0x40, 41},       {2, 0x20, 40},       {2, 0x20, 40},      {2, 0x10, 39},      {2, 0x8, 37},
    {2, 0x4, 36},        {2, 0x2, 35},        {2, 0x2, 35},       {2, 0x1, 34},       {2, 0x100000, 52},
    {2, 0x80000, 51},    {2, 0x40000, 50},    {2, 0x40000, 50},   {2, 0x20000, 49},   {2, 0x1000, 47},
    {2, 0x800, 46},      {2, 0x400, 45},      {2, 0x400, 45},     {2, 0x200, 44},     {1, 0x8000, 20},
};

constexpr std::int32_t kBy21[21] = {9,  10, 11, 12, 14, 15, 16, 17, 19, 20, 21,
                                    22, 24, 25, 26, 27, 29, 30, 32, 31, 6};
constexpr std::int32_t kBy36[36] = {14, 15, 16, 17, 19, 20, 21, 22, 9,  10, 11, 12, 24, 25, 26, 27, 29, 30,
                                    32, 31, 39, 40, 41, 42, 44, 45, 46, 47, 49, 50, 51, 52, 34, 35, 36, 37};

}  // namespace

// A draw outside the table gives a choice with bit 0, which no mask can allow.
SkatCodeChoice SkatCodeForDraw(int r) { return r >= 0 && r < 65 ? kDraws[r] : SkatCodeChoice{}; }

// Bits that no row uses do not count, so a nonzero mask can still admit nothing.
bool SkatMasksAdmitAny(std::uint32_t mask1, std::uint32_t mask2) {
  for (const SkatCodeChoice& c : kDraws)
    if (((c.mask == 1 ? mask1 : mask2) & c.bit) != 0) return true;
  return false;
}

std::int32_t FixedSkatComputerCode(std::int32_t j, std::uint32_t mask1) {
  // The remainder of a negative number would be negative and index before the list. With the sign
  // dropped, -22 becomes 22 and gives place 1, code 10, in the list of 21, or code 41 in the
  // other.
  if (j < 0) j = -j;
  if ((mask1 & 0x1) != 0) return kBy21[j % 21];
  return kBy36[j % 36];
}
