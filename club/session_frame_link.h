// What the game session needs of the frame that it cannot reach from a portable floor: the frame's
// current Skat table (which a simulation replaces while it plays), the simulation flag, the settings-
// applied mark, the save of the running game, the refresh of the result windows and the pairing tables of
// the pairing library. The program's shell binds one at start-up; without one the session runs headless:
// nothing is saved or refreshed and every league generates its pairings.
#pragma once

#include <cstdint>
#include <vector>

class TableController;

class SessionFrameLink {
 public:
  virtual ~SessionFrameLink() = default;
  virtual TableController* CurrentSkatTable() { return currentSkatTable_; }
  virtual void SetCurrentSkatTable(TableController* table) { currentSkatTable_ = table; }
  // Raised during look-aheads and game-day simulations: nothing is shown then.
  virtual bool SimulationFlag() { return simulation_; }
  virtual void SetSimulationFlag(bool on) { simulation_ = on; }
  virtual void MarkSettingsApplied() {}
  // Saves the running game (during a wait the save is only marked as pending).
  virtual bool SaveCurrentGame() { return false; }
  // The result windows fetch the session's data again.
  virtual void RefreshResultWindows() {}
  // A pairing table ('PAAR' n + 100, 'PAR4' n + 200) of the pairing library; empty when there is none.
  virtual std::vector<std::uint8_t> PairingTable(std::uint32_t type, std::int16_t id) { return {}; }
  // Spoken comments playing now.
  virtual int SoundBusyCount() { return 0; }

 private:
  TableController* currentSkatTable_ = nullptr;
  bool simulation_ = false;
};
