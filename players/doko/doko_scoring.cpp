// The scoring of a finished Doppelkopf game: which party won by its targets, the card points of that party,
// and the score items (won, the point levels, the announcements, the announcements beaten, the special
// tricks) with their total.
#include <algorithm>

#include "engine/announcement_levels.h"
#include "players/doko/doko_engine.h"

namespace {

constexpr std::int16_t kAllPoints = 240;
constexpr std::int16_t kReTarget = 121;
constexpr std::int16_t kHalfPoints = 120;
// Points the record's party needs for the items "unter 90/60/30 gespielt".
constexpr std::int16_t kUnder90 = 151;
constexpr std::int16_t kUnder60 = 181;
constexpr std::int16_t kUnder30 = 211;
// Points the party needs against the other's keine 90, keine 60, keine 30 and schwarz (the first is
// reached at 120, the others above the figure).
constexpr std::int16_t kBeatKeine90 = 120;
constexpr std::int16_t kBeatKeine60Above = 90;
constexpr std::int16_t kBeatKeine30Above = 60;
constexpr std::int16_t kBeatSchwarzAbove = 30;
constexpr std::int16_t kAnnouncedValue = 2;

// The points a party must reach by its highest announcement (keine 90 .. schwarz).
std::int16_t TargetOfLevel(std::int16_t level) {
  switch (level) {
    case 2:
      return kUnder90;
    case 3:
      return kUnder60;
    case 4:
      return kUnder30;
    case 5:
      return kAllPoints;
    default:
      return kReTarget;
  }
}

void SetWinners(GameScoreRecord& record, std::int16_t a, std::int16_t b, std::int16_t c) {
  record.winners[0] = a;
  record.winners[1] = b;
  record.winners[2] = c;
}

}  // namespace

bool DokoEngineLevel5::RecordHolds(const GameScoreRecord& record, std::int16_t seat) {
  return seat >= 0 && std::find(std::begin(record.winners), std::end(record.winners), seat) != std::end(record.winners);
}

// The record holds 20 items. The scoring can produce more (every announcement of both parties up to
// schwarz, beaten, with a schwarz result) and the table adds the Bock item on top; the surplus never goes
// past the last place: an item of a kind the record already holds adds its value to that item, which then
// stands for both (the sheet shows "'Keine 90' abgesagt" with 2 when both parties said it). Since there are
// fewer kinds than places, merging the kinds held twice always makes room for a new one.
void DokoEngineLevel5::AddScoreItem(GameScoreRecord& record, std::int16_t kind, std::int16_t value) {
  if (record.count < 0) record.count = 0;
  if (record.count >= kMaxScoreItems) {
    for (int i = 0; i < kMaxScoreItems; ++i) {
      if (record.items[i].kind == kind) {
        record.items[i].value = static_cast<std::int16_t>(record.items[i].value + value);
        return;
      }
    }
    int kept = 0;
    for (int i = 0; i < kMaxScoreItems; ++i) {
      int j = 0;
      while (j < kept && record.items[j].kind != record.items[i].kind) ++j;
      if (j < kept) {
        record.items[j].value = static_cast<std::int16_t>(record.items[j].value + record.items[i].value);
      } else {
        record.items[kept++] = record.items[i];
      }
    }
    for (int i = kept; i < kMaxScoreItems; ++i) record.items[i] = ScoreItem{};
    record.count = static_cast<std::int16_t>(kept);
    if (record.count >= kMaxScoreItems) return;  // cannot happen: there are fewer kinds than places
  }
  record.items[record.count] = {kind, value};
  ++record.count;
}

std::int16_t DokoEngineLevel5::SumScoreItems(const GameScoreRecord& record) {
  int sum = 0;
  for (int i = 0; i < std::min<int>(record.count, kMaxScoreItems); ++i) sum += record.items[i].value;
  return static_cast<std::int16_t>(sum);
}

void DokoEngineLevel5::MarkCaughtSpecialCards() {
  if (AreTeamsGiven()) return;
  EnginePlayState& play = image.play;
  auto add = [&](std::int16_t winner, std::int16_t kind) {
    if (play.specialTrickCount < static_cast<std::int16_t>(std::size(play.specialTricks)))
      play.specialTricks[play.specialTrickCount++] = {winner, kind};
  };
  auto catches = [&](const TrickRecord& trick, std::int16_t card, std::int16_t kind) {
    for (std::int16_t j = 0; j < kMaxSeats; ++j) {
      if (trick.cards[j] != card || trick.winner == j || !IsSeat(trick.winner)) continue;
      if (IsDeclarerPartySeat(j) != IsDeclarerPartySeat(trick.winner)) add(trick.winner, kind);
    }
  };
  const int played = std::min<int>(play.trickNumber - 1, kMaxTricks);
  for (int t = 0; t < played; ++t) {
    const TrickRecord& trick = play.tricks[t];
    if (ScoresClubJackCaught()) catches(trick, kKreuzBube, kClubJackCaught);
    if (ScoresFoxCaught()) catches(trick, kKaroAce, kFoxCaught);
  }
}

