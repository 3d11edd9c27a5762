// What the Doppelkopf table draws besides the cards: the seats' answers, the announcement labels, the
// status line with the kind of game, the parties and the announcements, the poverty exchange, the
// information box of a seat, the result panel; and the menus, the sorting preview's kinds, the suggestion
// and the game events.
#include <algorithm>
#include <cstdio>

#include "club/game_session_link.h"
#include "engine/four_player_engine.h"
#include "frame/drawing_ports.h"
#include "frame/controls_input.h"
#include "frame/drawing_text.h"
#include "frame/game_settings.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/doko/doko_table_view.h"
#include "tables/fourplayer_rules_dialog.h"
#include "tables/schaf/schaf_view_rules.h"
#include "tables/panel_controls.h"
#include "tables/score_sheet_pane.h"
#include "tables/session_panes.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"
#include "world/pub_world.h"

namespace {

// Counts within kNotesList; the 77 among the result panel's row texts counts within kDokoTextList.
constexpr int kAllTricksNote = 77;  // "Sie bekommen alle restlichen Karten!"
constexpr int kScorePadPicture = 3210;
constexpr int kBeerMatPicture = 3211;
constexpr std::int32_t kScorePadDown = 30;   // below the table
constexpr std::int32_t kBeerMatRight = 45;   // right of the hand
// Lower limit of the shrinking loop for the special points rows. A row that is still too wide at
// this size is drawn at it anyway.
constexpr int kSmallestBoxTextSize = 8;       // a result box's row shrinks no further to fit

// A missing session or a screen class below 2 gives false even when the setting is on, so callers
// can use it for the larger fonts without checking the session themselves.
bool Seniors(const SessionState* session) {
  return session != nullptr && session->screenClass >= 2 && session->seniorsView == 1;
}

}  // namespace

// ---- Names of the kinds of game.

KindTextIndex DokoTableView::GetGameKindTextIndex(std::uint32_t kindWord) {
  // Item 0 means that no text was found for the kind. The beep reports it, and the index is still
  // returned, so the caller must cope with item 0.
  const KindTextIndex index = ::GameKindTextIndex(kindWord, GermanDeck());
  if (index.item == 0) PlayBeep();
  return index;
}

void DokoTableView::FormatGameKindName(std::string& text, std::uint32_t kindWord, std::int16_t suit) {
  std::string suitName;
  // A suit outside 0 to 3 stands for no suit; the formatter then gets an empty suit name.
  if (suit >= 0 && suit <= 3) GetSuitName(suit, suitName);
  // The leading :: is needed: inside the class the plain name finds this member, which would hide
  // the free function.
  text = ::FormatGameKindName(kindWord, suit, GermanDeck(), suitName);
}

// Fills the function pointer through which shared four-player code names a kind of game without
// knowing which game is played. It must run before the first caller uses the pointer. Game 1 is
// formatted here as Doppelkopf and game 2 by the Schaf rules.
void InstallFourPlayerKindNames() {
  FourPlayerGameKindName = [](PaneBase* view, int game, std::uint32_t kindWord, std::int16_t suit, std::string& text) {
    std::string suitName;
    // The view may be null, since it is needed only for the suit's name; the text is then built
    // with that name empty.
    if (view != nullptr && suit >= 0 && suit <= 3) view->GetSuitName(suit, suitName);
    if (game == 1) {
      // Game 2 without its settings falls to the last branch, as does an unknown game number: the
      // text is emptied, so the caller never shows a leftover from an earlier call.
      text = ::FormatGameKindName(kindWord, suit, AltSuitNamesFlag, suitName);
    } else if (game == 2 && GlobalSchafSettings != nullptr) {
      text = FormatSchafKindName(kindWord, GlobalSchafSettings->partnershipMode, GlobalSchafSettings->allPassMode,
                                 AltSuitNamesFlag, suitName, std::string());
    } else {
      text.clear();
    }
  };
}

// ---- The seats' answers and the questions.

void DokoTableView::DrawSeatAnswer(std::int16_t seat) {
  DokoTableController* table = Doko();
  if (table == nullptr || seat < 0 || seat > 3) return;
  SeatAnswerFacts f;
  f.phase = table->phase;
  f.seat = seat;
  f.poorSeat = seat == table->povertySeat;
  f.povertyAnswer = table->answers[seat];
  // In phase 32 the word keeps its default, because what counts there is the seat's reply to the
  // poverty question, taken from answers.
  if (f.phase != 32) f.answerWord = table->SeatGameKind(seat);
  const int item = SeatAnswerText(f);
  // Item 0 means this seat has nothing to show in this phase, so its area stays untouched.
  if (item == 0) return;
  DrawAreaText(SeatAnswerArea(f.phase, seat), LoadListString(kDokoTextList, item), true);
}

