// What the Schafkopf table draws besides the cards: the seats' answers, the status line with the kind of
// game, the parties and the doublings, the information box of a seat, the result panel and the marker
// pictures; and the menus, the suggestion and the game events.
#include <algorithm>

#include "engine/four_player_engine.h"
#include "frame/controls_input.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/panel_controls.h"
#include "tables/schaf/schaf_table_view.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "world/pub_world.h"

namespace {

constexpr int kAllTricksNote = 77;  // "Sie bekommen alle restlichen Karten!"
constexpr int kFirstMarkerPicture = 3210;
constexpr std::int32_t kStockValueRight = 18;  // the "(Stock)" row's value from the score box's right edge
constexpr int kBoldUnderlined = 1 | 4;  // SetTextStyle's bold and underline bits
// The result panel's player box: its doublings column, and the margin its texts keep from the box's frame.
constexpr std::int32_t kSaidColumnFromRight = 90;
constexpr std::int32_t kBoxMargin = 12;
constexpr int kTotalInCurrency = 209;  // "Summe in ^1:"

// A suit outside 0..3 gives an empty name, so callers may pass the result of CalledSuit() without
// testing it first.
std::string SuitNameOf(PaneBase& view, int suit) {
  std::string name;
  if (suit >= 0 && suit <= 3) view.GetSuitName(suit, name);
  return name;
}

}  // namespace

// ---- Names of the kinds of game.

SchafKindText SchafTableView::GetGameKindTextIndex(std::uint32_t kindWord) {
  const SchafSettings* rules = Rules();
  // Without settings the table counts as one with partnership mode 2 and all-pass mode 0;
  // FormatGameKindName uses the same defaults, so that both agree on the kind.
  const SchafKindText index = SchafKindTextIndex(kindWord, rules != nullptr ? rules->partnershipMode : 2,
                                                 rules != nullptr ? rules->allPassMode : 0, GermanDeck());
  // Item 0 means that the kind has no text. The beep is the sole reaction; the index is still
  // returned, and the caller has to cope with item 0.
  if (index.item == 0) PlayBeep();
  return index;
}

// The called suit is taken from the view at the time of the call, not from the arguments, so the
// same kind word and suit can give another text once a different suit is called.
void SchafTableView::FormatGameKindName(std::string& text, std::uint32_t kindWord, std::int16_t suit) {
  const SchafSettings* rules = Rules();
  // Only the calling game has a called As.
  const std::int16_t mode = rules != nullptr ? rules->partnershipMode : 2;
  text = FormatSchafKindName(kindWord, mode, rules != nullptr ? rules->allPassMode : 0, GermanDeck(),
                             SuitNameOf(*this, suit), mode == 2 ? SuitNameOf(*this, CalledSuit()) : std::string());
}

// ---- The seats' answers and the questions.

