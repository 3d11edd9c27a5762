/*
 * Draws the score sheets from the controller's score list: heads, one line per game from the
 * scroll position on, and totals at the foot. Setup stores the scroll controls, takes over the
 * session's list in a hosted or client game and sets the ranges; each Paint then checks the ranges
 * again before it draws. Positions are given in unscrolled sheet coordinates and shifted by X() at
 * the moment of drawing. The Schafkopf sheet uses the Doppelkopf Paint and changes only the game
 * text and the totals through virtual methods.
 */
#include "tables/score_sheet_pane.h"

#include <algorithm>

#include "club/game_session_link.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/game_document.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/skat/skat_score_list.h"
#include "games/table_controller.h"
#include "tables/last_trick_pane.h"
#include "tables/score_sheet_lines.h"
#include "tables/text_lists.h"

void (*FourPlayerGameKindName)(PaneBase* view, int game, std::uint32_t kindWord, std::int16_t suit,
                               std::string& text) = nullptr;

namespace {

constexpr int kNumberHeadItem = 35;  // "Nr."
constexpr int kGameHeadItem = 34;    // "Spielart"
constexpr int kNumberX = 5;
constexpr int kWideNumberX = 2;  // from game 1000 on
constexpr int kNumberLine = 32;
constexpr int kGameX = 37;
constexpr int kHeadLine = 18;
// Skat columns: a seat every 110 pixels from 240; the name centred in 105 (or 90 with its marker).
constexpr int kSkatColumn = 240;
constexpr int kColumnStep = 110;
constexpr int kNameWidth = 105;
constexpr int kMarkedNameWidth = 90;
constexpr int kLongName = 89;
constexpr int kSkatPointsRight = 340;
constexpr int kSkatLabelX = 358;
constexpr int kSkatWonRight = 270;
constexpr int kSkatLostRight = 295;
// Room for two rows: the totals' baseline is 13 pixels below the foot's top, thus 16 above the
// window's bottom, and the rating row's is 3 above it. With kFooter the totals themselves stand 3
// above the bottom.
constexpr int kRatedFooter = 29;
constexpr int kFooter = 16;
// Four-player columns.
constexpr int kFourColumn = 180;
constexpr int kFourBracketX = 183;
constexpr int kFourPointsRight = 285;
constexpr int kFourExtraRight = 269;

std::array<std::string, 4> SuitNamesOf(const PaneBase& pane) {
  std::array<std::string, 4> names;
  for (int suit = 0; suit < 4; ++suit) pane.GetSuitName(suit, names[suit]);
  return names;
}

}  // namespace

void ScoreSheetPane::Setup(TableController* newController, WindowHandle dialog, SessionState* newSession,
                           std::int32_t vertical, std::int32_t horizontal, PaneBase* view) {
  Init(newController, newSession, dialog, nullptr);
  verticalScroll = vertical;
  horizontalScroll = horizontal;
  tableView = view;
  // The list must be taken over before the entries are counted, or the ranges would be set for the
  // old list.
  if (ClientMode || HostFlag) Refresh();
  SetScrollRanges(GetEntryCount());
}

void ScoreSheetPane::GetTableRect(RectRecord& rect) { rect = Toolbox().ClientRect(window); }

std::int32_t ScoreSheetPane::GetFooterHeight() {
  return session != nullptr && session->performanceRating != 0 ? kRatedFooter : kFooter;
}

std::int32_t ScoreSheetPane::GetEntryCount() {
  return controller != nullptr ? SkatScoreEntryCount(controller->GetScoreList()) : 0;
}

// Replaces the controller's list by the session's, or by a new one when the session has none. The
// document is given the list last, because it must get the one the controller holds after the
// change.
void ScoreSheetPane::Refresh() {
  if (controller == nullptr) return;
  void* list = TheGameSession().GetTableScoreList();
  if (list != nullptr) {
    controller->SetScoreList(list);
  } else {
    controller->NewScoreList();
  }
  // The document writes the list the table holds now.
  if (GlobalDocument != nullptr) GlobalDocument->SetScoreList(controller->GetScoreList());
}

