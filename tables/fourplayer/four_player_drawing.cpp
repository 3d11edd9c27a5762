// What the two game views draw alike besides the cards, each with its own texts and numbers: the questions'
// boxes, the result panel's boxes and headings, the status line's game-kind line and the suggestion's box.
#include <algorithm>
#include <cstdio>

#include "engine/four_player_engine.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/settings_records.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tables/fourplayer_rules_dialog.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/text_lists.h"

namespace {

// The two texts here come from kTableList; the information box mixes kFourInfoList, kWorldList and
// kGeneralList, so an item number means nothing without its list.
constexpr int kFourGameKindLabel = 34;  // "Spielart"
constexpr int kSuggestionTitle = 37;    // "Vorschlag", the title of the suggestion's box
constexpr int kFourInfoList = 1600;
// The lines of a seat's information box: list 1600, and the money lines of list 1400.
constexpr int kSolosPlayedText = 99;
constexpr int kPointsTakenText = 185;
constexpr int kTotalText = 186;
constexpr int kStrengthText = 187;
constexpr int kPartnerPointsText = 188;
constexpr int kTrumpsText = 189;
constexpr int kKontraText = 51, kReText = 52;
constexpr int kCapitalText = 158;
constexpr int kOwnStakeText = 38;
constexpr int kFourProgramFaultList = 192;
constexpr int kFourProgramFaultItem = 4;
// The result boxes stand 11 pixels in from the panel's sides and 35 above its bottom.
constexpr std::int32_t kResultBoxSide = 11;
constexpr std::int32_t kResultBoxBottom = 35;
// The frame drawn round a result box's paper, which no text may cross.
constexpr std::int32_t kResultBoxFrame = 6;
// The game counter's room at the status line's right end, besides the information box.
constexpr std::int32_t kGameCounterRoom = 80;
// The result's sentences (list 1600): "Verloren hat ", "Gewonnen hat ", "Gewonnen haben ", " und ", and the
// person at the table in them ("Sie", "Verloren haben Sie", "Gewonnen haben Sie").
constexpr int kLostBy = 62, kWonBy = 63, kWonByBoth = 65, kAnd = 66;
constexpr int kYouInSentence = 202, kLostByYou = 203, kWonByYou = 204;

// Right-aligns the amount in at least eight characters with two decimals: 12.5 in "DM" becomes "
// 12.50 DM". A long currency name is cut to fit the buffer.
std::string MoneyText(double value, const std::string& currency) {
  char text[64];
  std::snprintf(text, sizeof(text), "%8.2f %s", value, currency.c_str());
  return text;
}

// The currency of the pub's money line.
std::string PubCurrency() {
  // Without loaded settings the money lines still need a currency, so "DM" stands in.
  return GlobalSchafSettings != nullptr ? std::string(GlobalSchafSettings->currencyName) : std::string("DM");
}

}  // namespace

// A missing controller or a seat outside 0 to 3 gives an empty name, so -1 may be passed for "no
// seat".
std::string FourPlayerTableView::SeatName(std::int16_t seat) const {
  std::string name;
  if (controller != nullptr && seat >= 0 && seat < 4) controller->GetSeatNameText(name, seat);
  return name;
}

std::string FourPlayerTableView::SeatInSentence(std::int16_t seat) const {
  return seat == 0 ? LoadListString(kGeneralList, kYouInSentence) : SeatName(seat);
}

// For seat 0 the whole sentence is a single text, because the German verb changes with "Sie". The
// other seats get the beginning of the sentence with their name appended.
std::string FourPlayerTableView::OutcomeOfSeat(bool won, std::int16_t seat) const {
  if (seat == 0) return LoadListString(kGeneralList, won ? kWonByYou : kLostByYou);
  return LoadListString(kGeneralList, won ? kWonBy : kLostBy) + SeatName(seat);
}