void SchafTableView::DrawSeatAnswer(std::int16_t seat) {
  // The phase decides both the text and its place: answers to the first questions go to areas
  // 32..35, declarations to 36..39. This is more than drawing, because a computer seat's
  // declaration is made here, when its turn to be shown has come. A text left empty draws nothing.
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr || seat < 0 || seat > 3) return;
  const std::int16_t phase = table->phase;
  const std::int16_t answer = table->answers[seat];
  std::string text;
  int area = 32 + seat;
  if (phase == kSchafPhasePlay) {
    if (answer == kSchafPlays) {
      text = LoadListString(kSchafTextList, 1);
    } else if (answer != kSchafNotAsked) {
      // "Stock" for a seat that put its stake into the pot (only the human does), else "Weiter".
      text = LoadListString(kSchafTextList, answer == kSchafNo ? 93 : 6);
    }
  } else if (phase == kSchafPhaseCompulsory) {
    // A pass shows nothing in this phase. Item 6 stands for a compulsory game, known either from
    // the answer itself or from the soloist-leads bit of the seat's kind; any other answer shows
    // item 7.
    if (answer != kSchafPasses && answer != kSchafNotAsked) {
      const std::int32_t a = table->SeatGameKind(seat);
      text = LoadListString(kGeneralList, answer == kSchafCompulsory || (a & kKindSoloistLeads) != 0 ? 6 : 7);
    }
  } else if (answer >= kSchafPlays) {
    area = 36 + seat;
    // A seat's declaration is shown once every seat before it from the leader has passed, declared or (in
    // the declarations) said "Gut", or is a computer seat; not while a wait runs.
    if (phase != kSchafPhaseContinue && NestedWaits > 0) return;
    // Walks round the table with & 3: with leader 2 and seat 1 the seats 2, 3 and 0 are tested.
    // For the leader the loop body does not run, so its declaration has nobody to wait for.
    for (std::int16_t s = Leader(); s != seat; s = static_cast<std::int16_t>((s + 1) & 3)) {
      const std::int16_t a = table->answers[s];
      const bool done = a == kSchafPasses || a == kSchafDeclared || (phase == kSchafPhaseDeclare && a == kSchafGood);
      if (!done && !IsComputerSeat(s)) return;
    }
    if (IsComputerSeat(seat) && answer != kSchafGood) {
      // Must come before the text is chosen. The call may change the seat's answer, which is why
      // the code below reads table->answers[seat] again instead of the local copy.
      table->DeclareComputerSeat(seat);
    }
    if (table->answers[seat] == kSchafGood) {
      text = LoadListString(kSchafTextList, 5);
    } else if (!IsComputerSeat(seat) && table->answers[seat] != kSchafDeclared) {
      // A human seat that has answered but not yet declared has no kind of game to name, so its
      // area is left alone.
      return;
    } else {
      std::int16_t trump = 0;
      // The two kinds of seat keep their game in different places: SeatGameKind also fills in the
      // trump for a computer seat, while a human's kind and trump both come from humanKind.
      const std::int32_t kind = IsComputerSeat(seat) ? table->SeatGameKind(seat, trump) : table->humanKind.flags;
      if (!IsComputerSeat(seat)) trump = static_cast<std::int16_t>(table->humanKind.trumpSuit);
      FormatGameKindName(text, static_cast<std::uint32_t>(kind), trump);
    }
  }
  if (text.empty()) return;
  SetTextSize(10);
  DrawAreaText(area, text, true);
}

// Redraws the question of the current phase and then the answers given so far. A question is drawn
// only while one of its own controls is visible, so a phase whose controls are not up yet, or are
// already hidden, shows no question text.
void SchafTableView::RedrawAnswers() {
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  SetTextFont(kArialFont);
  SetTextSize(11);
  PanelControls& controls = Controls();
  switch (table->phase) {
    case kSchafPhasePlay:
      if (controls.IsVisible(window, kSchafPlay)) DrawPlayQuestion();
      break;
    case kSchafPhaseCompulsory:
      if (controls.IsVisible(window, kSchafYes)) DrawCompulsorySoloQuestion();
      break;
    case kSchafPhaseCallAce:
      if (controls.IsVisible(window, kSchafDone)) DrawCallAceQuestion();
      break;
    case kSchafPhaseDeclare:
    case kSchafPhaseSettled:
      if (controls.IsVisible(window, kSchafGameList)) DrawSoloQuestion();
      break;
    case kSchafPhaseContinue:
      if (controls.IsVisible(window, kSchafContinue)) {
        DrawContinueQuestion();
        // Outside a network table the round of declarations runs once, until the guard is cleared
        // elsewhere. The guard is set before the loop because the loop waits: a redraw that came
        // in during Wait would otherwise start the round again from the leader.
        if (declarationGuard == 0 || IsNetwork(1)) {
          declarationGuard = 1;
          const std::int16_t leader = Leader();
          for (int k = 0; k < 4; ++k) {
            const auto seat = static_cast<std::int16_t>((leader + k) & 3);
            // Drawing comes before the signal on purpose: DrawSeatAnswer may make the computer
            // seat's declaration, and the two lines below read the answer that results from it.
            DrawSeatAnswer(seat);
            if (signalDeclarations != 0 && table->answers[seat] != kSchafPasses) {
              SignalDeclaration(seat, table->answers[seat]);
              Wait(PlayPause(6));
            }
          }
          // Cleared after the whole round, so that a later redraw shows the declarations again
          // without repeating their events and pauses.
          signalDeclarations = 0;
          // The button becomes usable only here, after the last seat's declaration has been shown.
          controls.Enable(window, kSchafContinue, true);
        }
        // Leaves out the general answer loop and the game count below; the seats' answers were
        // dealt with above.
        return;
      }
      break;
    default:
      break;
  }
  if (tableState == kStateDeal || tableState == kStateAfterBidding) {
    const std::int16_t leader = Leader();
    for (int k = 0; k < 4; ++k) {
      const auto seat = static_cast<std::int16_t>((leader + k) & 3);
      // Seats answer in turn from the leader, so the first one that has neither decided nor
      // answered ends the loop. With leader 3 the order is 3, 0, 1, 2; if seat 0 is still open,
      // only seat 3 is drawn.
      if (!table->SeatDecided(seat) && table->answers[seat] == kSchafNotAsked) break;
      DrawSeatAnswer(seat);
    }
  }
  if (const SchafSettings* rules = Rules())
    DrawGameCount(static_cast<std::int16_t>(rules->gameEndMode), rules->endAfterGames, rules->timeLimitMode,
                  rules->timeLimitMinutes, table->gameCounter);
}

