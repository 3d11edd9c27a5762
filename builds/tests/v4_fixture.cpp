/*
 * Builds card positions on a four-player engine by writing straight into its image, and reads back
 * as text what a move did. Start resets a table and so comes first; the other steps then fill in
 * hands, played cards, the current trick, presumed sides and seat knowledge. Try runs one move and
 * describes it through Played, which reads the seat's move log. TwinTables keeps two engines on
 * one rules record and sends the same steps to both, so their answers can be compared.
 */
#include "builds/tests/v4_fixture.h"

#include <algorithm>

namespace v4test {

void Start(TestFourPlayerEngine& e, std::int32_t kind, std::int32_t trumpSuit, int trick) {
  // Cleared ahead of NewGame so that no answer set by an earlier case reaches the new game; a test
  // sets its stubs after Start.
  e.stubs = {};
  e.NewGame(false);
  e.image.gameKind = GameKindRecord{trumpSuit, kind};
  e.image.play.trickNumber = static_cast<std::int16_t>(trick);
  e.image.declarerSeat = -1;
  e.image.trickLeader = 0;
  e.image.play.seatToMove = 0;
  e.sauAnnouncer = e.supersauAnnouncer = -1;
  for (EngineSeatBlock& block : e.image.seats) block.row[kRowStrength] = 1;
  Presume(e, {}, {});
  e.positionAnalysis.takeFlag = e.positionAnalysis.followFlag = 0;
}

void Deal(TestFourPlayerEngine& e, int seat, std::string_view cards, int strength) {
  DealHand(e, seat, cards);
  // Start puts every seat back to strength 1, so a strength given here lasts only until the next
  // Start.
  e.image.seats[seat].row[kRowStrength] = static_cast<std::int16_t>(strength);
}

void MarkPlayed(TestFourPlayerEngine& e, std::string_view cards, int bySeat) {
  for (std::int16_t card : Cards(cards)) {
    std::int16_t& mask = e.image.playedMasks[RankOf(card)];
    const int bit = 2 * SuitOf(card);
    // Each suit has two bits in the mask of a rank, filled from the low one: for suit 1 the mask
    // goes 0, 4, 12, and a further copy leaves it at 12.
    mask = static_cast<std::int16_t>(mask | ((mask & (1 << bit)) != 0 ? (3 << bit) : (1 << bit)));
    if (bySeat >= 0) ++e.image.playedByClass[bySeat][e.CardClass(card)];
  }
}

// trickCards is indexed by seat, not by order of play: with three seats, leader 2 and two cards
// fill seats 2 and 0, and seat 1 is to move. A second call empties the trick but keeps the played
// marks of the first.
void Lay(TestFourPlayerEngine& e, int leader, std::string_view cards) {
  e.image.trickLeader = static_cast<std::int16_t>(leader);
  for (std::int16_t& card : e.image.play.trickCards) card = 0;
  std::int16_t seat = static_cast<std::int16_t>(leader);
  for (std::int16_t card : Cards(cards)) {
    e.image.play.trickCards[seat] = card;
    MarkPlayed(e, CardName(card));
    seat = e.NextSeat(seat);
  }
  e.image.play.seatToMove = seat;
}

void Presume(TestFourPlayerEngine& e, std::initializer_list<int> partners, std::initializer_list<int> opponents) {
  PositionAnalysis& analysis = e.positionAnalysis;
  analysis.partners[0] = analysis.partners[1] = -1;
  for (std::int16_t& o : analysis.opponents) o = -1;
  int i = 0;
  for (int p : partners) analysis.partners[i++] = static_cast<std::int16_t>(p);
  i = 0;
  for (int o : opponents) analysis.opponents[i++] = static_cast<std::int16_t>(o);
  // Two empty lists leave every entry at -1 and the count at 0, which is how Start presumes
  // nothing.
  analysis.opponentCount = static_cast<std::int16_t>(opponents.size());
}

void Lists(TestFourPlayerEngine& e, std::initializer_list<int> first, std::initializer_list<int> second) {
  EnginePlayState& play = e.image.play;
  play.firstTeam[0] = play.firstTeam[1] = -1;
  for (std::int16_t& s : play.secondTeam) s = -1;
  int i = 0;
  for (int s : first) {
    play.firstTeam[i++] = static_cast<std::int16_t>(s);
    // The party flag is written along with the list; a seat named in neither list keeps the flag
    // it had.
    e.image.seats[s].row[kRowOwnParty] = 1;
  }
  i = 0;
  for (int s : second) {
    play.secondTeam[i++] = static_cast<std::int16_t>(s);
    e.image.seats[s].row[kRowOwnParty] = 0;
  }
}

void Knowledge(TestFourPlayerEngine& e, int seat, std::initializer_list<int> classes) {
  int c = 0;
  // Values fill the classes from 0 up; a shorter list leaves the remaining classes unchanged.
  for (int value : classes) e.image.knowledge[seat].voidLikelihood[c++] = static_cast<std::int16_t>(value);
}

void Places(TestFourPlayerEngine& e, int seat, std::string_view cards) {
  std::uint8_t* places = e.image.seatPlaces[seat].places;
  for (int p = 0; p < kHandPlaces; ++p) places[p] = 0;
  int p = 0;
  std::size_t i = 0;
  while (i + 1 < cards.size() + 1 && i < cards.size() && p < kHandPlaces) {
    if (cards[i] == ' ' || cards[i] == '/') {
      ++i;
      continue;
    }
    const std::string_view name = cards.substr(i, 2);
    // "--" stores 0 but still uses up a place, so "H9 -- HA" puts HA in place 2.
    places[p++] = static_cast<std::uint8_t>(name == "--" ? 0 : Card(name));
    i += 2;
  }
}

std::string TrumpsBut(std::string_view kept) {
  static constexpr const char* kTrumps =
      "HT HT XD XD PD PD HD HD KD KD XB XB PB PB HB HB KB KB KA KA KT KT KK KK K9 K9";
  std::vector<std::int16_t> rest = Cards(kTrumps);
  for (std::int16_t card : Cards(kept)) {
    auto it = std::find(rest.begin(), rest.end(), card);
    // Removes one copy per card named: keeping "K9" still leaves the other K9 in the text.
    if (it != rest.end()) rest.erase(it);
  }
  std::string text;
  for (std::int16_t card : rest) text += CardName(card) + " ";
  return text;
}

std::string Played(const TrickEngine& e, int seat) {
  const MoveLog* log = e.SeatMoveLog(static_cast<std::int16_t>(seat));
  if (log == nullptr || log->count == 0) return "none";
  const MoveLogEntry& entry = log->entries[log->count - 1];
  return CardName(entry.card) + " " + std::to_string(entry.reason);
}

std::string Try(TrickEngine& e, int seat, const std::function<bool()>& move) {
  const MoveLog* log = e.SeatMoveLog(static_cast<std::int16_t>(seat));
  // Kept as a number because the log grows during the move; comparing counts shows whether a card
  // was really recorded.
  const int before = log->count;
  const bool played = move();
  const bool moved = log->count != before;
  if (played != moved) return played ? "true without a card" : "false after " + Played(e, seat);
  return moved ? Played(e, seat) : "none";
}

}  // namespace v4test

// The rules are bound before Start, so NewGame already runs under them. The rules member is
// declared ahead of the engines and therefore outlives them.
TwinTables::TwinTables()
    : main_(std::make_unique<TestFourPlayerEngine>()), v4_(std::make_unique<TestV4Engine>()) {
  for (TestFourPlayerEngine* e : {main_.get(), v4_.get()}) {
    e->Init();
    e->BindRules(rules.Record());
    v4test::Start(*e);
  }
}

TwinTables::~TwinTables() = default;

// The steps run twice, main engine first, so anything they change outside the engine is changed
// twice.
void TwinTables::Both(const std::function<void(TestFourPlayerEngine&)>& steps) {
  steps(*main_);
  steps(*v4_);
}