// Also moves the sheet: sideways back to the left edge, and down to the maximum, where the newest
// game is in view. Each maximum is written before its value so that the value falls within the new
// range.
void ScoreSheetPane::SetScrollRanges(std::int32_t entries) {
  const RectRecord client = Toolbox().ClientRect(window);
  PaneToolbox& toolbox = Toolbox();
  toolbox.WriteControlMaximum(horizontalScroll, SheetHorizontalMaximum(GetContentWidth(), client.right - client.left));
  toolbox.WriteControlValue(horizontalScroll, 0);
  const std::int32_t vertical = SheetVerticalMaximum(entries, client.bottom, GetFooterHeight());
  toolbox.WriteControlMaximum(verticalScroll, vertical);
  toolbox.WriteControlValue(verticalScroll, vertical);
}

void ScoreSheetPane::PrepareDrawArea(std::int32_t footer, RectRecord& area) {
  PaneToolbox& toolbox = Toolbox();
  area = toolbox.ClientRect(window);
  toolbox.ClipToRect(area);
  const std::int32_t n = GetEntryCount();
  // Setting the ranges throws away the position the user scrolled to, so it is done only when the
  // stored maximum no longer fits the list.
  if (SheetRangeOutdated(toolbox.ReadControlMaximum(verticalScroll), n, area.bottom, footer)) SetScrollRanges(n);
}

void ScoreSheetPane::FinishDrawArea() { Toolbox().ClipToRect(Toolbox().ClientRect(window)); }

// One scroll step is 4 pixels: at value 10 the column at 240 is drawn at 200.
std::int32_t ScoreSheetPane::X(std::int32_t x) {
  return x - kSheetHorizontalStep * Toolbox().ReadControlValue(horizontalScroll);
}

void ScoreSheetPane::DrawRightAligned(const std::string& text, std::int32_t right, std::int32_t y) {
  PaneToolbox& toolbox = Toolbox();
  toolbox.DrawTextAtPen(text, X(right) - toolbox.MeasureText(text), y);
}

void ScoreSheetPane::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  Toolbox().DrawLine(X(x1), y1, X(x2), y2);
}

void ScoreSheetPane::DrawHeadColumns(const RectRecord& area) {
  PaneToolbox& toolbox = Toolbox();
  toolbox.DrawTextAtPen(LoadListString(kTableList, kNumberHeadItem), X(kNumberX), kSheetHeadBaseline);
  DrawLine(kNumberLine, 0, kNumberLine, area.bottom);
  toolbox.DrawTextAtPen(LoadListString(kTableList, kGameHeadItem), X(kGameX), kSheetHeadBaseline);
}

