// Every label of both programs has the room of its text: each dialog template of Tischrund.exe and of
// TischrundEnglish.exe (the settings, the pub's dialogs, the club's, the information windows, the game
// panels) is created here, hidden, from the program's own resources, and the caption of each static text,
// button, check box, option button and group box is measured with the font the dialog gives it against the
// room the control leaves for it. A static text that wraps must keep every line within its height. The texts
// a program writes into its controls while it runs are measured where the program tests open those dialogs.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/tests/label_room.h"
#include "app/tests/program_driver.h"

namespace {

BOOL CALLBACK CollectDialogId(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<int>*>(param)->push_back(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
  return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

INT_PTR CALLBACK QuietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Creates every dialog of the program's resources and reports each caption without room.
void ExpectEveryLabelFits(const std::string& program) {
  SCOPED_TRACE(program);
  const HMODULE module = LoadLibraryExA((ProgramFolder() + program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  std::vector<int> ids;
  EnumResourceNamesA(module, RT_DIALOG, CollectDialogId, reinterpret_cast<LONG_PTR>(&ids));
  ASSERT_GT(ids.size(), 30u) << "the program's dialogs were not found";
  // The owner of the dialogs, and the parent of the game panels (child dialogs).
  const HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  int measured = 0;
  for (int id : ids) {
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    const void* bytes = found != nullptr ? LockResource(LoadResource(module, found)) : nullptr;
    ASSERT_NE(bytes, nullptr) << "dialog " << id;
    const HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), static_cast<LPCDLGTEMPLATEA>(bytes),
                                                   owner, QuietDialog, 0);
    EXPECT_NE(dialog, nullptr) << "dialog " << id << " cannot be created";
    if (dialog == nullptr) continue;
    std::vector<HWND> controls;
    EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls) {
      char text[512] = {};
      GetWindowTextA(control, text, sizeof text);
      const std::string lack =
          LabelLack(control, text, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
      EXPECT_TRUE(lack.empty()) << "dialog " << id << ", control " << GetDlgCtrlID(control) << ": " << lack;
      ++measured;
    }
    DestroyWindow(dialog);
  }
  DestroyWindow(owner);
  FreeLibrary(module);
  EXPECT_GT(measured, 500) << "too few controls were measured";
}

}  // namespace

TEST(DialogLabels, EveryCaptionOfTheGermanProgramHasTheRoomOfItsText) { ExpectEveryLabelFits("Tischrund.exe"); }

TEST(DialogLabels, EveryCaptionOfTheEnglishProgramHasTheRoomOfItsText) {
  ExpectEveryLabelFits("TischrundEnglish.exe");
}
