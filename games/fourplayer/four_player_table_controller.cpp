/*
 * Carries a table of four through its session: it shuffles and deals, keeps track of dealer,
 * leader and claims, stores the score list and settles the money. NewSession resets the state and
 * starts an empty list; StartDeal then either shuffles the deck or restores savedDeck, and passes
 * the hands on through HandToEngine. Card play itself is left to virtual methods whose versions
 * here do nothing or give a neutral answer. The table owns the score list block, which may move
 * whenever it is resized, so scoreList must be read afresh after an entry is added or removed.
 */
#include "games/fourplayer/four_player_table_controller.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/record_layout.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/skat/skat_money.h"

namespace {

// Room types whose leaving settles the stake, and the end types of the table state on leaving.
constexpr std::int16_t kFirstStakeRoom = 2;
constexpr std::int16_t kLastStakeRoom = 8;
constexpr std::int16_t kEndAbandoned = 1;

}  // namespace

FourPlayerTableController::~FourPlayerTableController() {
  if (scoreList != nullptr) {
    FreeBlock(scoreList);
    scoreList = nullptr;
  }
}

void FourPlayerTableController::Init(SessionState* newSession, bool statsFlag, std::int16_t seatCards) {
  TableController::Init(newSession);
  cardsPerSeat = seatCards;
  statisticsOn = statsFlag ? 1 : 0;
  playTime = 0;
  keepScoreList = 1;
  showTricks = 1;
  roomType = 0;
  NewSession();
  for (std::int16_t& w : reservedB) w = 0;
}

void FourPlayerTableController::SetPlayTime(std::int32_t seconds) { playTime = seconds; }

void FourPlayerTableController::NewSession() {
  // The filler 33 is not 0, so Shuffle would treat these places as holding cards; only 0 marks an
  // empty place.
  std::memset(deck, kNoDealCard, sizeof(deck));
  // The remainder is taken before abs, which therefore sees only -3 to 3. A deal that is not a
  // replay advances the dealer first, so the first such deal belongs to the seat after this one.
  dealer = static_cast<std::int16_t>(std::abs(RandomNumber() % kFourSeats));
  trickPending = 0;
  bockGamesLeft = 0;
  claimFlag = 0;
  claimSeat = -1;
  pointsOutAtClaim = 0;
  ResetTrickState();
  for (std::int16_t& n : solosPlayed) n = 0;
  gameCounter = 0;
  reservedC = 0;
  SetComputerSeats(false, true, true, true);
  NewScoreList();
  AfterNewSession();
}

namespace {

// The positions of drawn numbers that all lie in 0..32767, as the program's generator gives them: each one's
// remainder by the 48 places, as x - 48 * (x / 16 / 3) with the division by 3 a 16-bit multiplication.
// False when a number lies outside.
std::uint16_t SmallNumberPosition(std::uint32_t x) {
  // 21846 / 65536 is a hair above one third, and x / 16 is at most 2047 here, too small for the
  // excess to reach the next whole number. For x = 100: 100 / 16 = 6, 6 * 21846 = 131076, shifted
  // by 16 gives 2, and 100 - 2 * 48 = 4.
  return static_cast<std::uint16_t>(x - ((x >> 4) * 21846u >> 16) * 48u);
}

bool SmallNumberPositions(const int (&numbers)[2 * kFourPlayerShuffleSwaps],
                          std::uint16_t (&positions)[2 * kFourPlayerShuffleSwaps]) {
  // The shift by 4 and the factor for one third are fixed to 48 = 16 * 3, so another number of
  // places needs new arithmetic.
  static_assert(kDealPlaces == 48);
  constexpr int kCount = 2 * kFourPlayerShuffleSwaps;
  int i = 0;
  // Collects the bits of all numbers. A negative number or one above 32767 leaves a bit above the
  // low 15 set, and the final test then rejects the whole batch; the positions written by then
  // must not be used.
  std::uint32_t any = 0;
#if defined(__SSE2__)
  // Eight numbers at a time, in 16-bit lanes (a number that does not fit makes `any` refuse them all).
  __m128i anyLanes = _mm_setzero_si128();
  const __m128i third = _mm_set1_epi16(21846);
  const __m128i places = _mm_set1_epi16(48);
  // Of the 1300 numbers this loop takes 1296, and the plain loop below does the last 4. Without
  // SSE2 the plain loop does them all.
  for (; i + 8 <= kCount; i += 8) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(numbers + i));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(numbers + i + 4));
    anyLanes = _mm_or_si128(anyLanes, _mm_or_si128(low, high));
    // Packing saturates a number that does not fit in 16 bits, which would give a wrong position;
    // the bits gathered in anyLanes make sure such a batch is refused.
    const __m128i x = _mm_packs_epi32(low, high);
    // The high half of the 16-bit product is the same as the shift by 16 in SmallNumberPosition.
    const __m128i quotient = _mm_mulhi_epu16(_mm_srli_epi16(x, 4), third);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(positions + i), _mm_sub_epi16(x, _mm_mullo_epi16(quotient, places)));
  }
  std::uint32_t lanes[4];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), anyLanes);
  any = lanes[0] | lanes[1] | lanes[2] | lanes[3];
