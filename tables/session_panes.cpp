/*
 * Fetches the session's results as raw memory blocks and draws them as three windows: one game
 * day, the league table and the cup table. In each pane Refresh frees the old block, asks the
 * session link for a new one and keeps it until the next Refresh or the destructor; Paint and
 * PaintSummary only decode what is held. Painting starts at the row given by the vertical scroll
 * value and runs until the draw area is full. Each switch of the drawing port to the pane's window
 * is paired with a return to the previous one.
 */
#include "tables/session_panes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "club/game_session_link.h"
#include "club/session_records.h"
#include "frame/blocks.h"
#include "frame/drawing_text.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "tables/fourplayer_rules_dialog.h"
#include "tables/text_lists.h"

namespace {

// Items of list 1501.
constexpr int kPosHead = 111, kNameHead = 112, kKindHead = 113, kGamesHead = 114, kGamePointsHead = 115;
constexpr int kPointsHead = 116, kNamesHead = 117, kStateHead = 118, kDayPointsHead = 119;
// The game-day window's column lines start below its day list (which ends about 22 pixels down).
constexpr std::int32_t kDayColumnsTop = 24;
constexpr int kPlayedText = 120, kOpenRowText = 121, kInPlayText = 122;
constexpr int kQualifiedText = 123, kHumanRowsText = 124, kHoffnungslaufText = 125;
constexpr int kNotStartedText = 126, kStartedText = 127;
constexpr int kRoundText = 128, kPairingsText = 129, kPlayersText = 130;
// Game days beyond this many are listed partly in the combo box.
constexpr int kFullDayList = 30;
constexpr int kLineHeight = 15;
constexpr int kCupLineHeight = 13;
// A spacer line of the cup table moves up by this much before the normal step, so it takes 13 - 5
// = 8 pixels instead of 13.
constexpr int kShift = 5;

// A state other than played or in play gets the text of an open row, so an unknown value still
// shows something.
std::string StateText(std::int16_t state) {
  switch (state) {
    case kRowPlayed:
      return LoadListString(kTableList, kPlayedText);
    case kRowInPlay:
      return LoadListString(kTableList, kInPlayText);
    default:
      return LoadListString(kTableList, kOpenRowText);
  }
}

// Decides whether the windows show the rating figures or the plain points. Without a session it is
// false, so the points are used.
bool Rated(const SessionState* session) { return session != nullptr && session->performanceRating != 0; }

// A null block counts as 0 bytes, so one comparison with a header size catches both a missing
// block and one that is too short. The cast is needed because GetBlockSize takes a non-const
// pointer.
std::size_t BlockBytes(const void* block) { return block != nullptr ? GetBlockSize(const_cast<void*>(block)) : 0; }

// "%s (%ld) - %s (%ld) - %s (%ld)" over the seats.
std::string NamesAndScores(const char (&names)[kMaxSessionSeats][kScheduleNameBytes], const std::int32_t* scores,
                           int seats) {
  std::string line;
  for (int s = 0; s < seats; ++s) {
    if (s > 0) line += " - ";
    // A name may fill its whole field without a terminating zero, so its length is bounded by the
    // field size.
    line += std::string(names[s], strnlen(names[s], kScheduleNameBytes)) + " (" + std::to_string(scores[s]) + ")";
  }
  return line;
}

}  // namespace

// ---- Game-day results.

GameDayTablesPane::~GameDayTablesPane() {
  // The pane owns the block it got from the session link and has to free it.
  if (results != nullptr) FreeBlock(results);
}

std::int32_t GameDayTablesPane::GetEntryCount() {
  if (BlockBytes(results) < kGameDayHeaderSize) return 0;
  return ReadGameDayHeader(static_cast<const std::uint8_t*>(results)).entries;
}