// ---- The status line.

void SchafTableView::DrawAnnouncements(std::int16_t, std::int16_t) {
  // Rebuilds the whole status line on each call, not just the new doublings, and ignores both
  // parameters. The label is drawn first and yields the x at which the rest starts; kind, parties
  // and doublings are then collected in one string and drawn together.
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return;
  FourPlayerEngine& engine = *table->engine;
  SetStatusFont();
  RectRecord status;
  GetStatusRect(status);
  const std::int32_t y = StatusBaseline(status);
  const std::int32_t x = DrawGameKindLabel(status, y);
  const std::uint32_t kind = static_cast<std::uint32_t>(engine.image.gameKind.flags);
  std::string name;
  FormatGameKindName(name, kind, static_cast<std::int16_t>(engine.image.gameKind.trumpSuit));
  std::string rest = " " + name;
  const std::uint32_t masked = kind & kFourPlayerKindMask;
  const SchafSettings* rules = Rules();
  const std::int16_t first = engine.image.play.firstTeam[0];
  const std::int16_t second = engine.image.play.firstTeam[1];
  // A Rufspiel gets in here only with settings present, a Hochzeit also without them. The tests
  // below therefore have to check for the Rufspiel before they touch rules->.
  if ((masked == kKindRufspiel && rules != nullptr && rules->partnershipMode != 0) || masked == kKindHochzeit) {
    if (first >= 0 && first < 4) rest += " (" + SeatName(first) + ")";
    const std::int16_t called = CalledSuit();
    if (called >= 0 && called <= 3 && masked == kKindRufspiel && rules->partnershipMode == 2)
      rest += ", " + LoadListString(kSchafTextList, 67) + SuitNameOf(*this, called) + LoadListString(kSchafTextList, 68);
    // The second party is added once its seat is in 0..3. RunComputerSeats watches the same field
    // and redraws this line when it changes.
    if (second >= 0 && second < 4) rest += "(" + SeatName(second) + ")";
  } else if (engine.image.declarerSeat >= 0 && engine.image.declarerSeat < 4) {
    rest += " (" + SeatName(static_cast<std::int16_t>(engine.image.declarerSeat)) + ")";
  }
  const AnnouncementList& list = engine.image.announcements;
  for (int i = 0; i < list.count; ++i) {
    const AnnouncementEntry& e = list.entries[i];
    // Levels 8 and 9 have texts in the Schafkopf list. For the others item stays 0 and the general
    // list is used: level 1 takes its item 52, any other level item 51.
    const int item = e.level == 8 ? 97 : e.level == 9 ? 98 : 0;
    rest += ", " + (item != 0 ? LoadListString(kSchafTextList, item) : LoadListString(kGeneralList, e.level == 1 ? 52 : 51));
    rest += " (" + SeatName(e.seat) + ")";
  }
  DrawStatusRest(rest, x, y, status);
  if (rules != nullptr && session != nullptr && session->sceneBackground != 0)
    DrawGameCount(static_cast<std::int16_t>(rules->gameEndMode), rules->endAfterGames, rules->timeLimitMode,
                  rules->timeLimitMinutes, table->gameCounter);
  const std::int16_t declarer = static_cast<std::int16_t>(engine.image.declarerSeat);
  // This relies on the numeric order of the kinds: whatever lies above kKindRufspiel gets the
  // sign, so the value given to a new kind decides it.
  if (masked > kKindRufspiel) DrawDeclarerSign(declarer, name);
  // Leaves Courier 12 set for the drawing that follows, as DrawResultPanel does at its end.
  SetTextFont(kCourierFont);
  SetTextSize(12);
}