#endif
  for (; i < kCount; ++i) {
    const auto x = static_cast<std::uint32_t>(numbers[i]);
    any |= x;
    positions[i] = SmallNumberPosition(x);
  }
  return any <= 0x7FFFu;
}

}  // namespace

void FourPlayerTableController::Shuffle() {
  int numbers[2 * kFourPlayerShuffleSwaps];
  RandomNumbers(numbers, 2 * kFourPlayerShuffleSwaps);
  // A place without a card never moves: a drawn position passes on to the next place that holds one. The
  // swaps never move an empty place, so where each position passes on to is worked out once.
  std::uint8_t holding[kDealPlaces];
  int next = -1;
  // Going down from the last place, `next` is the nearest place at or above the position that
  // holds a card. The second round lets empty places at the end wrap to the first card: with
  // places 46 and 47 empty and place 0 filled, round one leaves 255 for them and round two sets
  // them to 0.
  for (int round = 0; round < 2; ++round)
    for (int position = kDealPlaces - 1; position >= 0; --position) {
      if (deck[position] != 0) next = position;
      holding[position] = static_cast<std::uint8_t>(next);
    }
  // `next` is still -1 only when the whole deck is empty. All entries of `holding` would then be
  // 255, far outside the deck, so the swaps are skipped.
  if (next >= 0) {
    std::uint16_t positions[2 * kFourPlayerShuffleSwaps];
    // Both ways give the same positions for numbers in 0..32767; the slower one below also takes
    // negative and larger numbers.
    if (!SmallNumberPositions(numbers, positions)) {
      // A drawn number's size, taken without sign: the positions are its remainder.
      for (int i = 0; i < 2 * kFourPlayerShuffleSwaps; ++i) {
        const unsigned u = static_cast<unsigned>(numbers[i]);
        // Negating as unsigned also works for the smallest int, whose positive value does not fit
        // in an int. A drawn -50 becomes 50 and gives position 2.
        positions[i] = static_cast<std::uint16_t>((numbers[i] < 0 ? 0u - u : u) % static_cast<unsigned>(kDealPlaces));
      }
    }
    // The swaps depend on each other and must run in the order drawn. Both positions may lead to
    // the same place, and that swap changes nothing.
    for (int n = 0; n < kFourPlayerShuffleSwaps; ++n) {
      const int a = holding[positions[2 * n]];
      const int b = holding[positions[2 * n + 1]];
      std::swap(deck[a], deck[b]);
    }
  }
  // Keeps the shuffled order, which StartDeal copies back for a replay.
  std::memcpy(savedDeck, deck, sizeof(deck));
}

void FourPlayerTableController::GetDealer(std::int16_t& seat) { seat = dealer; }
void FourPlayerTableController::AdvanceDealer() { dealer = NextSeatOf(dealer); }

bool FourPlayerTableController::IsNetworkTable(std::int16_t) { return SessionLink().IsClubTableJoined(); }

void FourPlayerTableController::GetSeatNameText(std::string& text, std::int16_t seat) {
  if (IsSeat(seat) && !hostedSeatNames[static_cast<std::size_t>(seat)].empty()) {
    text = hostedSeatNames[static_cast<std::size_t>(seat)];
    return;
  }
  TableController::GetSeatNameText(text, seat);
}

void FourPlayerTableController::SetSeatPlayer(std::int16_t code, std::int16_t seat) {
  if (IsSeat(seat)) playerCodes[seat] = code;
}

void FourPlayerTableController::GetSeatPlayer(std::int16_t& code, std::int16_t seat) {
  code = IsSeat(seat) ? playerCodes[seat] : 0;
}

