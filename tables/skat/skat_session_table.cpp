/*
 * Lets a session drive a Skat table through plain calls, handing them to a SkatTableController,
 * and gives the session its tables and score lists by game kind. A game runs in a fixed order:
 * NewDeal, the bids, BeginGameRecord, Declare, then for each trick StartTrick, three cards and
 * CompleteTrick until the game is decided, and last ScoreGame. SimulateGames goes through that
 * order by itself with three computer seats. TableSessionGames takes kind 0 as Skat and kinds 1
 * and 2 as the four-player games, and works on the score lists without needing a table.
 */
#include "tables/skat/skat_session_table.h"

#include <cstring>

#include "frame/blocks.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/doko/doko_game_file.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/skat/skat_game_file.h"
#include "games/skat/skat_game_record.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "tables/fourplayer/four_player_session_table.h"

namespace {

constexpr std::int16_t kFirstRealBid = 18;
constexpr int kTricks = 10;
constexpr int kGamesPerBeep = 1000;

// Guards the controller's arrays of three, as the session's own arrays have room for four seats.
bool IsSkatSeat(std::int16_t seat) { return seat >= 0 && seat < 3; }

}  // namespace

SkatSessionTable::SkatSessionTable(SessionState* settings)
    : table_(std::make_unique<SkatTableController>()), settings_(settings) {
  // A constructor cannot return the failure, so it is kept here; MakeTable asks Ready() and drops
  // a table whose setup failed.
  ready_ = table_->Setup(settings, false);
}

// Defined here because deleting through the unique_ptr needs the complete controller type.
SkatSessionTable::~SkatSessionTable() = default;

TableController* SkatSessionTable::Controller() { return table_.get(); }

void SkatSessionTable::SetSeatPlayer(std::int16_t code, std::int16_t seat) { table_->SetSeatPlayer(code, seat); }

void SkatSessionTable::SetComputerSeats(const std::uint8_t (&computer)[4]) {
  // The fourth flag belongs to games of four and is ignored.
  table_->SetComputerSeats(computer[0] != 0, computer[1] != 0, computer[2] != 0);
}

void SkatSessionTable::NewDeal() {
  begun_ = false;
  table_->StartNewGame(false);
}

std::int16_t SkatSessionTable::Dealer() { return table_->dealer; }

void SkatSessionTable::Deal(std::uint8_t (&deck)[32]) { std::memcpy(deck, table_->storedDeck, 32); }

void SkatSessionTable::SeatCards(std::int16_t seat, std::uint8_t (&cards)[12]) {
  ::SeatCards all{};
  // The buffer starts zeroed, so entries the controller leaves alone reach the caller as 0. The
  // type is written with :: because the method of the same name hides it.
  table_->GetSeatCards(all, seat);
  std::memcpy(cards, all.data(), 12);
}

void* SkatSessionTable::ScoreList() { return table_->scoreList; }
void SkatSessionTable::SetScoreList(void* list) { table_->SetScoreList(list); }
void SkatSessionTable::NewScoreList() { table_->NewScoreList(); }
std::int32_t SkatSessionTable::ScoreListGames() { return SkatScoreEntryCount(table_->scoreList); }

// A seat outside 0 to 2 reads as 0, and SetBidValue ignores it.
std::int16_t SkatSessionTable::BidValue(std::int16_t seat) { return IsSkatSeat(seat) ? table_->bidLimits[seat] : 0; }

void SkatSessionTable::SetBidValue(std::int16_t seat, std::int16_t value) {
  if (IsSkatSeat(seat)) table_->bidLimits[seat] = value;
}

std::int16_t SkatSessionTable::CurrentBid() { return table_->currentBid; }
void SkatSessionTable::SetCurrentBid(std::int16_t value) { table_->currentBid = value; }

// Relies on an ascending ladder: the first greater value is the next one, so 18 is followed by 20.
// Entry 0 is passed over here and in IsLadderValueAbove. 0 means that the ladder has no higher
// value.
std::int16_t SkatSessionTable::NextBidValue(std::int16_t after) {
  for (int i = 1; i < SkatBidLadderCount; ++i)
    if (SkatBidLadder[i] > after) return SkatBidLadder[i];
  return 0;
}