// ---- The information box.

void SchafTableView::DrawInfoBox(RectRecord& rect) {
  // The base class gets rect by reference and may change it, so the test for an empty rectangle
  // has to come after this call.
  FourPlayerTableView::DrawInfoBox(rect);
  SchafTableController* table = Schaf();
  if (infoBoxShown == 0 || rect.bottom <= rect.top || table == nullptr || table->engine == nullptr) return;
  const FourPlayerEngine& engine = *table->engine;
  // infoBoxKind is used as a seat number from here on; the clamp keeps it a valid index, so 5
  // would show seat 3.
  const std::int16_t seat = static_cast<std::int16_t>(std::clamp<int>(infoBoxKind, 0, 3));
  // The declarer of a game of its own is marked.
  const bool soloist =
      seat == engine.image.play.firstTeam[0] && (engine.image.gameKind.flags & kFourPlayerKindMask) > kKindRufspiel;
  DrawSeatInfo(rect, seat, true, soloist ? (EnglishInterface ? "*S*" : "Solo") : std::string());
}

// ---- The result panel.

void SchafTableView::DrawResultPanel(const RectRecord& rect) {
  // Draws on top of the base class's panel: first one or two lines with the outcome, then up to
  // three boxes with the score, the players and the special points. The cases for the outcome run
  // from the particular to the general, so their order matters; those that set nobodyWon leave out
  // all the boxes.
  FourPlayerTableView::DrawResultPanel(rect);
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr || resultPanelPicture == nullptr) return;
  FourPlayerEngine& engine = *table->engine;
  const GameScoreRecord& record = table->scoreRecord;
  const SchafSettings* rules = Rules();
  const std::int16_t allPass = rules != nullptr ? rules->allPassMode : 0;
  PaneToolbox& toolbox = Toolbox();
  RectRecord panel;
  CenterAtBottom(resultPanelPicture, panel);
  SetTextFont(kArialFont);
  SetTextStyle(1);
  SetTextSize(ScreenClass() < 2 ? 12 : 14);
  const std::int32_t x = panel.left + 120;
  // The two lines above the boxes, where the generated panel leaves them room.
  const std::int32_t line1 = panel.top + 22;
  const std::int32_t line2 = panel.top + 42;
  const std::uint32_t kind = static_cast<std::uint32_t>(engine.image.gameKind.flags);
  const std::uint32_t masked = kind & kFourPlayerKindMask;
  const bool allPassed = (kind & kKindAllPassed) != 0;
  const std::int16_t declarer = static_cast<std::int16_t>(engine.image.declarerSeat);
  bool nobodyWon = false;
  if (allPassed && allPass != 0) {
    // With all-pass mode 3 the seat named counts as the winner in any case; in the other modes it
    // does so only if the game was won by announcements.
    const bool won = record.wonByAnnouncements != 0 || allPass == 3;
    std::string text = OutcomeOfSeat(won, record.winners[0]) + LoadListString(kGeneralList, 64);
    std::string kindName;
    FormatGameKindName(kindName, kind, static_cast<std::int16_t>(engine.image.gameKind.trumpSuit));
    // A win by announcements is named by its own text instead of the kind of game, except in mode
    // 3.
    text += record.wonByAnnouncements != 0 && allPass != 3 ? LoadListString(kSchafTextList, 79) : kindName;
    DrawTextWithin(text + ".", x, line1, panel);
  } else if (masked == 0 || allPassed || record.winners[0] < 0) {
    // An all-passed game ends here when its mode is 0, since the branch above takes the other
    // modes; so does a game without a kind or without a winner.
    nobodyWon = true;
    DrawTextWithin(LoadListString(kSchafTextList, 86), x, line1, panel);
  } else if (masked > kKindRufspiel && masked != kKindHochzeit && declarer >= 0) {
    // The sentence is told from the declarer's side, so a lost game names the declarer as the
    // loser and not the opponents as winners.
    const bool won = record.winners[0] == declarer;
    std::string kindName;
    FormatGameKindName(kindName, kind, static_cast<std::int16_t>(engine.image.gameKind.trumpSuit));
    DrawTextWithin(OutcomeOfSeat(won, declarer) + LoadListString(kGeneralList, 64) + kindName + ".", x, line1, panel);
    // A Betteln is not decided by card points, so its second line is left out.
    if (masked != kKindBetteln) {
      std::int16_t points = engine.image.play.pointsTaken[declarer];
      // The line shows the winning side's points. The cards hold 120 in all, so a declarer who
      // lost with 50 gives 70 for the others.
      if (!won) points = static_cast<std::int16_t>(120 - points);
      DrawTextWithin(LoadListString(kGeneralList, 98) + NumberToText(points), x, line2, panel);
    }
  } else if (rules != nullptr && rules->partnershipMode == 0 && record.winnerPoints == 60) {
    // 60 is half of the 120 points, so without partnerships neither side is ahead and the game is
    // reported as undecided.
    nobodyWon = true;
    DrawTextWithin(LoadListString(kSchafTextList, 106), x, line1, panel);
  } else {
    // "Gewonnen haben A und B", the second winner's name underlined.
    const std::string before =
        LoadListString(kGeneralList, 65) + SeatInSentence(record.winners[0]) + LoadListString(kGeneralList, 66);
    DrawTextWithin(before, x, line1, panel);
    SetTextStyle(kBoldUnderlined);
    // The sentence is drawn in two pieces because the style changes within it. The second piece
    // starts where the first one ends; bold is set for both, so the width measured here fits the
    // text already drawn.
    DrawTextWithin(SeatInSentence(record.winners[1]), x + toolbox.MeasureText(before), line1, panel);
    SetTextStyle(1);
    DrawTextWithin(LoadListString(kGeneralList, 98) + NumberToText(record.winnerPoints), x, line2, panel);
  }
  SetTextStyle(0);
  SetTextSize(ScreenClass() < 2 ? 10 : 12);
  // The larger font of classes 2 and 3 needs one more pixel per line: rows are 13 apart in classes
  // 0 and 1, and 14 above that.
  const std::int32_t s = ScreenClass() < 2 ? 0 : 1;
  if (!nobodyWon) {
    if (RectRecord r; DrawResultBox(resultPictures, kScoreBox, panel, r)) {
      const std::int32_t header =
          DrawResultBoxHeading(r, s, LoadListString(kGeneralList, 79), LoadListString(kGeneralList, 80), 35);
      std::int32_t y = header + 15 + s;
      for (int i = 0; i < std::min<int>(record.count, kMaxScoreItems); ++i) {
        // Keeps the foot of the box free for the total. With a bottom of 200 a row at 180 is still
        // drawn and one at 181 is not, while the total stands at 191. Rows that do not fit are
        // dropped without a sign, though the total is still that of the whole record.
        if (y > r.bottom - 20) break;
        const SchafScoreRow row = SchafScoreRowOf(record.items[i].kind, record.items[i].value);
        const std::string value = row.inParentheses ? "(" + row.value + ")" : row.value;
        // Right-aligned inside the box's frame, the Stock's value in parentheses 18 pixels from its edge; the
        // row's text ends before it.
        const std::int32_t fromEdge = row.inParentheses ? kStockValueRight : 11;
        // With a right edge of 300 and a value 20 wide this gives 269, or 262 for a value in
        // parentheses.
        const std::int32_t valueX = r.right - fromEdge - toolbox.MeasureText(value);
        DrawTextWithin(LoadListString(row.list, row.item), r.left + 7, y, {r.left, r.top, valueX - 4, r.bottom});
        DrawInBox(value, valueX, y, r);
        y += 13 + s;
      }
      const std::string currency = rules != nullptr ? std::string(rules->currencyName) : std::string();
      std::string total = LoadListString(kGeneralList, kTotalInCurrency);
      // Puts the currency in place of ^1; without settings the name is empty.
      SubstituteParam('1', total, currency);
      const std::string sum = NumberToText(record.value);
      const std::int32_t sumX = r.right - 11 - toolbox.MeasureText(sum);
      DrawTextWithin(total, r.left + 7, r.bottom - 9, {r.left, r.top, sumX - 4, r.bottom});
      DrawInBox(sum, sumX, r.bottom - 9, r);
    }
    if (RectRecord r; DrawResultBox(resultPictures, kPlayerBox, panel, r)) {
      const std::int32_t header = r.top + 14 + s;
      DrawInBox(LoadListString(kGeneralList, 70), r.left + 7, header, r);
      DrawInBox(LoadListString(kGeneralList, 71), r.left + 100, header, r);
      // The doublings under their heading ("Ansagen"), clear of the box's frame.
      const std::string saidHeading = LoadListString(kGeneralList, 72);
      // The column moves left when the heading is too wide for it. With a right edge of 300, a
      // heading of 60 stays at 210, while one of 90 starts at 198 so that it ends 12 before the
      // edge.
      const std::int32_t saidColumn =
          std::min(r.right - kSaidColumnFromRight, r.right - kBoxMargin - toolbox.MeasureText(saidHeading));
      DrawInBox(saidHeading, saidColumn, header, r);
      std::int32_t y = header + 15 + s;
      const bool partnerKnown = masked == kKindRufspiel && engine.image.play.firstTeam[1] >= 0;
      for (std::int16_t seat = 0; seat < 4; ++seat, y += 13 + s) {
        DrawInBox(SeatName(seat), r.left + 7, y, r);
        std::string points = NumberToText(engine.image.play.pointsTaken[seat]);
        // The star marks the first party's seat, and only in a Rufspiel whose partner is known.
        if (partnerKnown && seat == engine.image.play.firstTeam[0]) points += "*";
        DrawInBox(points, r.left + 112, y, r);
        // A seat gets one word however often it doubled: the text depends on its party and not on
        // the level, so later entries only assign the same text again.
        std::string said;
        for (int i = 0; i < engine.image.announcements.count; ++i)
          if (engine.image.announcements.entries[i].seat == seat)
            said = LoadListString(kGeneralList, engine.image.seats[seat].row[kRowOwnParty] != 0 ? 52 : 51);
        // A long word moves left of the column rather than run into the frame.
        if (!said.empty()) DrawInBox(said, std::min(saidColumn, r.right - kBoxMargin - toolbox.MeasureText(said)), y, r);
      }
    }
    // DrawResultBox stands last in the condition, so the box is not even drawn when the teams are
    // given or runners do not count.
    if (RectRecord r; !engine.AreTeamsGiven() && table->CountsRunners() &&
                      DrawResultBox(resultPictures, kSpecialPointsBox, panel, r)) {
      const std::int32_t header =
          DrawResultBoxHeading(r, s, LoadListString(kGeneralList, 97), LoadListString(kGeneralList, 73), 7);
      DrawInBox(LoadListString(kSchafTextList, 105), r.left + 7, header + 15 + s, r);
    }
  }
  SetTextStyle(0);
  SetTextFont(kCourierFont);
  SetTextSize(12);
}