// Rebuilds the bidding display from the controller's state when the window is repainted: first the
// open question, then the answers given so far, then the game count. It keeps no state of its own
// about what was drawn before.
void DokoTableView::RedrawAnswers() {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  SetTextSize(11);
  const std::int16_t phase = table->phase;
  PanelControls& controls = Controls();
  // A question is redrawn only while its button is visible, which is how the view knows it is
  // still open. The phase is tested too because phases 2, 4 and 32 share the kDokoYes button.
  if (phase == 1 && controls.IsVisible(window, kDokoHealthy)) DrawReservationQuestion();
  if (phase == 2 && controls.IsVisible(window, kDokoYes)) DrawCompulsorySoloQuestion();
  if (phase == 4 && controls.IsVisible(window, kDokoYes)) DrawVoluntarySoloQuestion();
  if (phase == 32 && controls.IsVisible(window, kDokoYes)) DrawPovertyQuestion();
  if (controls.IsVisible(window, kDokoSoloList)) DrawSoloQuestion();
  const std::int16_t leader = Leader();
  for (int k = 0; k < 4; ++k) {
    // Seats are visited in the order they answer, wrapping with & 3: leader 2 gives 2, 3, 0, 1.
    const auto seat = static_cast<std::int16_t>((leader + k) & 3);
    // In phase 1 a seat counts as answered if the computer plays it, if it has a stored answer, or
    // once the kDokoHealthy button is disabled. Other phases ask the controller.
    const bool answered = phase == 1 ? IsComputerSeat(seat) || table->answers[seat] != 0 || !controls.IsEnabled(window, kDokoHealthy)
                                     : table->SeatDecided(seat);
    // Stops at the first open seat instead of skipping it, so no answer appears ahead of its turn.
    if (!answered) break;
    DrawSeatAnswer(seat);
  }
  // The poor seat's "Trumpfarmut" stands while the others are asked, wherever it sits.
  if (phase == 32 && table->povertySeat >= 0) DrawSeatAnswer(table->povertySeat);
  if (table->rules != nullptr)
    DrawGameCount(static_cast<std::int16_t>(table->rules->gameEndMode), table->rules->endAfterGames, 0, 0,
                  table->gameCounter);
}

// ---- Announcement labels and the status line.

void DokoTableView::DrawAnnouncementLabels(std::int16_t seat, std::int16_t, std::int16_t count) {
  // With count 1 the label is the given seat's own latest announcement. With another count the
  // seat is ignored and the last count entries of the list are shown, whoever made them.
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return;
  const FourPlayerEngine& engine = *table->engine;
  const AnnouncementList& list = engine.image.announcements;
  std::vector<const AnnouncementEntry*> shown;
  if (count == 1) {
    // Searched from the end because a seat can stand in the list several times and only its newest
    // entry is wanted.
    for (int i = list.count - 1; i >= 0; --i)
      if (list.entries[i].seat == seat) {
        shown.push_back(&list.entries[i]);
        break;
      }
  } else {
    // The lower bound covers a count larger than the list: with 2 entries and count 5 the loop
    // starts at 0, not at -3.
    for (int i = std::max(0, list.count - count); i < list.count; ++i) shown.push_back(&list.entries[i]);
  }
  PaneToolbox& toolbox = Toolbox();
  for (const AnnouncementEntry* entry : shown) {
    const std::int16_t s = entry->seat;
    if (s < 0 || s > 3) continue;
    const std::string text = LoadListString(kDokoTextList, AnnouncementTextItem(entry->level));
    // The text is written across the seat's card in the trick, so it needs a card lying there. The
    // framed label further down does not depend on this.
    if (engine.image.play.trickCards[s] != 0) {
      const RectRecord r = trickRects[static_cast<std::size_t>(s)];
      SetTextFont(kCourierFont);
      SetTextStyle(1);
      SetTextSize(14);
      std::int32_t width = toolbox.MeasureText(text);
      // On the small screen class a text of 25 pixels or more is reduced to size 10 and measured
      // again, since the position below depends on the width.
      if (ScreenClass() == 1 && width >= 25) {
        SetTextSize(10);
        width = toolbox.MeasureText(text);
      }
      const std::int32_t free = (r.right - r.left) - width;
      // The text starts a quarter of the free width in, or a fifth for a short text. On a card 80
      // wide, a text of 40 leaves 40 free and starts at 10; a text of 20 leaves 60 and starts at
      // 12. Screen class 1 overrides both with a fixed 2.
      std::int32_t x = r.left + free / 4;
      if (width < 25) x = r.left + free / 5;
      if (ScreenClass() == 1) x = r.left + 2;
      toolbox.DrawTextAtPen(text, x, (r.top + r.bottom) / 2 + 5);
      SetTextStyle(0);
    }
    // Seat 0 gets no framed label; the others use areas 33 to 35.
    if (s != 0) {
      RectRecord area;
      // Larger screens take the rectangle from areas 37 to 39, while the area number passed to the
      // drawing call stays 33 to 35.
      GetAreaRect(32 + s + (ScreenClass() >= 2 ? 4 : 0), area);
      DrawFramedAreaText(32 + s, text, area);
    }
  }
  SetTextFont(kCourierFont);
  SetTextSize(12);
}