void GameDayTablesPane::Refresh() {
  GameSessionLink& link = TheGameSession();
  // Day 0 means that no day has been chosen yet. The first Refresh then starts with the session's
  // current day, or with day 1 if there is no usable session info or the current day is below 1.
  // Later calls keep the day the user picked.
  if (shownDay == 0) {
    shownDay = 1;
    if (void* info = link.GetSessionInfo()) {
      if (BlockBytes(info) >= kSessionInfoSize)
        shownDay = std::max<std::int16_t>(1, ReadSessionInfo(static_cast<const std::uint8_t*>(info)).currentDay);
      FreeBlock(info);
    }
  }
  if (results != nullptr) FreeBlock(results);
  results = link.GetGameDayResults(shownDay);
  // A block too short for its header is dropped here, so that afterwards a non-null `results`
  // means a readable header. Paint and PaintSummary count on that.
  if (BlockBytes(results) < kGameDayHeaderSize && results != nullptr) {
    FreeBlock(results);
    results = nullptr;
  }
  const int days = results != nullptr ? ReadGameDayHeader(static_cast<const std::uint8_t*>(results)).rounds : 0;
  // The combo box is asked for in the drawing port: this window's.
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  toolbox.ClearComboBox(window, dayCombo);
  dayEntries.clear();
  int first = 1;
  int last = days;
  // With 100 days and day 50 shown, 50 < 70 holds and the list runs from 40 to 59. With day 5
  // shown it runs from 1 to 30. With day 70 shown the test fails and all 100 days are listed. In
  // the partial cases the last day listed stays below `days`, because `days` exceeds the shown day
  // by more than 30.
  const bool partial = shownDay < days - kFullDayList;
  if (partial) {
    first = shownDay <= 10 ? 1 : shownDay - 10;
    last = shownDay <= 10 ? kFullDayList : shownDay + 9;
  }
  int selected = 0;
  for (int day = first; day <= last; ++day) {
    dayEntries.push_back(std::to_string(day) + ".");
    // The size is taken after the push, so `selected` is the 1-based position that the combo box
    // uses; 0 means that the shown day is not in the list.
    if (day == shownDay) selected = static_cast<int>(dayEntries.size());
  }
  if (partial) dayEntries.push_back("...");
  for (const std::string& entry : dayEntries) toolbox.AddComboText(window, dayCombo, entry);
  if (selected > 0) toolbox.WriteControlValue(dayCombo, selected);
  toolbox.SetDrawingPort(kept);
}

void GameDayTablesPane::Command(std::int16_t) {
  const WindowHandle kept = Toolbox().GetDrawingPort();
  Toolbox().SetDrawingPort(window);
  const std::int32_t selection = Toolbox().ReadControlValue(dayCombo);
  Toolbox().SetDrawingPort(kept);
  // The control value counts from 1, so 0 or a value past the list names no entry and is ignored.
  if (selection < 1 || selection > static_cast<std::int32_t>(dayEntries.size())) return;
  std::string text = dayEntries[static_cast<std::size_t>(selection - 1)];
  // Removing the last dot turns "12." into "12" and "..." into "..". A second character that is a
  // dot therefore marks the entry for the days left out, while a one-digit day such as "5" is kept
  // apart by the size test.
  text.pop_back();
  if (text.size() > 1 && text[1] == '.') {
    PlayBeep();
    InvalidateWindow();
    return;
  }
  std::int32_t day = 0;
  // Choosing the day already shown fetches nothing. For another day, Refresh also fills the combo
  // box again, because the range of a partial list depends on the shown day.
  if (!ParseNumber(text, day) || day == shownDay) return;
  InvalidateWindow();
  shownDay = static_cast<std::int16_t>(day);
  Refresh();
}