void DokoEngineLevel5::AddPointLevelItems(GameScoreRecord& record, std::int16_t points) {
  if (points >= kUnder90) AddScoreItem(record, kItemUnder90, 1);
  if (points >= kUnder60) AddScoreItem(record, kItemUnder60, 1);
  if (points >= kUnder30) AddScoreItem(record, kItemUnder30, 1);
  if (points < kAllPoints) return;
  for (std::int16_t s = 0; s < kMaxSeats; ++s)
    if (!RecordHolds(record, s) && image.play.tricksWon[s] > 0) return;
  AddScoreItem(record, kItemSchwarz, 1);
}

void DokoEngineLevel5::AddAnnouncementItems(GameScoreRecord& record, std::int16_t otherLevel, std::int16_t points) {
  for (std::int16_t i = 2; i <= otherLevel; ++i) {
    const bool met = (i == 2 && points >= kBeatKeine90) || (i == 3 && points > kBeatKeine60Above) ||
                     (i == 4 && points > kBeatKeine30Above) || (i == 5 && points > kBeatSchwarzAbove);
    if (met) AddScoreItem(record, static_cast<std::int16_t>(i + 10), 1);
  }
}

void DokoEngineLevel5::AddSpecialTrickItem(GameScoreRecord& record) {
  if (AreTeamsGiven()) return;
  int value = 0;
  const EnginePlayState& play = image.play;
  for (int i = 0; i < std::min<int>(play.specialTrickCount, static_cast<int>(std::size(play.specialTricks))); ++i)
    value += RecordHolds(record, play.specialTricks[i].seat) ? 1 : -1;
  AddScoreItem(record, kItemSpecialPoints, static_cast<std::int16_t>(value));
}

void DokoEngineLevel5::ScoreTail(GameScoreRecord& record, std::int16_t points, std::int16_t ownLevel,
                                 std::int16_t otherLevel) {
  AddPointLevelItems(record, points);
  for (std::int16_t i = 2; i <= ownLevel; ++i) AddScoreItem(record, static_cast<std::int16_t>(i + 6), 1);
  for (std::int16_t i = 2; i <= otherLevel; ++i) AddScoreItem(record, static_cast<std::int16_t>(i + 6), 1);
  AddAnnouncementItems(record, otherLevel, points);
  AddSpecialTrickItem(record);
  record.winnerPoints = points;
  record.value = SumScoreItems(record);
}

void DokoEngineLevel5::ScoreGame(GameScoreRecord& record) {
  ScoreRecord(record);
  // What the engine observed of the human player this game goes back into the rules record (the V4
  // build keeps it to itself).
  StoreHumanSeatModel();
}