void ScoreSheetPane::Paint(const RectRecord&) {
  PaneToolbox& toolbox = Toolbox();
  // The caller's drawing port is kept here and set again as the last step.
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  const std::int32_t footer = GetFooterHeight();
  RectRecord area;
  // Must come before any scroll value is read below, since it may rewrite both of them.
  PrepareDrawArea(footer, area);
  SetTextFont(kArialFont);
  SetTextSize(10);

  const void* list = controller != nullptr ? controller->GetScoreList() : nullptr;
  const std::int32_t entries = SkatScoreEntryCount(list);
  SkatScoreEntry last;
  // The markers in the head follow the player codes of the newest game; an empty sheet has none.
  const bool hasLast = entries > 0 && GetSkatScoreEntry(list, entries - 1, last);

  // Head.
  DrawHeadColumns(area);
  for (int s = 0; s < 3; ++s) {
    const std::string name = SeatNameOf(controller, s);
    const std::int32_t c = kSkatColumn + kColumnStep * s;
    const std::int32_t width = toolbox.MeasureText(name);
    // A name wider than 89 pixels is drawn without its marker. Otherwise only the name is centred,
    // in 90 pixels instead of 105, and the marker follows to its right: a name 50 wide in the
    // first column starts at 260, not at 267.
    if (width > kLongName || !hasLast) {
      toolbox.DrawTextAtPen(name, X(c + (kNameWidth - width) / 2), kSheetHeadBaseline);
    } else {
      toolbox.DrawTextAtPen(name + SkatSheetNameMarker(last.playerCodes[s]), X(c + (kMarkedNameWidth - width) / 2),
                            kSheetHeadBaseline);
    }
    DrawLine(c, 0, c, area.bottom);
  }
  // DrawLine shifts both ends to the left by the scroll offset. Adding that offset to the right
  // end beforehand makes the line still reach the window's edge.
  DrawLine(area.left, kHeadLine, area.right + kSheetHorizontalStep * toolbox.ReadControlValue(horizontalScroll),
           kHeadLine);

  // Lines, from the first in view.
  if (area.bottom - footer > 30) {
    const SkatGameNames names = LoadSkatGameNames(SuitNamesOf(*this));
    std::int32_t y = kSheetFirstBaseline;
    // The scroll value is the index of the first entry drawn.
    for (std::int32_t e = std::max(0, toolbox.ReadControlValue(verticalScroll)); e < entries; ++e) {
      SkatScoreEntry entry;
      if (!GetSkatScoreEntry(list, e, entry)) break;
      toolbox.DrawTextAtPen(NumberToText(e + 1), X(e + 1 >= 1000 ? kWideNumberX : kNumberX), y);
      toolbox.DrawTextAtPen(SkatSheetGameText(entry.declarationWord, entry.marks, names, AltSuitNamesFlag), X(kGameX),
                            y);
      for (int s = 0; s < 3; ++s)
        DrawRightAligned(NumberToText(entry.values[s]), kSkatPointsRight + kColumnStep * s, y);
      // Seat 0 gets no label; the labels of seats 1 and 2 start at 358 and 468, 8 pixels right of
      // their column lines.
      for (int s = 1; s < 3; ++s) {
        // The comparison uses the entry before in the list, even when that one is scrolled out of
        // view, so the top line in view may carry no label.
        if (!SkatSheetShowsLabel(list, e, s)) continue;
        std::string label;
        GetStrengthLabel(label, entry.playerCodes[s]);
        toolbox.DrawTextAtPen(label, X(kSkatLabelX + kColumnStep * (s - 1)), y);
      }
      // Tested after drawing, so the line whose baseline reaches the foot is still drawn and the
      // loop ends there.
      if (y >= area.bottom - footer) break;
      y += kSheetLineHeight;
    }
  }

  // Foot.
  const std::int32_t footTop = area.bottom - footer;
  DrawLine(area.left, footTop, area.right + kSheetHorizontalStep * toolbox.ReadControlValue(horizontalScroll), footTop);
  SkatScoreHeader sums;
  GetSkatScoreHeader(list, sums);
  for (int s = 0; s < 3; ++s) {
    DrawRightAligned(NumberToText(sums.sums[s]), kSkatPointsRight + kColumnStep * s, footTop + kSheetHeadBaseline);
    if (session != nullptr && session->performanceRating != 0) {
      DrawRightAligned(NumberToText(sums.wonGames[s]), kSkatWonRight + kColumnStep * s, area.bottom - 3);
      DrawRightAligned(NumberToText(sums.lostGames[s]), kSkatLostRight + kColumnStep * s, area.bottom - 3);
      DrawRightAligned(NumberToText(sums.ratedSums[s]), kSkatPointsRight + kColumnStep * s, area.bottom - 3);
    }
  }
  FinishDrawArea();
  toolbox.SetDrawingPort(kept);
}

// ---- Doppelkopf and Schafkopf.

std::int32_t DokoScoreSheetPane::GetEntryCount() {
  // Setup and PrepareDrawArea of the base class count through this override, which lets them set
  // the ranges for the four-player list layout.
  return controller != nullptr ? FourPlayerSheetEntryCount(controller->GetScoreList()) : 0;
}

void DokoScoreSheetPane::FormatEntryGame(std::string& text, std::uint32_t kindWord, std::int16_t suit) {
  // Cleared first, so that the text is empty when no naming function is installed.
  text.clear();
  if (FourPlayerGameKindName != nullptr) FourPlayerGameKindName(tableView, 1, kindWord, suit, text);
}