// Seats 0 and 2 give "Gewonnen haben " + "Sie" + " und " + the name of seat 2. The spaces belong
// to the list texts; none are added here.
std::string FourPlayerTableView::WinnersOfSeats(std::int16_t first, std::int16_t second) const {
  return LoadListString(kGeneralList, kWonByBoth) + SeatInSentence(first) + LoadListString(kGeneralList, kAnd) +
         SeatInSentence(second);
}

void FourPlayerTableView::DrawQuestionBox(const RectRecord& box, int anchor, int list, int item, std::int32_t indent,
                                          std::int32_t raise) {
  PaneToolbox& toolbox = Toolbox();
  toolbox.FillRectWhite(box);
  toolbox.FrameRect(box);
  const RectRecord r = Controls().ItemRect(window, anchor);
  // An anchor without width leaves the box blank. Returning before the font calls means there is
  // no bold style to take back.
  if (r.right <= r.left) return;
  toolbox.FillRectWhite(r);
  SetTextFont(kArialFont);
  SetTextStyle(1);
  SetTextSize(session != nullptr && session->screenClass >= 2 ? 12 : 10);
  toolbox.DrawTextAtPen(LoadListString(list, item), r.left + 2 + indent, r.bottom - raise);
  // Bold is taken back for whatever is drawn next; the font and the size stay as set here.
  SetTextStyle(0);
}

// Box i gets picture first + i, so the pictures must be numbered in the order of the box
// constants. Each old handle is released before its slot is filled again, which allows repeated
// calls when the screen class changes.
void FourPlayerTableView::LoadResultPictures(std::array<PictureHandle, kResultBoxes>& pictures, int firstSmall,
                                             int firstLarge) {
  PaneToolbox& toolbox = Toolbox();
  const int first = ScreenClass() >= 2 ? firstLarge : firstSmall;
  for (int i = 0; i < kResultBoxes; ++i) {
    Release(pictures[static_cast<std::size_t>(i)]);
    pictures[static_cast<std::size_t>(i)] = toolbox.LoadPicture(first + i);
  }
}

// Draws one box and hands its rectangle back in r for the texts. When the picture is missing the
// result is false and r keeps its old value, so it must not be used then.
bool FourPlayerTableView::DrawResultBox(const std::array<PictureHandle, kResultBoxes>& pictures, int box,
                                        const RectRecord& panel, RectRecord& r) {
  PictureHandle picture = pictures[static_cast<std::size_t>(box)];
  if (picture == nullptr) return false;
  PaneToolbox& toolbox = Toolbox();
  const RectRecord size = toolbox.PictureBounds(picture);
  if (box == kScoreBox) {
    // Right and bottom of the picture's bounds serve as width and height. A picture of 150 by 100
    // in a panel ending at 400, 300 lies at left 239, top 165, right 389, bottom 265.
    r = {panel.right - kResultBoxSide - size.right, panel.bottom - kResultBoxBottom - size.bottom,
         panel.right - kResultBoxSide, panel.bottom - kResultBoxBottom};
  } else {
    // The player box stands level with the score box, the special points' box on the panel's bottom line.
    PictureHandle score = pictures[kScoreBox];
    // Only the height is borrowed, so that the upper edges line up: with a score box 100 high and
    // a player box 80 high, the player box ends 20 pixels above the score box's lower edge.
    const RectRecord level = box == kPlayerBox && score != nullptr ? toolbox.PictureBounds(score) : size;
    const std::int32_t top = panel.bottom - kResultBoxBottom - level.bottom;
    r = {panel.left + kResultBoxSide, top, panel.left + kResultBoxSide + size.right, top + size.bottom};
  }
  toolbox.DrawPicture(picture, r.left, r.top);
  return true;
}

// The right text is placed by its measured width, so font and size must be set before the call.
// The baseline is returned so that rows can be laid out below it.
std::int32_t FourPlayerTableView::DrawResultBoxHeading(const RectRecord& box, std::int32_t s, const std::string& left,
                                                       const std::string& right, std::int32_t rightMargin) {
  PaneToolbox& toolbox = Toolbox();
  const std::int32_t heading = box.top + 14 + s;
  DrawInBox(left, box.left + 7, heading, box);
  DrawInBox(right, box.right - rightMargin - toolbox.MeasureText(right), heading, box);
  return heading;
}

