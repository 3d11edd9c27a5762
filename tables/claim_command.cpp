#include "tables/claim_command.h"

#include "club/game_session_link.h"
#include "frame/strings.h"
#include "games/skat/skat_table_controller.h"
#include "tables/pane_base.h"

namespace {

constexpr int kNoteList = 1503;
constexpr int kQuestionItem = 21;    // "Sind Ihre restlichen Karten wirklich sicher?"
constexpr int kRestYoursItem = 8;    // "Okay, sie bekommen die restlichen Karten."
constexpr int kNoMoreCardsItem = 9;  // Null: "Okay, sie bekommen keine Karten mehr."
constexpr int kNotSafeInItem = 10;   // "Ihre Karten sind in ^1 nicht sicher. ..."
constexpr int kNotSafeItem = 11;     // Null: "Ihre Karten sind nicht sicher. ..."

}  // namespace

SkatClaimVerdict JudgeSkatClaim(SkatTableController& table) {
  SkatClaimVerdict verdict;
  verdict.nullGame = table.record != nullptr && table.record->gameClass == kSkatClassNull;
  verdict.certain = table.AreRemainingTricksCertain(verdict.count);
  return verdict;
}

void ClaimRemainingTricksCommand(const ClaimCommandTargets& t) {
  if (!AskOkCancel(kNoteList, kQuestionItem)) return;
  PlayActivity = 1;
  if (t.game == 1 || t.game == 2) {
    if (t.claimFourPlayer != nullptr) t.claimFourPlayer(t.view, 0);
  } else if (t.game == 0 && t.skat != nullptr && t.view != nullptr) {
    const SkatClaimVerdict verdict = JudgeSkatClaim(*t.skat);
    if (verdict.certain) {
      ShowNoteAlert(kNoteList, verdict.nullGame ? kNoMoreCardsItem : kRestYoursItem);
      t.view->FinishGame(0, 0);
    } else {
      if (verdict.nullGame) {
        ShowNoteAlert(kNoteList, kNotSafeItem);
      } else {
        ShowNoteAlert(kNoteList, kNotSafeInItem, LoadListString(kNoteList, verdict.count + 1));
      }
      t.view->FinishGame(1, 0);
    }
  }
  if (t.redrawWindows != nullptr) t.redrawWindows();
  if (t.view != nullptr) t.view->InvalidateWindow();
}