void GameDayTablesPane::Paint(const RectRecord&) {
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  RectRecord area;
  PrepareDrawArea(0, area);
  SetTextFont(kArialFont);
  SetTextSize(10);
  const int seats = Seats();
  // The state's column is wide enough for "gespielt" and "im Spiel" in the table's font.
  const int stateX = seats == 4 ? 405 : 355;
  // The columns hang together through stateX: with three seats the state stands at 355 and the
  // places at 415, with four seats at 405 and 465. The vertical lines are drawn 5 pixels to the
  // left of each.
  const int pointsX = stateX + 60;
  toolbox.DrawTextAtPen(LoadListString(kTableList, kNamesHead), X(30), 34);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kStateHead), X(stateX), 34);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kDayPointsHead), X(pointsX), 34);
  DrawLine(area.left, 36, area.right - 15, 36);
  // The column lines begin below the day's list and its label "Spieltag:", which stand above the head.
  for (int x : {25, stateX - 5, pointsX - 5}) DrawLine(x, kDayColumnsTop, x, area.bottom);
  const std::int32_t entries = GetEntryCount();
  // The rating figures are used only at tables of three; a four-seat pane shows points even when
  // the session is rated.
  const bool rated = Rated(session) && seats == 3;
  const auto* image = static_cast<const std::uint8_t*>(results);
  std::int32_t y = 49;
  // The scroll value is the index of the first row drawn, and a negative one is taken as 0. The
  // row number comes from `i`, so it stays right when the list is scrolled.
  for (std::int32_t i = std::max(0, toolbox.ReadControlValue(verticalScroll)); i < entries && y < area.bottom;
       ++i, y += kLineHeight) {
    const GameDayResult r = ReadGameDayResult(image + kGameDayHeaderSize + kGameDayResultSize * i);
    toolbox.DrawTextAtPen(std::to_string(i + 1), X(4), y);
    toolbox.DrawTextAtPen(NamesAndScores(r.names, rated ? r.ratingSums : r.pointSums, seats), X(30), y);
    toolbox.DrawTextAtPen(StateText(r.state), X(stateX), y);
    const std::uint8_t* places = rated ? r.placesByRating : r.placesByPoints;
    std::string score;
    // Joins the seats' places in seat order, so places 2, 0 and 1 read "2:0:1".
    for (int s = 0; s < seats; ++s) score += (s > 0 ? ":" : "") + std::to_string(places[s]);
    toolbox.DrawTextAtPen(score, X(pointsX), y);
  }
  FinishDrawArea();
  toolbox.SetDrawingPort(kept);
}

std::string GameDayTablesPane::PaintSummary() const {
  std::string line = "paint game-day " + std::to_string(shownDay);
  if (results == nullptr) return line + " entries 0";
  const auto* image = static_cast<const std::uint8_t*>(results);
  const GameDayHeader h = ReadGameDayHeader(image);
  line += " entries " + std::to_string(h.entries);
  for (int i = 0; i < h.entries; ++i) {
    const GameDayResult r = ReadGameDayResult(image + kGameDayHeaderSize + kGameDayResultSize * i);
    // The state is written as its number and the places follow without separators: state 1 with
    // places 2, 1, 0 gives " 1:210". The journal takes the places by points even when the window
    // shows those by rating.
    line += " " + std::to_string(r.state) + ":";
    for (int s = 0; s < Seats(); ++s) line += std::to_string(r.placesByPoints[s]);
  }
  return line;
}

// ---- The league table.

StandingsPane::~StandingsPane() {
  if (standings != nullptr) FreeBlock(standings);
  if (participants != nullptr) FreeBlock(participants);
}

std::int32_t StandingsPane::GetEntryCount() {
  if (BlockBytes(standings) < kStandingsHeaderSize) return 0;
  std::int16_t rows = 0;
  // The row count is the 16-bit value at byte 2 of the header. It is copied out with memcpy, which
  // works whatever the alignment of the block.
  std::memcpy(&rows, static_cast<const std::uint8_t*>(standings) + 2, 2);
  const auto fit = static_cast<std::int32_t>((BlockBytes(standings) - kStandingsHeaderSize) / kStandingsRowSize);
  // The stored count is limited to the rows that really fit in the block, and a negative one
  // becomes 0, so the loops over the rows stay inside the block.
  return std::clamp<std::int32_t>(rows, 0, fit);
}

// Searches the list from the front and takes the first entry with this number. If there is none,
// or the list is missing, it returns false and leaves `name` and `code` as they were, so callers
// set them beforehand.
bool StandingsPane::Participant(std::int32_t number, std::string& name, std::int32_t& code) const {
  const std::size_t size = BlockBytes(participants);
  if (size < kNameListHeaderSize) return false;
  const auto* image = static_cast<const std::uint8_t*>(participants);
  const std::size_t count = (size - kNameListHeaderSize) / kNameListEntrySize;
  for (std::size_t i = 0; i < count; ++i) {
    const NameListEntry e = ReadNameListEntry(image + kNameListHeaderSize + kNameListEntrySize * i);
    if (e.number != number) continue;
    name.assign(e.name, strnlen(e.name, kNameBytes));
    code = e.playerCode;
    return true;
  }
  return false;
}

