// Who plays a computer seat's card, by the seat's player code and the game, and the booking of every card
// into the main engine and both builds.
//
// Player codes: 0 the human (its code only chooses the suggestions), 1 to 18 the simple Skat player, 19 to
// 33 the main engine, 34 to 43 the V4 build, 44 to 52 build B (the main engine while a build chooses
// nothing of its own). Null is always the simple player's game.
#include <cstring>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "frame/game_settings.h"
#include "frame/strings.h"
#include "games/skat/skat_table_controller.h"
#include "players/simple/simple_skat_player.h"
#include "players/skat/skat_engine.h"

namespace {

constexpr std::int16_t kFirstEngineCardPlayCode = 19;
constexpr std::int16_t kFirstEngineRamschCode = 24;
constexpr std::int16_t kFirstBuildCode = 34;
constexpr std::int16_t kFirstBuildBCode = 44;

// While a table's computer seats choose, the simple player's claim test plays out on that table.
class PlayOutOfTable {
 public:
  explicit PlayOutOfTable(SkatPlayOut& playOut) : previous_(SkatRecordPlayOut) { SkatRecordPlayOut = &playOut; }
  ~PlayOutOfTable() { SkatRecordPlayOut = previous_; }
  PlayOutOfTable(const PlayOutOfTable&) = delete;
  PlayOutOfTable& operator=(const PlayOutOfTable&) = delete;

 private:
  SkatPlayOut* previous_;
};

}  // namespace

// ---- The card of a computer seat.

bool SkatTableController::BuildChooses(std::int16_t code) const {
  const SkatBuildFacade* facade = BuildFacadeOf(code);
  return facade != nullptr && facade->ChoosesForSeats();
}

SkatCardPlayer SkatTableController::CardPlayerFor(std::uint8_t gameClass, std::int16_t code, bool isDeclarer,
                                                  bool thisSeat, bool buildChooses) {
  // Null is the simple player's game for every code.
  if (gameClass == kSkatClassNull) return SkatCardPlayer::Simple;
  const bool trumpGame = gameClass == kSkatClassGrand || gameClass == kSkatClassSuit;
  if (isDeclarer && !trumpGame) return SkatCardPlayer::None;
  if (!trumpGame && gameClass != kSkatClassRamsch) return SkatCardPlayer::None;
  if (code >= kFirstBuildCode && buildChooses) return SkatCardPlayer::Build;
  // The codes below the engine's (1 to 8 included, which have no player of their own) play simply.
  if (code < kFirstEngineCardPlayCode) return SkatCardPlayer::Simple;
  if (gameClass == kSkatClassRamsch)
    return code < kFirstEngineRamschCode ? SkatCardPlayer::Simple : SkatCardPlayer::Engine;
  // A defender in a Grand played for the seat after another takes the simple player's Grand defence.
  if (!isDeclarer && gameClass == kSkatClassGrand && !thisSeat) return SkatCardPlayer::Simple;
  return SkatCardPlayer::Engine;
}

bool SkatTableController::PlayComputerSeat(std::int16_t seat, bool& claim) {
  claim = false;
  if (!IsSeat(seat) || computerSeat[seat] == 0 || record == nullptr) return false;
  const PlayOutOfTable thisTable(playOut);
  const bool declarerPlays = seat == record->declarer && record->gameClass != kSkatClassRamsch;
  if (declarerPlays) {
    ComputerDeclarerCard(seat, 1, claim);
  } else {
    ComputerDefenderCard(seat, 1, claim);
  }
  return true;
}

bool SkatTableController::PlayNextComputerSeat(std::int16_t seat, bool& claim) {
  claim = false;
  if (!IsSeat(seat) || computerSeat[seat] == 0 || record == nullptr) return false;
  const PlayOutOfTable thisTable(playOut);
  const bool declarerPlays = seat == record->declarer && record->gameClass != kSkatClassRamsch;
  if (declarerPlays) {
    ComputerDeclarerCard(seat, 0, claim);
  } else {
    ComputerDefenderCard(seat, 0, claim);
  }
  return true;
}

