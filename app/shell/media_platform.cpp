/*
 * Connects the sound manager, the film player and the film installation to Windows. Four adapter
 * objects implement the interfaces these expect: wave playback by MCI commands, a sound library
 * opened for its resources, file copies, and a link back to the frame and the table view. The
 * install functions at the end register the adapters. Calls then arrive through the interfaces;
 * MCI errors are returned as codes that ErrorText can turn into words, and the link looks up the
 * current table view on each call, since a table may come and go between calls.
 */
#include "app/shell/media_platform.h"

#include <windows.h>
// after windows.h, which it needs
#include <mmsystem.h>

#include "frame/resource_routes.h"
#include "frame/session_state.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/drawing.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/typed_resources.h"
#include "frame/win32/web_pages.h"
#include "frame/win32/window_values.h"
#include "platform/movie/win32/win32_movie_screen.h"
#include "tables/table_view_base.h"
#include "tables/win32/game_window_slots.h"
#include "tables/world_panel.h"
#include "world/film_install.h"
#include "world/film_player.h"
#include "world/media_link.h"
#include "world/sound_manager.h"

namespace {

HWND Window(WindowHandle window) { return static_cast<HWND>(window); }

class WaveAudioDevice : public SoundDevice {
 public:
  // On failure the device number is 0 and the MCI error is the result. The path is only borrowed
  // by the open command.
  SoundError Open(const std::string& path, WindowHandle notifyWindow, std::uint32_t& device) override {
    MCI_OPEN_PARMSA open = {};
    open.dwCallback = reinterpret_cast<DWORD_PTR>(Window(notifyWindow));
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = path.c_str();
    const MCIERROR error =
        mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open));
    device = error == 0 ? open.wDeviceID : 0;
    if (error == 0) KeepDriverLoaded();
    return error;
  }

  SoundError Play(std::uint32_t device, WindowHandle notifyWindow, bool wait) override {
    MCI_PLAY_PARMS play = {};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(Window(notifyWindow));
    // Waiting takes precedence over notifying: with wait set the call returns after the sound has
    // ended and no message is sent, even if a window was given. Without wait it returns at once,
    // and the window, if there is one, gets the notification when playing ends.
    const DWORD flags = wait ? MCI_WAIT : (notifyWindow != nullptr ? MCI_NOTIFY : 0);
    return mciSendCommandA(static_cast<MCIDEVICEID>(device), MCI_PLAY, flags, reinterpret_cast<DWORD_PTR>(&play));
  }

  SoundError Stop(std::uint32_t device) override {
    MCI_GENERIC_PARMS parms = {};
    // MCI_WAIT makes the call return only when the device has finished the command, so a Close
    // that follows a Stop finds it carried out.
    return mciSendCommandA(static_cast<MCIDEVICEID>(device), MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms));
  }

  SoundError Close(std::uint32_t device) override {
    MCI_GENERIC_PARMS parms = {};
    return mciSendCommandA(static_cast<MCIDEVICEID>(device), MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms));
  }

  std::string ErrorText(SoundError error) override {
    char text[1024] = {};
    // A code that MCI has no text for still gives something readable: its number after "MCI ".
    if (!mciGetErrorStringA(error, text, sizeof text)) return "MCI " + std::to_string(error);
    return text;
  }

  // The wave driver plays an async sound on a thread of its own, which is still ending when the sound's
  // notification arrives; closing the last device unloads the driver, and under Wine that thread then
  // runs into freed code. Once a device was opened the driver stays loaded to the end of the program.
  void KeepDriverLoaded() {
    // The lookup finds only modules that are already loaded, which is why Open calls this after a
    // successful open. If neither name is found the flag stays false and the next open tries
    // again. Pinning keeps the module until the process ends, however often it is released.
    if (driverKept_) return;
    HMODULE driver = nullptr;
    for (const char* name : {"mciwave.drv", "mciwave.dll"})
      if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &driver)) driverKept_ = true;
  }

  bool FileExists(const std::string& path) override {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A folder of that name does not count as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }

 private:
  bool driverKept_ = false;
};

class SoundModule : public SoundLibraryModule {
 public:
  bool Load(const std::string& path) override {
    // A library that is not there shows no box of the system (the CD's drive may be empty).
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // Mapped as data, the library runs no code of its own and serves only for its resources.
    module_ = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    // The error mode belongs to the whole process, so the earlier one is put back straight after
    // the load.
    SetErrorMode(previous);
    // Also passed on when the load failed: the null module then replaces whatever was set before.
    SetSoundLibrary(module_);
    return module_ != nullptr;
  }

  std::string NameOf(int id) override {
    // String ids have 16 bits: 65535 is the last one looked up, while 0, negative numbers and
    // 65536 give an empty name, as does an id without a string.
    if (module_ == nullptr || id <= 0 || id > 0xFFFF) return {};
    char text[1024] = {};
    const int length = LoadStringA(module_, static_cast<UINT>(id), text, sizeof text);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
  }

  bool HasVariantTable() override {
    // Only the presence of the resource matters here; its contents are not read.
    const ResourceData data = GetResourceData(kTypePref, 1280);
    ReleaseResourceData(data, 1);
    return static_cast<bool>(data);
  }

 private:
  HMODULE module_ = nullptr;
};

