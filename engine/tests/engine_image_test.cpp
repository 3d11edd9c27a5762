// The engine's saved image and move logs as a game file holds them.
#include "engine/engine_image.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/tests/engine_fixture.h"

namespace {

// Low byte first, so the saved layout reads the same on a host of either byte order.
std::int16_t WordAt(const std::uint8_t* bytes, std::size_t offset) {
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
// The top byte is shifted as unsigned because 0xFF << 24 does not fit a signed int; the bytes FE
// FF FF FF give -2.
std::int32_t LongAt(const std::uint8_t* bytes, std::size_t offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[offset]) | (bytes[offset + 1] << 8) |
                                   (bytes[offset + 2] << 16) |
                                   (static_cast<std::uint32_t>(bytes[offset + 3]) << 24));
}

// An image in which every 16-bit word differs from its neighbours, so a field written at the wrong place
// or with the wrong width shows.
EngineImage PatternImage() {
  EngineImage image;
  std::int16_t next = 1;
  // One counter runs through all the fills, so a value depends on its place in this function. A
  // fill inserted in the middle renumbers the later ones, which is why the test compares such
  // fields with the image and not with fixed numbers.
  auto fill = [&](auto& words) {
    for (auto& w : words) w = next++;
  };
  image.formatWord = 104;
  image.moveLogSwitch = 1;
  image.gamesPlayed = next++;
  image.seriesLength = -1;
  image.positionReading = next++;
  for (SeatPlaceRecord& place : image.seatPlaces) {
    fill(place.reserved);
    // Byte fields keep the low five bits and repeat after 32 steps, so neighbouring bytes still
    // differ.
    for (auto& b : place.places) b = static_cast<std::uint8_t>(next++ & 0x1F);
    fill(place.lowCounts);
    fill(place.highCounts);
    fill(place.exactCounts);
    fill(place.topCards);
  }
  fill(image.seatDeclarations);
  image.announcements.count = 3;
  // Braced lists are evaluated from left to right, which makes the five increments well defined.
  for (AnnouncementEntry& e : image.announcements.entries) e = {next++, next++, next++, next++, next++};
  image.declarerSeat = -2;
  // 0x12345 needs more than 16 bits: if the flags were saved as a single word, 0x2345 would come
  // back.
  image.gameKind = {3, 0x12345};
  image.trickLeader = 2;
  fill(image.play.firstTeam);
  fill(image.play.secondTeam);
  image.play.seatToMove = 3;
  fill(image.play.tricksWon);
  fill(image.play.pointsTaken);
  fill(image.play.trickCards);
  image.play.specialTrickCount = next++;
  for (SpecialTrick& t : image.play.specialTricks) t = {next++, next++};
  fill(image.play.keptZero);
  image.play.trickNumber = 9;
  image.play.hochzeitSettledTrick = 4;
  for (TrickRecord& t : image.play.tricks) {
    fill(t.cards);
    t.leader = next++;
    t.winner = next++;
  }
  for (auto& seat : image.playedByClass) fill(seat);
  fill(image.playedMasks);
  for (SeatKnowledgeRow& row : image.knowledge) {
    row.voidBits = next++;
    fill(row.voidLikelihood);
    row.adjustments = next++;
    fill(row.capCards);
  }
  fill(image.positionWords);
  for (int s = 0; s < kMaxSeats; ++s) {
    EngineSeatBlock& block = image.seats[s];
    for (auto& b : block.hand) b = static_cast<std::uint8_t>(next++ & 0x1F);
    fill(block.row);
    // The low byte carries the seat, so seat 2 reads 0x01020302; a wrong block or byte order gives
    // another number.
    block.moveLogRef = 0x01020300 + s;
  }
  for (auto& seat : image.timingHints) fill(seat);
  image.noWaitingMode = next++;
  image.announcementState = {next++, next++, next++, next++, next++, next++, next++};
  fill(image.reservationAnswers);
  for (SeatObservationRecord& r : image.observations) {
    for (auto& pair : r.pairs) fill(pair);
    fill(r.tail);
  }
  for (auto& plan : image.discardSignalPlans)
    for (auto& b : plan) b = static_cast<std::uint8_t>(next++ & 0xFF);
  fill(image.solosPlayed);
  image.povertyGame = next++;
  fill(image.reserved);
  return image;
}

