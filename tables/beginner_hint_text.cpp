#include "tables/beginner_hint_text.h"

#include "frame/strings.h"

namespace {

// Items of the hint list.
constexpr int kItemAnnounced = 0;
constexpr int kItemOpponent = 1;
constexpr int kItemPartner = 2;
constexpr int kItemClubQueen = 3;
constexpr int kItemTrickOwner = 4;
constexpr int kItemFollowTrump = 5;
constexpr int kItemFollowSuit = 6;
constexpr int kItemFreeCard = 7;
constexpr int kItemEarly = 8;
constexpr int kItemOwnSpecial = 9;
constexpr int kItemOpponentSpecial = 10;
constexpr int kItemSoloChoice = 11;
constexpr int kItemSoloChoiceMenu = 12;
constexpr int kItemReservation = 13;
constexpr int kItemSoloAlone = 14;
constexpr int kItemSuggestSolo = 15;
constexpr int kItemNoReservation = 16;
constexpr int kItemQuietSolo = 17;
constexpr int kItemCompulsory = 18;
constexpr int kItemCompulsoryForced = 19;
constexpr int kItemHumanLeads = 20;
// The person's own announcement, and the items that speak of a woman at the table.
constexpr int kItemYouAnnounced = 21;
constexpr int kItemYouEarly = 22;
constexpr int kItemOpponentWoman = 23;
constexpr int kItemPartnerWoman = 24;
constexpr int kItemEarlyWoman = 25;
// Following and the free card in a game without trumps (the items 6 and 7 speak of trumps).
constexpr int kItemFollowSuitNoTrumps = 26;
constexpr int kItemFreeCardNoTrumps = 27;

// The titles before a name (list 1600): a man's as the subject of a sentence ("Herr") and after it
// ("Herrn"), a woman's.
constexpr int kTitleList = 1600;
constexpr int kTitleManSubject = 211;
constexpr int kTitleMan = 102;
constexpr int kTitleWoman = 103;
constexpr int kLastWomanCode = 4;

constexpr int kHintTrumpClass = 4;
constexpr std::uint32_t kKindBits = 0x3FFF;

bool IsHintBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// One item on its way into the text: each fill takes the next "#" after the previous fill, so that a
// name holding a "#" is never filled again.
class HintPiece {
 public:
  explicit HintPiece(int item) : text_(LoadListString(kHintList, item)) {}
  void Fill(const std::string& value) {
    const std::size_t at = text_.find('#', cursor_);
    if (at == std::string::npos) return;
    text_.replace(at, 1, value);
    cursor_ = at + value.size();
  }
  void FillNumber(long number) { Fill(std::to_string(number)); }
  // The seat's title and name; `subject` when they open the sentence.
  void FillSeatName(BeginnerHintFacts& facts, int seat, bool subject = true) {
    const bool man = facts.PersonCode(seat) > kLastWomanCode;
    Fill(LoadListString(kTitleList, !man ? kTitleWoman : subject ? kTitleManSubject : kTitleMan));
    Fill(facts.SeatName(seat));
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::size_t cursor_ = 0;
};

// The composition of one situation: the first piece replaces the text or is added by `append`, every
// further piece is added; a piece that would overflow the text is left out whole.
class HintComposer {
 public:
  HintComposer(std::string& text, bool append) : text_(text), append_(append) {}
  void Add(const HintPiece& piece) {
    std::string add = piece.Text();
    if (!started_ && !append_) {
      started_ = true;
      text_.clear();
    }
    started_ = true;
    // Where one item ends on a word and the next begins with one, a blank keeps them apart ("... gegen
    // sie. Sie müssen ...", "... daß Sie zwangsweise ...").
    if (!text_.empty() && !add.empty() && !IsHintBlank(text_.back()) && !IsHintBlank(add.front())) add.insert(0, 1, ' ');
    if (text_.size() + add.size() <= kHintTextCapacity) text_ += add;
  }
  void Add(int item) { Add(HintPiece(item)); }