bool SkatSessionTable::IsLadderValueAbove(std::int16_t value) {
  // A bid has to raise the current one, so even a ladder value equal to it is refused.
  if (value <= table_->currentBid) return false;
  for (int i = 1; i < SkatBidLadderCount; ++i)
    if (SkatBidLadder[i] == value) return true;
  return false;
}

void SkatSessionTable::BeginGameRecord(std::int16_t declarer, bool hand) {
  table_->BeginGameRecord(declarer, hand ? 1 : 0);
  begun_ = true;
}

std::int16_t SkatSessionTable::Declarer() { return table_->record != nullptr ? table_->record->declarer : -1; }

bool SkatSessionTable::Declare(std::int16_t word, std::int16_t card1, std::int16_t card2) {
  // A negative word replaces the caller's cards even if they were given; otherwise card1 == 0
  // stands for no choice. Both cards are replaced together, so card2 is not looked at by itself.
  if (word < 0 || card1 == 0) {
    std::int16_t skat1 = 0;
    std::int16_t skat2 = 0;
    SkatCards(skat1, skat2);
    if (word < 0 || card1 == 0) {
      card1 = skat1;
      card2 = skat2;
    }
  }
  return table_->DeclareGame(card1, card2, word);
}

bool SkatSessionTable::TakesDeclaration(std::int16_t declarer, std::int16_t word, std::int16_t card1,
                                        std::int16_t card2) {
  // Unlike in Declare, a negative word leaves given cards as they are. The parameters are copies,
  // so the caller's cards do not change.
  if (card1 == 0) SkatCards(card1, card2);
  return table_->TakesDeclarationOf(declarer, card1, card2, word);
}

std::int16_t SkatSessionTable::DeclarationWord() { return table_->declarationWord; }
bool SkatSessionTable::IsHandGame() { return table_->IsHandGame(); }

void SkatSessionTable::SkatCards(std::int16_t& card1, std::int16_t& card2) {
  card1 = table_->deck[kSkatPlace1];
  card2 = table_->deck[kSkatPlace2];
}

void SkatSessionTable::LaidAwayCards(std::int16_t& card1, std::int16_t& card2) { table_->GetPushedSkat(card1, card2); }

void SkatSessionTable::AllPassed() { table_->AllPassed(); }
void SkatSessionTable::StartTrick() { table_->PrepareCardPlay(true); }
// Without a record the answer is 0, which is also a seat number, so callers cannot tell the two
// apart; Declarer gives -1 in that case.
std::int16_t SkatSessionTable::Leader() { return table_->record != nullptr ? table_->record->leader : 0; }

std::int16_t SkatSessionTable::TrickCard(std::int16_t seat) {
  if (table_->record == nullptr || !IsSkatSeat(seat) || table_->record->trickCard[seat] == 0) return 0;
  const SkatGameRecord& r = *table_->record;
  // 0 is kept for "no card". Null games report the card from trickCardNatural; the other classes
  // store another order, which is converted before it leaves the table.
  return r.gameClass == kSkatClassNull ? r.trickCardNatural[seat] : SkatCardToDisplayOrder(r.trickCard[seat]);
}

std::int16_t SkatSessionTable::PlayComputerSeat(std::int16_t seat) {
  bool claim = false;
  table_->PlayComputerSeat(seat, claim);
  // The answer is read back from the trick, so 0 tells the caller that the seat's player laid no
  // card. The claim flag is dropped.
  return TrickCard(seat);
}

bool SkatSessionTable::MayPlayCard(std::int16_t seat, std::int16_t card) { return table_->MayPlayCard(seat, card); }

bool SkatSessionTable::PlaySeatCard(std::int16_t seat, std::int16_t card) {
  // Checked first: a refused card must not reach the controller, which reports a fault for it.
  return table_->MayPlayCard(seat, card) && table_->NetworkSeatCard(card, seat);
}