void DokoTableView::DrawAnnouncements(std::int16_t, std::int16_t) {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return;
  const FourPlayerEngine& engine = *table->engine;
  PaneToolbox& toolbox = Toolbox();
  // The font has to be set before the label is drawn, because the x positions that follow depend
  // on text widths.
  SetStatusFont();
  RectRecord status;
  GetStatusRect(status);
  const std::int32_t y = StatusBaseline(status);
  const std::uint32_t kind = static_cast<std::uint32_t>(engine.image.gameKind.flags);
  const std::int16_t suit = static_cast<std::int16_t>(engine.image.gameKind.trumpSuit);
  const KindTextIndex index = ::GameKindTextIndex(kind, GermanDeck());
  // From here x is the running right edge: the label returns it, the suit picture moves it on, and
  // the collected rest of the line starts there.
  std::int32_t x = DrawGameKindLabel(status, y);
  if (!GermanDeck() && index.needsSuit && suit >= 0 && suit <= 3) {
    // The trump suit's picture after the label.
    const RectRecord place{x + 10, status.top + 4, x + 26, status.top + 20};
    PictureHandle picture = seatPictures[static_cast<std::size_t>(suit)];
    if (picture != nullptr) toolbox.DrawPicture(picture, place.left, place.top);
    // The picture takes 16 pixels from x + 10, so 30 leaves a gap of 4 behind it. The step is
    // taken even if the picture is missing.
    x += 30;
  }
  std::string name;
  FormatGameKindName(name, kind, suit);
  std::string rest = " " + name;
  // The parties, when the game shows them.
  const std::uint32_t masked = kind & kPartyKindMask;
  // Compared as a whole after masking, whereas poverty is tested as a single bit of the unmasked
  // word.
  const bool marriage = masked == 0x2000;
  const bool poverty = (kind & 0x8000) != 0;
  if (marriage || poverty || engine.image.announcementState.reserved != 0 || engine.image.play.firstTeam[0] >= 0) {
    const std::int16_t first = engine.image.play.firstTeam[0];
    const std::int16_t second = engine.image.play.firstTeam[1];
    // Marriage and poverty name the first party as soon as its first seat is set. In other games
    // the names would give the parties away, so they wait until the engine says the teams are
    // known.
    if (first >= 0 && first < 4 && (marriage || poverty || const_cast<FourPlayerEngine&>(engine).AreTeamsKnown())) {
      rest += " (" + SeatName(first);
      if (second >= 0 && second < 4) rest += ";" + SeatName(second);
      rest += ")";
    }
  }
  const AnnouncementList& list = engine.image.announcements;
  bool seatDone[4] = {};
  // Level -1 means a party has announced nothing. Only when both have spoken do the later entries
  // get an R or K to tell them apart.
  const bool bothParties = const_cast<FourPlayerEngine&>(engine).TeamAnnouncementLevel(true) != -1 &&
                           const_cast<FourPlayerEngine&>(engine).TeamAnnouncementLevel(false) != -1;
  // Walks from newest to oldest and marks each seat when met, so a seat appears once, with its
  // latest announcement. Entries at levels 1 and then 3 from one seat show only level 3.
  for (int i = list.count - 1; i >= 0; --i) {
    const AnnouncementEntry& e = list.entries[i];
    if (e.seat < 0 || e.seat > 3 || seatDone[e.seat]) continue;
    seatDone[e.seat] = true;
    rest += ", " + LoadListString(kDokoTextList, AnnouncementTextItem(e.level));
    if (e.level > 1 && bothParties) {
      const bool re = engine.image.seats[e.seat].row[kRowOwnParty] != 0;
      rest += std::string("(") + (re ? "R" : "K") + ")";
    }
    rest += " (" + SeatName(e.seat) + ")";
  }
  if (table->bockGamesLeft > 0) rest += ", " + LoadListString(kDokoTextList, 57);
  if (table->sauSeat >= 0) rest += ", " + LoadListString(kDokoTextList, 124) + "(" + SeatName(table->sauSeat) + ")";
  if (table->supersauSeat >= 0)
    rest += ", " + LoadListString(kDokoTextList, 125) + "(" + SeatName(table->supersauSeat) + ")";
  if (table->claimFlag != 0)
    rest += ", " + LoadListString(kDokoTextList, table->claimSeat == 0 ? 58 : 59);
  DrawStatusRest(rest, x, y, status);
  if (table->rules != nullptr)
    DrawGameCount(static_cast<std::int16_t>(table->rules->gameEndMode), table->rules->endAfterGames, 0, 0,
                  table->gameCounter);
  const std::int16_t declarer = static_cast<std::int16_t>(engine.image.declarerSeat);
  // Kinds strictly between 1 and 0x2000 under the mask, and marriage, have a declarer to mark.
  // Poverty alone does not get the sign.
  const bool declarerGame = (masked > 1 && masked < 0x2000) || marriage;
  if (declarerGame) DrawDeclarerSign(declarer, name);
  SetTextFont(kCourierFont);
  SetTextSize(12);
}