bool SkatTableController::MayPlaceCard(std::int16_t seat) const {
  if (record == nullptr || gameUnderWay == 0 || record->trickNumber < 1 || record->trickNumber > 10) return false;
  // One card per seat and trick.
  return record->trickCard[seat] == 0 && record->trickCardNatural[seat] == 0;
}

void SkatTableController::PlaySimpleCard(std::int16_t seat, bool isDeclarer) {
  (void)seat;
  SkatGameRecord& r = *record;
  switch (r.gameClass) {
    case kSkatClassNull: isDeclarer ? ChooseSimpleDeclarerNullCard(r) : ChooseSimpleDefenderNullCard(r); break;
    case kSkatClassGrand: isDeclarer ? ChooseSimpleDeclarerGrandCard(r) : ChooseSimpleDefenderGrandCard(r); break;
    case kSkatClassSuit: isDeclarer ? ChooseSimpleDeclarerSuitCard(r) : ChooseSimpleDefenderSuitCard(r); break;
    case kSkatClassRamsch: ChooseSimpleRamschCard(r); break;
    default: break;
  }
}

void SkatTableController::ComputerDeclarerCard(std::int16_t seat, std::int16_t thisSeat, bool& claim) {
  claim = false;
  if (!IsSeat(seat) || record == nullptr) return;
  SkatGameRecord& r = *record;
  const std::int16_t played = thisSeat == 0 ? NextSeatOfThree(seat) : seat;
  if (!MayPlaceCard(played)) return;
  const std::int16_t code = playerCode[seat];
  r.work = r.seats[played];
  r.seatToMove = static_cast<std::uint8_t>(played);

  switch (CardPlayerFor(r.gameClass, code, true, true, BuildChooses(code))) {
    case SkatCardPlayer::Simple: PlaySimpleCard(played, true); break;
    case SkatCardPlayer::Engine: PlayByEngine(played, true, claim); break;
    case SkatCardPlayer::Build: PlayByAlternativeEngine(played, true, claim); break;
    case SkatCardPlayer::None:
      // The declarer's routine has no Ramsch road.
      ReportProgramFault("Ramsch 1");
      return;
  }
  FinishComputerCard(played, r.work, "ESP card OOP", "ESP-LIB card OOP");
}

void SkatTableController::ComputerDefenderCard(std::int16_t seat, std::int16_t thisSeat, bool& claim) {
  claim = false;
  if (!IsSeat(seat) || record == nullptr) return;
  SkatGameRecord& r = *record;
  const bool table = thisSeat != 0;
  const std::int16_t played = table ? seat : NextSeatOfThree(seat);
  if (!MayPlaceCard(played)) return;
  const std::int16_t code = playerCode[seat];
  r.work2 = r.seats[played];
  r.seatToMove = static_cast<std::uint8_t>(played);

  std::uint8_t savedTrick[3], savedNatural[3];
  std::memcpy(savedTrick, r.trickCard, 3);
  std::memcpy(savedNatural, r.trickCardNatural, 3);
  // The defenders' players play from the place of the seat before: the record's numbering turns back one
  // seat while they choose.
  const bool wasTurnedBack = recordTurnedBack;
  if (table) {
    RotateRecordBack();
    recordTurnedBack = true;
  }

  switch (CardPlayerFor(r.gameClass, code, false, table, BuildChooses(code))) {
    case SkatCardPlayer::Simple: PlaySimpleCard(played, false); break;
    case SkatCardPlayer::Engine: PlayByEngine(played, false, claim); break;
    case SkatCardPlayer::Build: PlayByAlternativeEngine(played, false, claim); break;
    case SkatCardPlayer::None: break;
  }
  if (table) {
    RotateRecordForward();
    recordTurnedBack = wasTurnedBack;
    for (std::int16_t other = 0; other < 3; ++other) {
      if (other == played) continue;
      r.trickCard[other] = savedTrick[other];
      r.trickCardNatural[other] = savedNatural[other];
    }
  }
  // In Null a defender's claim is the engine's test that the declarer must take a trick.
  if (r.gameClass == kSkatClassNull) claim = engine->DeclarerHoldsAllTricks();
  if (table) {
    FinishComputerCard(played, r.work2, "Human card", "Mit-LIB card OOP");
  } else {
    FinishComputerCard(played, r.work2, "", "");
  }
}

