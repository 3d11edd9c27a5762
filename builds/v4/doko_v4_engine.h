// The V4 build's Doppelkopf player: the main Doppelkopf levels (players/doko) over the V4 common levels.
// Every operation the V4 build revises reaches the Doppelkopf cascades through its slot; the Doppelkopf
// level's own guard against a card the rules refuse stays around the V4 play primitive. The V4 card
// choice asks no claim test, its scoring stores no model of the human seat, and its short end-game trump
// rules leave two rules out (DokoPlayVariant).
#pragma once

#include "builds/v4/v4_levels.h"
#include "players/doko/doko_engine.h"

class DokoV4Engine : public V4Levels<DokoEngine> {
  using Base = V4Levels<DokoEngine>;

 public:
  // The short end-game trump rules without the look-up of the leader's highest trump and without the draw
  // with a high trump.
  DokoV4Engine() { playVariant = {false, false}; }
  void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) override {
    DokoEngine::ApplyPlay(seat, place, reason);
  }
  void PlayPrimitive(std::int16_t seat, std::int16_t place, std::int16_t reason) override {
    V4Rules::ApplyPlay(*this, seat, place, reason);
  }
  bool ClaimsRemainingTricks(std::int16_t) override { return false; }
  void StoreHumanSeatModel() override {}
};