class ProgramMediaLink : public MediaLink {
 public:
  void WaitTicksWithMessages(std::int32_t ticks) override { ::WaitTicksWithMessages(ticks); }
  bool JournalKept() override { return true; }
  void Journal(const std::string& line) override { JournalLine(line); }
  WindowHandle TableWindow() override { return TableView() != nullptr ? TableView()->window : nullptr; }
  // Without a table the answer is 0, which is also a valid game index, so this value alone does
  // not tell whether a table is open.
  int TableGameIndex() override { return TableView() != nullptr ? TableView()->GetGameIndex() : 0; }
  int RoomFilmVariant() override { return TableView() != nullptr ? TableView()->GetRoomFilmVariant() : 0; }
  bool TableAreaRect(int area, RectRecord& rect) override {
    if (TableView() == nullptr) return false;
    TableView()->GetAreaRect(area, rect);
    return true;
  }
  bool TableStatusRect(RectRecord& rect) override {
    if (TableView() == nullptr) return false;
    TableView()->GetStatusRect(rect);
    // The rectangle is filled in either case; false means that it has no area and nothing can be
    // shown there.
    return rect.bottom > rect.top && rect.right > rect.left;
  }

  WindowHandle ActiveWindow() override { return GetActiveWindow(); }
  WindowHandle MainWindow() override { return ::MainWindow; }
  bool WindowExists(WindowHandle window) override { return window != nullptr && IsWindow(Window(window)); }

  // The view paints what lies in the box again (its paint is clipped to what is invalid).
  void RepaintTableClipped(const RectRecord& box) override {
    TableViewBase* view = TableView();
    if (view == nullptr || view->window == nullptr) return;
    const RECT r{box.left, box.top, box.right, box.bottom};
    // Invalidating adds the box to what must be painted, without erasing the background;
    // UpdateWindow then has it painted before this returns instead of at some later message.
    InvalidateRect(Window(view->window), &r, FALSE);
    UpdateWindow(Window(view->window));
  }
  void RepaintTableAfterDeal() override {
    TableViewBase* view = TableView();
    if (view == nullptr || view->window == nullptr) return;
    // The state changes before the repaint, because the paint runs inside UpdateWindow below and
    // must already find the new state.
    view->SetStateByte(1);
    InvalidateRect(Window(view->window), nullptr, FALSE);
    UpdateWindow(Window(view->window));
  }
  void RedrawAnteroom(WindowHandle window) override {
    WorldPanel* side = SidePanelObject();
    if (side == nullptr) return;
    // The drawing port is shared by all drawing code, so the caller's port is kept and set again
    // after the side panel has drawn into the given window.
    const HWND kept = GetDrawingPort();
    SetDrawingPort(Window(window));
    side->RedrawAnteroom();
    SetDrawingPort(kept);
  }
  bool RunFilmLoopMessage() override { return HandleOneMessage(); }
  void OpenFilmDownloadPage() override { OpenWebPage(kFilmDownloadPage, kNoFilmPageNote); }
};

// The film installation's copies: folders made and files copied by their wide-character names.
class Win32FilmFiles : public FilmFiles {
 public:
  // A folder that exists already comes back as AlreadyExists rather than as success, so the caller
  // decides whether that matters.
  FileOutcome CreateFolder(const std::string& path) override {
    if (CreateDirectoryW(movie::WidePath(path).c_str(), nullptr)) return {};
    return Outcome(GetLastError());
  }
  FileOutcome CopyFile(const std::string& from, const std::string& to) override {
    // FALSE lets the copy replace a file that is already at the target.
    if (CopyFileW(movie::WidePath(from).c_str(), movie::WidePath(to).c_str(), FALSE)) return {};
    return Outcome(GetLastError());
  }
  std::string ErrorText(std::uint32_t code) override {
    char text[512] = {};
    // No arguments are passed for placeholders in the system's messages, so inserts must be
    // ignored. A code without a message leaves the zeroed buffer, hence an empty text.
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, sizeof text,
                   nullptr);
    return text;
  }

 private:
  // The system code travels along with the result, so that ErrorText can still describe it: a full
  // disk, code 112, becomes Other with 112.
  static FileOutcome Outcome(DWORD code) {
    switch (code) {
      case ERROR_ALREADY_EXISTS:
        return {FileResult::AlreadyExists, code};
      case ERROR_FILE_NOT_FOUND:
        return {FileResult::FileNotFound, code};
      case ERROR_PATH_NOT_FOUND:
        return {FileResult::PathNotFound, code};
      case ERROR_ACCESS_DENIED:
        return {FileResult::AccessDenied, code};
      default:
        return {FileResult::Other, code};
    }
  }
};

// These objects are handed out by pointer or reference below, so they have to outlive every user;
// at file scope they last until the program ends.
Win32FilmFiles g_filmFiles;
WaveAudioDevice g_device;
SoundModule g_library;
ProgramMediaLink g_link;

}  // namespace

void InstallProgramMediaLink() { InstallMediaLink(&g_link); }

void CreateProgramSoundManager() { CreateSoundManager(GlobalSessionState, g_device, g_library); }

void InstallProgramMovies() { movie::InstallMovies(&movie::ProgramFilmLayer()); }

// The movie layer is fetched at this moment, so InstallProgramMovies has to run earlier.
void CreateProgramFilmPlayer() {
  InstallFilmFiles(&g_filmFiles);
  CreateFilmPlayer(movie::Movies());
}