// ---- The poverty exchange.

void DokoTableView::DrawExchangeCards() {
  PaneToolbox& toolbox = Toolbox();
  SetStatusFont();
  RectRecord status;
  GetStatusRect(status);
  const int count = ExchangeCount();
  const std::int32_t y = status.bottom - 6;
  // With no cards to show, a text of its own replaces the usual heading and no crosses are drawn.
  if (count == 0) {
    toolbox.DrawTextAtPen(LoadListString(kDokoTextList, 130), 10, y);
    return;
  }
  toolbox.DrawTextAtPen(LoadListString(kDokoTextList, 120), 10, y);
  for (int i = 0; i < count; ++i) DrawCard(ReceivedCard(i), exchangeRects[static_cast<std::size_t>(i)]);
  SetPenSize(2, 2);
  for (std::int16_t pick : exchangeSelection) {
    // A negative entry is an unused place in the selection.
    if (pick < 0) continue;
    // One number covers both rows: values below kFourHandPlaces are hand cards, the others are
    // exchange cards shifted by that amount. Thus kFourHandPlaces + 2 is exchangeRects[2].
    const RectRecord r = pick < kFourHandPlaces ? handRects[static_cast<std::size_t>(pick)]
                                                : exchangeRects[static_cast<std::size_t>(pick - kFourHandPlaces)];
    toolbox.DrawLine(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
    toolbox.DrawLine(r.right - 2, r.top + 2, r.left + 2, r.bottom - 2);
  }
  // The thick pen was only for the crosses; later drawing expects the thin one.
  SetPenSize(1, 1);
}

// ---- The larger table's pictures.

void DokoTableView::DrawExtraPictures() {
  PaneToolbox& toolbox = Toolbox();
  RectRecord hand;
  GetHandArea(hand);
  const RectRecord client = toolbox.ClientRect(window);
  // With full-size own cards neither picture is drawn. Only the strip right of the hand is
  // blanked, and only if the hand leaves one.
  if (session != nullptr && session->fullSizeOwnCards != 0) {
    if (hand.right < client.right) toolbox.FillRectWhite({hand.right, hand.top, client.right, client.bottom});
    return;
  }
  if (ScreenClass() != 2) return;
  // Looked up on first use and kept in the view; a lookup that found nothing is tried again at the
  // next drawing.
  if (pictureScorePad == nullptr) pictureScorePad = toolbox.FindPicture(kScorePadPicture);
  if (pictureBeerMat == nullptr) pictureBeerMat = toolbox.FindPicture(kBeerMatPicture);
  // The score pad centred below the table.
  if (pictureScorePad != nullptr) {
    RectRecord table;
    GetTableRect(table);
    const RectRecord size = toolbox.PictureBounds(pictureScorePad);
    // Centred using size.right as the picture's width: a table from 100 to 700 and a picture 200
    // wide give x = 300.
    toolbox.DrawPicture(pictureScorePad, (table.left + table.right - size.right) / 2, table.bottom + kScorePadDown);
  }
  // Right of the hand: blank while the questions decide the game, else the beer mat, on a blank area in
  // a solo.
  const DokoTableController* table = Doko();
  const bool kindFixed = table != nullptr && table->kindSettled != 0;
  const RectRecord rightOfHand{hand.right, hand.top, client.right, client.bottom};
  if ((tableState == kStateDeal || tableState == kStateAfterBidding) && !kindFixed) {
    toolbox.FillRectWhite(rightOfHand);
    return;
  }
  if (table != nullptr && table->IsSoloGame()) toolbox.FillRectWhite(rightOfHand);
  if (pictureBeerMat != nullptr) toolbox.DrawPicture(pictureBeerMat, hand.right + kBeerMatRight, hand.top);
}

// ---- The information box.

void DokoTableView::DrawInfoBox(RectRecord& rect) {
  FourPlayerTableView::DrawInfoBox(rect);
  // The base class draws the frame and may change the rectangle, so this check has to follow its
  // call. A hidden box or one without height gets no text.
  if (infoBoxShown == 0 || rect.bottom <= rect.top) return;
  // The box kind doubles as the seat number and is clamped to 0 to 3 before it is used as one.
  DrawSeatInfo(rect, static_cast<std::int16_t>(std::clamp<int>(infoBoxKind, 0, 3)), false);
}

// ---- The result panel.

void DokoTableView::DrawResultPanel(const RectRecord& rect) {
  // The base class draws the panel first and the texts go on top. Without an engine or panel
  // picture the drawing ends there.
  FourPlayerTableView::DrawResultPanel(rect);
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr || resultPanelPicture == nullptr) return;
  FourPlayerEngine& engine = *table->engine;
  const GameScoreRecord& record = table->scoreRecord;
  PaneToolbox& toolbox = Toolbox();
  RectRecord panel;
  CenterAtBottom(resultPanelPicture, panel);
  const bool seniors = Seniors(session);
  SetTextFont(kArialFont);
  SetTextStyle(1);
  SetTextSize(ScreenClass() < 2 ? 12 : seniors ? 16 : 14);
  const std::int32_t x = panel.left + 120;
  const std::int32_t line1 = panel.top + 22 + (seniors ? 2 : 0);
  const std::int32_t line2 = panel.top + 42 + (seniors ? 2 : 0);
  const std::uint32_t kind = static_cast<std::uint32_t>(engine.image.gameKind.flags);
  const std::int16_t declarer = static_cast<std::int16_t>(engine.image.declarerSeat);
  if (record.wonByAnnouncements != 0) {
    // The result of a poverty nobody took and of a throw-in, when the person at the table made it.
    constexpr int kYouPovertyNobody = 205, kYouThrewIn = 206;
    std::string text;
    bool withPoints = true;
    std::int16_t points = record.winnerPoints;
    // The whole flag word is compared, not one bit, so a game with further flags set goes on to
    // the branches below.
    if (kind == 0x8000) {
      text = table->povertySeat == 0 ? LoadListString(kDokoTextList, kYouPovertyNobody)
                                     : LoadListString(kDokoTextList, 70) + " " + SeatName(table->povertySeat) +
                                           LoadListString(kDokoTextList, 117);
      withPoints = false;
    } else if (kind == 0x10000) {
      text = table->throwInSeat == 0 ? LoadListString(kDokoTextList, kYouThrewIn)
                                     : LoadListString(kDokoTextList, 70) + " " + SeatName(table->throwInSeat) +
                                           LoadListString(kDokoTextList, 119);
      withPoints = false;
    } else if (engine.AreTeamsGiven()) {
      const bool won = record.winners[0] == declarer;
      std::string kindName;
      FormatGameKindName(kindName, kind, static_cast<std::int16_t>(engine.image.gameKind.trumpSuit));
      text = OutcomeOfSeat(won, declarer) + LoadListString(kDokoTextList, 64) + kindName;
      // The record holds the winners' points, but this sentence is about the declarer. A full deck
      // counts 240, so winners with 150 leave a losing declarer 90.
      if (!won) points = static_cast<std::int16_t>(240 - points);
    } else {
      text = WinnersOfSeats(record.winners[0], record.winners[1]);
    }
    // The poverty and throw-in texts get neither the full stop nor the line of points.
    if (withPoints) text += ".";
    DrawTextWithin(text, x, line1, panel);
    if (withPoints) DrawTextWithin(LoadListString(kDokoTextList, 98) + NumberToText(points), x, line2, panel);
  } else {
    DrawTextWithin(LoadListString(kDokoTextList, 68), x, line1, panel);
    // Names one to three winners: with three, a comma follows the first and text 66 stands before
    // the last; with two, text 66 joins them.
    std::string text = LoadListString(kDokoTextList, 69) + SeatInSentence(record.winners[0]);
    if (record.winners[1] >= 0) {
      if (record.winners[2] >= 0) {
        text += ", " + SeatInSentence(record.winners[1]) + LoadListString(kDokoTextList, 66) +
                SeatInSentence(record.winners[2]);
      } else {
        text += LoadListString(kDokoTextList, 66) + SeatInSentence(record.winners[1]);
      }
    }
    DrawTextWithin(text + ".", x, line2, panel);
  }
  SetTextStyle(seniors ? 1 : 0);
  // Kept in a variable because the special points rows shrink the font and must return to this
  // size.
  const int boxTextSize = ScreenClass() < 2 ? 10 : seniors ? 14 : 12;
  SetTextSize(boxTextSize);
  const std::int32_t s = ScreenClass() < 2 ? 0 : seniors ? 3 : 1;
  // The score box at the bottom right.
  if (RectRecord r; DrawResultBox(resultPictures, kScoreBox, panel, r)) {
    const std::int32_t header =
        DrawResultBoxHeading(r, s, LoadListString(kDokoTextList, 79), LoadListString(kDokoTextList, 80), 35);
    std::int32_t y = header + 15 + s + (seniors ? 1 : 0);
    for (int i = 0; i < std::min<int>(record.count, kMaxScoreItems); ++i) {
      // Rows stop 20 pixels above the bottom, keeping the line at bottom - 7 free for the sum.
      if (y > r.bottom - 20) break;
      const ScoreRowText row = ScoreRow(record.items[i].kind, record.items[i].value);
      // The row's text ends before its value.
      const std::int32_t valueX = r.right - 25 - toolbox.MeasureText(row.value);
      DrawTextWithin(LoadListString(kDokoTextList, row.item), r.left + 7, y, {r.left, r.top, valueX - 4, r.bottom});
      DrawInBox(row.value, valueX, y, r);
      y += 13 + s;
    }
    // The sum comes from the record, not from adding up the rows, so it stays complete even when
    // rows were left out for lack of space.
    const std::string sum = NumberToText(record.value);
    DrawInBox(LoadListString(kDokoTextList, 250), r.right - 100, r.bottom - 7, r);
    DrawInBox(sum, r.right - 25 - toolbox.MeasureText(sum), r.bottom - 7, r);
  }
  // The player box: name, points and announcement of each seat.
  if (RectRecord r; DrawResultBox(resultPictures, kPlayerBox, panel, r)) {
    const std::int32_t l = ScreenClass() >= 2 ? 20 : 0;
    const std::int32_t header = r.top + 14 + s;
    DrawInBox(LoadListString(kDokoTextList, 70), r.left + 7, header, r);
    DrawInBox(LoadListString(kDokoTextList, 71), r.left + 149 + l + (EnglishInterface ? 0 : 13) - 60, header, r);
    // "Ansagen"/"Announcements" ends inside the box's frame.
    const std::string saidHeading = LoadListString(kDokoTextList, 72);
    DrawInBox(saidHeading, std::min(r.right - 90, r.right - 7 - toolbox.MeasureText(saidHeading)), header, r);
    std::int32_t y = header + 15 + s;
    for (std::int16_t seat = 0; seat < 4; ++seat, y += 13 + s) {
      DrawInBox(SeatName(seat), r.left + 7, y, r);
      DrawInBox(NumberToText(engine.image.play.pointsTaken[seat]), r.left + 171 + l - 60, y, r);
      const bool re = engine.image.seats[seat].row[kRowOwnParty] != 0;
      std::string said;
      std::int16_t highest = -1;
      bool base = false;
      for (int i = 0; i < engine.image.announcements.count; ++i) {
        const AnnouncementEntry& e = engine.image.announcements.entries[i];
        if (e.seat != seat) continue;
        // Levels up to 1 are the party's basic announcement and higher ones go beyond it. They are
        // collected apart because the text shows both.
        if (e.level <= 1) base = true;
        if (e.level >= 2) highest = std::max(highest, e.level);
      }
      // The party is shown for every seat, in brackets if the seat never announced it. Levels 1
      // and 3 give the plain party name, then the level 3 text; level 3 alone gives the bracketed
      // name before it.
      said = base ? LoadListString(kDokoTextList, re ? 52 : 51)
                  : "(" + LoadListString(kDokoTextList, re ? 52 : 51) + ")";
      if (highest >= 2) said += ", " + LoadListString(kDokoTextList, AnnouncementTextItem(highest));
      // A long announcement ("Kontra, keine 90") ends inside the box.
      DrawInBox(said, std::min(r.right - l - 147 + 60, r.right - 7 - toolbox.MeasureText(said)), y, r);
    }
  }
  // The special points and who received them.
  if (RectRecord r; DrawResultBox(resultPictures, kSpecialPointsBox, panel, r)) {
    const std::int32_t header =
        DrawResultBoxHeading(r, s, LoadListString(kDokoTextList, 97), LoadListString(kDokoTextList, 73), 7);
    // The special tricks in the rows' order: 40 points, Fuchs caught, Fuchs last, Kreuz Bube caught, Kreuz
    // Bube last, Herz round.
    static const std::int16_t kRowKinds[6] = {16, 1, 2, 8, 4, 32};
    static const int kRowTexts[6] = {74, 75, 76, 77, 78, 121};
    const EnginePlayState& play = engine.image.play;
    std::int32_t y = header + 15 + s;
    for (int row = 0; row < 6; ++row, y += 13 + s) {
      const std::string text = LoadListString(kDokoTextList, kRowTexts[row]);
      std::string who;
      // Lists every seat with a matching trick, so a player who earned the point twice is named
      // twice. The limit of 12 bounds the reading of the array.
      for (int i = 0; i < std::min<int>(play.specialTrickCount, 12); ++i) {
        if (play.specialTricks[i].kind != kRowKinds[row]) continue;
        if (!who.empty()) who += ", ";
        who += SeatName(play.specialTricks[i].seat);
      }
      // The names stand after the row's text, right-aligned where there is room. A long text with long names
      // ("Kreuz Bube macht den letzten Stich" and a player's name) is drawn a size smaller, and smaller again,
      // until both fit the box.
      auto width = [&] { return toolbox.MeasureText(text) + (who.empty() ? 0 : 6 + toolbox.MeasureText(who)); };
      int size = boxTextSize;
      while (size > kSmallestBoxTextSize && r.left + 7 + width() > r.right - 7) SetTextSize(--size);
      DrawInBox(text, r.left + 7, y, r);
      if (!who.empty()) {
        const std::int32_t after = r.left + 7 + toolbox.MeasureText(text) + 6;
        // Right-aligned, but never further left than the end of the row's text plus the gap, so
        // the two cannot overlap.
        DrawInBox(who, std::max(after, r.right - 7 - toolbox.MeasureText(who)), y, r);
      }
      // Restored before the next row, which would otherwise start its measuring at the reduced
      // size.
      if (size != boxTextSize) SetTextSize(boxTextSize);
    }
  }
  SetTextStyle(0);
  SetTextFont(kCourierFont);
  SetTextSize(12);
}