void StandingsPane::Refresh() {
  GameSessionLink& link = TheGameSession();
  if (standings != nullptr) FreeBlock(standings);
  if (participants != nullptr) FreeBlock(participants);
  standings = link.GetStandings();
  participants = link.GetParticipantList();
  // The widest name is measured only while nameWidth is 0. An empty table leaves it at 0, so a
  // later Refresh tries again; once set, the columns keep their positions. The font and size set
  // here must match those in Paint, or the width would not fit the drawn names.
  if (nameWidth == 0) {
    const WindowHandle kept = Toolbox().GetDrawingPort();
    Toolbox().SetDrawingPort(window);
    SetTextFont(kArialFont);
    SetTextSize(10);
    const std::int32_t rows = GetEntryCount();
    const auto* image = static_cast<const std::uint8_t*>(standings);
    for (std::int32_t i = 0; i < rows; ++i) {
      const StandingsRow row = ReadStandingsRow(image + kStandingsHeaderSize + kStandingsRowSize * i);
      std::string name;
      std::int32_t code = 0;
      if (Participant(row.participant, name, code))
        nameWidth = static_cast<std::int16_t>(std::max<std::int32_t>(nameWidth, Toolbox().MeasureText(name)));
    }
    Toolbox().SetDrawingPort(kept);
  }
}

void StandingsPane::Paint(const RectRecord&) {
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  RectRecord area;
  PrepareDrawArea(0, area);
  SetTextFont(kArialFont);
  SetTextSize(10);
  // Everything right of the names is placed relative to this value, so the columns move with the
  // widest name: a width of 100 gives c = 115 and puts the kind column's head at 155.
  const std::int32_t c = nameWidth + 15;
  toolbox.DrawTextAtPen(LoadListString(kTableList, kPosHead), X(3), 15);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kNameHead), X(30), 15);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kKindHead), X(c + 40), 15);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kGamesHead), X(c + 150), 15);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kGamePointsHead), X(c + 180), 15);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kPointsHead), X(c + 250), 15);
  DrawLine(area.left, 17, area.right - 15, 17);
  for (std::int32_t x : {25, c + 20, c + 135, c + 175, c + 245}) DrawLine(x, 0, x, area.bottom);
  const bool rated = Rated(session);
  const std::int32_t rows = GetEntryCount();
  const auto* image = static_cast<const std::uint8_t*>(standings);
  std::int32_t y = 30;
  for (std::int32_t i = std::max(0, toolbox.ReadControlValue(verticalScroll)); i < rows && y < area.bottom;
       ++i, y += kLineHeight) {
    const StandingsRow row = ReadStandingsRow(image + kStandingsHeaderSize + kStandingsRowSize * i);
    std::string name;
    std::int32_t code = 0;
    // The result is not tested: a participant missing from the list is drawn with an empty name
    // and the label for code 0.
    Participant(row.participant, name, code);
    std::string label;
    GetStrengthLabel(label, code);
    toolbox.DrawTextAtPen(std::to_string(row.place), X(5), y);
    toolbox.DrawTextAtPen(name, X(30), y);
    toolbox.DrawTextAtPen(label, X(c + 25), y);
    DrawRightAligned(std::to_string(row.pairings), c + 169, y);
    DrawRightAligned(std::to_string(rated ? row.ratingPoints : row.points), c + 235, y);
    DrawRightAligned(std::to_string(rated ? row.gamePointsByRating : row.gamePointsByPoints), c + 285, y);
  }
  FinishDrawArea();
  toolbox.SetDrawingPort(kept);
}