void SkatTableController::FinishComputerCard(std::int16_t seat, SkatSeatRecord& copy, const char* engineTag,
                                             const char* buildTag) {
  SkatGameRecord& r = *record;
  if (r.gameClass == kSkatClassNull) r.trickCard[seat] = SkatCardFromDisplayOrder(r.trickCardNatural[seat]);
  const std::uint8_t card = r.trickCard[seat];
  if (card != 0) {
    if (r.gameClass != kSkatClassNull) CorrectCountsForCard(copy, r.seats[seat], card);
    BookCardIntoEngines(seat, engineTag, buildTag);
  }
  r.seats[seat] = copy;
}

void SkatTableController::RotateRecordBack() {
  SkatGameRecord& r = *record;
  auto before = [](std::uint8_t seat) {
    return static_cast<std::uint8_t>(seat == 0 ? 2 : (seat > 2 ? seat : seat - 1));
  };
  r.seatToMove = before(r.seatToMove);
  r.leader = before(r.leader);
  r.declarer = before(r.declarer);
  for (std::uint8_t* triple : {r.trickCard, r.voidMask, r.trickCardNatural}) {
    const std::uint8_t first = triple[0];
    triple[0] = triple[1];
    triple[1] = triple[2];
    triple[2] = first;
  }
}

void SkatTableController::RotateRecordForward() {
  SkatGameRecord& r = *record;
  auto after = [](std::uint8_t seat) {
    return static_cast<std::uint8_t>(seat >= 2 ? (seat == 2 ? 0 : seat) : seat + 1);
  };
  r.seatToMove = after(r.seatToMove);
  r.leader = after(r.leader);
  r.declarer = after(r.declarer);
  for (std::uint8_t* triple : {r.trickCard, r.voidMask, r.trickCardNatural}) {
    const std::uint8_t last = triple[2];
    triple[2] = triple[1];
    triple[1] = triple[0];
    triple[0] = last;
  }
}

void SkatTableController::CorrectCountsForCard(SkatSeatRecord& copy, const SkatSeatRecord& stored, std::uint8_t card) {
  const auto bit = static_cast<std::uint8_t>(1 << RecordSuitOf(card));
  auto correct = [bit](std::uint8_t& count, std::uint8_t& mask, std::uint8_t storedCount) {
    if (count != storedCount || count == 0) return;
    --count;
    mask = static_cast<std::uint8_t>(mask & ~bit);
  };
  switch (card & 7) {
    case 7: correct(copy.aceCount, copy.aceMask, stored.aceCount); break;
    case 6: correct(copy.tenCount, copy.tenMask, stored.tenCount); break;
    case 0: correct(copy.jackCount, copy.jackMask, stored.jackCount); break;
    default: break;
  }
}

void SkatTableController::PlayByEngine(std::int16_t seat, bool isDeclarer, bool& claim) {
  claim = false;
  SkatGameRecord& r = *record;
  engine->BeginSeatTurn(seat);
  engine->illegalChoice = 0;
  engine->ChooseAndPlayCard(seat, claim);
  // The engine plays no card that does not follow; one it chose is the program's fault (its lowest legal
  // card went in its place).
  if (engine->illegalChoice != 0) {
    ReportProgramFault("Richtige Karte");
    engine->illegalChoice = 0;
  }
  const auto engineCard = static_cast<std::uint8_t>(engine->image.play.trickCards[seat]);
  const std::uint8_t card = FromEngineOrder(engineCard);
  SkatSeatRecord& copy = isDeclarer ? r.work : r.work2;
  const int place = RecordPlaceOf(copy, card);
  if (place < 0) {
    ShowDebugValue(" wrong transfer :", engineCard);
    return;
  }
  r.PlayCardAtPosition(copy, static_cast<std::int16_t>(place));
}

SkatBuildFacade* SkatTableController::BuildFacadeOf(std::int16_t code) const {
  if (code < kFirstBuildCode) return nullptr;
  return code < kFirstBuildBCode ? static_cast<SkatBuildFacade*>(v4Facade) : bFacade;
}

