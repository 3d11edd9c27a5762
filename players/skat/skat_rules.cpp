// The Skat rules level: binding to the session's Skat rules, the Skat answers to the hand evaluation and
// the Doppelkopf specials that Skat does not know.
#include "players/skat/skat_engine.h"

bool SkatEngineRules::BindSettings(const SettingsImage* sessionSettings) {
  settings = sessionSettings;
  const bool ready = Init();
  skat.seatCount = 3;
  skat.skatPoints = 0;
  skat.currentBid = 0;
  for (std::int16_t& count : skat.singletonLeads) count = 0;
  return ready;
}

std::int16_t SkatEngineRules::CountSuitsHeld(std::int16_t seat) {
  if (!IsSeat(seat)) return 0;
  std::int16_t n = 0;
  for (int suit = kKaro; suit <= kKreuz; ++suit)
    if (image.seats[seat].row[kRowClassCounts + suit] != 0) ++n;
  return n;
}

void SkatEngineRules::EstimateClassTricks(const std::uint8_t* classCards, std::int16_t count,
                                          const std::int16_t* playedMasks, TrickEstimate& out,
                                          const EngineSeatBlock& block, std::int32_t trumpSuit,
                                          std::int32_t kindFlags, std::int16_t seat) {
  TrickEngine::EstimateClassTricks(classCards, count, playedMasks, out, block, trumpSuit, kindFlags, seat);
  // A defender's suit in which the declarer is known void brings a trick with every card while it is
  // led; the As-and-10 counts stay as the core found them.
  if (block.row[kSkatRowDeclarer] != 0 || image.play.seatToMove < 0 || count <= 0) return;
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  if (!IsSeat(declarer) || !IsCard(classCards[0])) return;
  const std::int16_t cardClass = CardClass(classCards[0]);
  if (cardClass < 0 || cardClass >= kTrumpClass) return;
  if (image.knowledge[declarer].voidLikelihood[cardClass] == 100) out.sure = out.probable = count;
}

void SkatEngineRules::AnalyseTrumps(std::int16_t seat, std::int16_t& sureTricks, std::int16_t& probableTricks,
                                    std::int16_t& trumpCount, std::int16_t& rounds) {
  TrickEngine::AnalyseTrumps(seat, sureTricks, probableTricks, trumpCount, rounds);
  AdjustTrumpAnalysis(seat, sureTricks);
}

void SkatEngineRules::AdjustTrumpAnalysis(std::int16_t seat, std::int16_t& sureTricks) {
  if (!IsSeat(seat)) return;
  const std::int32_t kind = SkatKindPart(RunningFlags());
  const EngineSeatBlock& block = image.seats[seat];
  if ((kind != kSkatGrand && kind != kSkatRamsch) || !IsBlockStrengthAbove15(block)) return;
  // With the Buben on top a strong seat draws the trumps itself.
  const std::int16_t buben = block.row[kRowRankCounts + 3];
  if (buben == 4) {
    sureTricks = 4;
  } else if (buben == 3 && sureTricks == 1) {
    sureTricks = 3;
  }
}

bool SkatEngineRules::TrickSpecialValue(std::int16_t& value) {
  value = 0;
  return false;
}

bool SkatEngineRules::HeldSpecialCards(std::int16_t& flags) {
  flags = 0;
  return false;
}

bool SkatEngineRules::IsSpecialCardAtRisk(std::int16_t& flags) {
  flags = 0;
  return false;
}