// ---- Painting.

void SchafTableView::Paint(const RectRecord& rect) {
  // The two marker pictures go on top of what the base class has painted. They are left out in the
  // entrance, cemetery and game-end states, and when the player's own cards are shown in full
  // size.
  FourPlayerTableView::Paint(rect);
  if (tableState == kStateEntrance || tableState == kStateCemetery || tableState == kStateGameEnd) return;
  if (session != nullptr && session->fullSizeOwnCards != 0) return;
  const std::int16_t phase = Phase();
  if (ScreenClass() == 2 && tableState == kStateAfterBidding &&
      (phase == kSchafPhaseCallAce || phase == kSchafPhaseDeclare || phase == kSchafPhaseSettled))
    return;
  PaneToolbox& toolbox = Toolbox();
  // The pictures 3210 and 3211 are looked up at the first paint that needs them and then kept. One
  // that was not found stays null, is looked for again at the next paint, and is skipped below.
  for (int i = 0; i < 2; ++i)
    if (markerPictures[static_cast<std::size_t>(i)] == nullptr)
      markerPictures[static_cast<std::size_t>(i)] = toolbox.FindPicture(kFirstMarkerPicture + i);
  RectRecord table;
  GetTableRect(table);
  RectRecord hand;
  GetHandArea(hand);
  if (PictureHandle marker = markerPictures[0]) {
    const RectRecord size = toolbox.PictureBounds(marker);
    // Centres the first marker below the table. The right bound serves as the width, which takes
    // the bounds to start at 0: a table from 0 to 1016 and a picture 100 wide give x 458.
    toolbox.DrawPicture(marker, (table.left + table.right - size.right) / 2, table.bottom + 10);
  }
  if (PictureHandle marker = markerPictures[1]) {
    const RectRecord size = toolbox.PictureBounds(marker);
    const std::int32_t client = toolbox.ClientRect(window).right;
    // The second marker is centred in the strip right of the hand, provided that the strip is
    // wider than the picture. With the hand ending at 800, a client width of 1000 and a picture
    // 100 wide, x is 850.
    if (client - hand.right > size.right) toolbox.DrawPicture(marker, (hand.right + client - size.right) / 2, hand.top + 10);
  }
}