void FourPlayerTableView::DrawInBox(const std::string& text, std::int32_t x, std::int32_t y, const RectRecord& box) {
  DrawTextWithin(text, x, y, {box.left + kResultBoxFrame, box.top, box.right - kResultBoxFrame, box.bottom});
}

// The lift depends on the screen class, for example 4 pixels in class 1 and 8 in class 2. The
// clamp keeps a class outside 0 to 3 from reading past the table.
std::int32_t FourPlayerTableView::StatusBaseline(const RectRecord& status) {
  static const std::int32_t kLift[4] = {6, 4, 8, 8};
  return status.bottom - kLift[std::clamp(ScreenClass(), 0, 3)];
}

// Returns the x just behind the label, where the game kind's text can continue on the same
// baseline.
std::int32_t FourPlayerTableView::DrawGameKindLabel(const RectRecord& status, std::int32_t y) {
  PaneToolbox& toolbox = Toolbox();
  const std::int32_t x = status.left + 7;
  const std::string label = LoadListString(kTableList, kFourGameKindLabel) + ":";
  toolbox.DrawTextAtPen(label, x, y);
  return x + toolbox.MeasureText(label);
}

void FourPlayerTableView::DrawStatusRest(std::string rest, std::int32_t x, std::int32_t y, const RectRecord& status) {
  PaneToolbox& toolbox = Toolbox();
  // With the status line ending at 640, an information box 150 wide and x at 200, 640 - 150 - 80 -
  // 200 leaves 210 pixels. If the room is negative, the text is shortened until it is empty.
  const std::int32_t room = status.right - GetInfoBoxWidth() - kGameCounterRoom - x;
  while (!rest.empty() && toolbox.MeasureText(rest) > room) rest.pop_back();
  toolbox.DrawTextAtPen(rest, x, y);
}

// The pen moves down only when a line is really written, so lines that DrawSeatInfo leaves out
// make no gap.
void FourPlayerInfoLines::Add(const std::string& text) {
  Toolbox().DrawTextAtPen(text, x, y);
  y += step;
}