void DokoEngineLevel5::ScoreRecord(GameScoreRecord& record) {
  EnginePlayState& play = image.play;
  record.count = 0;
  record.value = 0;
  if (image.gameKind.flags == kKindThrownIn || image.gameKind.flags == kKindPoverty) {
    record.wonByAnnouncements = 1;
    record.winnerPoints = 0;
    return;
  }
  if (image.gameKind.flags == kKindNormal) SettleNormalGameParties();
  if ((play.secondTeam[0] == -1 || play.secondTeam[1] == -1) && IsSeat(play.firstTeam[0])) {
    // A silent solo: one seat held both Kreuz Damen. It is scored as that seat's Farbsolo.
    const std::int16_t soloist = play.firstTeam[0];
    image.declarerSeat = soloist;
    play.firstTeam[1] = -1;
    std::int16_t next = 0;
    for (std::int16_t s = 0; s < kMaxSeats; ++s)
      if (s != soloist) play.secondTeam[next++] = s;
    image.gameKind = {kKaro, kKindSuitSolo};
    play.specialTrickCount = 0;
  }
  MarkCaughtSpecialCards();

  auto pointsOf = [&](std::int16_t seat) { return IsSeat(seat) ? play.pointsTaken[seat] : std::int16_t{0}; };
  const auto p = static_cast<std::int16_t>(pointsOf(play.firstTeam[0]) + pointsOf(play.firstTeam[1]));
  const std::int16_t rl = TeamAnnouncementLevel(true);
  const std::int16_t kl = TeamAnnouncementLevel(false);
  std::int16_t reTarget = TargetOfLevel(rl);
  if (rl < 1) reTarget = kl == -1 ? kReTarget : kHalfPoints;
  // An announced Schwarz is reached by tricks, not points: the other party took no trick at all (a trick
  // of nines is worth nothing and still breaks it).
  auto reached = [&](bool firstTeam, std::int16_t level, std::int16_t points, std::int16_t target) {
    if (level != kSchwarz) return points >= target;
    const std::int16_t* others = firstTeam ? play.secondTeam : play.firstTeam;
    const int places = firstTeam ? 3 : 2;
    for (int i = 0; i < places; ++i)
      if (IsSeat(others[i]) && play.tricksWon[others[i]] > 0) return false;
    return true;
  };

  record.wonByAnnouncements = 1;
  bool reWins = reached(true, rl, p, reTarget);
  bool neither = false;
  if (!reWins) {
    std::int16_t kontraTarget = TargetOfLevel(kl);
    if (kl == 0) kontraTarget = rl != -1 ? kHalfPoints : kReTarget;
    if (kl == -1 || kl == 1) kontraTarget = kHalfPoints;
    if (!reached(false, kl, static_cast<std::int16_t>(kAllPoints - p), kontraTarget) && kl >= 1) {
      reWins = rl == -1 || rl == 1;
      neither = !reWins;
    }
  }

  if (neither) {
    record.wonByAnnouncements = 0;
    GameScoreRecord r = record;
    GameScoreRecord s = record;
    SetWinners(r, play.firstTeam[0], play.firstTeam[1], -1);
    SetWinners(s, play.secondTeam[0], play.secondTeam[1], play.secondTeam[2]);
    const bool solo = AreTeamsGiven();
    auto build = [&](GameScoreRecord& x, std::int16_t points, std::int16_t otherLevel) {
      AddScoreItem(x, kItemWon, 1);
      if (rl >= 1) AddScoreItem(x, kItemReAnnounced, kAnnouncedValue);
      if (kl >= 0) AddScoreItem(x, kItemKontraAnnounced, kAnnouncedValue);
      AddPointLevelItems(x, points);
      if (solo) {
        for (std::int16_t i = 2; i <= rl; ++i) AddScoreItem(x, static_cast<std::int16_t>(i + 6), 1);
        for (std::int16_t i = 2; i <= kl; ++i) AddScoreItem(x, static_cast<std::int16_t>(i + 6), 1);
      }
      AddAnnouncementItems(x, otherLevel, points);
      AddSpecialTrickItem(x);
      x.winnerPoints = points;
      x.value = SumScoreItems(x);
    };
    build(r, p, kl);
    build(s, static_cast<std::int16_t>(kAllPoints - p), rl);
    record = r.value > s.value ? r : s;
    return;
  }
  if (reWins) {
    SetWinners(record, play.firstTeam[0], play.firstTeam[1], -1);
    AddScoreItem(record, kItemWon, 1);
    if (rl >= 1) AddScoreItem(record, kItemReAnnounced, kAnnouncedValue);
    if (kl >= 0) AddScoreItem(record, kItemKontraAnnounced, kAnnouncedValue);
    ScoreTail(record, p, rl, kl);
    return;
  }
  SetWinners(record, play.secondTeam[0], play.secondTeam[1], play.secondTeam[2]);
  AddScoreItem(record, kItemWon, 1);
  if (!AreTeamsGiven()) AddScoreItem(record, kItemAgainstKreuzDamen, 1);
  if (kl >= 0) AddScoreItem(record, kItemKontraAnnounced, kAnnouncedValue);
  if (rl >= 1) AddScoreItem(record, kItemReAnnounced, kAnnouncedValue);
  ScoreTail(record, static_cast<std::int16_t>(kAllPoints - p), kl, rl);
}

void DokoEngineLevel5::SettleNormalGameParties() {
  // Who was dealt the Kreuz Damen: the cards still held and those in the trick records.
  std::int16_t copies[kMaxSeats] = {};
  for (std::int16_t s = 0; s < kMaxSeats; ++s) {
    const EngineSeatBlock& block = image.seats[s];
    copies[s] = static_cast<std::int16_t>(std::count(std::begin(block.hand), std::end(block.hand), kKreuzDame));
    for (const TrickRecord& trick : image.play.tricks)
      if (trick.cards[s] == kKreuzDame) ++copies[s];
  }
  EnginePlayState& play = image.play;
  std::int16_t re[2] = {-1, -1};
  int n = 0;
  for (std::int16_t s = 0; s < kMaxSeats && n < 2; ++s)
    if (copies[s] > 0) re[n++] = s;
  if (n == 0) return;  // the engine was never given the deal
  play.firstTeam[0] = re[0];
  play.firstTeam[1] = re[1];
  std::int16_t next = 0;
  for (std::int16_t& place : play.secondTeam) place = -1;
  if (n == 2)
    for (std::int16_t s = 0; s < kMaxSeats; ++s)
      if (s != re[0] && s != re[1]) play.secondTeam[next++] = s;
  for (std::int16_t s = 0; s < kMaxSeats; ++s) image.seats[s].row[kRowOwnParty] = copies[s] > 0 ? 1 : 0;
}
