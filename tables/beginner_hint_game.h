// What the beginner hints read of a running Doppelkopf game: its controller, the controller's card-play
// engine and the rules record.
#pragma once

#include <functional>
#include <string>

#include "tables/beginner_hint_text.h"

class DokoTableController;

class DokoHintFacts : public BeginnerHintFacts {
 public:
  // kindName names a game kind (flag word, trump suit) as the table view does.
  using KindNamer = std::function<std::string(std::uint32_t kind, std::int16_t suit)>;
  DokoHintFacts(DokoTableController& table, KindNamer kindName) : table_(table), kindName_(std::move(kindName)) {}

  int AnnouncementCount() override;
  HintAnnouncement AnnouncementAt(int index) override;
  int PartyWord(int seat) override;
  bool HumanHoldsBothClubQueens() override;
  int TrickLeader() override;
  int TrickCard(int seat) override;
  int PersonCode(int seat) override;
  std::string SeatName(int seat) override;
  std::string AnnouncementName(int kind) override;
  int WinningSeatThroughHuman() override;
  bool PartiesFixedByKind() override;
  bool SpecialTrickForMoversParty() override;
  int SpecialCardsOfMoversPartners() override;
  bool HumanCanFollow() override;
  bool LedClassIsTrump() override;
  bool GameHasTrumps() override;
  std::uint32_t SuggestedKindFlags() override;
  std::string SuggestedKindName() override;
  int GameEndMode() override;
  int CompulsorySoloCount() override;
  int EndAfterGames() override;
  int GamesPlayed() override;

 private:
  void Suggest();
  DokoTableController& table_;
  KindNamer kindName_;
  bool suggested_ = false;
  std::uint32_t suggestedKind_ = 0;
  std::int16_t suggestedSuit_ = 0;
};