// ---- Game events.

void SchafTableView::SignalPlayAnswer(std::int16_t seat) {
  // Chooses the event from what the seats before this one said, so the answers must already be
  // stored when it is called. Event 1700 is the default and also covers an answer that is neither
  // kSchafPlays nor kSchafNo.
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  ResetIdleClocks();
  const std::int16_t answer = table->answers[seat];
  int event = 1700;
  if (answer == kSchafPlays) {
    bool before = false;
    // Looks at the seats from the leader up to this one, without it: with leader 3 and seat 1
    // these are 3 and 0.
    for (std::int16_t s = Leader(); s != seat; s = static_cast<std::int16_t>((s + 1) & 3))
      before = before || table->answers[s] == kSchafPlays;
    const bool partnerAfter = before && (table->SeatGameKind(seat) & kFourPlayerKindMask) == kKindRufspiel;
    // The first seat to play gives 1701 and a later one 1702. If the later seat's own kind is
    // merely a Rufspiel, it gives 1700 as if it had not offered to play.
    event = partnerAfter ? 1700 : before ? 1702 : 1701;
  } else if (answer == kSchafNo) {
    event = 1782;
  }
  SignalGameEvent(event, seat);
  // Reset once more, so that the time spent on the event does not count as idle time.
  ResetIdleClocks();
}

