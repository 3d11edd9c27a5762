/*
 * Shows a bid suggestion in a small modal dialog: the value and the game word travel by pointer to
 * the dialog procedure, which turns them into two texts when the dialog opens.
 */
#include "tables/win32/skat_bid_suggestion.h"

#include "frame/win32/controls.h"
#include "tables/skat/skat_view_rules.h"

namespace {

constexpr int kBidSuggestionDialog = 1911;
constexpr int kValueItem = 200;
constexpr int kGameItem = 201;

struct Suggestion {
  std::int16_t value;
  std::int16_t word;
};

INT_PTR CALLBACK BidSuggestionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // The pointer is used during this message alone and not kept, so the caller's local variable
      // is enough.
      const auto* suggestion = reinterpret_cast<const Suggestion*>(lParam);
      const BidSuggestionText texts = BidSuggestionTexts(suggestion->value, suggestion->word);
      SetDlgItemTextA(dialog, kValueItem, texts.value.c_str());
      SetDlgItemTextA(dialog, kGameItem, texts.game.c_str());
      CenterWindowOnScreen(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // OK and Cancel both close the dialog; the id passed on makes no difference, as
        // ShowSkatBidSuggestion ignores the result.
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

void ShowSkatBidSuggestion(HWND owner, std::int16_t value, std::int16_t word) {
  Suggestion suggestion{value, word};
  ShowModalDialog(owner, kBidSuggestionDialog, BidSuggestionProc, reinterpret_cast<LPARAM>(&suggestion));
}
