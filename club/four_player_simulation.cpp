// The computer-only tables of four, played through at the simulation table of their game: each game dealt,
// its reservations (Doppelkopf) or bids (Schafkopf) asked from the seat after the dealer, its round settled,
// every trick played seat by seat from its leader with the self-checks of the cards, and the game scored into
// the totals. A Schafkopf deal everybody passed is neither played nor scored. A self-check that fails shows
// the frame's debug box and is counted; the simulation goes on.
#include <memory>

#include "club/four_player_league.h"
#include "club/league_session.h"
#include "frame/frame_values.h"
#include "frame/strings.h"

namespace {

// Round states of the Doppelkopf table after its round step.
constexpr std::int16_t kRoundVoluntarySolo = 4;
constexpr std::int16_t kRoundSettled = 16;
constexpr std::int16_t kRoundPoverty = 32;
constexpr std::int16_t kRoundThrownIn = 64;
constexpr std::int16_t kRoundHumanSolo = 128;
// Results of the round step in the poverty: a computer seat takes it, nobody does.
constexpr std::int16_t kPovertyTaken = 2;
constexpr std::int16_t kPovertyRefused = 3;
// The game-kind flag bit of a deal everybody passed (Schafkopf: dealt again, Ramsch or Leaster).
constexpr std::int32_t kNobodyPlays = 0x8000;
constexpr int kGamesPerBeep = 1000;

}  // namespace

void LeagueSession::SelfCheck(const char* text, long value) {
  ++selfCheckFaults;
  ShowDebugValue(text, value);
}

bool LeagueSession::SimulateFourPlayerGames(const std::int32_t (&codes)[4], std::int32_t games, std::int32_t* totals,
                                            bool) {
  if (!FourPlayers()) return false;
  // One simulation table per game, kept for the run: a Schafkopf game never plays on a Doppelkopf table.
  std::unique_ptr<SessionTable>& held = fourPlayerSimulation_[gameKind - 1];
  if (held == nullptr) held = Games().MakeTable(gameKind, settings);
  if (held == nullptr) return false;
  SessionTable& table = *held;
  table.NewScoreList();
  table.SetKeepScoreEntries(false);
  table.SetShowTricks(false);
  const std::uint8_t computer[4] = {1, 1, 1, 1};
  table.SetComputerSeats(computer);
  for (std::int16_t seat = 0; seat < 4; ++seat)
    table.SetSeatPlayer(static_cast<std::uint8_t>(codes[seat]), seat);
  const std::int64_t missesBefore = table.MissCount();
  for (std::int32_t i = 0; i < games; ++i) {
    if (PlaySimulatedGame(table)) table.ScoreGame(false);
    if (i % kGamesPerBeep == 1) PlayBeep();
  }
  simulationMisses += table.MissCount() - missesBefore;
  void* list = table.ScoreList();
  ScoreSums sums;
  if (ReadScoreSums(static_cast<const std::uint8_t*>(list), ScoreListSize(list), sums))
    for (int s = 0; s < 4; ++s) totals[s] += sums.points[s];
  return true;
}

bool LeagueSession::PlaySimulatedGame(SessionTable& table) {
  table.NewDeal();
  // Nobody at the table waits for an announcement's moment: the seats announce when they decide to.
  table.PlayWithoutWaiting();
  const auto forehand = static_cast<std::int16_t>((table.Dealer() + 1) & 3);
  for (int k = 0; k < 4; ++k) {
    const auto seat = static_cast<std::int16_t>((forehand + k) & 3);
    if (gameKind == kKindDoko)
      table.SeatReservationAnswer(seat);
    else
      table.SeatBid(seat);
  }
  table.RoundStep(0);
  bool cardPlay = true;
  if (gameKind == kKindDoko) {
    switch (table.RoundState()) {
      case kRoundVoluntarySolo:
      case kRoundHumanSolo:
        PlayBeep();
        table.ResolveRound();
        break;
      case kRoundSettled:
        table.ResolveRound();
        break;
      case kRoundPoverty: {
        table.FindNextDeclaringSeat();
        const std::int16_t result = table.RoundStep(0);
        if (result == kPovertyTaken) {
          table.ExchangePovertyCards();
          table.ResolveRound();
        } else if (result == kPovertyRefused) {
          // Played out only where the rules play a poverty nobody takes; otherwise the deal is scored unplayed.
          if (table.ExchangeGameOn())
            table.ResolveRound();
          else
            cardPlay = false;
        }
        break;
      }
      case kRoundThrownIn:
        table.ResolveRound();
        cardPlay = false;
        break;
      default:
        PlayBeep();
        SelfCheck(" wrong commando :", 1);
        return false;
    }
  } else {
    // The game the bidding left in the engine is settled at the table. A deal everybody passed (dealt
    // again, or Ramsch or Leaster) ends here: the simulated table plays and books no such game.
    const bool settled = table.ResolveBidding();
    if ((table.GameKindFlags() & kNobodyPlays) != 0 || !settled) return false;
  }
  if (!cardPlay) return true;

  if (table.GameKindFlags() == kNobodyPlays) SelfCheck(" wrong spielart :", 1);
  if (table.TrickNumber() != 1) SelfCheck(" no InitPlayCards :", 1);
  // Every trick until the hands are empty, also after a game decided early (a Schafkopf Betteln or Tout
  // lost): the seats' last cards are played as at a table that plays on.
  for (int trick = 0; trick < table.CardsPerHand(); ++trick) {
    if (table.TrickNumber() != trick + 1) PlayBeep();
    table.BeginTrick();
    const std::int16_t leader = table.Leader();
    for (int k = 0; k < 4; ++k) {
      const auto seat = static_cast<std::int16_t>((leader + k) & 3);
      table.PlayComputerSeat(seat);
      table.TakeCardFromHand(seat);
      table.BookCardInEngines(seat);
    }
    static const char* const kWrongCard[4] = {" wrong card sp 0 :", " wrong card sp 1 :", " wrong card sp 2 :",
                                              " wrong card sp 3 :"};
    for (std::int16_t seat = 0; seat < 4; ++seat) {
      const std::int16_t card = table.TrickCard(seat);
      if (card < 1 || card > 32) SelfCheck(kWrongCard[seat], card);
    }
    table.CompleteTrick();
  }
  return true;
}