TEST(EngineImageTest, RoundTripOfAll2556BytesAtTheirOffsets) {
  const EngineImage image = PatternImage();
  std::uint8_t bytes[kEngineImageBytes] = {};
  WriteEngineImage(image, bytes);

  EXPECT_EQ(WordAt(bytes, engine_image::kFormatWord), 104);
  EXPECT_EQ(WordAt(bytes, engine_image::kSeriesLength), -1);
  EXPECT_EQ(WordAt(bytes, engine_image::kSeatPlaces + 4),
            image.seatPlaces[0].places[0] | (image.seatPlaces[0].places[1] << 8));
  EXPECT_EQ(WordAt(bytes, engine_image::kSeatDeclarations), image.seatDeclarations[0]);
  EXPECT_EQ(WordAt(bytes, engine_image::kAnnouncements), 3);
  EXPECT_EQ(LongAt(bytes, engine_image::kDeclarerSeat), -2);
  EXPECT_EQ(LongAt(bytes, engine_image::kGameKind), 3);
  EXPECT_EQ(LongAt(bytes, engine_image::kGameKind + 4), 0x12345);
  EXPECT_EQ(WordAt(bytes, engine_image::kTrickLeader), 2);
  EXPECT_EQ(WordAt(bytes, engine_image::kPlayState + 2 * 5), 3);   // seat to move
  EXPECT_EQ(WordAt(bytes, engine_image::kPlayState + 2 * 47), 9);  // trick number
  EXPECT_EQ(WordAt(bytes, engine_image::kPlayState + 2 * 48), 4);
  // The tricks begin at word 49 with six words each, four cards, leader and winner: 49 + 11 * 6 +
  // 5 = 120 is the last trick's winner.
  EXPECT_EQ(WordAt(bytes, engine_image::kPlayState + 2 * 120), image.play.tricks[11].winner);
  EXPECT_EQ(WordAt(bytes, engine_image::kPlayedMasks), image.playedMasks[0]);
  EXPECT_EQ(WordAt(bytes, engine_image::kKnowledge + 24), image.knowledge[1].voidBits);
  EXPECT_EQ(WordAt(bytes, engine_image::kPositionWords + 6), image.positionWords[3]);
  // A seat block has 12 hand bytes, 152 row words and a 4-byte log reference: 12 + 304 + 4 = 320,
  // which puts the reference at 316.
  const std::size_t block2 = engine_image::kSeatBlocks + 2 * 320;
  EXPECT_EQ(bytes[block2 + 11], image.seats[2].hand[11]);
  EXPECT_EQ(WordAt(bytes, block2 + 12 + 2 * kRowStrength), image.seats[2].row[kRowStrength]);
  EXPECT_EQ(WordAt(bytes, block2 + 12 + 2 * kRowPlannedAnnouncement),
            image.seats[2].row[kRowPlannedAnnouncement]);
  EXPECT_EQ(LongAt(bytes, block2 + 316), 0x01020302);
  EXPECT_EQ(WordAt(bytes, engine_image::kTimingHints), image.timingHints[0][0]);
  EXPECT_EQ(WordAt(bytes, engine_image::kNoWaitingMode), image.noWaitingMode);
  EXPECT_EQ(WordAt(bytes, engine_image::kAnnouncementState + 2 * 6),
            image.announcementState.kontraFollowUpCode);
  // An observation record is 52 bytes: the pairs fill the first 44 and the tail the last 8.
  EXPECT_EQ(WordAt(bytes, engine_image::kObservations + 52 + 44), image.observations[1].tail[0]);
  EXPECT_EQ(bytes[engine_image::kDiscardSignalPlans + 6], image.discardSignalPlans[1][0]);
  EXPECT_EQ(WordAt(bytes, engine_image::kSolosPlayed), image.solosPlayed[0]);
  EXPECT_EQ(WordAt(bytes, engine_image::kPovertyGame), image.povertyGame);
  EXPECT_EQ(WordAt(bytes, engine_image::kReserved), image.reserved[0]);
  EXPECT_EQ(WordAt(bytes, kEngineImageBytes - 2), image.reserved[94]);

  EngineImage read;
  ReadEngineImage(bytes, read);
  std::uint8_t again[kEngineImageBytes] = {};
  WriteEngineImage(read, again);
  // Comparing written bytes instead of structs keeps padding out of the result. The two checks
  // below look at fields directly, since a field that both functions passed over would still give
  // equal bytes.
  EXPECT_EQ(std::memcmp(bytes, again, kEngineImageBytes), 0);
  EXPECT_EQ(read.seats[3].row[77], image.seats[3].row[77]);
  EXPECT_EQ(read.gameKind.flags, 0x12345);
}

// Two count bytes, 24 index bytes and 120 entries of 3 bytes make 386.
TEST(EngineImageTest, MoveLogRoundTripOf386Bytes) {
  MoveLog log;
  log.count = 13;
  for (int n = 0; n < kHandPlaces; ++n) log.index[n] = static_cast<std::int16_t>(n);
  // Cards run from 1 to 32 and reasons from 0 to 58. The periods share no factor, so no two of the
  // 120 entries carry the same pair.
  for (int n = 0; n < kMoveLogEntries; ++n)
    log.entries[n] = {0, static_cast<std::uint8_t>(n % 32 + 1), static_cast<std::uint8_t>(n % 59)};
  std::uint8_t bytes[kMoveLogBytes] = {};
  WriteMoveLog(log, bytes);
  EXPECT_EQ(WordAt(bytes, 0), 13);
  EXPECT_EQ(WordAt(bytes, 2 + 2 * 11), 11);
  // Entry 5 starts at 26 + 15 = 41, and its card is the second of three bytes.
  EXPECT_EQ(bytes[26 + 3 * 5 + 1], log.entries[5].card);
  EXPECT_EQ(bytes[kMoveLogBytes - 1], log.entries[119].reason);
  MoveLog read;
  ReadMoveLog(bytes, read);
  EXPECT_EQ(std::memcmp(&read, &log, sizeof log), 0);
}

TEST(EngineImageTest, AnEnginesStateSurvivesWritingAndReading) {
  TestRules rules;
  TrickEngine engine;
  engine.Init();
  engine.BindRules(rules.Record());
  engine.NewGame(false);
  DealHand(engine, 0, "XD HT KA K9 HA H9 PA PK XK X9 KB PD");
  engine.image.play.trickNumber = 1;
  engine.PlayCard(0, Card("PA"), 11);

  std::uint8_t bytes[kEngineImageBytes] = {};
  WriteEngineImage(engine.image, bytes);
  // The copy gets neither rules nor a new game, so what the checks find in it comes from the bytes
  // alone.
  TrickEngine copy;
  copy.Init();
  ReadEngineImage(bytes, copy.image);
  // PA has left the hand of twelve; the other eleven stand sorted with the plain suits first and
  // the trumps after them, from K9 up to HT.
  EXPECT_EQ(SeatHand(copy, 0), "H9 HA PK X9 XK K9 KA KB PD XD HT");
  EXPECT_EQ(copy.image.play.trickCards[0], Card("PA"));
  EXPECT_EQ(copy.image.playedMasks[kRankAce], 0x10);
}

}  // namespace