// ---- Game events.

void DokoTableView::SignalReservationAnswer(std::int16_t seat) {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  ResetIdleClocks();
  // Signalled for every answer, unlike the two solo answers below, where event 0 means that
  // nothing is to be signalled.
  SignalGameEvent(ReservationEvent(table->SeatGameKind(seat)), seat);
  ResetIdleClocks();
}

void DokoTableView::SignalCompulsorySoloAnswer(std::int16_t seat) {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  ResetIdleClocks();
  if (const int event = CompulsorySoloEvent(table->SeatGameKind(seat))) SignalGameEvent(event, seat);
  ResetIdleClocks();
}

void DokoTableView::SignalVoluntarySoloAnswer(std::int16_t seat) {
  DokoTableController* table = Doko();
  if (table == nullptr) return;
  ResetIdleClocks();
  if (const int event = VoluntarySoloEvent(table->SeatGameKind(seat))) SignalGameEvent(event, seat);
  ResetIdleClocks();
}

void DokoTableView::SignalNewAnnouncements(std::int16_t count) { SignalAnnouncementEvents(count, AnnouncementEvent); }

void DokoTableView::SignalGameKind() {
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return;
  const std::int16_t declarer = static_cast<std::int16_t>(table->engine->image.declarerSeat);
  // Only declarers at seats 1 to 3 are signalled; seat 0 and an unset declarer are passed over.
  if (declarer < 1 || declarer > 3) return;
  const GameKindRecord& kind = table->engine->image.gameKind;
  const int event = GameKindEvent(static_cast<std::uint32_t>(kind.flags), kind.trumpSuit, GermanDeck());
  if (event == 0) return;
  ResetIdleClocks();
  // Event 1605 is sent with -1 in place of a seat; the others carry the declarer.
  SignalGameEvent(event, event == 1605 ? -1 : declarer);
  ResetIdleClocks();
}