void SkatTableController::PlayByAlternativeEngine(std::int16_t seat, bool isDeclarer, bool& claim) {
  claim = false;
  SkatGameRecord& r = *record;
  SkatBuildFacade* facade = BuildFacadeOf(playerCode[seat]);
  if (facade == nullptr) return;
  const std::int16_t mapped = MapCodeForBuilds(playerCode[seat]);
  // The build's engine as it stood before its choice, for a miss.
  void* before = nullptr;
  std::int32_t size = 0;
  facade->SaveSnapshot(before, size, session, GlobalDokoSettings);
  std::int16_t engineCard = 0;
  switch (r.gameClass) {
    case kSkatClassNull: engineCard = facade->ChooseCardNull(mapped, seat, isDeclarer, claim, r); break;
    case kSkatClassSuit: engineCard = facade->ChooseCardSuit(mapped, seat, isDeclarer, claim); break;
    case kSkatClassGrand: engineCard = facade->ChooseCardGrand(mapped, seat, isDeclarer, claim); break;
    case kSkatClassRamsch: engineCard = facade->ChooseCardRamsch(mapped, seat, isDeclarer, claim); break;
    default: break;
  }
  SkatSeatRecord& copy = isDeclarer ? r.work : r.work2;
  // Null writes the simple player's card into the record itself.
  if (r.gameClass == kSkatClassNull) {
    facade->DropSnapshot(before);
    return;
  }
  const bool held =
      IsCard(engineCard) && RecordPlaceOf(copy, FromEngineOrder(static_cast<std::uint8_t>(engineCard))) >= 0;
  // The rules first: the main engine holds the same hand and trick.
  if (held && engine->IsLegalCard(seat, engineCard) == 1) {
    facade->DropSnapshot(before);
    r.PlayCardAtPosition(
        copy, static_cast<std::int16_t>(RecordPlaceOf(copy, FromEngineOrder(static_cast<std::uint8_t>(engineCard)))));
    return;
  }
  // A miss: the build knows nothing of its choice, and the seat's card comes from the simple player; the
  // card is booked into every engine as one they did not choose.
  facade->RestoreSnapshot(before);
  ++buildMisses;
  claim = false;
  PlaySimpleCard(seat, isDeclarer);
}

// ---- Booking into every engine.

bool SkatTableController::BookCardIntoEngines(std::int16_t seat, const char* engineTag, const char* buildTag) {
  auto fault = [](const char* tag) {
    if (tag != nullptr && tag[0] != 0) ReportProgramFault(tag);
  };
  const std::uint8_t card = record->trickCard[seat];
  if (card == 0) return true;
  const std::uint8_t engineCard = ToEngineOrder(card);
  bool booked = true;
  if (engine->image.play.trickCards[seat] == 0) {
    // The rules first: a card the main engine would refuse goes into no engine.
    if (engine->IsLegalCard(seat, engineCard) != 1) {
      fault(engineTag);
      return false;
    }
    engine->BeginSeatTurn(seat);
    engine->trialMode = 0;
    // A legal card the main engine still refuses is a program fault; the builds take it all the same, so
    // that they stay in step with the table.
    if (!engine->PlayCard(seat, engineCard, kReasonHumanCard)) {
      fault(engineTag);
      booked = false;
    }
  }
  if (!BuildsTakeCard(engineCard, seat)) {
    fault(buildTag);
    booked = false;
  }
  return booked;
}

bool SkatTableController::BuildsTakeCard(std::int16_t engineCard, std::int16_t seat) {
  const bool b = bFacade->CardPlayed(engineCard, seat);
  const bool v4 = v4Facade->CardPlayed(engineCard, seat);
  return b && v4;
}

// ---- Snapshots of the builds around a look-ahead.

bool SkatTableController::SaveAlternativeEngineSnapshots() {
  std::int32_t size = 0;
  if (!v4Facade->SaveSnapshot(SkatV4SnapshotHandle, size, session, nullptr)) return false;
  if (bFacade->SaveSnapshot(SkatEngineBSnapshotHandle, size, session, nullptr)) return true;
  v4Facade->DropSnapshot(SkatV4SnapshotHandle);
  return false;
}

void SkatTableController::RestoreAlternativeEngineSnapshots() {
  v4Facade->RestoreSnapshot(SkatV4SnapshotHandle);
  bFacade->RestoreSnapshot(SkatEngineBSnapshotHandle);
}