void FourPlayerTableView::DrawSeatInfo(const RectRecord& rect, std::int16_t seat, bool schafkopf,
                                       const std::string& lastLine) {
  DokoTableController* table = Table();
  if (table == nullptr || table->engine == nullptr || seat < 0 || seat > 3) return;
  FourPlayerEngine& engine = *table->engine;
  PaneToolbox& toolbox = Toolbox();
  // The story's better rooms keep the points of the game to themselves.
  const std::int16_t room = GetRoomType();
  const bool hidden = StoryMode && room >= 4 && room <= 8;
  // Lines are drawn with the font that is current, so it has to be chosen before the first Add.
  SetStatusFont();
  FourPlayerInfoLines lines;
  lines.x = rect.left + 14;
  lines.y = rect.top + 20;
  lines.step = ScreenClass() >= 2 ? 20 : 15;
  lines.Add(SeatName(seat));
  lines.Add(LoadListString(kFourInfoList, kSolosPlayedText) + NumberToText(table->solosPlayed[seat]));
  lines.Add(LoadListString(kFourInfoList, kPointsTakenText) +
            (hidden ? "---" : NumberToText(engine.image.play.pointsTaken[seat])));
  // The declarer plays without this line. With no declarer the seat is negative and the line
  // appears for all four seats.
  if (seat != engine.image.declarerSeat) {
    // Slots that GetTeamMates leaves at -1 are skipped below; only a real mate sets known.
    std::int16_t mates[3] = {-1, -1, -1};
    engine.GetTeamMates(mates, seat);
    std::int32_t points = 0;
    bool known = false;
    for (std::int16_t m : mates)
      if (m >= 0 && m < 4 && m != seat) {
        points += engine.image.play.pointsTaken[m];
        known = true;
      }
    // An unknown partner leaves the value empty, which keeps it apart from a known partner with 0
    // points.
    lines.Add(LoadListString(kFourInfoList, kPartnerPointsText) +
              (hidden ? "---" : known ? NumberToText(points) : std::string()));
  }
  const FourPlayerScoreHeader header = ScoreListHeader(table->scoreList);
  lines.Add(LoadListString(kFourInfoList, kTotalText) + NumberToText(header.totals[seat]));
  std::int16_t code = 0;
  table->GetSeatPlayer(code, seat);
  const std::string style = SeatStyleLabel(code, schafkopf);
  lines.Add(LoadListString(kFourInfoList, kStrengthText) + style);
  if (FrameLink().JournalKept())
    FrameLink().Journal(JournalPrefix() + " info-box seat " + std::to_string(seat) + " strength " + style);
  if (tableState == kStateCardPlay) {
    char trumps[32];
    // Trumps already played over the size of the trump class, which depends on the trump suit and
    // flags of the present game.
    std::snprintf(trumps, sizeof(trumps), "  %hd/%hd", static_cast<short>(engine.CountPlayedTrumps()),
                  static_cast<short>(engine.ClassSize(kTrumpClass, engine.image.gameKind.trumpSuit,
                                                      engine.image.gameKind.flags)));
    lines.Add(LoadListString(kFourInfoList, kTrumpsText) + (hidden ? std::string("---") : std::string(trumps)));
  }
  if (seat == 0 && StoryMode && session != nullptr) {
    lines.y += 4;
    lines.Add(LoadListString(kWorldList, kCapitalText) + MoneyText(session->GetMoney(), PubCurrency()));
    char stake[32];
    // The entrance value is divided by 100 for display: 250 appears as 2.50, here without a
    // currency.
    std::snprintf(stake, sizeof(stake), "%8.2f", session->entranceValue / 100.0);
    lines.Add(LoadListString(kWorldList, kOwnStakeText) + stake);
  }
  // The party is written only in a game without a declarer and once both firstTeam entries are
  // set; until then the box gives nothing away about it.
  if (engine.image.declarerSeat < 0 && engine.image.play.firstTeam[0] >= 0 && engine.image.play.firstTeam[1] >= 0 &&
      !hidden)
    lines.Add(LoadListString(kFourInfoList, engine.image.seats[seat].row[kRowOwnParty] != 0 ? kReText : kKontraText));
  if (!lastLine.empty()) lines.Add(lastLine);
  std::int16_t dealer = 0;
  controller->GetDealer(dealer);
  // The mask wraps round the table: with dealer 3, seat 0 gets the mark of the seat after the
  // dealer.
  PictureHandle mark = seat == dealer ? picture3041 : seat == ((dealer + 1) & 3) ? picture3040 : nullptr;
  if (mark != nullptr) {
    const RectRecord size = toolbox.PictureBounds(mark);
    toolbox.DrawPicture(mark, rect.right - 7 - size.right, rect.bottom - 7 - size.bottom);
  }
}

// A negative style index means there is no label, and the line then ends after its heading.
std::string SeatStyleLabel(int code, bool schafkopf) {
  const int style = PlayingStyle(code, schafkopf);
  return style >= 0 ? LoadListString(kGeneralList, style) : std::string();
}

void FourPlayerTableView::ShowSuggestedKind(const std::string& kindText) {
  AlertRequest request;
  request.icon = AlertIcon::Information;
  request.buttons = AlertButtons::Ok;
  request.modality = AlertModality::System;
  request.title = LoadListString(kTableList, kSuggestionTitle);
  request.text = LoadListString(kTableList, kFourGameKindLabel) + ": " + kindText;
  Services().ShowAlert(request);
}

// Card 0 means that no card was found. That is reported as a program fault, and false tells that
// there is nothing to suggest.
bool FourPlayerTableView::CheckSuggestedCard(std::int16_t card) {
  if (card != 0) return true;
  PlayBeep();
  ShowStopAlert(kFourProgramFaultList, kFourProgramFaultItem, "Vorschlag-Karten Err");
  return false;
}