// ---- Menus.

void DokoTableView::UpdateMenus() {
  // Gathers the facts for seat 0 and lets DokoViewMenuSteps turn them into menu changes. Without a
  // controller or engine the Doppelkopf facts keep their defaults, but the menus are still
  // updated.
  DokoTableController* table = Doko();
  DokoMenuFacts f;
  f.base = MenuFacts();
  if (table != nullptr && table->engine != nullptr) {
    FourPlayerEngine& engine = *table->engine;
    f.soloKinds = table->rules != nullptr ? table->rules->soloKinds : 0;
    f.announcementsAllowed = table->rules != nullptr && table->rules->kontraRe != 0;
    f.sauAllowed = engine.CanAnnounceSau(0);
    f.supersauAllowed = engine.CanAnnounceSupersau(0);
    std::int16_t level = -1;
    // The engine is asked only during card play. Otherwise the && skips the call and level stays
    // -1.
    f.humanMayAnnounce = tableState == kStateCardPlay && table->NextPossibleAnnouncement(0, level);
    f.nextLevel = level;
    f.humanIsRe = HumanIsRe();
    // Uses humanIsRe, so it must come after that assignment.
    f.partyLevel = engine.TeamAnnouncementLevel(f.humanIsRe);
  }
  ApplyMenuSteps(DokoViewMenuSteps(f));
}

