#include "app/shell/game_panels.h"

#include <array>

#include "app/shell/game_controllers.h"
#include "app/shell/game_menu_state.h"
#include "app/shell/game_windows.h"
#include "app/shell/menu_commands.h"
#include "club/game_session_link.h"
#include "frame/controls_input.h"
#include "frame/drawing_text.h"
#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "games/table_controller.h"
#include "resources/resource_ids.h"
#include "tables/table_view_base.h"
#include "tables/win32/panel_hooks.h"
#include "world/pub_world.h"

namespace {

bool IsButtonControl(HWND control) {
  char name[16] = {};
  GetClassNameA(control, name, sizeof(name));
  return lstrcmpiA(name, "Button") == 0;
}

// The pictures of the Skat panel's buttons, loaded once and kept for the whole run.
constexpr std::array<int, 8> kSkatButtonIds = {3300, 3304, 3305, 3306, 3307, 3308, 3309, 3310};
std::array<HBITMAP, 8> SkatButtonPictures{};

HBITMAP ButtonPicture(int id) {
  for (std::size_t i = 0; i < kSkatButtonIds.size(); ++i)
    if (kSkatButtonIds[i] == id) return SkatButtonPictures[i];
  return nullptr;
}

enum PanelGame { kSkatPanel = 0, kDokoPanel = 1, kSchafPanel = 2 };

// The frame of a Skat panel button that cannot be pressed now.
constexpr COLORREF kGreyedFrame = RGB(128, 128, 128);

// The arrow keys as the views know them.
int ArrowKeyCode(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return 28;
    case VK_UP:
      return 30;
    case VK_RIGHT:
      return 29;
    case VK_DOWN:
      return 31;
    default:
      return 0;
  }
}

void DrawButtonText(const DRAWITEMSTRUCT* item, UINT format, int left) {
  char text[64] = {};
  GetWindowTextA(item->hwndItem, text, sizeof(text));
  SetBkMode(item->hDC, TRANSPARENT);
  RECT r = item->rcItem;
  r.left += left;
  DrawTextA(item->hDC, text, -1, &r, format | DT_SINGLELINE | DT_VCENTER);
}

// A caption greyed as the system greys the text of a control that cannot be used (etched), `left` pixels
// in from the item's left edge, or centred without it.
void DrawGreyedCaption(const DRAWITEMSTRUCT* item, int left, bool centred) {
  char text[64] = {};
  const int length = GetWindowTextA(item->hwndItem, text, sizeof(text));
  SIZE size{};
  GetTextExtentPoint32A(item->hDC, text, length, &size);
  const RECT& r = item->rcItem;
  const int x = centred ? (r.left + r.right - size.cx) / 2 : r.left + left;
  DrawStateA(item->hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(text), static_cast<WPARAM>(length), x,
             (r.top + r.bottom - size.cy) / 2, size.cx, size.cy, DST_TEXT | DSS_DISABLED);
}

// The check buttons "Handspiel", "Offen", "Schneider", "Schwarz"; one that cannot be checked now shows its
// caption greyed, as the push buttons do.
void DrawCheckButton(HWND panel, const DRAWITEMSTRUCT* item) {
  SelectAppPalette(item->hDC);
  if (item->itemState & ODS_DISABLED) {
    DrawBitmapInItem(panel, ButtonPicture(3307), item);
    DrawGreyedCaption(item, 40, false);
    return;
  }
  if (item->itemState & ODS_SELECTED) {
    InvertRect(item->hDC, &item->rcItem);
    return;
  }
  const bool checked = IsDlgItemChecked(panel, static_cast<int>(item->CtlID));
  DrawBitmapInItem(panel, ButtonPicture(checked ? 3309 : 3310), item);
  DrawButtonText(item, DT_LEFT, 40);
}

// A push button that cannot be pressed now keeps its face, greyed: a grey frame and its caption etched
// (a blank place would read as a hole in the table, and a person looks there for the button).
void DrawGreyedPushButton(HWND panel, const DRAWITEMSTRUCT* item) {
  DrawBitmapInItem(panel, ButtonPicture(3304), item);
  const HBRUSH grey = CreateSolidBrush(kGreyedFrame);
  FrameRect(item->hDC, &item->rcItem, grey);
  DeleteObject(grey);
  DrawGreyedCaption(item, 0, true);
}

void DrawPushButton(HWND panel, const DRAWITEMSTRUCT* item) {
  SelectAppPalette(item->hDC);
  if (item->itemState & ODS_DISABLED) {
    DrawGreyedPushButton(panel, item);
    return;
  }
  if (item->itemState & ODS_SELECTED) {
    DrawBitmapInItem(panel, ButtonPicture(3305), item);
    return;
  }
  DrawBitmapInItem(panel, ButtonPicture(3304), item);
  FrameRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  DrawButtonText(item, DT_CENTER, 0);
}

INT_PTR DrawSkatItem(HWND panel, const DRAWITEMSTRUCT* item) {
  if (item == nullptr || item->CtlType == ODT_COMBOBOX) return 0;
  const UINT id = item->CtlID;
  if (id < 201 || id > 215 || id == 204 || (id >= 211 && id <= 213)) return 0;
  if (id >= 207 && id <= 210) {
    DrawCheckButton(panel, item);
  } else {
    DrawPushButton(panel, item);
  }
  return 0;
}