void FourPlayerTableController::GetSeatCards(SeatCards& cards, std::int16_t seat) {
  cards.fill(0);
  if (!IsSeat(seat)) return;
  // The count is held to 0..12, so the copy cannot run into the next seat's places; what is not
  // copied stays 0.
  const int n = cardsPerSeat < 0 ? 0 : (cardsPerSeat > kPlacesPerSeat ? kPlacesPerSeat : cardsPerSeat);
  std::memcpy(cards.data(), deck + kPlacesPerSeat * seat, static_cast<std::size_t>(n));
}

void FourPlayerTableController::StartNewGame(bool replay) { StartDeal(replay); }

void FourPlayerTableController::StartDeal(bool replay) {
  gameRecorded = 0;
  endedEarly = 0;
  claimFlag = 0;
  pointsOutAtClaim = 0;
  reservedC = 0;
  claimSeat = -1;
  ResetTrickState();
  kindSettled = 0;
  // A replay keeps the game counter and the dealer, so the same cards meet the same seating. Only
  // a new deal counts a game, moves the dealer on and shuffles.
  if (replay) {
    std::memcpy(deck, savedDeck, sizeof(deck));
  } else {
    ++gameCounter;
    AdvanceDealer();
    Shuffle();
  }
  leader = -1;
  previousLeader = -1;
  // Comes last, when the deck, the dealer and the cleared trick state are all in place for the
  // hook.
  for (std::int16_t s = 0; s < kFourSeats; ++s) HandToEngine(s);
}

void FourPlayerTableController::ResetTrickState() {
  // -1 stands for no seat in these fields, since 0 is a real seat.
  povertySeat = -1;
  povertyTaker = -1;
  throwInSeat = -1;
  sauSeat = -1;
  supersauSeat = -1;
  povertyTrumps = 0;
  std::memset(povertyCards, 0, sizeof(povertyCards));
}

void FourPlayerTableController::SetComputerSeats(bool seat0, bool seat1, bool seat2, bool seat3) {
  computerFlags[0] = seat0 ? 1 : 0;
  computerFlags[1] = seat1 ? 1 : 0;
  computerFlags[2] = seat2 ? 1 : 0;
  computerFlags[3] = seat3 ? 1 : 0;
}

bool FourPlayerTableController::IsGameEndByPoints() { return false; }

bool FourPlayerTableController::CheckTimeLimit(bool& compulsoryPending) {
  compulsoryPending = false;
  return false;
}

std::int16_t FourPlayerTableController::SeatTookTrick(std::int16_t) { return -1; }
void FourPlayerTableController::GetCardsLeft(std::int16_t (&)[4]) {}

bool FourPlayerTableController::ComputerCard(std::int16_t, bool& announced, bool& changed, bool& claim) {
  announced = changed = claim = false;
  return false;
}

bool FourPlayerTableController::PlayComputerSeat(std::int16_t seat, bool& announced, bool& changed, bool& claim) {
  if (!IsSeat(seat) || computerFlags[seat] == 0) {
    // The flags are cleared on refusal too, so a caller never reads values left from an earlier
    // seat.
    announced = changed = claim = false;
    return false;
  }
  return ComputerCard(seat, announced, changed, claim);
}

void FourPlayerTableController::RemoveCardFromDeal(std::int16_t) {}

void FourPlayerTableController::TrickShown(bool clear) {
  // The play-out runs before ClearTrick, while the trick is still there to be read.
  if (statisticsOn != 0 && session != nullptr && session->ownStatistics != 0) PlayOutTrickForStatistics();
  if (clear) ClearTrick();
}

bool FourPlayerTableController::PlayNextComputerSeat(bool& announced, bool& changed, std::int16_t& seatClaiming) {
  seatClaiming = -1;
  announced = changed = false;
  // True tells the caller to stop asking, so a loop over the computer seats ends at once with this
  // version.
  return true;
}

void FourPlayerTableController::CompleteTrickAndLead(std::int16_t seat) { leader = seat; }

std::int16_t FourPlayerTableController::FindSeatOfOtherParty(std::int16_t) { return -1; }

bool FourPlayerTableController::NextPossibleAnnouncement(std::int16_t, std::int16_t& level) {
  level = -1;
  return false;
}