std::string StandingsPane::PaintSummary() {
  std::string line = "paint league-table rows";
  const std::int32_t rows = GetEntryCount();
  line += " " + std::to_string(rows);
  const auto* image = static_cast<const std::uint8_t*>(standings);
  for (std::int32_t i = 0; i < rows; ++i) {
    const StandingsRow row = ReadStandingsRow(image + kStandingsHeaderSize + kStandingsRowSize * i);
    line += " " + std::to_string(row.participant) + ":" + std::to_string(row.pairings) + ":" +
            std::to_string(row.gamePointsByPoints);
    // The "Art" the row shows, its blanks as "_".
    std::string name, label;
    std::int32_t code = 0;
    Participant(row.participant, name, code);
    GetStrengthLabel(label, code);
    // Blanks separate the rows in the journal line, so those inside a label have to be replaced.
    std::replace(label.begin(), label.end(), ' ', '_');
    line += ":" + label;
  }
  return line;
}

// A negative index means that the code has no playing style, and the label is then empty. The flag
// passed to PlayingStyle is the only difference from the Schafkopf pane.
void DokoStandingsPane::GetStrengthLabel(std::string& text, int code) {
  const int index = PlayingStyle(code, false);
  text = index >= 0 ? LoadListString(kGeneralList, index) : std::string();
}

void SchafStandingsPane::GetStrengthLabel(std::string& text, int code) {
  const int index = PlayingStyle(code, true);
  text = index >= 0 ? LoadListString(kGeneralList, index) : std::string();
}

// ---- The cup table.

CupRoundPane::~CupRoundPane() {
  if (schedule != nullptr) FreeBlock(schedule);
}

void CupRoundPane::Refresh() {
  if (schedule != nullptr) FreeBlock(schedule);
  schedule = TheGameSession().GetSchedule(kCupScheduleLimit);
  if (schedule != nullptr && BlockBytes(schedule) < kScheduleHeaderSize) {
    FreeBlock(schedule);
    schedule = nullptr;
  }
  // The old line count is kept so that the scroll ranges are set again only when the count has
  // changed.
  const std::int16_t before = lineCount;
  qualified.clear();
  std::int16_t entries = 0;
  if (schedule != nullptr) {
    const auto* image = static_cast<const std::uint8_t*>(schedule);
    entries = ReadScheduleHeader(image).entries;
    const bool rated = Rated(session);
    // Every finished pairing qualifies its winner.
    for (int i = 0; i < entries; ++i) {
      const ScheduleEntry e = ReadScheduleEntry(image + kScheduleHeaderSize + kScheduleEntrySize * i);
      // Pairings that are open or still in play have no winner to list yet. In a finished one the
      // seat with place value 2 is taken, by rating or by points as the session is scored.
      if (e.state != kRowPlayed) continue;
      for (int s = 0; s < 3; ++s)
        if ((rated ? e.placesByRating[s] : e.placesByPoints[s]) == 2)
          qualified.emplace_back(e.names[s], strnlen(e.names[s], kScheduleNameBytes));
    }
  }
  // The count covers the pairings, the rows of qualified names at four a row, and the headings and
  // gaps between them. Paint lays out its lines by the same sum, so the two must be changed
  // together. With 5 entries and 5 names it is 5 + 10 + 1 + 1 = 17.
  lineCount = static_cast<std::int16_t>(entries + 10 + static_cast<int>(qualified.size()) / 4 + 1);
  if (lineCount != before) SetScrollRanges(lineCount);
}