std::int16_t SkatSessionTable::CompleteTrick() {
  table_->CompleteTrick();
  return Leader();
}

bool SkatSessionTable::IsGameDecided() { return table_->IsGameDecided(); }
bool SkatSessionTable::GameScored() { return table_->gameScored != 0; }
void SkatSessionTable::ScoreGame(bool givenUp) { table_->ScoreFinishedGame(givenUp ? 1 : 0, table_->endedEarly); }
bool SkatSessionTable::LastGameResult(SessionGameResult& result) {
  // On false the result is left untouched. The value comes from the score list's last entry but
  // the rest from the current record, so ask before the next game's record is begun.
  if (table_->record == nullptr || SkatScoreEntryCount(table_->scoreList) < 1) return false;
  const SkatGameRecord& r = *table_->record;
  result.declarer = r.declarer;
  result.value = table_->LastEntryResult();
  result.withTopJack = r.withTopJack != 0;
  result.schneider = r.schneider != 0;
  result.schwarz = r.schwarz != 0;
  result.matadors = r.matadors;
  result.grandBase24 = r.grandBase24 != 0;
  result.bockGames = table_->bockGamesLeft;
  return true;
}

bool SkatSessionTable::EndGameByClaim(std::int16_t seat) { return table_->EndGameByClaim(seat, 0, -1); }
bool SkatSessionTable::EndGameEarly(std::int16_t seat) { return table_->EndGameEarly(seat); }
void SkatSessionTable::AnswerClaim(bool yes, std::int16_t seat) { table_->RegisterClaim(yes ? 1 : 0, seat); }
void SkatSessionTable::SayKontraOrRe(std::int16_t seat) { table_->SayKontraOrRe(seat); }

// Every seat a computer seat: the deal, the bidding by the seats' limits (the forehand's, the
// middlehand's and the dealer's decide the declarer, the greater of the forehand's and the dealer's the
// bid), the declaration, ten tricks and the scoring; a game nobody plays, or no game the declarer finds, is
// scored as passed.
void SkatSessionTable::SimulateGames(const std::int32_t (&codes)[4], std::int32_t games, std::int64_t& misses) {
  SkatTableController& t = *table_;
  t.NewScoreList();
  t.SetComputerSeats(true, true, true);
  for (std::int16_t seat = 0; seat < 3; ++seat) t.SetSeatPlayer(static_cast<std::int16_t>(codes[seat]), seat);
  // Without settings the games run as if Ramsch were off, and a deal without a declarer is scored
  // as passed.
  const bool ramsch = settings_ != nullptr && settings_->skatRamsch != 0;
  for (std::int32_t game = 0; game < games; ++game) {
    NewDeal();
    const std::int16_t forehand = NextSeatOfThree(t.dealer);
    const std::int16_t middlehand = NextSeatOfThree(forehand);
    const std::int16_t dealer = t.dealer;
    const std::int16_t lf = t.bidLimits[forehand];
    const std::int16_t lm = t.bidLimits[middlehand];
    const std::int16_t ld = t.bidLimits[dealer];
    std::int16_t declarer = forehand;
    // The strict comparisons with the forehand's limit leave a tie with the forehand; a tie
    // between the other two goes to the middlehand.
    if (lm > lf)
      declarer = lm >= ld ? middlehand : dealer;
    else
      declarer = ld > lf ? dealer : forehand;
    // Limits of 18 for the forehand, 30 for the middlehand and 20 for the dealer make the
    // middlehand declarer at 20.
    std::int16_t bid = lf > ld ? lf : ld;
    if (bid < kFirstRealBid) {
      // With limits 0, 24 and 0 the greater of the two outer limits is 0, but the middlehand can
      // still open and plays at 18. If the declarer's own limit is below 18 too, nobody plays.
      if (t.bidLimits[declarer] >= kFirstRealBid)
        bid = kFirstRealBid;
      else
        declarer = -1;
    }
    if (declarer < 0 && !ramsch) {
      t.AllPassed();
    } else {
      // With Ramsch on, a deal without a declarer gets here as well and is begun with declarer -1
      // and no bid.
      t.currentBid = declarer < 0 ? kNoBid : bid;
      BeginGameRecord(declarer, false);
      if (!t.DeclareGame(t.deck[kSkatPlace1], t.deck[kSkatPlace2], -1)) {
        t.AllPassed();
      } else {
        // Checked before each trick, so a game decided early ends without playing the remaining
        // ones.
        while (!t.IsGameDecided() && t.record->trickNumber <= kTricks) {
          t.PrepareCardPlay(true);
          std::int16_t seat = t.record->leader;
          for (int i = 0; i < 3; ++i, seat = NextSeatOfThree(seat)) {
            bool claim = false;
            t.PlayComputerSeat(seat, claim);
            // The trick's entry is the test, not the claim flag: 0 means that nothing was laid for
            // this seat.
            if (t.record->trickCard[seat] != 0) continue;
            // The seat's player gave no card: its first legal card keeps the trick whole.
            ++misses;
            // Tries the card numbers upwards; PlaySeatCard refuses illegal ones before the
            // controller sees them, and the first accepted card ends the search. The misses are
            // added to the caller's count, which is not reset here.
            for (std::int16_t card = 1; card <= 32; ++card)
              if (PlaySeatCard(seat, card)) break;
          }
          t.CompleteTrick();
        }
        // The controller may have scored the game during play; the flag keeps it from being scored
        // a second time.
        if (t.gameScored == 0) t.ScoreFinishedGame(0, 0);
      }
    }
    if ((game + 1) % kGamesPerBeep == 0) PlayBeep();
  }
}