 private:
  std::string& text_;
  bool append_;
  bool started_ = false;
};

bool IsWoman(BeginnerHintFacts& facts, int seat) { return facts.PersonCode(seat) <= kLastWomanCode; }

// "As he (she) is now your partner (opponent)": the seat's party seen from the person, in the seat's gender.
int PartyItem(BeginnerHintFacts& facts, int seat, bool partner) {
  if (IsWoman(facts, seat)) return partner ? kItemPartnerWoman : kItemOpponentWoman;
  return partner ? kItemPartner : kItemOpponent;
}

// A seat that plays alone: the game's kind gives the parties, and no other seat is of the seat's.
bool PlaysAlone(BeginnerHintFacts& facts, int seat) {
  if (!facts.PartiesFixedByKind()) return false;
  for (int other = 0; other < 4; ++other)
    if (other != seat && facts.PartyWord(other) == facts.PartyWord(seat)) return false;
  return true;
}

// An announcement explained: another seat's by its title and name, its party and what it means; the
// person's own as "Sie sagten"/"You said", without a party. An early one is read as a sign of trump
// strength meant for the announcer's partner, which a game without trumps cannot give and a seat that
// plays alone has nobody to give: there it is explained as any other.
void ExplainAnnouncement(HintComposer& out, BeginnerHintFacts& facts, bool early, const HintAnnouncement& entry) {
  early = early && facts.GameHasTrumps() && !PlaysAlone(facts, entry.seat);
  if (entry.seat == 0) {
    HintPiece piece(early ? kItemYouEarly : kItemYouAnnounced);
    piece.Fill(facts.AnnouncementName(entry.kind));
    out.Add(piece);
    return;
  }
  HintPiece piece(!early ? kItemAnnounced : IsWoman(facts, entry.seat) ? kItemEarlyWoman : kItemEarly);
  piece.FillSeatName(facts, entry.seat);
  piece.Fill(facts.AnnouncementName(entry.kind));
  out.Add(piece);
  out.Add(PartyItem(facts, entry.seat, facts.PartyWord(entry.seat) == facts.PartyWord(0)));
}

// The Kreuz Dame of the first other seat that has put one into the trick; always added to the text. The
// person's own needs no explaining. The seat is a partner when both parties are one: in a solo the person's
// party alone says nothing of the seat's.
void ExplainClubQueen(std::string& text, BeginnerHintFacts& facts) {
  int seat = 1;
  while (seat < 4 && facts.TrickCard(seat) != kHintClubQueenCard) ++seat;
  if (seat == 4) return;
  HintComposer out(text, true);
  HintPiece piece(kItemClubQueen);
  piece.FillSeatName(facts, seat);
  out.Add(piece);
  out.Add(PartyItem(facts, seat, facts.PartyWord(seat) == facts.PartyWord(0)));
}

void ExplainHumanToPlay(std::string& text, BeginnerHintFacts& facts, bool option, bool append) {
  HintComposer out(text, append);
  if (facts.TrickLeader() == 0) {
    out.Add(kItemHumanLeads);
    return;
  }
  HintPiece owner(kItemTrickOwner);
  owner.FillSeatName(facts, facts.WinningSeatThroughHuman(), false);
  out.Add(owner);
  if (!facts.PartiesFixedByKind()) {
    if (facts.SpecialTrickForMoversParty()) {
      HintPiece special(kItemOwnSpecial);
      special.FillNumber(1);
      out.Add(special);
    } else if (const int count = facts.SpecialCardsOfMoversPartners(); count >= 1) {
      HintPiece special(kItemOpponentSpecial);
      special.FillNumber(count);
      out.Add(special);
    }
  }
  ExplainClubQueen(text, facts);
  // Without trumps no trump can be followed, kept apart from its suit or played on a trick.
  const bool trumps = facts.GameHasTrumps();
  if (facts.HumanCanFollow()) {
    out.Add(facts.LedClassIsTrump() ? kItemFollowTrump : trumps ? kItemFollowSuit : kItemFollowSuitNoTrumps);
  } else {
    out.Add(trumps ? kItemFreeCard : kItemFreeCardNoTrumps);
  }
  if (!option) return;
  const int count = facts.AnnouncementCount();
  const bool early = count == 1 && (facts.AnnouncementAt(0).manner & 3) == 2;
  BeginnerHints(early ? kHintEarlyAnnouncement : kHintAnnouncement, text, facts, false, true);
}

}  // namespace

void BeginnerHints(int situation, std::string& text, BeginnerHintFacts& facts, bool option, bool append) {
  switch (situation) {
    case kHintAnnouncement: {
      const int count = facts.AnnouncementCount();
      if (count < 1) return;
      HintComposer out(text, append);
      ExplainAnnouncement(out, facts, false, facts.AnnouncementAt(count - 1));
      return;
    }
    case kHintClubQueen:
      ExplainClubQueen(text, facts);
      return;
    case kHintHumanToPlay:
      ExplainHumanToPlay(text, facts, option, append);
      return;
    case kHintEarlyAnnouncement: {
      if (facts.AnnouncementCount() < 1) return;
      HintComposer out(text, append);
      ExplainAnnouncement(out, facts, true, facts.AnnouncementAt(0));
      return;
    }
    case kHintSoloChoice: {
      HintComposer out(text, append);
      out.Add(kItemSoloChoice);
      out.Add(kItemSoloChoiceMenu);
      return;
    }
    case kHintReservation: {
      HintComposer out(text, append);
      out.Add(kItemReservation);
      out.Add(kItemSoloAlone);
      const std::uint32_t kind = facts.SuggestedKindFlags() & kKindBits;
      if (kind <= 1) {
        out.Add(facts.HumanHoldsBothClubQueens() ? kItemQuietSolo : kItemNoReservation);
      } else {
        HintPiece solo(kItemSuggestSolo);
        solo.Fill(facts.SuggestedKindName());
        out.Add(solo);
      }
      return;
    }
    case kHintCompulsorySolo: {
      if (facts.GameEndMode() != kHintGameEndAfterGames) return;
      HintComposer out(text, append);
      HintPiece question(kItemCompulsory);
      question.FillNumber(facts.CompulsorySoloCount());
      question.FillNumber(facts.EndAfterGames());
      question.FillNumber(facts.GamesPlayed());
      out.Add(question);
      out.Add(kItemCompulsoryForced);
      return;
    }
    default:
      return;
  }
}