std::int16_t FourPlayerTableController::LastEntryResult() {
  const std::int32_t n = ScoreListEntries(scoreList);
  FourPlayerScoreEntry entry;
  if (n <= 0 || !ReadScoreListEntry(scoreList, n - 1, entry)) return 0;
  // Seat 0 comes first, so its value is the answer unless it is 0: values -5, 5, -5, 5 give -5. A
  // game in which all seats have 0 gives 0, the same as an empty list.
  for (std::int16_t value : entry.seatValues)
    if (value != 0) return value;
  return 0;
}

bool FourPlayerTableController::LastEntryWon() {
  const std::int32_t n = ScoreListEntries(scoreList);
  FourPlayerScoreEntry entry;
  if (n <= 0 || !ReadScoreListEntry(scoreList, n - 1, entry)) return false;
  // Asks about seat 0, the human; the -1 of an unused winner slot does not match.
  for (std::int16_t winner : entry.winners)
    if (winner == 0) return true;
  return false;
}

void FourPlayerTableController::RegisterClaim(std::int16_t, std::int16_t seat) {
  claimFlag = 1;
  claimSeat = seat;
  // The points not yet taken when the claim is made: with 240 in the deck and 150 taken, 90 are
  // out. Both numbers come from virtual methods, and with the versions here the result is 240.
  pointsOutAtClaim = static_cast<std::int16_t>(DeckPoints() - PointsTaken());
}

// Only marks the game as recorded; nothing is written to the score list here.
void FourPlayerTableController::GiveUp(std::int16_t, std::int16_t) { gameRecorded = 1; }

void FourPlayerTableController::NewScoreList() {
  void* list = scoreList == nullptr ? AllocBlock(kNewFourPlayerListBytes) : ResizeBlock(scoreList, kNewFourPlayerListBytes);
  if (list == nullptr) {
    RequestQuit();
    return;
  }
  scoreList = list;
  // The zero count is what empties a reused block; its old entry bytes are not wiped.
  StoreScoreListHeader(scoreList, FourPlayerScoreHeader{});
}

void FourPlayerTableController::SetScoreList(void* list) {
  // Handing in the current list again must do nothing, or the block would be freed and then kept.
  // Any other block passes into the table's ownership, and the old one is freed.
  if (list == scoreList) return;
  if (scoreList != nullptr) FreeBlock(scoreList);
  scoreList = list;
}

std::int32_t FourPlayerTableController::ScoreEntryCount() const { return ScoreListEntries(scoreList); }

bool FourPlayerTableController::CopyScoreEntry(const void* entryImage) {
  if (scoreList == nullptr) return false;
  const std::int32_t n = ScoreListEntries(scoreList);
  // Room for the n entries, the new one and the spare one the list always keeps. The first entry
  // takes a new list from 224 to 36 + 2 * 188 = 412 bytes.
  const std::size_t needed = kFourPlayerListHeaderBytes + static_cast<std::size_t>(n + 2) * kFourPlayerListEntryBytes;
  void* grown = GetBlockSize(scoreList) >= needed ? scoreList : ResizeBlock(scoreList, needed);
  if (grown == nullptr) return false;
  scoreList = grown;
  std::memcpy(static_cast<std::uint8_t*>(scoreList) + kFourPlayerListHeaderBytes +
                  static_cast<std::size_t>(n) * kFourPlayerListEntryBytes,
              entryImage, kFourPlayerListEntryBytes);
  // Only the count changes, and only after the entry's bytes are in place. Totals, wins and losses
  // are not touched here; they are booked through BookScoreEntry.
  FourPlayerScoreHeader header = ScoreListHeader(scoreList);
  header.entryCount = n + 1;
  StoreScoreListHeader(scoreList, header);
  return true;
}

void FourPlayerTableController::RemoveLastEntryBlock() {
  const std::int32_t n = ScoreListEntries(scoreList);
  if (n <= 0) return;
  FourPlayerScoreHeader header = ScoreListHeader(scoreList);
  header.entryCount = n - 1;
  StoreScoreListHeader(scoreList, header);
  // Leaves n - 1 entries and one spare: removing the only entry gives 36 + 188 = 224 bytes, the
  // size of a new list. The totals keep the removed game until its booking is taken back.
  const std::size_t size = kFourPlayerListHeaderBytes + static_cast<std::size_t>(n) * kFourPlayerListEntryBytes;
  // If shrinking fails, the larger block stays in use; the lowered count already hides the entry.
  if (void* shrunk = ResizeBlock(scoreList, size)) scoreList = shrunk;
}

