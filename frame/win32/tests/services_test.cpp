#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "frame/frame_values.h"
#include "frame/random.h"
#include "frame/win32/controls.h"
#include "frame/win32/win32_services.h"
#include "frame/win32/window_values.h"

TEST(Win32Services, MovableMemoryKeepsItsBytesAndZeroFillsGrowth) {
  Win32Services services;
  auto* p = static_cast<unsigned char*>(services.AllocateMemory(16));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(services.MemorySize(p), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0) << i;
  std::memset(p, 0xAB, 16);

  p = static_cast<unsigned char*>(services.ResizeMemory(p, 4096));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(services.MemorySize(p), 4096u);
  EXPECT_EQ(p[15], 0xAB);
  EXPECT_EQ(p[16], 0);
  EXPECT_EQ(p[4095], 0);

  p = static_cast<unsigned char*>(services.ResizeMemory(p, 8));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(services.MemorySize(p), 8u);
  EXPECT_EQ(p[7], 0xAB);
  services.FreeMemory(p);
}

TEST(Win32Services, EmptyMemoryCanBeLockedGrownAndFreed) {
  Win32Services services;
  void* empty = services.AllocateMemory(0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(services.MemorySize(empty), 0u);
  auto* grown = static_cast<unsigned char*>(services.ResizeMemory(empty, 32));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(services.MemorySize(grown), 32u);
  EXPECT_EQ(grown[31], 0);
  grown[0] = 5;
  void* shrunk = services.ResizeMemory(grown, 0);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_EQ(services.MemorySize(shrunk), 0u);
  services.FreeMemory(shrunk);
}

TEST(Win32Services, SeededGeneratorMatchesThePortableOne) {
  Win32Services services;
  RandomGenerator reference(12345);
  services.SeedRandom(12345);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(services.RandomNumber(), reference.Next());
}

TEST(Win32Services, StringsComeInTheWindowsCharacterSetCutTo253) {
  Win32Services services;
  EXPECT_EQ(services.LoadResourceString(1262), "Wollen Sie zur Download-Seite? Sie k\xF6nnen...");
  EXPECT_EQ(services.LoadResourceString(30000).size(), 253u);
  EXPECT_EQ(services.LoadResourceString(30001), "");
}

TEST(Win32Services, QuitRequestIsTheFrameValue) {
  Win32Services services;
  EXPECT_FALSE(services.IsQuitRequested());
  services.RequestQuit();
  EXPECT_TRUE(QuitRequested);
  EXPECT_TRUE(services.IsQuitRequested());
}

TEST(Win32Alerts, StylesOwnersAndResults) {
  struct Case {
    AlertIcon icon;
    AlertButtons buttons;
    AlertModality modality;
    bool owner;
    UINT style;
  } cases[] = {
      {AlertIcon::Stop, AlertButtons::Ok, AlertModality::System, true, MB_OK | MB_ICONHAND | MB_SYSTEMMODAL},
      {AlertIcon::Stop, AlertButtons::Ok, AlertModality::Application, true,
       MB_OK | MB_ICONHAND | MB_APPLMODAL},
      {AlertIcon::Information, AlertButtons::Ok, AlertModality::Application, false,
       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL},
      {AlertIcon::Question, AlertButtons::OkCancel, AlertModality::Application, true,
       MB_OKCANCEL | MB_ICONQUESTION | MB_APPLMODAL},
      {AlertIcon::Question, AlertButtons::YesNoCancel, AlertModality::Application, true,
       MB_YESNOCANCEL | MB_ICONQUESTION | MB_APPLMODAL},
      {AlertIcon::None, AlertButtons::Ok, AlertModality::System, true, MB_OK | MB_SYSTEMMODAL},
  };
  for (const Case& c : cases) {
    AlertRequest r;
    r.icon = c.icon;
    r.buttons = c.buttons;
    r.modality = c.modality;
    EXPECT_EQ(AlertStyle(r, c.owner), c.style);
  }

  EXPECT_EQ(AlertResultOf(IDOK), AlertResult::Ok);
  EXPECT_EQ(AlertResultOf(IDYES), AlertResult::Yes);
  EXPECT_EQ(AlertResultOf(IDNO), AlertResult::No);
  EXPECT_EQ(AlertResultOf(IDCANCEL), AlertResult::Cancel);  // also closing a box with Cancel
  EXPECT_EQ(AlertResultOf(0), AlertResult::Cancel);         // the box could not be shown

  const HWND desktop = GetDesktopWindow();
  AlertRequest r;
  MainWindow = nullptr;
  EXPECT_EQ(AlertOwner(r), nullptr);
  MainWindow = desktop;
  EXPECT_EQ(AlertOwner(r), desktop);
  r.ownerless = true;
  EXPECT_EQ(AlertOwner(r), nullptr);
  r.ownerless = false;
  r.owner = reinterpret_cast<WindowHandle>(static_cast<std::intptr_t>(0x1234));
  EXPECT_EQ(AlertOwner(r), reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1234)));
  MainWindow = nullptr;
}