void SchafTableView::SignalCompulsorySoloAnswer(std::int16_t seat) {
  SchafTableController* table = Schaf();
  if (table == nullptr) return;
  const std::int32_t a = table->SeatGameKind(seat);
  // A kind word of 0 or 1 is no game to announce, so such a seat causes no event; Suggest draws
  // the same line at 1.
  if (a <= 1) return;
  ResetIdleClocks();
  SignalGameEvent((a & kKindSoloistLeads) != 0 ? 1640 : 1641, seat);
  ResetIdleClocks();
}

// count is the number of entries added since the last call, which ShowNewAnnouncements works out,
// and not the length of the list. SchafAnnouncementEvent is handed over to supply this game's
// events.
void SchafTableView::SignalNewAnnouncements(std::int16_t count) {
  SignalAnnouncementEvents(count, SchafAnnouncementEvent);
}

// A "Gut" has an event of its own; any other declaration is signalled by its kind of game. For
// seat 0 that second way ends without an event, because SignalGameKindOf wants a seat above 0.
void SchafTableView::SignalDeclaration(std::int16_t seat, std::int16_t answer) {
  SchafTableController* table = Schaf();
  if (table == nullptr || answer == kSchafPasses) return;
  if (answer == kSchafGood) {
    SignalGameEvent(1703, seat);
    return;
  }
  std::int16_t trump = 0;
  const std::int32_t kind = table->SeatGameKind(seat, trump);
  SignalGameKindOf(seat, trump, kind);
}

// A negative seat together with the all-passed bit stands for a game nobody declared; otherwise
// only seats above 0 are signalled, and not where partnership mode is 0. A seat of 0 therefore
// passes through with nothing but the clocks reset.
void SchafTableView::SignalGameKindOf(std::int16_t seat, std::int16_t suit, std::int32_t kindWord) {
  const SchafSettings* rules = Rules();
  ResetIdleClocks();
  if (seat < 0 && (kindWord & kKindAllPassed) != 0) {
    const int event = rules != nullptr && rules->allPassMode == 3 ? 1789 : 1533;
    // Nobody declared, so a speaker is drawn by chance: the remainder 0 or 1 gives seat 1 or 2.
    SignalGameEvent(event, static_cast<std::int16_t>(1 + TickRandomNumber() % 2));
  } else if (seat > 0 && (rules == nullptr || rules->partnershipMode != 0)) {
    // SchafKindEvent returns 0 for a kind without an event, and then nothing is signalled.
    if (const int event = SchafKindEvent(static_cast<std::uint32_t>(kindWord), suit, CalledSuit(), GermanDeck()))
      SignalGameEvent(event, seat);
  }
  ResetIdleClocks();
}