// ---- The games' side of the session.

std::unique_ptr<SessionTable> TableSessionGames::MakeTable(std::int32_t gameKind, SessionState* settings) {
  if (gameKind == 1 || gameKind == 2) {
    auto table = std::make_unique<FourPlayerSessionTable>(gameKind, settings);
    if (!table->Ready()) return nullptr;
    return table;
  }
  if (gameKind != 0) return nullptr;
  auto table = std::make_unique<SkatSessionTable>(settings);
  if (!table->Ready()) return nullptr;
  return table;
}

void TableSessionGames::BindOwnTable(std::int32_t gameKind, TableController* controller) {
  // Kind 0 has no own table to bind, and MakeOwnTable refuses it in the same way.
  if (gameKind == 1 || gameKind == 2) ownTables_[gameKind] = controller;
}

std::unique_ptr<SessionTable> TableSessionGames::MakeOwnTable(std::int32_t gameKind, SessionState*) {
  if (gameKind != 1 && gameKind != 2) return nullptr;
  // The cast gives null both for a kind that was not bound and for a controller of another type,
  // so one test covers both before the pointer is dereferenced.
  auto* own = dynamic_cast<DokoTableController*>(ownTables_[gameKind]);
  if (own == nullptr) return nullptr;
  return std::make_unique<FourPlayerSessionTable>(*own);
}

bool TableSessionGames::ReadScoreSums(std::int32_t gameKind, const std::uint8_t* list, std::size_t size,
                                      ScoreSums& sums) {
  if (gameKind == 1 || gameKind == 2) {
    // The four-player score list: games and four totals; tables of four know no rating, so the rating sums
    // are the totals.
    if (list == nullptr || size < kFourPlayerListHeaderBytes) return false;
    const FourPlayerScoreHeader h = ReadFourPlayerScoreHeader(list);
    sums.games = h.entryCount;
    for (int s = 0; s < 4; ++s) sums.points[s] = sums.ratings[s] = h.totals[s];
    return true;
  }
  // The size is checked against the header alone, since the entries are not read. On false the
  // sums are untouched, and for Skat the fourth seat's values stay as the caller left them.
  if (gameKind != 0 || list == nullptr || size < kSkatScoreHeaderSize) return false;
  const SkatScoreHeader h = ReadSkatScoreHeader(list);
  sums.games = h.entryCount;
  for (int s = 0; s < 3; ++s) {
    sums.points[s] = h.sums[s];
    sums.ratings[s] = h.ratedSums[s];
  }
  return true;
}