void SchafScoreSheetPane::FormatEntryGame(std::string& text, std::uint32_t kindWord, std::int16_t suit) {
  text.clear();
  if (FourPlayerGameKindName != nullptr) FourPlayerGameKindName(tableView, 2, kindWord, suit, text);
}

void SchafScoreSheetPane::DecorateTotal(int, std::string& text) {
  // In story mode, or without settings, the total stays a bare number.
  if (StoryMode || GlobalSchafSettings == nullptr) return;
  text += " ";
  text += GlobalSchafSettings->currencyName;
}

void DokoScoreSheetPane::Paint(const RectRecord&) {
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  const std::int32_t footer = GetFooterHeight();
  RectRecord area;
  PrepareDrawArea(footer, area);
  SetTextFont(kArialFont);
  SetTextSize(9);
  const void* list = controller != nullptr ? controller->GetScoreList() : nullptr;
  const std::int32_t entries = FourPlayerSheetEntryCount(list);
  // Right end of the full-width lines with the scroll offset added, which DrawLine takes off
  // again.
  const std::int32_t wide = area.right + kSheetHorizontalStep * toolbox.ReadControlValue(horizontalScroll);

  DrawHeadColumns(area);
  for (int s = 0; s < 4; ++s) {
    const std::string name = SeatNameOf(controller, s);
    const std::int32_t c = kFourColumn + kColumnStep * s;
    toolbox.DrawTextAtPen(name, X(c + (kNameWidth - toolbox.MeasureText(name)) / 2), kSheetHeadBaseline);
    DrawLine(c, 0, c, area.bottom);
  }
  DrawLine(area.left, kHeadLine, wide, kHeadLine);

  // The first line's baseline is at 30, so a window with no more room than that above the foot
  // shows no lines.
  if (area.bottom - footer > 30) {
    std::int32_t y = kSheetFirstBaseline;
    for (std::int32_t e = std::max(0, toolbox.ReadControlValue(verticalScroll)); e < entries; ++e) {
      FourPlayerSheetEntry entry;
      if (!ReadFourPlayerSheetEntry(list, e, entry)) break;
      toolbox.DrawTextAtPen(NumberToText(e + 1), X(e + 1 >= 1000 ? kWideNumberX : kNumberX), y);
      std::string game;
      FormatEntryGame(game, entry.kindFlags, entry.suit);
      if (entry.bock != 0) game += " (B)";
      toolbox.DrawTextAtPen(game, X(kGameX), y);
      for (int s = 0; s < 4; ++s) {
        toolbox.DrawTextAtPen(FourPlayerSheetBracket(entry, s), X(kFourBracketX + kColumnStep * s), y);
        const std::string points = NumberToText(entry.points[s]);
        DrawRightAligned(points, kFourPointsRight + kColumnStep * s, y);
        if (FourPlayerSheetShowsExtra(entry, s)) {
          const std::string extra = "(" + NumberToText(entry.extraValue) + ")";
          // The extra value ends 16 pixels before the points begin. With points 20 wide and the
          // extra 25 wide, the first seat's extra starts at 269 - 20 - 25 = 224 and ends at 249,
          // and the points start at 265.
          const std::int32_t x =
              kFourExtraRight + kColumnStep * s - toolbox.MeasureText(points) - toolbox.MeasureText(extra);
          toolbox.DrawTextAtPen(extra, X(x), y);
        }
      }
      if (y >= area.bottom - footer) break;
      y += kSheetLineHeight;
    }
  }

  const std::int32_t footTop = area.bottom - footer;
  DrawLine(area.left, footTop, wide, footTop);
  for (int s = 0; s < 4; ++s) {
    std::string total = NumberToText(FourPlayerSheetTotal(list, s));
    // Must come before the drawing, because the right alignment measures the finished text,
    // including a currency name.
    DecorateTotal(s, total);
    DrawRightAligned(total, kFourPointsRight + kColumnStep * s, footTop + kSheetHeadBaseline);
  }
  FinishDrawArea();
  toolbox.SetDrawingPort(kept);
}