void SchafTableView::SignalGameKind() {
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return;
  const GameKindRecord& kind = table->engine->image.gameKind;
  std::int16_t seat = static_cast<std::int16_t>(table->engine->image.declarerSeat);
  // A game with a called suit may have no declarer seat; its first party then speaks. If everyone
  // passed and no suit is called, the seat stays negative, which leads SignalGameKindOf to its
  // all-passed case.
  if (seat < 0 && CalledSuit() >= 0) seat = table->engine->image.play.firstTeam[0];
  SignalGameKindOf(seat, static_cast<std::int16_t>(kind.trumpSuit), kind.flags);
}

// ---- Menus.

void SchafTableView::UpdateMenus() {
  // Collects the facts first and applies the menu steps once at the end. Without settings or an
  // engine the facts concerned keep their defaults, and the steps are applied all the same.
  SchafTableController* table = Schaf();
  SchafMenuFacts f;
  f.base = MenuFacts();
  const SchafSettings* rules = Rules();
  if (rules != nullptr) {
    f.kontraRe = rules->kontraRe != 0;
    f.supResup = rules->supResup != 0;
  }
  if (table != nullptr && table->engine != nullptr && table->Schaf() != nullptr) {
    FourPlayerEngine& engine = *table->engine;
    // The state is tested first, so the engine is asked about doublings during the card play and
    // at no other time.
    f.humanMayAnnounce = tableState == kStateCardPlay && table->Schaf()->MayAnnounceNow(0);
    f.humanIsDeclarerParty = engine.image.seats[0].row[kRowOwnParty] != 0;
    f.announcementCount = engine.image.announcements.count;
    const std::int32_t masked = engine.image.gameKind.flags & kFourPlayerKindMask;
    f.humanPlaysBetteln = masked == kKindBetteln && engine.image.declarerSeat == 0;
    f.declarerGame = masked > kKindRufspiel && (rules == nullptr || rules->partnershipMode != 2);
  }
  ApplyMenuSteps(SchafViewMenuSteps(f));
}

// ---- The suggestion.

void SchafTableView::Suggest() {
  // No suggestion while a wait is running, since the table is then in the middle of a step.
  if (NestedWaits > 0) return;
  TableViewBase::Suggest();
  SchafTableController* table = Schaf();
  if (table == nullptr || table->engine == nullptr) return;
  if (tableState == kStateDeal || tableState == kStateAfterBidding) {
    GameKindRecord kind;
    SchafBidEntry call;
    table->SuggestSeatKind(0, kind, call);
    std::string text;
    if (tableState == kStateDeal) {
      // Any kind word above 1 counts as a game worth playing; the Rufspiel is judged separately
      // below.
      bool plays = kind.flags > 1;
      if ((kind.flags & kFourPlayerKindMask) == kKindRufspiel) {
        plays = true;
        // A Rufspiel is suggested as long as no seat before the human has offered to play. With
        // leader 2 the seats 2 and 3 are checked; if the human leads, the loop does not run and
        // the suggestion stands.
        for (std::int16_t s = Leader(); s != 0; s = static_cast<std::int16_t>((s + 1) & 3))
          plays = plays && table->answers[s] != kSchafPlays;
      }
      text = LoadListString(kSchafTextList, plays ? 1 : 2);
    } else {
      // After the bidding the question is no longer whether to play but what, so the kind is named
      // in full.
      FormatGameKindName(text, static_cast<std::uint32_t>(kind.flags), static_cast<std::int16_t>(kind.trumpSuit));
    }
    ShowSuggestedKind(text);
    return;
  }
  if (tableState != kStateCardPlay) return;
  std::int16_t level = -1;
  bool announced = false, changed = false, style = false, claim = false;
  // SuggestCard reports more than the card, but of the five values it fills in only claim is used
  // here.
  const std::int16_t card = table->SuggestCard(level, announced, changed, style, claim);
  Toolbox().SetDrawingPort(window);
  // The note comes in addition to the suggestion: the card is still checked and marked after it.
  if (claim) ShowNoteAlert(kNotesList, kAllTricksNote);
  // A card that fails the check is not marked.
  if (!CheckSuggestedCard(card)) return;
  MarkSuggestedCard(card);
}