// A box belongs to the window that opens it, and nothing comes forward behind a modal one: a dialog open
// over the main window disables it, and the main window is then behind the dialog.
TEST(Win32Services, ABoxBelongsToTheActiveDialogAndTheWindowsBehindItStayBehind) {
  const HWND main = CreateWindowExA(0, "STATIC", "main", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                    nullptr, nullptr);
  const HWND dialog = CreateWindowExA(0, "STATIC", "dialog", WS_POPUP | WS_VISIBLE, 10, 10, 20, 20, main, nullptr,
                                      nullptr, nullptr);
  ASSERT_TRUE(main != nullptr && dialog != nullptr);
  MainWindow = main;
  SetActiveWindow(main);
  EXPECT_EQ(AlertOwner(AlertRequest{}), main);
  EXPECT_FALSE(IsBehindModalWindow(main));

  EnableWindow(main, FALSE);  // as a modal dialog does with its owner
  SetActiveWindow(dialog);
  ASSERT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(AlertOwner(AlertRequest{}), dialog);
  EXPECT_TRUE(IsBehindModalWindow(main));
  EXPECT_FALSE(IsBehindModalWindow(dialog));

  // A box open over the dialog disables it in turn: the dialog is behind the box then.
  EnableWindow(dialog, FALSE);
  EXPECT_TRUE(IsBehindModalWindow(dialog));

  DestroyWindow(dialog);
  DestroyWindow(main);
  MainWindow = nullptr;
}

// A box that opens while another is open stacks on the one that takes input: on a dialog over the main
// window, on a box over that dialog; and so does a box or dialog asked for with the main window (or any
// window the open ones hold) as its owner. Closed, it then gives the input back to the box under it.
TEST(Win32Services, ABoxOpenedOverOpenBoxesStacksOnTheOneThatTakesInput) {
  auto popup = [](const char* name, HWND owner) {
    return CreateWindowExA(0, "STATIC", name, WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, owner, nullptr, nullptr, nullptr);
  };
  const HWND main = popup("main", nullptr);
  const HWND dialog = popup("dialog", main);
  const HWND box = popup("box", dialog);
  const HWND stranger = popup("unowned", nullptr);
  ASSERT_TRUE(main && dialog && box && stranger);
  MainWindow = main;
  // Nothing open over the main window: it is the owner, and a given owner stays as it is.
  SetActiveWindow(main);
  EXPECT_EQ(ModalOwner(main), main);
  EXPECT_EQ(ModalOwner(dialog), dialog);

  EnableWindow(main, FALSE);
  EnableWindow(dialog, FALSE);
  SetActiveWindow(box);
  AlertRequest toDialog;
  toDialog.owner = dialog;
  for (const HWND wanted : {main, dialog}) EXPECT_EQ(ModalOwner(wanted), box);
  EXPECT_EQ(AlertOwner(AlertRequest{}), box);
  EXPECT_EQ(AlertOwner(toDialog), box);
  EXPECT_EQ(ModalOwner(box), box);

  // The program in the background (another window active): the open box is found from the top.
  SetActiveWindow(stranger);
  EXPECT_EQ(ModalOwner(main), box);
  // A hidden window takes no input; without any box that does, the wanted owner stays.
  ShowWindow(box, SW_HIDE);
  EXPECT_EQ(ModalOwner(main), main);

  for (const HWND w : {stranger, box, dialog, main}) DestroyWindow(w);
  MainWindow = nullptr;
}

namespace {

int g_paints = 0;

LRESULT CALLBACK CountingPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    ++g_paints;
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Answers the box that is open (the one with the test's title) with OK, after making the main window need a
// paint as the box's closing does where it stood.
void CALLBACK AnswerTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = FindWindowA(nullptr, "Uncovered");
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  InvalidateRect(MainWindow, nullptr, FALSE);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

// What a box uncovered of the main window is painted before the code that put the box up goes on: that code
// may mark the whole window painted (the tables do after a card or a trick), which would leave the box's
// picture behind.
TEST(Win32Services, WhatABoxUncoveredIsPaintedBeforeItsCallerGoesOn) {
  WNDCLASSA c = {};
  c.lpfnWndProc = CountingPaints;
  c.hInstance = GetModuleHandleA(nullptr);
  c.lpszClassName = "UncoveredTestClass";
  RegisterClassA(&c);
  MainWindow = CreateWindowA("UncoveredTestClass", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(MainWindow, nullptr);
  UpdateWindow(MainWindow);
  g_paints = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerTheBox);
  Win32Services services;
  AlertRequest box;
  box.title = "Uncovered";
  box.text = "a box over the table";
  EXPECT_EQ(services.ShowAlert(box), AlertResult::Ok);
  KillTimer(nullptr, timer);
  EXPECT_GE(g_paints, 1) << "the main window still waits for its paint";
  DestroyWindow(MainWindow);
  MainWindow = nullptr;
}
