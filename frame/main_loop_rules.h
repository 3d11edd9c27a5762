// The decisions of the main loop, the main window and the waits that do not need the platform: which
// accelerator table a game uses, whether a wait keeps the program responsive, when a nested wait stops,
// and when a quit request becomes the Quit command.
#pragma once

#include <cstdint>
#include <vector>

// Accelerator tables of the program's resources.
constexpr int kSkatAccelerators = 100;
constexpr int kDokoAccelerators = 101;
constexpr int kSchafAccelerators = 102;

// The accelerator table of the table view's game: 1 Doppelkopf, 2 Schafkopf, anything else Skat.
int AcceleratorTableForGame(int gameIndex);

// Waits shorter than half a second, and every wait of a club-server client, hold the program without
// handling messages; longer ones run a nested message loop.
enum class WaitMode : std::uint8_t { Busy, Nested };
constexpr std::int32_t kNestedWaitMinimum = 30;
WaitMode ChooseWaitMode(std::int32_t ticks, bool clientMode);
// A nested wait takes further messages while more than 25 of its ticks remain: a message can take up to
// one timer period to come, so the loop stops early rather than late.
bool NestedWaitGoesOn(std::uint32_t startTicks, std::uint32_t nowTicks, std::int32_t ticks);

// A quit request turns into the Quit command at the next message of the main window, unless the program
// is quitting already or a film or sound must not be interrupted.
bool QuitRequestStartsQuit(bool requested, bool quitting, std::int16_t filmSoundBusy);

// Esc is the boss key (it hides the program) only with no menu open. An Esc that closed a menu (its loop
// ended on that key) makes the next Esc close nothing more rather than hide the program: a person who
// presses Esc once more to be sure the menu is gone is not sent away. Any other key or click in between
// gives the boss key its Esc back; the boss key chosen in the menu always hides.
class BossKeyGuard {
 public:
  void MenuClosed(bool byEscape) { escapeClosedMenu_ = byEscape; }
  void OtherInput() { escapeClosedMenu_ = false; }
  // The boss key's command, from the Esc key (`byEscape`) or the menu: whether it hides the program now.
  bool Hides(bool byEscape) {
    const bool swallowed = byEscape && escapeClosedMenu_;
    escapeClosedMenu_ = false;
    return !swallowed;
  }

 private:
  bool escapeClosedMenu_ = false;
};

// The windows the boss key hid beside the main window, and how they come back. Hiding records the
// program's shown windows from the top down (a second boss key while they are hidden adds only what it
// finds shown, after them). They come back once the main window's restore has run through: shown any
// earlier, the restore puts the main window over them, where they stay out of sight and a click on their
// place falls on the table. Then each goes on top, the lowest first, so that they keep their order in
// front of the main window. A window is any handle; one closed meanwhile is passed over by the caller.
class BossKeyWindows {
 public:
  using Window = void*;
  void Hide(const std::vector<Window>& shownFromTheTop);
  bool AnyHidden() const { return !hidden_.empty(); }
  // The main window was restored: whether windows wait to come back once the restore has run through.
  bool Restored();
  // The restore ran through: the windows to put on top, in that order (the lowest first); nothing is left
  // hidden. Empty unless Restored asked for it.
  std::vector<Window> TakeReturning();

 private:
  std::vector<Window> hidden_;  // from the top down
  bool returning_ = false;
};

// The program-wide request for an orderly end (any part may raise it on a fatal condition).
void RequestQuit();
bool IsQuitRequested();
