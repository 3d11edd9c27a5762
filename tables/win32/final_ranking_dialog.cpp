/*
 * Shows three ranked names over a picture in a modal dialog. ShowFinalRanking puts the names in
 * order by their places and passes them to ShowEndDialog, which signals the event for the kind and
 * opens the dialog with the address of a local state. The procedure keeps that address in
 * DWLP_USER, so that later messages reach the same names and picture. The state lives on the
 * opener's stack and has to outlast the dialog.
 */
#include "tables/win32/final_ranking_dialog.h"

#include "frame/win32/bitmaps.h"
#include "frame/win32/controls.h"
#include "tables/final_ranking.h"
#include "world/pub_world.h"

namespace {

// `names` points to the first of three strings that stay the caller's; `picture` is owned here and
// given back by Release.
struct EndDialogState {
  const std::string* names;
  HBITMAP picture = nullptr;
};

// Clearing the handle makes a second call harmless: OK and Cancel release the picture, and
// ShowEndDialog releases again afterwards.
void Release(EndDialogState& d) {
  if (d.picture != nullptr) DeleteObject(d.picture);
  d.picture = nullptr;
}

INT_PTR CALLBACK EndDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer; Windows sends some messages before that,
  // hence the null checks below.
  auto* d = reinterpret_cast<EndDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      d = reinterpret_cast<EndDialogState*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      if (d->picture == nullptr) {
        const HDC context = GetDC(dialog);
        d->picture = LoadDibFromResource(context, kFinalRankingPicture, true);
        ReleaseDC(dialog, context);
      }
      SetDlgItemTextA(dialog, kFinalRankingFirstItem, d->names[0].c_str());
      SetDlgItemTextA(dialog, kFinalRankingSecondItem, d->names[1].c_str());
      SetDlgItemTextA(dialog, kFinalRankingThirdItem, d->names[2].c_str());
      CenterWindowOnScreen(dialog);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (d == nullptr || d->picture == nullptr || item == nullptr || item->CtlID != kFinalRankingPictureItem)
        return FALSE;
      SelectAppPalette(item->hDC);
      DrawBitmapInItem(dialog, d->picture, item);
      return TRUE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return WhiteDialogColour(wParam);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        if (d != nullptr) Release(*d);
        EndDialog(dialog, LOWORD(wParam) == IDOK ? IDOK : 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowEndDialog(HWND owner, const std::string (&names)[3], int kind) {
  SignalGameEvent(FinalRankingEvent(kind), -1);
  EndDialogState d{names};
  ShowModalDialog(owner, kFinalRankingDialog, EndDialogProc, reinterpret_cast<LPARAM>(&d));
  // Frees the picture if the dialog ended by another way than OK or Cancel.
  Release(d);
}

void ShowFinalRanking(HWND owner, const std::int16_t (&places)[3], const std::string (&names)[3], int kind) {
  std::string ordered[3];
  OrderByPlaces(places, names, ordered);
  ShowEndDialog(owner, ordered, kind);
}
