/*
 * Checks the byte images of the session's records: that the fields of each layout cover its size
 * without gap or overlap, that a schedule entry survives writing and reading, and that long names
 * are cut.
 */
#include "club/session_records.h"

#include <gtest/gtest.h>

#include "frame/record_layout.h"

namespace {

// Lets the record's visitor claim its fields in a coverage map of `size` bytes. FirstFault equals
// the size only if each byte was claimed once. With the default range of 0 to 0 no padding is
// marked.
template <class R, class Visit>
void ExpectTiles(std::size_t size, Visit visit, std::size_t unclaimedFrom = 0, std::size_t unclaimedTo = 0) {
  R r{};
  LayoutCoverage coverage(size);
  visit(coverage, r);
  EXPECT_FALSE(coverage.overflow);
  // Bytes that no field claims (padding) are marked as claimed here, so that the rest must tile once.
  for (std::size_t i = unclaimedFrom; i < unclaimedTo; ++i) {
    std::uint8_t pad = 0;
    coverage.Field(i, pad);
  }
  EXPECT_EQ(coverage.FirstFault(), size);
}

TEST(SessionRecords, ImagesHaveTheirSizesAndOffsets) {
  ExpectTiles<StandingsRow>(kStandingsRowSize, [](auto& l, auto& r) { VisitStandingsRow(l, r); });
  ExpectTiles<ScheduleEntry>(kScheduleEntrySize, [](auto& l, auto& r) { VisitScheduleEntry(l, r); });
  ExpectTiles<ScheduleHeader>(kScheduleHeaderSize, [](auto& l, auto& r) { VisitScheduleHeader(l, r); });
  ExpectTiles<GameDayResult>(kGameDayResultSize, [](auto& l, auto& r) { VisitGameDayResult(l, r); });
  ExpectTiles<GameDayHeader>(kGameDayHeaderSize, [](auto& l, auto& r) { VisitGameDayHeader(l, r); });
  ExpectTiles<NameListEntry>(kNameListEntrySize, [](auto& l, auto& r) { VisitNameListEntry(l, r); },
                             kNameListEntryPadOffset, kNameListEntryPadOffset + 1);
  // The visitor claims nothing from the score list's offset to the record's end, so that range is
  // marked as padding.
  ExpectTiles<PairingRecord>(kPairingRecordSize, [](auto& l, auto& r) { VisitPairingRecord(l, r); },
                             kPairingScoreListOffset, kPairingRecordSize);
  // The session information: 19 words, the rest 0.
  ExpectTiles<SessionInfoRecord>(kSessionInfoSize, [](auto& l, auto& r) { VisitSessionInfo(l, r); }, 38,
                                 kSessionInfoSize);
}

TEST(SessionRecords, AScheduleEntryRoundTrips) {
  ScheduleEntry e{};
  e.fromHoffnungslauf = 1;
  CopyName(e.names[2], kScheduleNameBytes, "Wagner");
  e.pointSums[1] = -123456;
  e.ratingSums[3] = 77;
  e.placesByRating[0] = 2;
  e.computerSeats[3] = 1;
  e.state = kRowInPlay;
  std::uint8_t image[kScheduleEntrySize];
  WriteScheduleEntry(image, e);
  // Fixed offsets are checked as well, since a writer and a reader that share a wrong offset would
  // still round-trip. Names start at byte 4 with 32 bytes each, so names[2] starts at 4 + 64 = 68.
  EXPECT_EQ(image[176], kRowInPlay);
  EXPECT_EQ(image[4 + 64], 'W');
  const ScheduleEntry back = ReadScheduleEntry(image);
  EXPECT_STREQ(back.names[2], "Wagner");
  EXPECT_EQ(back.pointSums[1], -123456);
  EXPECT_EQ(back.ratingSums[3], 77);
  EXPECT_EQ(back.placesByRating[0], 2);
  EXPECT_EQ(back.state, kRowInPlay);
}

TEST(SessionRecords, NamesAreCutToTheirField) {
  char field[kNameBytes];
  CopyName(field, kNameBytes, "abcdefghijklmnopqrstuvwxyz0123");
  // Of 30 characters 27 stay. The field starts uninitialized, so CopyName itself has to write the
  // terminator that ends this string.
  EXPECT_EQ(std::string(field), "abcdefghijklmnopqrstuvwxyz0");
}

}  // namespace
