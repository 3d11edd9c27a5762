/*
 * Converts a style choice between its two bit words and the check boxes of a form. ShowSkatStyles
 * checks the boxes from the words, and AcceptSkatStyles builds both words anew from the boxes.
 * Both go through StyleBit and BuildBit, so a box and its bit agree in either direction.
 */
#include "tables/skat_styles_dialog.h"

#include "frame/settings_ranges.h"
#include "frame/strings.h"
#include "resources/skat_dialog_ids.h"
#include "tables/skat_play_styles.h"

namespace {

constexpr std::int32_t kFirstStyleBit = 0x40;
// Bits of the table-type word for the boxes 225..240 (the "Dreier 6" and "Dreier 6 Gold" styles).
constexpr std::int32_t kBuildStyleBits[] = {
    0x1,   0x2,   0x4,    0x8,    0x10,    0x20,    0x40,    0x100,
    0x200, 0x400, 0x800,  0x1000, 0x20000, 0x40000, 0x80000, 0x100000,
};
// BuildBit indexes the table by box offset without a range check, so there must be one entry per
// box. A plain shift would not do, because the bits have gaps: 0x40 is followed by 0x100, and
// 0x1000 by 0x20000.
static_assert(sizeof(kBuildStyleBits) / sizeof(kBuildStyleBits[0]) ==
              IDC_STYLES_BUILD_LAST - IDC_STYLES_BUILD_FIRST + 1);
constexpr std::int32_t AllBuildStyleBits() {
  std::int32_t bits = 0;
  for (std::int32_t bit : kBuildStyleBits) bits |= bit;
  return bits;
}
static_assert(AllBuildStyleBits() == kSkatBuildStyleBits, "a game file's table types are checked against these");
static_assert((kFirstStyleBit << (IDC_STYLES_LAST - IDC_STYLES_FIRST + 1)) == kSkatStyleMaskBits + 1,
              "a game file's style masks are checked against these: the last box's bit is the highest");
constexpr int kMinimumStyles = 3;
constexpr int kTooFewList = 1503, kTooFewItem = 56;  // "Sie müssen mindestens 3 Spielarten angeben!"

std::int32_t StyleBit(int box) { return kFirstStyleBit << (box - IDC_STYLES_FIRST); }
std::int32_t BuildBit(int box) { return kBuildStyleBits[box - IDC_STYLES_BUILD_FIRST]; }

}  // namespace

DialogForm ShowSkatStyles(const SkatStyleChoice& choice, bool storyMode, int pubKind) {
  DialogForm form;
  for (int box = IDC_STYLES_FIRST; box <= IDC_STYLES_LAST; ++box)
    form.Check(box, (choice.styleMask & StyleBit(box)) != 0);
  for (int box = IDC_STYLES_BUILD_FIRST; box <= IDC_STYLES_BUILD_LAST; ++box)
    form.Check(box, (choice.tableType & BuildBit(box)) != 0);
  const int offLimits = SkatStyleListStart(storyMode, pubKind);
  form.EnableRange(IDC_STYLES_FIRST, IDC_STYLES_LAST, true);
  // The start of the list is also the number of locked boxes: 5 disables the first five. At 0 the
  // range would end before it begins, hence the test.
  if (offLimits > 0) form.EnableRange(IDC_STYLES_FIRST, IDC_STYLES_FIRST + offLimits - 1, false);
  return form;
}

bool AcceptSkatStyles(const DialogForm& form, SkatStyleChoice& choice, WindowHandle owner) {
  std::int32_t mask = 0, tableType = 0;
  int styles = 0;
  for (int box = IDC_STYLES_FIRST; box <= IDC_STYLES_LAST; ++box) {
    if (!form.Checked(box)) continue;
    mask |= StyleBit(box);
    ++styles;
  }
  // Only the level boxes count towards the minimum; the build boxes are read afterwards. The first
  // three boxes alone pass, with mask 0x40 + 0x80 + 0x100 = 0x1C0.
  if (styles < kMinimumStyles) {
    ShowStopAlertFor(owner, kTooFewList, kTooFewItem);
    return false;
  }
  for (int box = IDC_STYLES_BUILD_FIRST; box <= IDC_STYLES_BUILD_LAST; ++box)
    if (form.Checked(box)) tableType |= BuildBit(box);
  choice.styleMask = mask;
  choice.tableType = tableType;
  return true;
}
