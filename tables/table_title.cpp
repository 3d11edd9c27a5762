/*
 * Builds the main window's title from facts its caller has already collected, so it asks neither
 * the session nor a window itself. TableSessionKind first settles the mode, and TableTitle then
 * turns that mode into list texts.
 */
#include "tables/table_title.h"

#include "club/four_player_league.h"
#include "club/game_session_link.h"
#include "frame/strings.h"

namespace {

constexpr int kTableTexts = 1501;
constexpr int kGameNames = 1400;

}  // namespace

std::string GameNameOf(int gameIndex) {
  // Item numbers in list 1400 by game index: index 3 reads item 207.
  constexpr int kIndexes[] = {14, 15, 16, 207, 213, 212, 209, 210, 208, 211};
  if (gameIndex < 0 || gameIndex > 9) return {};
  return LoadListString(kGameNames, kIndexes[gameIndex]);
}

std::string TableTitle(const TableTitleFacts& f) {
  int tableText = 150;  // "Spieltisch"
  if (f.sessionKind == 2) tableText = 153;
  if (f.sessionKind == 8) tableText = f.repechage ? 152 : 151;
  std::string title =
      f.programTitle + "  -  " + LoadListString(kTableTexts, tableText) + " - " + GameNameOf(f.gameIndex);
  if (f.sessionKind == 2) {
    if (f.leagueDay >= 0) title += ": " + NumberedText(f.leagueDay, LoadListString(kTableTexts, 177));
  } else if (f.sessionKind != 8) {
    title += " (" + f.tableTitle + ")";
  }
  return title;
}

int TableSessionKind(const TableModeFacts& f) {
  if (!f.sessionExists) return kSessionPlainTable;
  if (f.clubTable) return f.modeWord;
  // Both the settings' mode and the session's last one must host this game.
  if (!f.sessionRounds || !SessionHostsTableGame(f.gameIndex, f.settingsMode) ||
      !SessionHostsTableGame(f.gameIndex, f.modeWord))
    return kSessionPlainTable;
  return f.modeWord;
}