bool TableSessionGames::ScoreListSound(std::int32_t gameKind, const std::uint8_t* list, std::size_t size) {
  std::string why;
  if (list == nullptr) return false;
  if (gameKind == 1 || gameKind == 2) {
    // A league of four's list is checked as a table of four's own list is, in a block of its own.
    void* block = AllocBlock(size);
    if (block == nullptr) return false;
    // The check takes a block, not a pointer and a size, hence the copy. It is freed whatever the
    // outcome, and a failed allocation counts as not sound.
    std::memcpy(block, list, size);
    const bool sound = FourPlayerScoreListSound(block, why);
    FreeBlock(block);
    return sound;
  }
  return gameKind == 0 && SkatScoreBytesSound(list, size, why);
}

std::vector<std::uint8_t> TableSessionGames::SumsOnlyList(std::int32_t gameKind, const ScoreSums& sums) {
  if (gameKind == 1 || gameKind == 2) {
    std::vector<std::uint8_t> list(kFourPlayerListHeaderBytes, 0);
    FourPlayerScoreHeader h;
    // The ratings are not stored: ReadScoreSums gives the totals back as ratings for these kinds.
    for (int s = 0; s < 4; ++s) h.totals[s] = sums.points[s];
    WriteFourPlayerScoreHeader(list.data(), h);
    return list;
  }
  if (gameKind != 0) return {};
  std::vector<std::uint8_t> list(kSkatScoreHeaderSize, 0);
  SkatScoreHeader h;
  for (int s = 0; s < 3; ++s) {
    h.sums[s] = sums.points[s];
    h.ratedSums[s] = sums.ratings[s];
  }
  WriteSkatScoreHeader(list.data(), h);
  return list;
}

void TableSessionGames::TurnScoreList(std::int32_t gameKind, void* list, int turns) {
  if (gameKind != 0 || list == nullptr) return;
  SkatScoreHeader h;
  if (!GetSkatScoreHeader(list, h)) return;
  // Matches rotate below: seat 1's values move to seat 0, seat 2's to seat 1 and seat 0's to seat
  // 2. Values that are no seat, such as -1, stay unchanged.
  auto previous = [](std::int16_t seat) { return static_cast<std::int16_t>(IsSkatSeat(seat) ? (seat + 2) % 3 : seat); };
  // Three turns restore the list, so 4 turns do the work of 1. A negative count turns nothing.
  for (int turn = 0; turn < turns % 3; ++turn) {
    auto rotate = [](auto (&values)[3]) {
      auto first = values[0];
      values[0] = values[1];
      values[1] = values[2];
      values[2] = first;
    };
    rotate(h.sums);
    rotate(h.wonGames);
    rotate(h.lostGames);
    rotate(h.ratedSums);
    const std::int32_t entries = SkatScoreEntryCount(list);
    for (std::int32_t i = 0; i < entries; ++i) {
      SkatScoreEntry e;
      if (!GetSkatScoreEntry(list, i, e)) break;
      rotate(e.playerCodes);
      rotate(e.styleClasses);
      rotate(e.values);
      const std::uint16_t kontra = e.marks & kMarkKontraBits;
      // Turns the seats' three adjacent bits the same way as the arrays: 001 becomes 100 and 110
      // becomes 011. The mask cuts off bits that the shifts push out of the field, and the next
      // line keeps the other marks.
      const std::uint16_t turned = static_cast<std::uint16_t>(((kontra >> 1) | (kontra << 2)) & kMarkKontraBits);
      e.marks = static_cast<std::uint16_t>((e.marks & ~kMarkKontraBits) | turned);
      e.scoredSeat = previous(e.scoredSeat);
      e.dealer = previous(e.dealer);
      // Stored within each turn, because the next turn reads the entry again; the header is turned
      // in memory and written once at the end.
      PutSkatScoreEntry(list, i, e);
    }
  }
  PutSkatScoreHeader(list, h);
}