// ---- The suggestion.

void DokoTableView::Suggest() {
  // Refused while another wait is running, before even the base class acts.
  if (NestedWaits > 0) return;
  TableViewBase::Suggest();
  DokoTableController* table = Doko();
  if (table == nullptr || table->engine == nullptr) return;
  // While the kind of game is still being decided, a kind is suggested instead of a card and the
  // method ends there.
  if (tableState == kStateDeal || tableState == kStateAfterBidding) {
    GameKindRecord kind;
    table->SuggestSeatKind(0, kind);
    std::string name;
    FormatGameKindName(name, static_cast<std::uint32_t>(kind.flags), static_cast<std::int16_t>(kind.trumpSuit));
    ShowSuggestedKind(name);
    return;
  }
  if (tableState != kStateCardPlay) return;
  std::int16_t level = -1;
  std::int16_t style = 0;
  bool announced = false, changed = false, claim = false;
  // One call delivers the card and, through its reference arguments, the advice shown below: the
  // announcement level, the style of play and whether all remaining tricks can be claimed.
  const std::int16_t card = table->SuggestCard(level, announced, changed, style, claim);
  Toolbox().SetDrawingPort(window);
  if (claim) ShowNoteAlert(kNotesList, kAllTricksNote);
  const bool marriage = (table->engine->image.gameKind.flags & kPartyKindMask) == kKindHochzeit;
  const HintAdviceText advice = HintAdvice(level, style, marriage);
  if (advice.note != 0) ShowNoteAlert(kDokoTextList, advice.note);
  if (advice.advice != 0)
    ShowNoteAlert(kDokoTextList, advice.advice,
                  advice.timing != 0 ? LoadListString(kDokoTextList, advice.timing) : std::string());
  // If the card is not accepted, the Sau and Supersau announcements are not tried and nothing is
  // marked.
  if (!CheckSuggestedCard(card)) return;
  bool sauFirst = false;
  // Sau is tried first and Supersau only if that fails. In the second case sauFirst chooses
  // between texts 127 and 128. Either success invalidates the status line, since DrawAnnouncements
  // lists both there.
  if (table->SauAnnounce(0, card)) {
    ShowNoteAlert(kDokoTextList, 127);
    InvalidateStatusRect();
  } else if (table->SupersauAnnounce(0, card, sauFirst)) {
    ShowNoteAlert(kDokoTextList, sauFirst ? 127 : 128);
    InvalidateStatusRect();
  }
  MarkSuggestedCard(card);
}