void DestroyPanel(HWND panel) {
  for (int slot = 0; slot < kGameWindowSlotCount; ++slot) {
    const HWND window = GameWindowSlots.windows[static_cast<std::size_t>(slot)];
    if (window == nullptr) continue;
    SaveWindowPlacement(window, slot);
    // The information windows go down to the task bar; the panel itself is on its way out.
    if (window != panel) ShowWindow(window, SW_MINIMIZE);
    ClearGameWindowSlot(slot);
  }
  if (SkatController != nullptr) SkatController->NewScoreList();
  TheGameSession().SetTableView(nullptr, false);
  ClientMode = false;
  NetworkTableActive = false;
  World().DetachMovieWindow();
  ReleasePortWindow(panel);
}

void PaintPanel(HWND panel, TableViewBase* view) {
  PAINTSTRUCT paint;
  const HDC context = BeginPaint(panel, &paint);
  SelectAppPalette(context);
  BeginOffscreenDrawing(context);
  view->Paint(RectRecord{});
  EndOffscreenDrawing();
  EndPaint(panel, &paint);
}

INT_PTR PanelMessage(int game, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ServiceFilmsForPanel(window, message);
  RecordInputMessage(window, message, wParam, lParam);
  TableViewBase* view = TableView();
  if (view == nullptr) {
    if (message == WM_INITMENU) {
      UpdateMenuState();
      JournalGreyedMenuItems();
    }
    if (message == WM_CTLCOLORDLG) return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    return 0;
  }
  switch (message) {
    case WM_DESTROY:
      DestroyPanel(window);
      return 0;
    case WM_PAINT:
      PaintPanel(window, view);
      return 1;
    case WM_ACTIVATEAPP:
      if (wParam != 0) {
        view->InvalidateWindow();
      } else {
        StopAllFilms();
      }
      return 0;
    case WM_DRAWITEM:
      return game == kSkatPanel ? DrawSkatItem(window, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) : 0;
    case WM_KEYDOWN: {
      const int code = ArrowKeyCode(wParam);
      if (code == 0) return 0;
      view->Key(static_cast<std::int16_t>(code));
      return 1;
    }
    case WM_CHAR:
      view->Key(static_cast<std::int16_t>(static_cast<unsigned char>(wParam)));
      return 1;
    case WM_DEADCHAR:
      PlayBeep();
      return 0;
    case WM_COMMAND:
      return ExecutePanelCommand(game, view, wParam, lParam);
    case WM_INITMENU:
      UpdateMenuState();
      JournalGreyedMenuItems();
      StopAllFilms();
      return 0;
    case WM_CTLCOLORDLG:
      return reinterpret_cast<INT_PTR>(GetStockObject(game == kSkatPanel ? WHITE_BRUSH : NULL_BRUSH));
    case WM_CTLCOLORBTN:
      // The owner-drawn Skat buttons are erased with this brush before they draw their pictures.
      if (game == kSkatPanel) return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
      return 0;
    case WM_CTLCOLORSTATIC:
      // The pub's money line stands on the white of the side panel, which it must paint itself: whatever
      // the table drew there before would show through.
      if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_WORLD_MONEY) {
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
      }
      // The suit boxes of the four-player tables stand in the white question box: they paint its white
      // themselves, or the buttons hidden at the same place before them would show through.
      if (game != kSkatPanel && IsButtonControl(reinterpret_cast<HWND>(lParam))) {
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
      }
      return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      PointRecord point;
      GetMousePosition(point);
      PanelParts.tableMouse(view, point, 0, message);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      PointRecord point;
      GetMousePosition(point);
      view->Click(point.v, point.h, true);
      return 0;
    }
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      PointRecord point;
      GetMousePosition(point);
      if (message == WM_RBUTTONDOWN) {
        view->RightClick(point);
      } else {
        view->MiddleClick(point);
      }
      return 0;
    }
    case kSoundNotification:
      // Only the end of the sound that plays now closes it: a replaced sound's late notice is ignored.
      World().SoundNotification(static_cast<unsigned>(wParam), static_cast<std::uint32_t>(lParam));
      return 0;
    default:
      return 0;
  }
}

}  // namespace

void ServiceFilmsForPanel(HWND window, UINT message) {
  if (!QuitRequested && message != WM_COMMAND && !IsIconic(window)) World().ServiceFilms(window, message);
}

void PreparePanelDialog(HWND window) {
  SetDrawingPort(window);
  SetTextFont(kArialFont);
  World().AttachMovieWindow(window);
}

void PrepareSkatPanelDialog(HWND window) {
  PreparePanelDialog(window);
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const HDC context = GetDC(window);
  for (std::size_t i = 0; i < kSkatButtonIds.size(); ++i)
    SkatButtonPictures[i] = LoadDibFromResource(context, kSkatButtonIds[i], true);
  ReleaseDC(window, context);
}

INT_PTR CALLBACK SkatPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PanelMessage(kSkatPanel, window, message, wParam, lParam);
}

INT_PTR CALLBACK DokoPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PanelMessage(kDokoPanel, window, message, wParam, lParam);
}

INT_PTR CALLBACK SchafPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PanelMessage(kSchafPanel, window, message, wParam, lParam);
}

INT_PTR CALLBACK BarePanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ServiceFilmsForPanel(window, message);
  RecordInputMessage(window, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      ReleasePortWindow(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC context = BeginPaint(window, &paint);
      SelectAppPalette(context);
      BeginOffscreenDrawing(context);
      EndOffscreenDrawing();
      EndPaint(window, &paint);
      return 1;
    }
    case WM_INITDIALOG:
      SetDrawingPort(window);
      SetTextFont(kArialFont);
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == 1008) ReleasePortWindow(window);
      return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    default:
      return 0;
  }
}
