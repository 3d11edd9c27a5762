// The decisions of the main loop, the main window and the waits that do not need the platform: which
// accelerator table a game uses, whether a wait keeps the program responsive, when a nested wait stops,
// and when a quit request becomes the Quit command.
#pragma once

#include <cstdint>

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

// The program-wide request for an orderly end (any part may raise it on a fatal condition).
void RequestQuit();
bool IsQuitRequested();
