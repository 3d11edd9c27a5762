// A Skat table of the controller tests with a game under way, for the information windows: seat 0
// declares a Herz Hand; seats 1 and 2 are computer seats of the main engine.
#pragma once

#include "games/skat/skat_declaration_word.h"
#include "games/skat/tests/skat_play_fixture.h"

namespace info_test {

// Seat 0: seven Herz and three high side cards; the Pik Bube and the Kreuz 7 in the Skat. Seat 1 holds the
// other Buben and most of Kreuz, seat 2 six Pik and four Karo.
constexpr char kHerzDeal[] =
    "HA HT HK HD H9 H8 H7 KA KT PA / XB HB KB XA XT XK XD X9 X8 KK / PT PK PD P9 P8 P7 KD K9 K8 K7 / PB X7";

class InfoTable : public skat_test::SkatPlayTest {
 protected:
  // Forehand is seat 1; the computer seats play when asked.
  void DeclareHerzHand(bool computerDefenders) {
    table.SetSeatPlayer(20, 1);
    table.SetSeatPlayer(20, 2);
    table.SetComputerSeats(false, computerDefenders, computerDefenders);
    Deal(kHerzDeal, 2);
    table.currentBid = 18;
    table.BeginGameRecord(0, 1);
    ASSERT_TRUE(
        table.DeclareGame(skat_test::NaturalCard("PB"), skat_test::NaturalCard("X7"), kDeclareHerz | kDeclareHand));
    game = skat_test::TestGame{kSkatClassSuit, 1};
  }
  // One trick: the computer seats before the human play, the human plays his lowest legal card, the
  // seats after him follow, and the trick is completed.
  void PlayTrick() {
    std::int16_t flag = 0, claimSeat = 0;
    table.StartCardPlay(flag, claimSeat);
    if (table.record->trickCard[0] == 0) {
      const std::vector<std::uint8_t> legal =
          skat_test::LegalCards(HandOf(0), table.record->leader == 0 ? 0 : LedCard(), game);
      ASSERT_FALSE(legal.empty());
      ASSERT_TRUE(table.HumanCard(legal.front(), claimSeat));
    }
    table.CompleteTrick();
  }
};

}  // namespace info_test