void CupRoundPane::Paint(const RectRecord&) {
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  RectRecord area;
  PrepareDrawArea(0, area);
  SetTextFont(kArialFont);
  SetTextSize(10);
  // Without a schedule the header stays zeroed, so the head line shows zeros and the pairing
  // branches below are skipped by their test of `image`.
  ScheduleHeader h{};
  const auto* image = static_cast<const std::uint8_t*>(schedule);
  if (image != nullptr) h = ReadScheduleHeader(image);
  auto headed = [](int item, int value) { return LoadListString(kTableList, item) + " " + std::to_string(value); };
  toolbox.DrawTextAtPen(headed(kRoundText, h.currentDay), X(3), 15);
  toolbox.DrawTextAtPen(headed(kPairingsText, h.pairings), X(90), 15);
  toolbox.DrawTextAtPen(headed(kPlayersText, h.participants), X(240), 15);
  DrawLine(area.left, 18, area.right, 18);

  const bool rated = Rated(session);
  const int q = static_cast<int>(qualified.size()) / 4;
  const int d = h.mainRoundEntries;
  const int g = q + d + 6;
  // `index` is the entry's position in the block, while `number` is the one printed in front of
  // it; the two run in opposite directions in the main round.
  auto pairingLine = [&](int index, int number, int stateX, std::int32_t y) {
    const ScheduleEntry e = ReadScheduleEntry(image + kScheduleHeaderSize + kScheduleEntrySize * index);
    toolbox.DrawTextAtPen(std::to_string(number), X(4), y);
    toolbox.DrawTextAtPen(NamesAndScores(e.names, rated ? e.ratingSums : e.pointSums, 3), X(20), y);
    toolbox.DrawTextAtPen(StateText(e.state), X(stateX), y);
  };
  const int v = std::max(0, toolbox.ReadControlValue(verticalScroll));
  std::int32_t y = 32;
  // Lines are numbered from 1, so a scroll value of v makes line v + 1 the first one drawn.
  // Numbers that match no branch below are left as blank lines.
  for (int n = v + 1; y < area.bottom && n <= lineCount; ++n, y += kCupLineHeight) {
    if (n == 1) {
      toolbox.DrawTextAtPen(LoadListString(kTableList, kQualifiedText), X(4), y);
    } else if (n == 2 || n == q + 6) {
      y -= kShift;
    } else if (n >= 3 && n <= q + 3) {
      for (int k = 0; k < 4; ++k) {
        const std::size_t i = static_cast<std::size_t>(4 * (n - 3) + k);
        if (i < qualified.size()) toolbox.DrawTextAtPen(qualified[i], X(10 + 110 * k), y);
      }
    } else if (n == q + 5) {
      DrawLine(area.left, y - 14, area.right, y - 14);
      toolbox.DrawTextAtPen(LoadListString(kTableList, kHumanRowsText), X(4), y);
    } else if (image != nullptr && n >= q + 7 && n <= g) {
      // The main round is listed backwards: its last entry comes first and is numbered 1, and
      // entry 0 stands on line g.
      pairingLine(g - n, n - q - 6, 330, y);
    } else if (n == g + 2) {
      // The heading is left out when a single pairing remains and no Hoffnungslauf is marked in
      // the header.
      if (h.pairings != 1 || h.hoffnungslauf != 0) {
        DrawLine(area.left, y - 14, area.right, y - 14);
        toolbox.DrawTextAtPen(LoadListString(kTableList, kHoffnungslaufText), X(4), y);
      }
    } else if (image != nullptr && n >= g + 4) {
      if (h.entries > d) {
        // Entries behind the main-round ones belong to this list and run forwards: line g + 4
        // shows entry d as number 1. The bounds test is needed because lineCount reaches past the
        // last entry.
        const int index = d + n - g - 4;
        if (index < h.entries) pairingLine(index, n - g - 3, 300, y);
      } else if (n == g + 4 && h.pairings != 1) {
        // With no such entries, one line tells instead whether the Hoffnungslauf has started.
        toolbox.DrawTextAtPen(LoadListString(kTableList, h.hoffnungslauf != 0 ? kStartedText : kNotStartedText), X(4), y);
      }
    }
  }
  FinishDrawArea();
  toolbox.SetDrawingPort(kept);
}

std::string CupRoundPane::PaintSummary() const {
  std::string line = "paint cup-table";
  if (schedule == nullptr) return line + " entries 0";
  const ScheduleHeader h = ReadScheduleHeader(static_cast<const std::uint8_t*>(schedule));
  line += " round " + std::to_string(h.currentDay) + " entries " + std::to_string(h.entries) + " main " +
          std::to_string(h.mainRoundEntries) + " hoffnungslauf " + std::to_string(h.hoffnungslauf) + " qualified " +
          std::to_string(qualified.size());
  return line;
}