void FourPlayerTableController::SetResultMark(std::int16_t mark) { resultMark = mark; }

bool FourPlayerTableController::SettleGameMoney(std::int16_t seat, std::int32_t amount, bool useFirstTotal) {
  if (!StoryMode || session == nullptr) return true;
  if (IsMoneyGame()) {
    // Stays 0 when there is no entry or the seat is not valid, and then no money moves.
    std::int32_t points = 0;
    if (useFirstTotal) {
      points = ScoreListHeader(scoreList).totals[0];
    } else {
      FourPlayerScoreEntry entry;
      const std::int32_t n = ScoreListEntries(scoreList);
      if (n > 0 && IsSeat(seat) && ReadScoreListEntry(scoreList, n - 1, entry)) points = entry.seatValues[seat];
    }
    // A result of -13 points at a stake of 10 gives -130, so 130 is subtracted. The answer is
    // false only when the balance has fallen below 0; exactly 0 still counts as solvent.
    const std::int32_t cents = points * StakePerPoint;
    if (cents > 0) session->AddMoney(cents);
    if (cents < 0) session->SubtractMoney(-cents);
    return session->GetMoney() >= 0;
  }
  const bool over = SessionLink().IsSeriesOver(scoreList, static_cast<std::int16_t>(GameIndex()));
  const bool league = session->sessionMode == kLeague || session->sessionMode == kCup;
  // Outside money games the points do not matter: the fixed amount is paid to the human alone, for
  // result mark 1, once the series is over or in a league or cup session.
  if ((over || league) && seat == 0 && resultMark == 1) session->AddMoney(amount);
  return true;
}

bool FourPlayerTableController::SettleRoomGameEnd(std::int16_t seat, std::int16_t endType, std::int16_t room,
                                                  std::int32_t amount) {
  if (room < kFirstStakeRoom || room > kLastStakeRoom) return true;
  const bool money = IsMoneyGame();
  switch (endType) {
    case kEndAbandoned:
      if (!money) return true;
      if (scoreList != nullptr) {
        FourPlayerScoreHeader header = ScoreListHeader(scoreList);
        // Replaces the human's running total instead of adding to it. It has to be stored before
        // the settle call, which reads this total back as the points to pay: -13 unless a derived
        // table says otherwise.
        header.totals[0] = AbandonedPoints();
        StoreScoreListHeader(scoreList, header);
      }
      return SettleGameMoney(seat, amount, scoreList != nullptr);
    case 2:
    case 3:
    case 6:
      if (!money) return true;
      // The claim is ended first because the settle call takes its points from the newest entry of
      // the list.
      EndGameByClaim(0, 0, -1);
      return SettleGameMoney(seat, amount, false);
    case 4:
    case 5:
    case 10:
      // The reverse of the cases above: a money table settles nothing here, while other tables go
      // on to the fixed amount.
      return money ? true : SettleGameMoney(seat, amount, false);
    default:
      return true;
  }
}

void FourPlayerTableController::WriteBlockA(std::uint8_t (&bytes)[kBlockABytes]) const {
  LayoutWriter w(bytes, kBlockABytes);
  // Writing and reading go through the same field list, so the offsets of both directions cannot
  // drift apart.
  VisitBlockA(w, *this);
}

void FourPlayerTableController::ReadBlockA(const std::uint8_t (&bytes)[kBlockABytes]) {
  LayoutReader r(bytes, kBlockABytes);
  VisitBlockA(r, *this);
}

void CountFourPlayerSessionResult(FourPlayerStatistics& statistics, std::int16_t place, std::int16_t resultKind) {
  if (GlobalSessionState == nullptr || GlobalSessionState->ownStatistics == 0) return;
  std::int32_t* results = statistics.leagueResults;
  // The number of places that get a counter of their own; the chosen array needs one element more
  // for the total in front.
  int places = 6;
  if (resultKind == 8) {
    results = statistics.cupResults;
    places = 4;
  } else if (resultKind == 1) {
    results = statistics.tableResults;
    places = 4;
  }
  // Element 0 counts every session and the places follow from element 1, so place 2 raises
  // elements 0 and 3. A place out of range, such as -1, counts only in the total.
  ++results[0];
  if (place >= 0 && place < places) ++results[1 + place];
}
